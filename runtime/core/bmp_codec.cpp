/*
 * Converts between BMP bytes and Image. DecodeBmp reads the header, then the colour masks or
 * palette, then the rows, and checks each range against the input's size before reading it,
 * because U16 and U32 do no checking of their own. Uncompressed pictures and bit-field pictures of
 * 16 or 32 bits are accepted; other kinds give nothing. EncodeBmp24 writes the plain 24-bit form,
 * and ReadBmpFile puts a size limit in front of the decoder.
 */
#include <cstring>

#include "runtime/core/files.h"
#include "runtime/core/image.h"

namespace rt {
namespace {

uint32_t U16(std::span<const uint8_t> d, size_t at) { return d[at] | (uint32_t{d[at + 1]} << 8); }
uint32_t U32(std::span<const uint8_t> d, size_t at) { return U16(d, at) | (U16(d, at + 2) << 16); }

void Put16(std::vector<uint8_t>& o, uint32_t v) {
    o.push_back(static_cast<uint8_t>(v));
    o.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& o, uint32_t v) {
    Put16(o, v & 0xFFFF);
    Put16(o, v >> 16);
}

// Expands a masked channel to 8 bits.
uint8_t Channel(uint32_t value, uint32_t mask) {
    // A zero mask has no lowest set bit, so the loop below would never end.
    if (mask == 0) return 0;
    int shift = 0;
    while (!(mask & 1u)) {
        mask >>= 1;
        ++shift;
    }
    // v now lies between 0 and mask and is scaled to 0..255 with rounding: for the five-bit mask
    // 31, 31 gives 255 and 16 gives (4080 + 15) / 31 = 132.
    uint32_t v = (value >> shift) & mask;
    return static_cast<uint8_t>(mask == 255 ? v : (v * 255 + mask / 2) / mask);
}

}  // namespace

std::optional<Image> DecodeBmp(std::span<const uint8_t> d) {
    // 26 bytes cover the file header and the shortest picture header, so the fixed reads up to
    // offset 25 stay inside.
    if (d.size() < 26 || d[0] != 'B' || d[1] != 'M') return std::nullopt;
    const uint32_t dataOffset = U32(d, 10);
    const uint32_t headerSize = U32(d, 14);
    if (headerSize < 12 || 14 + static_cast<uint64_t>(headerSize) > d.size()) return std::nullopt;
    int64_t width, height;
    uint32_t planes, bits, compression = 0, paletteCount = 0;
    uint32_t rMask = 0, gMask = 0, bMask = 0;
    size_t paletteEntry = 4;
    // The old 12-byte header has 16-bit sizes and palette entries of three bytes instead of four.
    if (headerSize == 12) {
        width = static_cast<int16_t>(U16(d, 18));
        height = static_cast<int16_t>(U16(d, 20));
        planes = U16(d, 22);
        bits = U16(d, 24);
        paletteEntry = 3;
    } else {
        if (headerSize < 40) return std::nullopt;
        width = static_cast<int32_t>(U32(d, 18));
        height = static_cast<int32_t>(U32(d, 22));
        planes = U16(d, 26);
        bits = U16(d, 28);
        compression = U32(d, 30);
        paletteCount = U32(d, 46);
        if (compression == 3) {  // bit fields: in the header (V4/V5) or right after it
            size_t at = headerSize >= 52 ? 54 : 14 + headerSize;
            if (at + 12 > d.size()) return std::nullopt;
            rMask = U32(d, at);
            gMask = U32(d, at + 4);
            bMask = U32(d, at + 8);
        } else if (compression != 0) {
            return std::nullopt;
        }
    }
    // A negative height marks rows stored from the top down. The 64-bit type lets even the lowest
    // 32-bit value be negated.
    bool topDown = height < 0;
    if (topDown) height = -height;
    if (planes != 1 || width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide ||
        width * height > kMaxImagePixels)
        return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return std::nullopt;
    if (compression == 3 && bits != 16 && bits != 32) return std::nullopt;
    if (compression == 0 && bits == 16) {
        rMask = 0x7C00;
        gMask = 0x03E0;
        bMask = 0x001F;
    }

    std::vector<uint32_t> palette;
    if (bits <= 8) {
        // A count of 0 means the full palette, such as 16 entries for 4 bits.
        size_t count = paletteCount ? paletteCount : (1u << bits);
        if (count > 256) return std::nullopt;
        size_t at = 14 + headerSize;
        if (at + count * paletteEntry > d.size()) return std::nullopt;
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* p = &d[at + i * paletteEntry];
            palette.push_back(Argb(p[2], p[1], p[0]));
        }
    }

    // Rows are padded to whole groups of four bytes: 5 pixels of 24 bits are 120 bits, (120 + 31)
    // / 32 = 4 groups, so 16 bytes.
    const uint64_t stride = ((static_cast<uint64_t>(width) * bits + 31) / 32) * 4;
    // The offset is tested first, because the unsigned subtraction would wrap if it lay beyond the
    // end.
    if (dataOffset > d.size() || stride * static_cast<uint64_t>(height) > d.size() - dataOffset)
        return std::nullopt;

    Image img(static_cast<int32_t>(width), static_cast<int32_t>(height));
    for (int64_t row = 0; row < height; ++row) {
        const uint8_t* src = d.data() + dataOffset + stride * row;
        // Rows normally run from the bottom up: in a picture 10 high, stored row 0 goes to y 9.
        int32_t y = static_cast<int32_t>(topDown ? row : height - 1 - row);
        for (int32_t x = 0; x < width; ++x) {
            uint32_t px;
            switch (bits) {
                case 24: px = Argb(src[x * 3 + 2], src[x * 3 + 1], src[x * 3]); break;
                case 32:
                    if (compression == 3) {
                        uint32_t v = src[x * 4] | (src[x * 4 + 1] << 8) | (src[x * 4 + 2] << 16) |
                                     (uint32_t{src[x * 4 + 3]} << 24);
                        px = Argb(Channel(v, rMask), Channel(v, gMask), Channel(v, bMask));
                    } else {
                        px = Argb(src[x * 4 + 2], src[x * 4 + 1], src[x * 4]);
                    }
                    break;
                case 16: {
                    uint32_t v = src[x * 2] | (src[x * 2 + 1] << 8);
                    px = Argb(Channel(v, rMask), Channel(v, gMask), Channel(v, bMask));
                    break;
                }
                default: {
                    // The leftmost pixel sits in the highest bits. With 4 bits, x = 3 takes byte 1
                    // and the shift 8 - 4 * 2 = 0, the low half. An index past the end of a short
                    // palette becomes black.
                    uint32_t perByte = 8 / bits;
                    uint32_t byte = src[x / perByte];
                    uint32_t shift = 8 - bits * (x % perByte + 1);
                    uint32_t index = (byte >> shift) & ((1u << bits) - 1);
                    px = index < palette.size() ? palette[index] : Argb(0, 0, 0);
                }
            }
            img.At(x, y) = px;
        }
    }
    return img;
}

std::vector<uint8_t> EncodeBmp24(const Image& img) {
    const uint32_t stride = (static_cast<uint32_t>(img.width) * 3 + 3) & ~3u;
    const uint32_t dataSize = stride * static_cast<uint32_t>(img.height);
    std::vector<uint8_t> o;
    o.reserve(54 + dataSize);
    o.push_back('B');
    o.push_back('M');
    Put32(o, 54 + dataSize);
    Put32(o, 0);
    Put32(o, 54);
    Put32(o, 40);
    Put32(o, static_cast<uint32_t>(img.width));
    // A positive height promises rows from the bottom up, which the loop below keeps to.
    Put32(o, static_cast<uint32_t>(img.height));
    Put16(o, 1);
    Put16(o, 24);
    Put32(o, 0);
    Put32(o, dataSize);
    Put32(o, 0);  // no resolution, as the screenshot format has it
    Put32(o, 0);
    Put32(o, 0);
    Put32(o, 0);
    size_t rowStart = o.size();
    // Filled with zeros, so the padding at the end of each row needs no writing: 5 pixels use 15
    // bytes of a 16-byte row.
    o.resize(o.size() + dataSize, 0);
    for (int32_t y = img.height - 1; y >= 0; --y) {
        uint8_t* dst = o.data() + rowStart + static_cast<size_t>(img.height - 1 - y) * stride;
        for (int32_t x = 0; x < img.width; ++x) {
            uint32_t p = img.At(x, y);
            dst[x * 3] = BlueOf(p);
            dst[x * 3 + 1] = GreenOf(p);
            dst[x * 3 + 2] = RedOf(p);
        }
    }
    return o;
}

std::optional<Image> ReadBmpFile(std::string_view path, uint64_t maxBytes) {
    // The size is asked before reading, so a file already over the limit is not loaded at all.
    std::optional<uint64_t> size = FileSize(path);
    if (!size || *size > maxBytes) return std::nullopt;
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    return DecodeBmp(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
}

}  // namespace rt

/*
 * Loads a file into memory and passes it to the runtime's decoders only after its header has
 * passed stricter checks made here on the raw bytes. A test that gets a picture back has thus
 * checked the file's layout too. A failed check gives an empty result that does not say which one
 * it was.
 */
#include "tools/datagen_pictures/tests/picture_files.h"

#include <fstream>
#include <iterator>

namespace pictures_test {
namespace {

// Low byte first and without a bounds check, so the caller tests the size beforehand.
uint32_t U16(const std::vector<uint8_t>& d, size_t at) {
    return d[at] | (uint32_t{d[at + 1]} << 8);
}
uint32_t U32(const std::vector<uint8_t>& d, size_t at) {
    return U16(d, at) | (U16(d, at + 2) << 16);
}

}  // namespace

// A file that cannot be opened gives an empty vector, which both readers below reject by size.
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<rt::Image> ReadStrictBmp24(const std::vector<uint8_t>& d) {
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') return std::nullopt;
    int32_t width = static_cast<int32_t>(U32(d, 18)), height = static_cast<int32_t>(U32(d, 22));
    if (U32(d, 10) != 54 || U32(d, 14) != 40 || U16(d, 26) != 1 || U16(d, 28) != 24 || U32(d, 30) != 0)
        return std::nullopt;
    if (width <= 0 || height <= 0) return std::nullopt;  // positive height: rows bottom-up
    // Rows are padded to a multiple of four bytes: width 5 has 15 bytes of pixels and takes (15 +
    // 3) & ~3 = 16.
    size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    if (d.size() != 54 + stride * static_cast<size_t>(height) || U32(d, 2) != d.size()) return std::nullopt;
    return rt::DecodeBmp(d);
}

std::optional<rt::Image> ReadBaselineJpeg(const std::vector<uint8_t>& d) {
    if (d.size() < 4 || d[0] != 0xFF || d[1] != 0xD8) return std::nullopt;
    // Walk the marker segments up to the frame header.
    for (size_t at = 2; at + 4 <= d.size();) {
        if (d[at] != 0xFF) return std::nullopt;
        uint8_t marker = d[at + 1];
        size_t length = (size_t{d[at + 2]} << 8) | d[at + 3];
        if (marker == 0xC0) {
            if (at + 10 > d.size() || d[at + 9] != 3) return std::nullopt;
            return rt::DecodeJpeg(d);
        }
        // C4, C8 and CC lie in this range but start no frame, so they are skipped like other
        // segments.
        if (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return std::nullopt;  // progressive, lossless or arithmetic
        // The length counts its own two bytes but not the marker's two.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace pictures_test

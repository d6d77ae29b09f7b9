// Pictures held on the CPU: 32-bit pixels 0xAARRGGBB, rows top-down, and the file codecs.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace rt {

struct Image {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;  // width * height, 0xAARRGGBB

    Image() = default;
    Image(int32_t w, int32_t h, uint32_t fill = 0xFF000000u)
        : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}
    bool Empty() const { return width <= 0 || height <= 0; }
    uint32_t& At(int32_t x, int32_t y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t At(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

constexpr uint32_t Argb(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return (uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}
constexpr uint8_t RedOf(uint32_t p) { return static_cast<uint8_t>(p >> 16); }
constexpr uint8_t GreenOf(uint32_t p) { return static_cast<uint8_t>(p >> 8); }
constexpr uint8_t BlueOf(uint32_t p) { return static_cast<uint8_t>(p); }
constexpr uint8_t AlphaOf(uint32_t p) { return static_cast<uint8_t>(p >> 24); }

// The game's colour values hold red in the low byte (0x00BBGGRR).
constexpr uint32_t ColourToArgb(uint32_t c) {
    return Argb(static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c >> 16));
}
constexpr uint32_t ArgbToColour(uint32_t p) {
    return uint32_t{RedOf(p)} | (uint32_t{GreenOf(p)} << 8) | (uint32_t{BlueOf(p)} << 16);
}

// Pictures larger than this on either side are refused by the decoders.
constexpr int32_t kMaxImageSide = 16384;
constexpr int64_t kMaxImagePixels = 64LL * 1024 * 1024;

// Windows bitmaps: 1, 4, 8, 16, 24 and 32 bits, uncompressed or bit fields, either row order.
std::optional<Image> DecodeBmp(std::span<const uint8_t> file);
// A bitmap file (a program path) of at most maxBytes, decoded; nothing when it cannot be read or is larger.
std::optional<Image> ReadBmpFile(std::string_view path, uint64_t maxBytes);
// 24-bit uncompressed, 40-byte info header, bottom-up rows padded to 4 bytes.
std::vector<uint8_t> EncodeBmp24(const Image& image);

// Baseline JPEG through libjpeg; decoding takes the whole file from memory.
std::optional<Image> DecodeJpeg(std::span<const uint8_t> file);
std::vector<uint8_t> EncodeJpeg(const Image& image, int quality = 92);

}  // namespace rt

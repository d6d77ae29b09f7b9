// Bitmaps from the data folder (or put there by hand): decoded, and what decodes survives the writer.
#include <cstdint>
#include <span>

#include "fuzz/fuzz_check.h"
#include "runtime/core/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<rt::Image> image = rt::DecodeBmp(std::span<const uint8_t>(data, size));
    if (!image) return 0;
    fuzz::Check(!image->Empty() && image->width <= rt::kMaxImageSide && image->height <= rt::kMaxImageSide,
                "decoded size within the limits");
    fuzz::Check(
        image->pixels.size() == static_cast<size_t>(image->width) * static_cast<size_t>(image->height),
        "one pixel per cell");
    for (uint32_t p : image->pixels) fuzz::Check(rt::AlphaOf(p) == 255, "bitmaps are opaque");

    // The screenshot writer's bytes are a bitmap that reads back pixel for pixel.
    const std::optional<rt::Image> back = rt::DecodeBmp(rt::EncodeBmp24(*image));
    fuzz::Check(
        back && back->width == image->width && back->height == image->height && back->pixels == image->pixels,
        "24-bit copy reads back the same");
    return 0;
}

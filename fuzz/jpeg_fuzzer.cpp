// JPEG pictures of the data folder: decoded through libjpeg from memory.
#include <cstdint>
#include <span>

#include "fuzz/fuzz_check.h"
#include "runtime/core/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<rt::Image> image = rt::DecodeJpeg(std::span<const uint8_t>(data, size));
    if (!image) return 0;
    fuzz::Check(!image->Empty() && image->width <= rt::kMaxImageSide && image->height <= rt::kMaxImageSide,
                "decoded size within the limits");
    fuzz::Check(
        image->pixels.size() == static_cast<size_t>(image->width) * static_cast<size_t>(image->height),
        "one pixel per cell");

    // Small pictures also go through the encoder; its output decodes to the same size.
    if (image->pixels.size() <= 4096) {
        const std::optional<rt::Image> back = rt::DecodeJpeg(rt::EncodeJpeg(*image));
        fuzz::Check(back && back->width == image->width && back->height == image->height,
                    "encoded copy decodes to the same size");
    }
    return 0;
}

// Reading the generated files back for the tests: the BMP and JPEG headers as they lie on disk.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/image.h"

namespace pictures_test {

std::vector<uint8_t> ReadBytes(const std::string& path);

// The picture when the file is a 24-bit uncompressed bottom-up bitmap with a 40-byte info header and
// consistent sizes, else nothing.
std::optional<rt::Image> ReadStrictBmp24(const std::vector<uint8_t>& file);
// The picture when the file is a baseline (not progressive) three-component JPEG, else nothing.
std::optional<rt::Image> ReadBaselineJpeg(const std::vector<uint8_t>& file);

inline bool IsKey(uint32_t p) {
    return (p & 0xFFFFFF) == 0;
}

}  // namespace pictures_test

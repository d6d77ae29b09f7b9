// Readers that take a file name get the fuzz input through one scratch file per process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Writes the bytes to this process's scratch file and returns its path on disk.
std::string WriteTempInput(const uint8_t* data, size_t size);

}  // namespace fuzz

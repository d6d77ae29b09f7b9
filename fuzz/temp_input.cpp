#include "fuzz/temp_input.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_check.h"

namespace fuzz {
namespace {

std::string ScratchPath() {
    // Memory-backed where there is one: the file is rewritten for every input.
    std::string folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "";
    if (folder.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        folder = tmp && *tmp ? tmp : "/tmp";
    }
    return folder + "/zorvak-fuzz-" + std::to_string(getpid());
}

}  // namespace

std::string WriteTempInput(const uint8_t* data, size_t size) {
    static const std::string path = ScratchPath();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    Check(f != nullptr, "scratch file can be written");
    Check(std::fwrite(data, 1, size, f) == size && std::fclose(f) == 0, "scratch file written whole");
    return path;
}

}  // namespace fuzz

#include "fuzz/temp_input.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_check.h"

namespace fuzz {
namespace {

// A plain array, so the name outlives every destructor and the exit handler can still remove the file.
char scratchPath[4096];

void RemoveScratch() {
    std::remove(scratchPath);
}

std::string ScratchFolder() {
    // Memory-backed where there is one: the file is rewritten for every input.
    if (access("/dev/shm", W_OK) == 0) return "/dev/shm";
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

}  // namespace

std::string WriteTempInput(const uint8_t* data, size_t size) {
    if (!scratchPath[0]) {
        const int n = std::snprintf(scratchPath, sizeof scratchPath, "%s/zorvak-fuzz-%d",
                                    ScratchFolder().c_str(), static_cast<int>(getpid()));
        Check(n > 0 && static_cast<size_t>(n) < sizeof scratchPath, "scratch path fits");
        std::atexit(RemoveScratch);
    }
    std::FILE* f = std::fopen(scratchPath, "wb");
    Check(f != nullptr, "scratch file can be written");
    Check(std::fwrite(data, 1, size, f) == size && std::fclose(f) == 0, "scratch file written whole");
    return scratchPath;
}

}  // namespace fuzz

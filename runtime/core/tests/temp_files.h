// Test helpers around the temporary files of safe writes: finding those left beside a target, and making
// their creation fail.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/files.h"

namespace rt::testing {

// The entries of a folder on disk that are temporary files of the target `name`.
inline std::vector<std::string> TempFilesOf(const std::string& folder, std::string_view name) {
    std::vector<std::string> found;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (dirent* e = ::readdir(d))
            if (IsTempFileOf(e->d_name, name)) found.emplace_back(e->d_name);
        ::closedir(d);
    }
    return found;
}

// A file name as long as a folder entry can be: a write to it cannot create its temporary file, whose name
// is longer.
inline std::string LongestName(std::string_view extension) {
    return std::string(NAME_MAX - extension.size(), 'x') + std::string(extension);
}

// While it lives, the process can open no further file: the limit of open files is lowered to the lowest
// free descriptor.
class NoFreeFileDescriptors {
  public:
    NoFreeFileDescriptors() {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(lowestFree);
        rlimit lowered = saved_;
        lowered.rlim_cur = static_cast<rlim_t>(lowestFree);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~NoFreeFileDescriptors() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
    NoFreeFileDescriptors(const NoFreeFileDescriptors&) = delete;
    NoFreeFileDescriptors& operator=(const NoFreeFileDescriptors&) = delete;

  private:
    rlimit saved_{};
};

}  // namespace rt::testing

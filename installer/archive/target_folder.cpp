#include "installer/archive/target_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "runtime/core/files.h"

namespace installer {
namespace {

constexpr mode_t kFolderMode = 0755;
constexpr mode_t kFileMode = 0666;  // less the user's umask
constexpr int kTempTries = 100;
constexpr int kNewFile = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            if (fd_ >= 0) ::close(fd_);
            fd_ = other.fd_;
            other.fd_ = -1;
        }
        return *this;
    }
    int Get() const { return fd_; }
    // Closes now, as a write's last error shows only there.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

struct Place {
    Fd folder;
    std::string name;
};

// The folder that holds the last part of the path, reached without following a link on the way.
std::optional<Place> PlaceOf(int root, std::string_view path) {
    const size_t cut = path.rfind('/');
    Place place{Fd(::fcntl(root, F_DUPFD_CLOEXEC, 0)), std::string(path.substr(cut + 1))};
    if (place.folder.Get() < 0 || place.name.empty()) return std::nullopt;
    size_t begin = 0;
    while (cut != std::string_view::npos && begin <= cut) {
        const size_t end = path.find('/', begin);
        const std::string part(path.substr(begin, end - begin));
        begin = end + 1;
        if (part.empty()) continue;
        Fd next(::openat(place.folder.Get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.Get() < 0) return std::nullopt;
        place.folder = std::move(next);
    }
    return place;
}

// A new file of a name no one else has taken.
std::optional<std::pair<Fd, std::string>> NewTempFile(int folder) {
    static unsigned counter = 0;
    for (int i = 0; i < kTempTries; ++i) {
        std::string name = ".zorvak-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        Fd fd(::openat(folder, name.c_str(), kNewFile, kFileMode));
        if (fd.Get() >= 0) return std::pair{std::move(fd), std::move(name)};
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

bool IsFolder(int folder, const std::string& name) {
    struct stat st {};
    return ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

bool IsLink(int folder, const std::string& name) {
    struct stat st {};
    return ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace

TargetFolder::TargetFolder(const std::string& folder)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

TargetFolder::~TargetFolder() {
    if (fd_ >= 0) ::close(fd_);
}

bool TargetFolder::MakeFolder(std::string_view path) const {
    std::optional<Place> p = fd_ >= 0 ? PlaceOf(fd_, path) : std::nullopt;
    if (!p) return false;
    const int folder = p->folder.Get();
    if (::mkdirat(folder, p->name.c_str(), kFolderMode) == 0) return true;
    if (errno != EEXIST) return false;
    if (IsFolder(folder, p->name)) return true;
    return IsLink(folder, p->name) && ::unlinkat(folder, p->name.c_str(), 0) == 0 &&
           ::mkdirat(folder, p->name.c_str(), kFolderMode) == 0;
}

bool TargetFolder::WriteFile(std::string_view path, std::string_view bytes, bool program) const {
    std::optional<Place> p = fd_ >= 0 ? PlaceOf(fd_, path) : std::nullopt;
    if (!p) return false;
    const int folder = p->folder.Get();
    auto temp = NewTempFile(folder);
    if (!temp) return false;
    auto& [fd, tempName] = *temp;
    bool ok = rt::WriteAllTo(fd.Get(), bytes);
    struct stat st {};
    if (ok && program)
        ok = ::fstat(fd.Get(), &st) == 0 && ::fchmod(fd.Get(), st.st_mode | ((st.st_mode & 0444) >> 2)) == 0;
    ok = fd.Close() && ok;
    // A folder of the name stays, and the file is not written.
    ok = ok && ::renameat(folder, tempName.c_str(), folder, p->name.c_str()) == 0;
    if (!ok) ::unlinkat(folder, tempName.c_str(), 0);
    return ok;
}

bool TargetFolder::TakesNewFile(std::string_view name) const {
    if (fd_ < 0 || name.empty() || name.find('/') != std::string_view::npos) return false;
    const std::string file(name);
    Fd fd(::openat(fd_, file.c_str(), kNewFile, kFileMode));
    if (fd.Get() < 0 && errno == EEXIST && !IsFolder(fd_, file) && ::unlinkat(fd_, file.c_str(), 0) == 0)
        fd = Fd(::openat(fd_, file.c_str(), kNewFile, kFileMode));
    if (fd.Get() < 0) return false;
    fd.Close();
    return ::unlinkat(fd_, file.c_str(), 0) == 0;
}

}  // namespace installer

#include "runtime/core/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "runtime/core/paths.h"

namespace rt {
namespace {

constexpr std::string_view kTagLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Tags are random, so a clash means something else sits at the name; a few more tries settle it.
constexpr int kTempAttempts = 16;
constexpr mode_t kNewFileMode = 0644;

std::string RandomTag() {
    // Should the kernel give nothing, the tag is fixed: the exclusive create still keeps the write safe.
    uint64_t bits = 0;
    if (::getrandom(&bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits)) bits = 0;
    std::string tag;
    for (size_t i = 0; i < kTempTagLength; ++i, bits /= kTagLetters.size())
        tag += kTagLetters[bits % kTagLetters.size()];
    return tag;
}

// Unlinking never follows a link and never removes a folder.
void RemoveStaleTempFiles(int dir, std::string_view name) {
    const int listed = ::dup(dir);
    if (listed < 0) return;
    DIR* d = ::fdopendir(listed);
    if (!d) {
        ::close(listed);
        return;
    }
    std::vector<std::string> stale;
    while (dirent* e = ::readdir(d))
        if (IsTempFileOf(e->d_name, name)) stale.emplace_back(e->d_name);
    ::closedir(d);
    for (const std::string& entry : stale) ::unlinkat(dir, entry.c_str(), 0);
}

// A new file of its own beside the target, never one that is there already or a link.
int CreateTempFile(int dir, const std::string& name, std::string& temp) {
    for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
        temp = name + std::string(kTempMark) + RandomTag();
        const int fd =
            ::openat(dir, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

bool WriteAllTo(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::optional<std::string> ReadWholeFile(std::string_view path) {
    std::string disk = ResolvePath(path);
    std::FILE* f = std::fopen(disk.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string out;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        if (out.size() + n > kMaxReadFileBytes) {
            std::fclose(f);
            return std::nullopt;
        }
        out.append(buf, n);
    }
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    return out;
}

bool WriteFileAtomically(std::string_view path, std::string_view bytes) {
    const std::string disk = ResolvePath(path);
    const size_t slash = disk.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : disk.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? disk : disk.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") return false;
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    RemoveStaleTempFiles(dir, name);
    std::string temp;
    const int fd = CreateTempFile(dir, name, temp);
    bool ok = fd >= 0 && WriteAllTo(fd, bytes);
    ok = fd >= 0 && ::fsync(fd) == 0 && ok;
    ok = fd >= 0 && ::close(fd) == 0 && ok;
    if (fd >= 0 && (!ok || ::renameat(dir, temp.c_str(), dir, name.c_str()) != 0)) {
        ::unlinkat(dir, temp.c_str(), 0);
        ok = false;
    }
    ::close(dir);
    return ok;
}

bool IsTempFileOf(std::string_view entry, std::string_view name) {
    if (entry.size() != name.size() + kTempMark.size() + kTempTagLength || !entry.starts_with(name))
        return false;
    entry.remove_prefix(name.size());
    if (!entry.starts_with(kTempMark)) return false;
    entry.remove_prefix(kTempMark.size());
    return entry.find_first_not_of(kTagLetters) == std::string_view::npos;
}

bool SameFile(std::string_view a, std::string_view b) {
    struct stat x, y;
    return ::stat(ResolvePath(a).c_str(), &x) == 0 && ::stat(ResolvePath(b).c_str(), &y) == 0 &&
           x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

bool FileExists(std::string_view path) {
    struct stat st;
    return ::stat(ResolvePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsFolder(std::string_view path) {
    struct stat st;
    return ::stat(ResolvePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool DeleteFile(std::string_view path) {
    return ::unlink(ResolvePath(path).c_str()) == 0;
}

bool MakeFolder(std::string_view path) {
    // The name may be taken by an ordinary file, so EEXIST alone does not count as success.
    return ::mkdir(ResolvePath(path).c_str(), 0755) == 0 || (errno == EEXIST && IsFolder(path));
}

std::optional<uint64_t> FileSize(std::string_view path) {
    struct stat st;
    if (::stat(ResolvePath(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<uint64_t>(st.st_size);
}

std::string_view LineReader::Next() {
    size_t start = pos_;
    while (pos_ < bytes_.size()) {
        char c = bytes_[pos_];
        if (c == '\r') {
            std::string_view line = bytes_.substr(start, pos_ - start);
            // Skips the CR and the byte after it: in "a\r\nb" the position goes from 1 to 3. The
            // min keeps it inside the text when the CR is the last byte.
            pos_ = std::min(bytes_.size(), pos_ + 2);
            return line;
        }
        if (c == '\n' || c == '\0') {
            std::string_view line = bytes_.substr(start, pos_ - start);
            ++pos_;
            return line;
        }
        ++pos_;
    }
    // The last line needs no line ending. At the end this gives an empty view, which a blank line
    // gives too, so only AtEnd tells the two apart.
    return bytes_.substr(start);
}

std::optional<File> File::Open(std::string_view path, Mode mode) {
    std::string disk = ResolvePath(path);
    std::FILE* f = nullptr;
    switch (mode) {
        case Mode::Read:
            f = std::fopen(disk.c_str(), "rb");
            break;
        case Mode::Write:
            f = std::fopen(disk.c_str(), "wb");
            break;
        case Mode::ReadWrite:
            // This mode keeps the contents; w+b, which empties the file, is tried only when it
            // fails.
            f = std::fopen(disk.c_str(), "r+b");
            if (!f) f = std::fopen(disk.c_str(), "w+b");
            break;
    }
    if (!f) return std::nullopt;
    return File(f);
}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        // The own stream is closed before the pointer is overwritten, and the other's pointer is
        // cleared below, so two Files never close the same stream.
        Close();
        f_ = other.f_;
        last_ = other.last_;
        other.f_ = nullptr;
    }
    return *this;
}

File::~File() {
    Close();
}

void File::Turn(Op next) {
    if (last_ != Op::None && last_ != next) std::fseek(f_, 0, SEEK_CUR);
    last_ = next;
}

bool File::Eof() {
    if (!f_) return true;
    Turn(Op::Read);
    // C streams report their end only after a read has failed, so one byte is read and put back. A
    // read error counts as the end too.
    int c = std::fgetc(f_);
    if (c == EOF) return true;
    std::ungetc(c, f_);
    return false;
}

std::string File::ReadLine() {
    std::string line;
    if (!f_) return line;
    Turn(Op::Read);
    int c;
    while ((c = std::fgetc(f_)) != EOF) {
        if (c == '\r') {
            std::fgetc(f_);
            break;
        }
        if (c == '\n' || c == 0) break;
        line += static_cast<char>(c);
    }
    return line;
}

bool File::WriteLine(std::string_view line) {
    return WriteBytes(line) && WriteBytes("\r\n");
}

bool File::WriteBytes(std::string_view bytes) {
    if (!f_) return false;
    Turn(Op::Write);
    return std::fwrite(bytes.data(), 1, bytes.size(), f_) == bytes.size();
}

size_t File::ReadBytes(void* out, size_t n) {
    if (!f_) return 0;
    Turn(Op::Read);
    return std::fread(out, 1, n, f_);
}

bool File::Close() {
    if (!f_) return true;
    bool ok = std::fclose(f_) == 0;
    // fclose gives up the stream even when it fails, so the pointer is cleared either way and a
    // second Close does nothing.
    f_ = nullptr;
    return ok;
}

}  // namespace rt

/*
 * Carries out the file commands on the disk paths that ResolvePath makes from program paths. Whole
 * files are read or replaced in one call, LineReader cuts lines from bytes already in memory, and
 * File wraps an open stream. LineReader and File::ReadLine each have their own copy of the line
 * rules, so a change to one belongs in the other too. File's reads and writes go through Turn
 * first; once closed, it reports the end of input and failed writes.
 */
#include "runtime/core/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "runtime/core/paths.h"

namespace rt {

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

bool WriteFileAtomically(std::string_view path, std::string_view bytes, std::string_view tempPath) {
    std::string disk = ResolvePath(path);
    std::string temp = tempPath.empty() ? disk + ".tmp~" : ResolvePath(tempPath);
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Each step stands before the "&& ok", so it runs even after an earlier failure and the stream
    // still gets closed. Flushing and syncing come before the rename, so the target's name does
    // not pass to bytes still waiting in memory.
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(::fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), disk.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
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

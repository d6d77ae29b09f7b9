// The file commands the programs use. Paths are program paths (see paths.h).
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Files larger than this are refused by ReadWholeFile (no data file comes close).
constexpr size_t kMaxReadFileBytes = 256u * 1024 * 1024;

std::optional<std::string> ReadWholeFile(std::string_view path);
// Writes the bytes to a new temporary file beside the target and renames it over the target, so a failed
// write leaves the old file as it was. The temporary file is created exclusively under a fresh name, the
// target's name + kTempMark + kTempTagLength letters or digits, never through a link or an existing file.
// Before it starts, a write removes the temporary files of its own target that a killed write left behind
// (links among them are removed themselves, folders are left alone).
constexpr std::string_view kTempMark = ".tmp~";
constexpr size_t kTempTagLength = 6;
bool WriteFileAtomically(std::string_view path, std::string_view bytes);
// Whether a folder entry is a temporary file of the target `name` by its name.
bool IsTempFileOf(std::string_view entry, std::string_view name);
// Whether two paths name the same file or folder on disk (after links).
bool SameFile(std::string_view a, std::string_view b);
// Writes every byte to the open descriptor, going on after interrupted and partial writes.
bool WriteAllTo(int fd, std::string_view bytes);
bool FileExists(std::string_view path);
bool IsFolder(std::string_view path);
bool DeleteFile(std::string_view path);
// True when the folder exists afterwards (also when it was there before).
bool MakeFolder(std::string_view path);
std::optional<uint64_t> FileSize(std::string_view path);

// Reads lines from bytes: a line ends at CR, LF, a zero byte or the end; after a CR the next byte is
// consumed as well. Lines keep their trailing blanks.
class LineReader {
  public:
    explicit LineReader(std::string_view bytes) : bytes_(bytes) {}
    bool AtEnd() const { return pos_ >= bytes_.size(); }
    // The next line; an empty view at the end.
    std::string_view Next();
    size_t Position() const { return pos_; }

  private:
    std::string_view bytes_;
    size_t pos_ = 0;
};

// An open file for line and byte access, closed by the destructor.
class File {
  public:
    enum class Mode { Read, Write, ReadWrite };  // Write creates or empties; ReadWrite creates when missing
    static std::optional<File> Open(std::string_view path, Mode mode);
    File(File&& other) noexcept : f_(other.f_), last_(other.last_) { other.f_ = nullptr; }
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    bool Eof();
    std::string ReadLine();                 // the line rules of LineReader
    bool WriteLine(std::string_view line);  // the text, then CR LF
    bool WriteBytes(std::string_view bytes);
    size_t ReadBytes(void* out, size_t n);
    bool Close();

  private:
    enum class Op { None, Read, Write };
    explicit File(std::FILE* f) : f_(f) {}
    // C streams need a seek between reading and writing; this does it when the direction changes.
    void Turn(Op next);
    std::FILE* f_ = nullptr;
    Op last_ = Op::None;
};

}  // namespace rt

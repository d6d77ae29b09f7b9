#include "installer/archive/archive_copy.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdio>

#include "installer/archive/archive_format.h"
#include "runtime/core/text1252.h"

namespace installer {
namespace {

int32_t Progress(uint64_t at, uint64_t length) {
    return length == 0 ? 0 : static_cast<int32_t>(std::nearbyint(static_cast<double>(at) * 300.0 / length));
}

// The archive keeps no file modes; programs and scripts are known by their first bytes.
bool IsProgram(std::string_view bytes) {
    return bytes.starts_with(
               "\x7F"
               "ELF") ||
           bytes.starts_with("#!");
}

bool WriteFile(const std::string& disk, std::string_view bytes, bool& created) {
    std::FILE* f = std::fopen(disk.c_str(), "wb");
    created = f != nullptr;
    if (!f) return true;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    struct stat st {};
    // Runnable by whoever may read it.
    if (IsProgram(bytes) && ::fstat(::fileno(f), &st) == 0)
        written = ::fchmod(::fileno(f), st.st_mode | ((st.st_mode & 0444) >> 2)) == 0 && written;
    return std::fclose(f) == 0 && written;
}

}  // namespace

std::string EntryDiskPath(const std::string& target, std::string_view entryPath) {
    std::string path(entryPath);
    for (char& c : path)
        if (c == '\\') c = '/';
    return target + rt::Cp1252ToUtf8(path);
}

CopyOutcome CopyEntries(std::string_view file, const ArchiveIndex& index, const std::string& target,
                        const CopyStep& step) {
    for (const ArchiveEntry& e : index.Entries) {
        if (!step(Progress(e.Start, file.size()), &e)) return CopyOutcome::Cancelled;
        const std::string disk = EntryDiskPath(target, e.Path);
        if (e.Folder) {
            ::mkdir(disk.c_str(), 0755);
            continue;
        }
        bool created = false;
        if (!WriteFile(disk, file.substr(e.Offset, e.Size), created) && created)
            return CopyOutcome::WriteFailed;
    }
    // The trailer's last line, as a reader that takes the trailer line by line last sees it.
    const uint64_t lastLine = index.TrailerStart + kEntryStart.size();
    if (!step(Progress(lastLine, file.size()), nullptr)) return CopyOutcome::Cancelled;
    return CopyOutcome::Done;
}

}  // namespace installer

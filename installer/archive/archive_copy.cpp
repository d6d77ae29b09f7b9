#include "installer/archive/archive_copy.h"

#include <cmath>

#include "installer/archive/archive_format.h"
#include "installer/archive/target_folder.h"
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

// An entry's path below the target on disk: '/' between the parts, UTF-8.
std::string DiskPart(std::string_view entryPath) {
    std::string path(entryPath);
    for (char& c : path)
        if (c == '\\') c = '/';
    return rt::Cp1252ToUtf8(path);
}

}  // namespace

CopyOutcome CopyEntries(std::string_view file, const ArchiveIndex& index, const std::string& target,
                        const CopyStep& step, std::string* failed) {
    const TargetFolder folder(target);
    for (const ArchiveEntry& e : index.Entries) {
        if (!step(Progress(e.Start, file.size()), &e)) return CopyOutcome::Cancelled;
        const std::string part = DiskPart(e.Path);
        const std::string_view bytes = file.substr(e.Offset, e.Size);
        const bool made =
            e.Folder ? folder.MakeFolder(part) : folder.WriteFile(part, bytes, IsProgram(bytes));
        if (!made) {
            if (failed) *failed = target + part;
            return CopyOutcome::WriteFailed;
        }
    }
    // The trailer's last line, as a reader that takes the trailer line by line last sees it.
    const uint64_t lastLine = index.TrailerStart + kEntryStart.size();
    if (!step(Progress(lastLine, file.size()), nullptr)) return CopyOutcome::Cancelled;
    return CopyOutcome::Done;
}

}  // namespace installer

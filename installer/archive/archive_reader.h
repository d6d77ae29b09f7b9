// Reads the entries of an installer archive. The archive is outside input: a file that breaks the format
// anywhere (a header, a size, a name, the order of folders, the trailer) is refused as a whole before
// anything is written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace installer {

struct ArchiveEntry {
    bool Folder = false;
    std::string Path;     // Windows-1252, '\' between the parts, beginning with the top folder
    uint64_t Start = 0;   // where the entry's first line begins in the file
    uint64_t Offset = 0;  // a file's content
    uint64_t Size = 0;
};

struct ArchiveIndex {
    std::vector<ArchiveEntry> Entries;
    uint64_t TrailerStart = 0;
};

// A path that can only name a place inside the chosen folder: parts separated by single '\', none empty,
// "." or "..", none holding '/' or control characters, each at most kMaxNameBytes, the whole at most
// kMaxPathBytes, the first part the top folder. A name is measured as written, in UTF-8.
bool IsSafeEntryPath(std::string_view path);

// The entries of a whole installer file (the program, then the archive), or nothing when it is damaged.
// Every folder and file lies in a folder that has an entry before it, and no name is both.
std::optional<ArchiveIndex> ReadArchiveIndex(std::string_view file);

}  // namespace installer

// The installer archive appended to the installer's program file: folder and file entries of text headers
// (Windows-1252, CR LF) with the files' bytes, and a 45-byte trailer that holds the first entry's offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace installer {

inline constexpr std::string_view kEntryStart = " \r\n------------------\r\n";
inline constexpr std::string_view kDashes = "------------------";
inline constexpr std::string_view kFolderHeader = " [] Ordnername [] ";
inline constexpr std::string_view kFileHeader = " [] Dateiname  [] ";
inline constexpr std::string_view kSizeHeader = " [] Dateil\xE4nge [] ";
inline constexpr std::string_view kTrailerHeader = " [] Startpunkt [] ";
inline constexpr size_t kTrailerBytes = 45;

// The copy buffer's size: no stored file is larger.
inline constexpr uint64_t kMaxStoredFile = 100'000'000;
// Far above the 791 entries of the shipped archive.
inline constexpr size_t kMaxEntries = 100'000;
inline constexpr size_t kMaxPathBytes = 1024;
inline constexpr size_t kMaxNameBytes = 255;
// The installation's top folder; every path begins with it.
inline constexpr std::string_view kTopFolder = "ZORVAK";

}  // namespace installer

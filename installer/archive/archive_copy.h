// Creates the folders and files of a read archive below a target folder.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "installer/archive/archive_reader.h"

namespace installer {

enum class CopyOutcome { Done, Cancelled, WriteFailed };

// Called before each entry with the progress (0 to 300, the entry's place in the file) and the entry, and
// once more at the trailer with no entry; returning false cancels the copy there.
using CopyStep = std::function<bool(int32_t progress, const ArchiveEntry* entry)>;

// file: the whole installer file that `index` was read from; target: a folder on disk (UTF-8) ending in '/'.
// Writes go through the target's TargetFolder: links inside it are replaced, never followed. A folder or
// file that cannot be made or written whole fails the copy there, and `failed` (when given) names it on
// disk. Files that begin as programs or scripts do ("\x7F" "ELF", "#!") become executable. What was created
// stays when the copy stops.
CopyOutcome CopyEntries(std::string_view file, const ArchiveIndex& index, const std::string& target,
                        const CopyStep& step, std::string* failed = nullptr);

}  // namespace installer

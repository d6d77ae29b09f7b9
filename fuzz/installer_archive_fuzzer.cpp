// The installer archive: a file is refused or read into entries that stay inside the file and below the top
// folder, and copying them writes exactly those entries and nothing else.
#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "installer/archive/archive_copy.h"
#include "installer/archive/archive_reader.h"

namespace {

// The path is built once per process and reused for every input. The process id keeps fuzzers
// running side by side out of each other's folders.
std::string Target() {
    static const std::string target = [] {
        std::string t =
            (std::filesystem::temp_directory_path() / ("zorvak-fuzz-archive-" + std::to_string(::getpid())))
                .string();
        return t + "/";
    }();
    return target;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    std::optional<installer::ArchiveIndex> index = installer::ReadArchiveIndex(file);
    if (!index) return 0;
    // A file of 145 bytes must have its trailer at 100.
    fuzz::Check(index->TrailerStart + 45 == size, "the trailer ends the file");
    // Where the content of the previous entry ended. Gaps are allowed, overlaps are not: an entry
    // at Offset 20 with Size 5 sets it to 25, and the next Start must be 25 or more.
    uint64_t end = 0;
    for (const installer::ArchiveEntry& e : index->Entries) {
        // All entries pass these checks before CopyEntries writes the first one to disk.
        fuzz::Check(installer::IsSafeEntryPath(e.Path), "every path is safe");
        fuzz::Check(e.Start >= end && e.Offset >= e.Start, "entries follow each other");
        fuzz::Check(e.Offset + e.Size <= index->TrailerStart, "content stays before the trailer");
        fuzz::Check(!e.Folder || e.Size == 0, "folders hold no bytes");
        end = e.Offset + e.Size;
    }
    const std::string target = Target();
    std::error_code ec;
    // Leftovers in the reused folder would be taken for output of this copy. The error code keeps
    // a failed removal from throwing.
    std::filesystem::remove_all(target, ec);
    std::filesystem::create_directories(target);
    size_t steps = 0;
    installer::CopyOutcome outcome =
        installer::CopyEntries(file, *index, target, [&](int32_t progress, const installer::ArchiveEntry*) {
            fuzz::Check(progress >= 0 && progress <= 300, "progress within 0 to 300");
            ++steps;
            return true;
        });
    fuzz::Check(outcome == installer::CopyOutcome::Done, "a read archive copies");
    // Three entries make four calls, and an archive without entries still makes one.
    fuzz::Check(steps == index->Entries.size() + 1, "one step an entry and one at the trailer");
    // Only the top folder lies in the target.
    for (const auto& d : std::filesystem::directory_iterator(target))
        fuzz::Check(d.path().filename() == "ZORVAK", "nothing beside the top folder");
    // The iterator doesn't follow links to folders by default, so such a link shows up as an entry
    // itself.
    for (const auto& d : std::filesystem::recursive_directory_iterator(target))
        fuzz::Check(!d.is_symlink(), "no links made");
    std::filesystem::remove_all(target, ec);
    return 0;
}

#include "installer/archive/archive_reader.h"

#include <unordered_set>

#include "installer/archive/archive_format.h"
#include "runtime/core/text1252.h"

namespace installer {
namespace {

// Walks the entries from the first one up to the trailer; every step checks the bytes before it takes them.
struct Cursor {
    std::string_view bytes;  // the file up to the trailer
    // Stays at or below bytes.size(), which substr needs in order not to throw.
    size_t pos = 0;

    // Moves on a match alone, so the folder header and then the file header can be tried at the
    // same place.
    bool Take(std::string_view expected) {
        if (bytes.substr(pos, expected.size()) != expected) return false;
        pos += expected.size();
        return true;
    }
    // The rest of a header line up to its CR LF.
    std::optional<std::string_view> Value() {
        const size_t end = bytes.find("\r\n", pos);
        if (end == std::string_view::npos || end - pos > kMaxPathBytes) return std::nullopt;
        std::string_view value = bytes.substr(pos, end - pos);
        pos = end + 2;
        return value;
    }
};

// Takes plain digits, without sign or spaces. Nine digits cannot overflow; the limit then lets
// "100000000" through and refuses "100000001".
std::optional<uint64_t> ParseSize(std::string_view text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    uint64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<uint64_t>(c - '0');
    }
    if (n > kMaxStoredFile) return std::nullopt;
    return n;
}

bool SafePart(std::string_view part) {
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || c == '/') return false;
    }
    // The name is written in UTF-8, where a byte above 0x7F takes two or three.
    return rt::Cp1252ToUtf8(part).size() <= kMaxNameBytes;
}

std::string_view ParentOf(std::string_view path) {
    const size_t cut = path.rfind('\\');
    return cut == std::string_view::npos ? std::string_view() : path.substr(0, cut);
}

}  // namespace

bool IsSafeEntryPath(std::string_view path) {
    if (path.empty() || path.size() > kMaxPathBytes) return false;
    size_t begin = 0;
    bool first = true;
    for (;;) {
        const size_t end = path.find('\\', begin);
        // Without a further '\' the count is npos, which takes the rest. "ZORVAK\" leaves an empty
        // last part and is refused.
        const std::string_view part = path.substr(begin, end == std::string_view::npos ? end : end - begin);
        if (!SafePart(part) || (first && part != kTopFolder)) return false;
        if (end == std::string_view::npos) return true;
        begin = end + 1;
        first = false;
    }
}

std::optional<ArchiveIndex> ReadArchiveIndex(std::string_view file) {
    if (file.size() < kTrailerBytes) return std::nullopt;
    const size_t trailer = file.size() - kTrailerBytes;
    const std::string_view tail = file.substr(trailer);
    if (tail.substr(0, kEntryStart.size()) != kEntryStart ||
        tail.substr(kEntryStart.size(), kTrailerHeader.size()) != kTrailerHeader)
        return std::nullopt;
    uint32_t start = 0;
    for (size_t i = 0; i < 4; ++i)
        start |= static_cast<uint32_t>(static_cast<unsigned char>(file[file.size() - 4 + i])) << (8 * i);
    if (start > trailer) return std::nullopt;

    ArchiveIndex index;
    index.TrailerStart = trailer;
    std::unordered_set<std::string_view> folders, files;
    Cursor c{file.substr(0, trailer), start};
    while (c.pos < trailer) {
        if (index.Entries.size() >= kMaxEntries) return std::nullopt;
        ArchiveEntry e;
        e.Start = c.pos;
        if (!c.Take(kEntryStart)) return std::nullopt;
        e.Folder = c.Take(kFolderHeader);
        if (!e.Folder && !c.Take(kFileHeader)) return std::nullopt;
        std::optional<std::string_view> path = c.Value();
        if (!path || !IsSafeEntryPath(*path)) return std::nullopt;
        const std::string_view parent = ParentOf(*path);
        // Only the top folder stands without a parent, and nothing is put in a file.
        if (parent.empty() ? !e.Folder : !folders.contains(parent)) return std::nullopt;
        // A name is a folder or a file, never both: the copy could make only one of them.
        if ((e.Folder ? files : folders).contains(*path)) return std::nullopt;
        if (!e.Folder) {
            std::optional<std::string_view> sizeText;
            if (!c.Take(kSizeHeader) || !(sizeText = c.Value())) return std::nullopt;
            std::optional<uint64_t> size = ParseSize(*sizeText);
            if (!size) return std::nullopt;
            e.Size = *size;
        }
        if (!c.Take(kDashes) || !c.Take("\r\n")) return std::nullopt;
        e.Offset = c.pos;
        if (e.Size > trailer - c.pos) return std::nullopt;
        c.pos += static_cast<size_t>(e.Size);
        (e.Folder ? folders : files).insert(*path);
        e.Path = std::string(*path);
        index.Entries.push_back(std::move(e));
    }
    return index;
}

}  // namespace installer

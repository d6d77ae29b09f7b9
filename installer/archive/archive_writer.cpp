/*
 * Builds an installer by writing a folder tree behind a copy of the program file. WriteInstaller
 * fills a temporary file in order: the program, the entries that Packer writes while descending
 * from the top folder, and the trailer with the offset where the entries begin. Packer's methods
 * stop at the first failure and leave the reason in the error string they share with the caller.
 * The temporary file takes the final name once it is complete.
 */
#include "installer/archive/archive_writer.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

#include "installer/archive/archive_format.h"
#include "installer/archive/archive_reader.h"
#include "runtime/core/text1252.h"

namespace installer {
namespace fs = std::filesystem;
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

struct Packer {
    std::FILE* out = nullptr;
    std::string& error;
    // One block reused for all files: 2.5 MiB pass through in three pieces.
    std::vector<char> buffer = std::vector<char>(1 << 20);

    bool Put(std::string_view bytes) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size()) return true;
        error = "cannot write the installer";
        return false;
    }
    // Appends a file's bytes; returns how many, or nothing.
    std::optional<uint64_t> Append(const fs::path& file) {
        FilePtr in(std::fopen(file.c_str(), "rb"));
        if (!in) {
            error = "cannot read " + file.string();
            return std::nullopt;
        }
        uint64_t total = 0;
        size_t n = 0;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), in.get())) > 0) {
            if (!Put(std::string_view(buffer.data(), n))) return std::nullopt;
            total += n;
        }
        // fread gives 0 at the end of the file and on an error alike; ferror tells them apart.
        if (std::ferror(in.get())) {
            error = "cannot read " + file.string();
            return std::nullopt;
        }
        return total;
    }
    bool Line(std::string_view header, std::string_view value) {
        return Put(header) && Put(value) && Put("\r\n");
    }
    // Writes the folder's own entry ahead of its contents, because the reader accepts an entry
    // only after its parent folder, and then calls itself for the folders inside.
    bool Folder(const fs::path& disk, const std::string& path) {
        if (!IsSafeEntryPath(path)) {
            error = "name unfit for the archive: " + disk.string();
            return false;
        }
        if (!Put(kEntryStart) || !Line(kFolderHeader, path) || !Line(kDashes, "")) return false;
        std::error_code ec;
        std::vector<fs::directory_entry> children;
        for (const fs::directory_entry& d : fs::directory_iterator(disk, ec)) children.push_back(d);
        if (ec) {
            error = "cannot list " + disk.string();
            return false;
        }
        // A directory is listed in no particular order; sorting gives the same tree the same order
        // of entries.
        std::sort(children.begin(), children.end(),
                  [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
        // Files first, then folders, each folder whole before the next.
        for (const auto& d : children)
            if (d.is_regular_file() && !File(d.path(), path + '\\' + Name(d))) return false;
        for (const auto& d : children)
            if (d.is_directory() && !Folder(d.path(), path + '\\' + Name(d))) return false;
        return true;
    }
    bool File(const fs::path& disk, const std::string& path) {
        // The wizard writes this file for the folder the user chose, so one in the source tree is
        // left out, which counts as success.
        if (rt::EqualNoCase(path, std::string(kTopFolder) + "\\DATEN\\Installationsort.ini")) return true;
        if (!IsSafeEntryPath(path)) {
            error = "name unfit for the archive: " + disk.string();
            return false;
        }
        std::error_code ec;
        const uint64_t size = fs::file_size(disk, ec);
        // ParseSize refuses sizes above the same limit, so a larger file would make the finished
        // archive unreadable.
        if (ec || size > kMaxStoredFile) {
            error = "too large or unreadable: " + disk.string();
            return false;
        }
        if (!Put(kEntryStart) || !Line(kFileHeader, path) || !Line(kSizeHeader, std::to_string(size)) ||
            !Line(kDashes, ""))
            return false;
        std::optional<uint64_t> written = Append(disk);
        if (!written) return false;
        // The size was written ahead of the bytes. With 100 announced and 90 appended, a reader
        // would take 10 bytes of the next entry as content.
        if (*written != size) {
            error = "changed while packed: " + disk.string();
            return false;
        }
        return true;
    }
    static std::string Name(const fs::directory_entry& d) {
        return rt::Utf8ToCp1252(d.path().filename().string());
    }
};

}  // namespace

bool WriteInstaller(const fs::path& program, const fs::path& top, const fs::path& out, std::string& error) {
    const fs::path temp = out.string() + ".tmp~";
    bool ok = false;
    {
        FilePtr f(std::fopen(temp.c_str(), "wb"));
        if (!f) {
            error = "cannot create " + temp.string();
            return false;
        }
        Packer p{f.get(), error};
        std::optional<uint64_t> start = p.Append(program);
        // The trailer has four bytes for this offset, so the program can be no longer than
        // UINT32_MAX.
        if (start && *start > UINT32_MAX) error = "program too large";
        ok = start && *start <= UINT32_MAX && p.Folder(top, std::string(kTopFolder)) && p.Put(kEntryStart) &&
             p.Put(kTrailerHeader);
        if (ok) {
            char offset[4];
            // Lowest byte first, as ReadArchiveIndex puts it together.
            for (int i = 0; i < 4; ++i) offset[i] = static_cast<char>((*start >> (8 * i)) & 0xFF);
            ok = p.Put(std::string_view(offset, 4));
        }
        // release() keeps FilePtr from closing the file a second time. Closing writes out what is
        // still buffered, so a full disk may show up here first; testing ok keeps an earlier
        // error's text.
        if (std::fclose(f.release()) != 0 && ok) {
            error = "cannot write " + temp.string();
            ok = false;
        }
    }
    std::error_code ec;
    if (ok) {
        // Done before the rename, so that the installer can be run like the program it was made
        // from.
        fs::permissions(temp, fs::status(program, ec).permissions(), ec);
        fs::rename(temp, out, ec);
        if (ec) error = "cannot rename to " + out.string();
        ok = !ec;
    }
    if (!ok) fs::remove(temp, ec);
    return ok;
}

}  // namespace installer

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "installer/archive/archive_copy.h"
#include "installer/archive/archive_format.h"
#include "installer/archive/archive_reader.h"
#include "installer/archive/archive_writer.h"
#include "installer/archive/tests/tree_compare.h"
#include "runtime/core/tests/temp_folder.h"

namespace installer {
namespace {

using rt::testing::TempFolder;
using testing::TreeOf;

std::string FolderEntry(std::string_view path) {
    return std::string(kEntryStart) + std::string(kFolderHeader) + std::string(path) + "\r\n" +
           std::string(kDashes) + "\r\n";
}
// The content follows the dashes with nothing after it, so only the decimal size tells where the
// next entry starts.
std::string FileEntry(std::string_view path, std::string_view content) {
    return std::string(kEntryStart) + std::string(kFileHeader) + std::string(path) + "\r\n" +
           std::string(kSizeHeader) + std::to_string(content.size()) + "\r\n" + std::string(kDashes) +
           "\r\n" + std::string(content);
}
// The start of the entries is stored as four bytes, lowest first: 18 becomes 12 00 00 00 in hex.
std::string Trailer(uint32_t start) {
    std::string t = std::string(kEntryStart) + std::string(kTrailerHeader);
    for (int i = 0; i < 4; ++i) t += static_cast<char>((start >> (8 * i)) & 0xFF);
    return t;
}
std::string Installer(std::string_view program, std::string_view entries) {
    return std::string(program) + std::string(entries) + Trailer(static_cast<uint32_t>(program.size()));
}

// The literal is split because E is a hex digit and would be read as part of the escape. Together
// the parts make 18 bytes.
const std::string kProgram =
    "\x7F"
    "ELF program bytes";
const std::string kEntries = FolderEntry("ZORVAK") + FolderEntry("ZORVAK\\DATEN") +
                             FileEntry("ZORVAK\\DATEN\\a.txt", "abc") + FileEntry("ZORVAK\\Launch", "run");

// The progress at the trailer's last line, 22 bytes before the end.
int32_t TrailerProgress(const std::string& file) {
    // Position in the file on a scale of 300, rounded: for 2200 bytes, 2178 * 300 / 2200 gives
    // 297. Below 22 bytes the unsigned subtraction would wrap.
    return static_cast<int32_t>(std::nearbyint((file.size() - 22) * 300.0 / file.size()));
}

struct Copied {
    CopyOutcome outcome;
    std::vector<int32_t> progress;
    std::vector<std::string> names;  // the entries as they come, "" for the trailer
};

// cancelAt is the number of calls accepted before the callback returns false; the refused call is
// not recorded. The default is far above the entry counts here, so nothing is cancelled.
Copied Copy(const std::string& file, const ArchiveIndex& index, const std::string& target,
            size_t cancelAt = ~0u) {
    Copied c;
    c.outcome = CopyEntries(file, index, target, [&](int32_t progress, const ArchiveEntry* e) {
        if (c.names.size() == cancelAt) return false;
        c.progress.push_back(progress);
        c.names.push_back(e ? e->Path : "");
        return true;
    });
    return c;
}

TEST(InstallerArchive, PackedTreeReadsBackAndCopiesByteForByte) {
    TempFolder dir;
    dir.Write("program", kProgram);
    dir.Write("image/ZORVAK/Launch", "#!/bin/sh\n");
    // Content that looks like a folder entry must be passed over by its size, not searched for
    // headers. The length is given because the zero byte would otherwise end the string.
    dir.Write("image/ZORVAK/DATEN/b.bin", std::string("x\0\r\n [] Ordnername [] ZORVAK\\evil\r\n", 34));
    dir.Write("image/ZORVAK/DATEN/a.txt", "abc");
    dir.Write("image/ZORVAK/DATEN/leer", "");
    // The name is UTF-8 on disk but has one byte per letter in the archive. The literal is split
    // so that the e is not taken into the hex escape.
    dir.Write(
        "image/ZORVAK/DATEN/Gr\xC3\xBC\xC3\x9F"
        "e.txt",
        "umlaut");
    dir.MakeFolder("image/ZORVAK/DATEN/SAVE");
    dir.Write("image/ZORVAK/DATEN/Installationsort.ini", "/old/\r\n");
    std::string error;
    ASSERT_TRUE(WriteInstaller(dir / "program", dir / "image/ZORVAK", dir / "out", error)) << error;

    const std::string file = dir.Read("out");
    ASSERT_EQ(file.substr(0, kProgram.size()), kProgram);
    std::optional<ArchiveIndex> index = ReadArchiveIndex(file);
    ASSERT_TRUE(index);
    std::vector<std::string> paths;
    // The added backslash lets the comparison tell folders from files. Within a folder the files
    // come first and the subfolders after them, each group by byte value: Launch before DATEN, and
    // Gr before a.txt because capitals sort lower.
    for (const ArchiveEntry& e : index->Entries) paths.push_back(e.Path + (e.Folder ? "\\" : ""));
    // Folders before what they hold; the installer's own file is left out.
    EXPECT_EQ(paths, (std::vector<std::string>{"ZORVAK\\", "ZORVAK\\Launch", "ZORVAK\\DATEN\\",
                                               "ZORVAK\\DATEN\\Gr\xFC\xDF"
                                               "e.txt",
                                               "ZORVAK\\DATEN\\a.txt", "ZORVAK\\DATEN\\b.bin",
                                               "ZORVAK\\DATEN\\leer", "ZORVAK\\DATEN\\SAVE\\"}));

    dir.MakeFolder("target");
    Copied c = Copy(file, *index, dir / "target/");
    EXPECT_EQ(c.outcome, CopyOutcome::Done);
    // Left out of the archive, so it has to go from the source before the two trees can be equal.
    std::filesystem::remove(dir / "image/ZORVAK/DATEN/Installationsort.ini");
    EXPECT_EQ(TreeOf(dir / "target/ZORVAK"), TreeOf(dir / "image/ZORVAK"));
    // Would exist if the header text inside b.bin had been taken for an entry.
    EXPECT_FALSE(std::filesystem::exists(dir / "target/ZORVAK/evil"));
    // The archive keeps no modes: a script becomes runnable again by its first bytes.
    EXPECT_EQ(::access((dir / "target/ZORVAK/Launch").c_str(), X_OK), 0);
    EXPECT_NE(::access((dir / "target/ZORVAK/DATEN/a.txt").c_str(), X_OK), 0);
    EXPECT_EQ(c.progress.back(), TrailerProgress(file));
}

// Ties the hand-built entries to the writer, so that the tests using them work on the format it
// really produces.
TEST(InstallerArchive, WriterKeepsTheFormatByteForByte) {
    TempFolder dir;
    dir.Write("program", kProgram);
    dir.Write("image/ZORVAK/Launch", "run");
    dir.Write("image/ZORVAK/DATEN/a.txt", "abc");
    std::string error;
    ASSERT_TRUE(WriteInstaller(dir / "program", dir / "image/ZORVAK", dir / "out", error)) << error;
    EXPECT_EQ(
        dir.Read("out"),
        Installer(kProgram, FolderEntry("ZORVAK") + FileEntry("ZORVAK\\Launch", "run") +
                                FolderEntry("ZORVAK\\DATEN") + FileEntry("ZORVAK\\DATEN\\a.txt", "abc")));
    EXPECT_FALSE(std::filesystem::exists(dir / "out.tmp~"));
}

TEST(InstallerArchive, EdgesOfTheFormat) {
    // No entries: nothing is created, but the trailer still sets the progress once, close to 300.
    std::string empty = Installer(std::string(1000, 'p'), "");
    std::optional<ArchiveIndex> index = ReadArchiveIndex(empty);
    ASSERT_TRUE(index);
    EXPECT_TRUE(index->Entries.empty());
    TempFolder dir;
    Copied c = Copy(empty, *index, dir.Path());
    EXPECT_EQ(c.progress, std::vector<int32_t>{TrailerProgress(empty)});
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));

    // The trailer's offset may hold CR, LF and zero bytes: a program of 0x0A0D bytes.
    std::string program(0x0A0D, 'p');
    std::string odd = Installer(program, FolderEntry("ZORVAK") + FileEntry("ZORVAK\\x", ""));
    ASSERT_EQ(odd.substr(odd.size() - 4), std::string("\x0D\x0A\0\0", 4));
    index = ReadArchiveIndex(odd);
    ASSERT_TRUE(index);
    ASSERT_EQ(index->Entries.size(), 2u);
    Copy(odd, *index, dir.Path());
    EXPECT_EQ(dir.Read("ZORVAK/x"), "");
    EXPECT_TRUE(std::filesystem::exists(dir / "ZORVAK/x"));

    // The longest name a file system takes: 127 bytes of 'ÿ' are 254 once written.
    const std::string longName(127, '\xFF');
    std::string longest = Installer(kProgram, FolderEntry("ZORVAK") + FileEntry("ZORVAK\\" + longName, "y"));
    index = ReadArchiveIndex(longest);
    ASSERT_TRUE(index);
    EXPECT_EQ(Copy(longest, *index, dir.Path()).outcome, CopyOutcome::Done);
}

TEST(InstallerArchive, DamagedArchivesAreRefusedWhole) {
    const std::string good = Installer(kProgram, kEntries);
    ASSERT_TRUE(ReadArchiveIndex(good));
    auto withEntries = [](std::string_view entries) { return Installer(kProgram, entries); };
    std::string badStart = good;
    badStart[badStart.size() - 4] = static_cast<char>(kProgram.size() + 1);  // inside the first entry
    std::string pastTrailer = good;
    pastTrailer[pastTrailer.size() - 1] = 0x10;
    std::string crlfSize = withEntries(FolderEntry("ZORVAK") + FileEntry("ZORVAK\\a", "abc"));
    crlfSize.replace(crlfSize.find("[] 3\r\n"), 6, "[] 9\r\n");  // more bytes than are left
    const std::string lfOnly = [&] {
        std::string s = FolderEntry("ZORVAK");
        s.erase(s.find("\r\n", 3), 1);
        return withEntries(s);
    }();
    auto sized = [&](std::string_view sizeText) {
        return withEntries(FolderEntry("ZORVAK") + std::string(kEntryStart) + std::string(kFileHeader) +
                           "ZORVAK\\a\r\n" + std::string(kSizeHeader) + std::string(sizeText) + "\r\n" +
                           std::string(kDashes) + "\r\n");
    };
    struct Case {
        const char* what;
        std::string file;
    };
    const Case cases[] = {
        {"shorter than a trailer", good.substr(good.size() - 44)},
        {"truncated by a byte", good.substr(0, good.size() - 1)},
        {"truncated inside a file's bytes", good.substr(0, good.find("abc") + 1) + Trailer(kProgram.size())},
        {"no trailer", kProgram + kEntries},
        {"start inside an entry", badStart},
        {"start past the trailer", pastTrailer},
        {"size beyond the trailer", crlfSize},
        {"size with a sign", sized("-1")},
        {"size with letters", sized("12a")},
        {"size empty", sized("")},
        {"size above the copy buffer", sized("100000001")},
        {"size of ten digits", sized("0000000000")},
        {"line ended by LF alone", lfOnly},
        {"unknown header",
         withEntries(FolderEntry("ZORVAK") + std::string(kEntryStart) + " [] Ordnernamen[] x\r\n")},
        {"bytes between entries", withEntries(FolderEntry("ZORVAK") + "x" + FolderEntry("ZORVAK\\A"))},
        {"absolute path", withEntries(FolderEntry("/ZORVAK"))},
        {"slash inside a name", withEntries(FolderEntry("ZORVAK") + FolderEntry("ZORVAK\\a/b"))},
        {"climbs out", withEntries(FolderEntry("ZORVAK") + FileEntry("ZORVAK\\..\\x", "x"))},
        {"dot part", withEntries(FolderEntry("ZORVAK") + FolderEntry("ZORVAK\\."))},
        {"empty part", withEntries(FolderEntry("ZORVAK") + FileEntry("ZORVAK\\\\x", "x"))},
        {"trailing separator", withEntries(FolderEntry("ZORVAK") + FolderEntry("ZORVAK\\A\\"))},
        {"control character", withEntries(FolderEntry("ZORVAK") + FileEntry("ZORVAK\\a\tb", "x"))},
        {"another top folder", withEntries(FolderEntry("ANDERS") + FileEntry("ANDERS\\x", "x"))},
        {"top folder as a file", withEntries(FileEntry("ZORVAK", "x"))},
        {"file before its folder", withEntries(FolderEntry("ZORVAK") + FileEntry("ZORVAK\\A\\x", "x"))},
        {"file inside a file",
         withEntries(FolderEntry("ZORVAK") + FileEntry("ZORVAK\\a", "x") + FileEntry("ZORVAK\\a\\b", "y"))},
        {"name longer than a file name",
         withEntries(FolderEntry("ZORVAK") + FolderEntry("ZORVAK\\" + std::string(256, 'n')))},
        {"name longer than a file name once written",
         withEntries(FolderEntry("ZORVAK") + FolderEntry("ZORVAK\\" + std::string(128, '\xFF')))},
        {"folder of a file's name",
         withEntries(FolderEntry("ZORVAK") + FileEntry("ZORVAK\\a", "x") + FolderEntry("ZORVAK\\a"))},
        {"file of a folder's name",
         withEntries(FolderEntry("ZORVAK") + FolderEntry("ZORVAK\\a") + FileEntry("ZORVAK\\a", "x"))},
        {"missing dashes", withEntries(std::string(kEntryStart) + std::string(kFolderHeader) + "ZORVAK\r\n")},
    };
    for (const Case& c : cases) EXPECT_FALSE(ReadArchiveIndex(c.file)) << c.what;
}

TEST(InstallerArchive, CancelKeepsWhatWasCopied) {
    const std::string file = Installer(kProgram, kEntries);
    std::optional<ArchiveIndex> index = ReadArchiveIndex(file);
    ASSERT_TRUE(index);
    TempFolder dir;
    // The callback runs before its entry is created, so refusing the fourth call leaves Launch
    // unmade while the three accepted entries stay.
    Copied c = Copy(file, *index, dir.Path(), 3);
    EXPECT_EQ(c.outcome, CopyOutcome::Cancelled);
    EXPECT_EQ(c.names, (std::vector<std::string>{"ZORVAK", "ZORVAK\\DATEN", "ZORVAK\\DATEN\\a.txt"}));
    EXPECT_EQ(dir.Read("ZORVAK/DATEN/a.txt"), "abc");
    EXPECT_FALSE(std::filesystem::exists(dir / "ZORVAK/Launch"));
}

// Whatever keeps an entry from being made or written whole stops the copy and names the entry on disk;
// what came before stays, and no temporary file is left.
TEST(InstallerArchive, AnEntryThatCannotBeWrittenFailsTheCopyAndIsNamed) {
    const std::string file = Installer(kProgram, kEntries);
    std::optional<ArchiveIndex> index = ReadArchiveIndex(file);
    ASSERT_TRUE(index);
    struct Case {
        const char* what;
        std::function<void(const TempFolder&)> plant;
        std::string failed;
        std::vector<std::string> copied;
    } cases[] = {
        {"a file where a folder goes",
         [](const TempFolder& d) { d.Write("ZORVAK/DATEN", "eine Datei"); },
         "ZORVAK/DATEN",
         {}},
        {"a folder where a file goes",
         [](const TempFolder& d) { d.MakeFolder("ZORVAK/Launch/voll"); },
         "ZORVAK/Launch",
         {"ZORVAK/DATEN/a.txt"}},
        {"a file too long for the disk",
         [](const TempFolder&) {
             // Two bytes fit; the third of "abc" does not.
             ::signal(SIGXFSZ, SIG_IGN);
             rlimit limit{};
             ::getrlimit(RLIMIT_FSIZE, &limit);
             limit.rlim_cur = 2;
             ::setrlimit(RLIMIT_FSIZE, &limit);
         },
         "ZORVAK/DATEN/a.txt",
         {}},
    };
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    for (const Case& c : cases) {
        TempFolder dir;
        c.plant(dir);
        std::string failed;
        const CopyOutcome outcome = CopyEntries(
            file, *index, dir.Path(), [](int32_t, const ArchiveEntry*) { return true; }, &failed);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_EQ(outcome, CopyOutcome::WriteFailed) << c.what;
        EXPECT_EQ(failed, dir / c.failed) << c.what;
        for (const std::string& name : c.copied) EXPECT_TRUE(std::filesystem::is_regular_file(dir / name));
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir.Path()))
            EXPECT_FALSE(e.path().filename().string().starts_with(".zorvak")) << c.what << ": " << e.path();
    }
}

// Links that someone planted in a shared target: each one is replaced by the entry, and what it points to is
// neither written, cut nor created.
TEST(InstallerArchive, LinksInTheTargetAreReplacedAndNeverWrittenThrough) {
    const std::string file = Installer(kProgram, kEntries + FileEntry("ZORVAK\\neu", "new"));
    std::optional<ArchiveIndex> index = ReadArchiveIndex(file);
    ASSERT_TRUE(index);
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links;  // in the target, and what they point to
    } cases[] = {
        {"links to a file, a folder and nowhere",
         {{"ZORVAK/Launch", "fremd/datei"}, {"ZORVAK/DATEN", "fremd/ordner"}, {"ZORVAK/neu", "fremd/neu"}}},
        {"the top folder a link", {{"ZORVAK", "fremd/ordner"}}},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        dir.Write("fremd/datei", "unber\xC3\xBChrt");
        dir.MakeFolder("fremd/ordner");
        const std::string target = dir.MakeFolder("ziel") + "/";
        for (const auto& [link, to] : c.links) {
            std::filesystem::create_directories(std::filesystem::path(target + link).parent_path());
            std::filesystem::create_symlink(dir / to, target + link);
        }
        const Copied copied = Copy(file, *index, target);
        EXPECT_EQ(copied.outcome, CopyOutcome::Done) << c.what;
        EXPECT_EQ(dir.Read("fremd/datei"), "unber\xC3\xBChrt") << c.what;
        EXPECT_TRUE(std::filesystem::is_empty(dir / "fremd/ordner")) << c.what;
        EXPECT_FALSE(std::filesystem::exists(dir / "fremd/neu")) << c.what;
        for (const auto& e : std::filesystem::recursive_directory_iterator(target))
            EXPECT_FALSE(e.is_symlink()) << c.what << ": " << e.path();
        EXPECT_EQ(dir.Read("ziel/ZORVAK/Launch"), "run") << c.what;
        EXPECT_EQ(dir.Read("ziel/ZORVAK/DATEN/a.txt"), "abc") << c.what;
        EXPECT_EQ(dir.Read("ziel/ZORVAK/neu"), "new") << c.what;
    }
}

}  // namespace
}  // namespace installer

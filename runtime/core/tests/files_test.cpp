#include "runtime/core/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/core/paths.h"
#include "runtime/core/tests/temp_files.h"
#include "runtime/core/tests/temp_folder.h"

namespace {

using Lines = std::vector<std::string>;

// Copies each line out, as the expected lists hold strings, and stops at AtEnd, so bytes that end
// with a line end give no extra empty line.
Lines AllLines(std::string_view bytes) {
    Lines out;
    rt::LineReader r(bytes);
    while (!r.AtEnd()) out.emplace_back(r.Next());
    return out;
}

TEST(LineReader, EndsLinesAtCrLfNulAndTheEnd) {
    struct Case {
        std::string bytes;
        Lines want;
    };
    // The CR rule explains most rows: in "a\r\rb" the second CR is the byte that goes with the
    // first, so no empty line appears between "a" and "b". The row with zero bytes gives its
    // length, because a plain literal would stop at the first zero.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb", {"a"}},  // after a CR the next byte goes too, whatever it is
        {"a\r\rb", {"a", "b"}},
        {"a\n\rb\n", {"a", "", ""}},   // LF CR: the CR ends an empty line and takes the "b"
        {"a\n\r\nb", {"a", "", "b"}},  // LF CR LF
        {std::string("a\0b\0", 4), {"a", "b"}},
        {"a\r", {"a"}},  // CR at the very end
        {"\r\n\r\n", {"", ""}},
        {"\n\nx", {"", "", "x"}},
        {"  blanks kept  \r\n\tand tabs\t", {"  blanks kept  ", "\tand tabs\t"}},
        {"K\xE4se\r\n", {"K\xE4se"}},
    };
    for (const Case& c : cases) EXPECT_EQ(AllLines(c.bytes), c.want) << c.bytes;
}

TEST(LineReader, NextAtTheEndGivesEmptyLinesAndPositionFollows) {
    rt::LineReader r("ab\r\ncd");
    EXPECT_EQ(r.Next(), "ab");
    // Two letters plus CR and LF: the position is already past the line end.
    EXPECT_EQ(r.Position(), 4u);
    EXPECT_EQ(r.Next(), "cd");
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(r.Next(), "");
    // Reading at the end does not move the position beyond the 6 bytes.
    EXPECT_EQ(r.Position(), 6u);
}

class FilesTest : public rt::testing::ProgramFolderTest {};

TEST_F(FilesTest, ReadWholeFileResolvesProgramPathsAndRefusesFolders) {
    dir.Write("TXT/Geschichte.txt", std::string("a\0b", 3));
    // The length 3 keeps the zero byte, which shows that a whole-file read does not stop there as
    // a line does.
    EXPECT_EQ(rt::ReadWholeFile("txt\\geschichte.TXT"), std::string("a\0b", 3));
    EXPECT_EQ(rt::ReadWholeFile("TXT\\fehlt.txt"), std::nullopt);
    EXPECT_EQ(rt::ReadWholeFile("TXT"), std::nullopt);
    dir.Write("leer", "");
    // An empty file gives an empty string, which differs from the nullopt of a missing one.
    EXPECT_EQ(rt::ReadWholeFile("leer"), "");
}

TEST_F(FilesTest, WriteFileAtomicallyReplacesTheWholeFile) {
    dir.Write("SAVE/a.sav", "old content that is longer");
    EXPECT_TRUE(rt::WriteFileAtomically("save\\A.SAV", "new"));
    EXPECT_EQ(dir.Read("SAVE/a.sav"), "new");
    EXPECT_TRUE(rt::WriteFileAtomically("SAVE\\b.sav", "fresh"));
    EXPECT_EQ(dir.Read("SAVE/b.sav"), "fresh");
    EXPECT_EQ(rt::ListFolder("SAVE"), (std::vector<std::string>{"a.sav", "b.sav"}))
        << "no temporary file left";
}

TEST_F(FilesTest, WriteFileAtomicallyLeavesTheOldFileWhenTheWriteFails) {
    const std::string longest = rt::testing::LongestName(".sav");
    dir.Write("SAVE/" + longest, "old");
    EXPECT_FALSE(rt::WriteFileAtomically("SAVE\\" + longest, "new"));  // no temporary file can be created
    EXPECT_EQ(dir.Read("SAVE/" + longest), "old");

    dir.Write("SAVE/voll/x", "");  // the target is a folder that is not empty: the rename fails
    EXPECT_FALSE(rt::WriteFileAtomically("SAVE\\voll", "new"));
    EXPECT_TRUE(rt::IsFolder("SAVE\\voll"));
    EXPECT_EQ(rt::testing::TempFilesOf(dir / "SAVE/", "voll"), std::vector<std::string>{});

    EXPECT_FALSE(rt::WriteFileAtomically("FEHLT\\a.sav", "new"));  // no such folder
    EXPECT_FALSE(rt::WriteFileAtomically("SAVE\\", "new"));        // no file name
}

// A link planted where a write might put its temporary file is never written through, and the target ends up
// a file of its own.
TEST_F(FilesTest, WriteFileAtomicallyNeverWritesThroughALink) {
    dir.Write("draussen", "fremd");
    dir.Write("SAVE/a.sav", "old");
    const std::string planted[] = {"a.sav.tmp~", "a.sav.tmp~Ab12Cd", "a.sav.tmp~AAAAAA"};
    for (const std::string& name : planted)
        std::filesystem::create_symlink(dir / "draussen", dir / ("SAVE/" + name));
    EXPECT_TRUE(rt::WriteFileAtomically("SAVE\\a.sav", "new"));
    EXPECT_EQ(dir.Read("draussen"), "fremd");
    EXPECT_EQ(dir.Read("SAVE/a.sav"), "new");
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir / "SAVE/a.sav")));
    // The links of the temporary files' pattern are removed themselves; the other one is none of the write's.
    EXPECT_EQ(rt::testing::TempFilesOf(dir / "SAVE/", "a.sav"), std::vector<std::string>{});
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "SAVE/a.sav.tmp~"));
}

// A killed write leaves its temporary file; the next write of that target removes it, and only what bears a
// temporary file's name of that very target.
TEST_F(FilesTest, WriteFileAtomicallyRemovesTheLeftoversOfItsTarget) {
    const std::vector<std::string> leftovers = {"frame7.sav.tmp~q8Zr0T", "frame7.sav.tmp~AAAAAA"};
    const std::vector<std::string> kept = {"frame7.sav.tmp~",         "frame7.sav.tmp~abc",
                                           "frame7.sav.tmp~abcdefg",  "frame7.sav.tmp~ab-def",
                                           "frame8.sav.tmp~abcdef",   "xframe7.sav.tmp~abcdef",
                                           "frame7.sav.tmp~abcdef.x", "Frame7.sav.tmp~abcdef"};
    for (const std::string& name : leftovers) dir.Write("SAVE/" + name, "halb");
    for (const std::string& name : kept) dir.Write("SAVE/" + name, "fremd");
    dir.Write("SAVE/frame7.sav.tmp~Ordner/inhalt", "fremd");  // a folder is never removed
    EXPECT_EQ(rt::testing::TempFilesOf(dir / "SAVE/", "frame7.sav").size(), 3u);

    EXPECT_TRUE(rt::WriteFileAtomically("SAVE\\frame7.sav", "ganz"));
    EXPECT_EQ(dir.Read("SAVE/frame7.sav"), "ganz");
    EXPECT_EQ(rt::testing::TempFilesOf(dir / "SAVE/", "frame7.sav"),
              std::vector<std::string>{"frame7.sav.tmp~Ordner"});
    for (const std::string& name : kept) EXPECT_EQ(dir.Read("SAVE/" + name), "fremd") << name;
    EXPECT_EQ(dir.Read("SAVE/frame7.sav.tmp~Ordner/inhalt"), "fremd");
}

TEST_F(FilesTest, SameFileLooksThroughLinksAndNames) {
    dir.Write("a", "1");
    dir.Write("b", "1");
    std::filesystem::create_symlink(dir / "a", dir / "zu-a");
    EXPECT_TRUE(rt::SameFile("a", "A"));
    EXPECT_TRUE(rt::SameFile(dir / "zu-a", "a"));
    EXPECT_TRUE(rt::SameFile(dir.Path(), "."));
    EXPECT_FALSE(rt::SameFile("a", "b"));
    EXPECT_FALSE(rt::SameFile("a", "fehlt"));
    EXPECT_FALSE(rt::SameFile("fehlt", "fehlt"));
}

TEST_F(FilesTest, FileQueriesAndFolders) {
    dir.Write("a.txt", "12345");
    EXPECT_TRUE(rt::FileExists("A.TXT"));
    EXPECT_FALSE(rt::IsFolder("a.txt"));
    EXPECT_EQ(rt::FileSize("a.txt"), 5u);
    EXPECT_EQ(rt::FileSize("fehlt"), std::nullopt);

    EXPECT_TRUE(rt::MakeFolder("SAVE"));
    EXPECT_TRUE(rt::MakeFolder("save"));  // there already
    EXPECT_TRUE(rt::IsFolder("SAVE"));
    // A folder does not count as a file, so it has no size either.
    EXPECT_FALSE(rt::FileExists("SAVE"));
    EXPECT_EQ(rt::FileSize("SAVE"), std::nullopt);
    EXPECT_FALSE(rt::MakeFolder("a.txt"));  // a file of that name is no folder

    EXPECT_TRUE(rt::DeleteFile("a.txt"));
    // The second delete finds nothing and reports false.
    EXPECT_FALSE(rt::DeleteFile("a.txt"));
    EXPECT_FALSE(rt::FileExists("a.txt"));
}

TEST_F(FilesTest, ReadWriteCreatesAMissingFileAndKeepsAnExistingOne) {
    {
        // The inner scope closes the stream before the folder is inspected and the file is written
        // anew.
        auto f = rt::File::Open("Installationsort.ini", rt::File::Mode::ReadWrite);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->Eof());
        EXPECT_EQ(f->ReadLine(), "");
    }
    // Opening alone created the file, and reading from it added nothing.
    EXPECT_EQ(dir.Read("Installationsort.ini"), "");

    dir.Write("Installationsort.ini", "/home/x/ZORVAK/\r\nrest");
    auto f = rt::File::Open("installationsort.INI", rt::File::Mode::ReadWrite);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->ReadLine(), "/home/x/ZORVAK/");
    EXPECT_TRUE(f->Close());
    EXPECT_EQ(dir.Read("Installationsort.ini"), "/home/x/ZORVAK/\r\nrest");
}

TEST_F(FilesTest, ReadWriteCanReadThenWriteThenReadAgain) {
    dir.Write("f", "line1\r\nline2\r\n");
    auto f = rt::File::Open("f", rt::File::Mode::ReadWrite);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->ReadLine(), "line1");
    // The write lands where the last read stopped, at byte 7 after "line1\r\n", and replaces five
    // bytes in place. The old CR LF is then next, so the following ReadLine gives an empty line
    // and reaches the end.
    EXPECT_TRUE(f->WriteBytes("LINE2"));
    EXPECT_EQ(f->ReadLine(), "");
    EXPECT_TRUE(f->Eof());
    // Closed before the check, so that everything written is in the file.
    f->Close();
    EXPECT_EQ(dir.Read("f"), "line1\r\nLINE2\r\n");
}

TEST_F(FilesTest, ModesReadAndWrite) {
    EXPECT_FALSE(rt::File::Open("fehlt", rt::File::Mode::Read));
    // ReadWrite creates a missing file but not a missing folder.
    EXPECT_FALSE(rt::File::Open("FEHLT\\x", rt::File::Mode::ReadWrite));
    {
        auto w = rt::File::Open("out.txt", rt::File::Mode::Write);
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->WriteLine("eins"));
        EXPECT_TRUE(w->WriteLine("K\xE4se "));
        EXPECT_TRUE(w->WriteBytes(std::string("\0\1", 2)));
    }
    EXPECT_EQ(dir.Read("out.txt"), std::string("eins\r\nK\xE4se \r\n\0\1", 15));

    auto r = rt::File::Open("OUT.TXT", rt::File::Mode::Read);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ReadLine(), "eins");
    EXPECT_EQ(r->ReadLine(), "K\xE4se ");
    EXPECT_EQ(r->ReadLine(), "");  // the zero byte ends an empty line
    char rest[4] = {};
    // Four bytes are asked for but one is left, as ReadLine used up the zero byte; the result is
    // the number really read.
    EXPECT_EQ(r->ReadBytes(rest, sizeof rest), 1u);
    EXPECT_EQ(rest[0], '\1');
    EXPECT_TRUE(r->Eof());
    EXPECT_FALSE(r->WriteBytes("x"));  // opened for reading only

    {
        auto w = rt::File::Open("out.txt", rt::File::Mode::Write);  // Write empties
        ASSERT_TRUE(w);
    }
    EXPECT_EQ(dir.Read("out.txt"), "");
}

TEST_F(FilesTest, AMovedFileOwnsTheStream) {
    dir.Write("f", "a\nb\n");
    auto f = rt::File::Open("f", rt::File::Mode::Read);
    ASSERT_TRUE(f);
    rt::File g = std::move(*f);
    // The file moved from acts like one at its end: reads give empty lines and do not fail.
    EXPECT_TRUE(f->Eof());
    EXPECT_EQ(f->ReadLine(), "");
    EXPECT_EQ(g.ReadLine(), "a");
    // "b" is still unread in g at this point, so Eof below shows that the old stream was really
    // given up.
    g = std::move(*f);  // closes g's stream, takes the empty one
    EXPECT_TRUE(g.Eof());
    // Closing a file that holds no stream counts as success.
    EXPECT_TRUE(g.Close());
}

}  // namespace

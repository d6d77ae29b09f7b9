/*
 * Checks how paths written in the program's style, with backslashes, any case and Windows-1252
 * letters, are mapped to files on a case-sensitive disk with UTF-8 names. Fixture tests build a
 * small tree in a temporary program folder, then resolve or list names in it and compare with the
 * real spelling. The remaining tests cover the program folder itself, the file that names the
 * install folder, and the check for plain file names.
 */
#include "runtime/core/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "runtime/core/tests/temp_folder.h"

namespace {

using Names = std::vector<std::string>;

// Each test runs with a fresh temporary folder as the program folder.
class PathsTest : public rt::testing::ProgramFolderTest {};

// Uses TEST without the fixture, because the fixture would put a temporary folder in place of the
// real one.
TEST(ProgramFolder, IsTheFolderOfTheRunningProgramWithATrailingSlash) {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf);
    ASSERT_GT(n, 0);
    // readlink does not end the text with a zero byte, so the length it returned has to be passed
    // on.
    std::string exe(buf, static_cast<size_t>(n));
    EXPECT_EQ(rt::ProgramFolder(), exe.substr(0, exe.rfind('/') + 1));
}

TEST_F(PathsTest, ResolvesBackslashesExactNamesAndCaseVariants) {
    dir.Write("BMP/O/0.bmp", "x");
    dir.Write("Txt/Einheiten.INFO", "x");
    dir.Write("KARTEN/Sofortkampf/W\xC3\xBCste.karte", "x");  // UTF-8 on disk
    dir.MakeFolder("save");
    struct Case {
        const char* program;
        std::string want;
    };
    // A path is matched one part at a time, and once a part is not found the rest stays as written
    // with slashes. So SAVE\neu.sav finds the folder "save" and keeps "neu.sav". For
    // W\xDCSTE.KARTE the Windows-1252 byte DC has to match the UTF-8 small letter C3 BC on disk.
    const Case cases[] = {
        {"BMP\\O\\0.bmp", "BMP/O/0.bmp"},
        {"BMP/O/0.bmp", "BMP/O/0.bmp"},
        {"bmp\\o\\0.BMP", "BMP/O/0.bmp"},
        {"TXT\\Einheiten.info", "Txt/Einheiten.INFO"},
        {"karten\\sofortkampf\\W\xDCSTE.KARTE",
         "KARTEN/Sofortkampf/W\xC3\xBCste.karte"},  // umlaut ignoring case
        {"SAVE\\neu.sav", "save/neu.sav"},  // a file about to be created: known part matched, rest as written
        {"SAVE\\", "save/"},
        {"Neu\\Ordner\\x.txt", "Neu/Ordner/x.txt"},
        {"BMP\\..\\txt\\einheiten.info", "BMP/../Txt/Einheiten.INFO"},
        {"BMP\\\\O\\0.bmp", "BMP//O/0.bmp"},  // exists as written: taken unchanged
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::ResolvePath(c.program), dir / c.want) << c.program;
}

TEST_F(PathsTest, AbsolutePathsIgnoreTheProgramFolder) {
    // A second folder outside the program folder, so a result below it cannot come from the usual
    // prefix. Backslashes and case are still resolved after the absolute start.
    rt::testing::TempFolder other;
    other.Write("Daten/Hilfe.html", "x");
    std::string programStyle = other.Path() + "DATEN\\hilfe.HTML";
    EXPECT_EQ(rt::ResolvePath(programStyle), other / "Daten/Hilfe.html");
    EXPECT_EQ(rt::ResolvePath(other.Path() + "fehlt\\x"), other / "fehlt/x");
    EXPECT_EQ(rt::ResolvePath("/"), "/");
}

// "Abc" exists in none of the three spellings. The smallest name in byte order wins, and capitals
// sort before small letters, so it is "ABC" whatever order the folder is read in.
TEST_F(PathsTest, SeveralCaseVariantsGiveTheSmallestNameEveryTime) {
    dir.Write("abc", "1");
    dir.Write("ABC", "2");
    dir.Write("aBc", "3");
    EXPECT_EQ(rt::ResolvePath("Abc"), dir / "ABC");
    EXPECT_EQ(rt::ResolvePath("abc"), dir / "abc");  // the exact name wins
}

TEST_F(PathsTest, ListFolderSortsIgnoringCaseAndFiltersByPatternAndKind) {
    for (const char* f : {"b.karte", "A.karte", "c.KARTE", "Zwei.sav", "eins.sav", "x.karte.bak", "karte"})
        dir.Write(std::string("KARTEN/") + f, "x");
    dir.Write("KARTEN/\xC3\x84pfel.karte", "x");  // "Äpfel" in UTF-8
    dir.MakeFolder("KARTEN/Mission");
    dir.MakeFolder("KARTEN/Sofortkampf");
    dir.MakeFolder("KARTEN/ordner.karte");
    // A pipe is neither a regular file nor a folder. Its name fits the pattern, so leaving it out
    // depends on checking the kind.
    ASSERT_EQ(::mkfifo((dir / "KARTEN/rohr.karte").c_str(), 0600), 0);

    // The pattern ignores case but must cover the whole name, so "x.karte.bak" and "karte" stay
    // out. Names come back in Windows-1252, C4 for the UTF-8 pair on disk.
    EXPECT_EQ(rt::ListFolder("karten", "*.karte"),
              (Names{"A.karte", "b.karte", "c.KARTE", "\xC4pfel.karte"}));
    EXPECT_EQ(rt::ListFolder("KARTEN\\", "*.SAV"), (Names{"eins.sav", "Zwei.sav"}));
    EXPECT_EQ(rt::ListFolder("KARTEN", "?.karte"), (Names{"A.karte", "b.karte", "c.KARTE"}));
    EXPECT_EQ(rt::ListFolder("KARTEN", "*", rt::ListKind::Folders),
              (Names{"Mission", "ordner.karte", "Sofortkampf"}));
    EXPECT_EQ(rt::ListFolder("KARTEN", "*.karte", rt::ListKind::Folders), (Names{"ordner.karte"}));
    // Needs an a with an e somewhere after it: the four names ending in .karte, "x.karte.bak" and
    // "karte". "Zwei.sav" has its e before the a.
    EXPECT_EQ(rt::ListFolder("KARTEN", "*a*e*").size(), 6u);
    EXPECT_TRUE(rt::ListFolder("FEHLT", "*").empty());
}

TEST_F(PathsTest, TheInstallFolderIsLineOneOfItsFileWhichIsCreatedWhenMissing) {
    EXPECT_EQ(rt::ReadInstallFolder(), "");
    EXPECT_EQ(dir.Read("Installationsort.ini"), "");
    // The carriage return belongs to the line end and must not stay in the path; the second line
    // is ignored.
    dir.Write("Installationsort.ini", "/opt/ZORVAK/\r\nmehr\r\n");
    EXPECT_EQ(rt::ReadInstallFolder(), "/opt/ZORVAK/");
}

// Refuses separators of both systems, the colon, control bytes and two dots in a row anywhere, so
// a name cannot lead out of its folder. Letters above 7F, such as E4, are allowed.
TEST(IsPlainFileName, AcceptsPlainNamesOnly) {
    struct Case {
        // A std::string and not a char pointer, so the row with a zero byte inside keeps its five
        // bytes instead of ending at "nul".
        std::string name;
        bool plain;
    };
    const Case cases[] = {
        {"Spielstand", true},
        {"mein Spiel 2", true},
        {"_MehrspielerNWI", true},
        {"K\xE4se", true},
        {"a.b", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../Konfigurationen", false},
        {"a..b", false},
        {"/etc/passwd", false},
        {"SAVE/x", false},
        {"SAVE\\x", false},
        {"C:x", false},
        {"zeile\nzwei", false},
        {"tab\tname", false},
        {std::string("nul\0x", 5), false},
        {"\x7F", false},
        {"\x1B[31m", false},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::IsPlainFileName(c.name), c.plain) << c.name;
}

}  // namespace

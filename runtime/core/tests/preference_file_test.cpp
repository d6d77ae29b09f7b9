/*
 * Checks reading and writing of preference files, made of bracketed groups with "key = value"
 * lines. Tests build a PreferenceFile from bytes in memory and look keys up by group and name, as
 * text or as numbers with a default. The rules covered are which group line matches, where a group
 * ends, and what is kept of a value. The writer is checked byte for byte, and its output is then
 * read back by the same reader.
 */
#include "runtime/core/preference_file.h"
#include "runtime/core/decimal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using rt::PreferenceFile;

// Copies the found view into a string of its own, so results compare by content and do not depend
// on the file object living on. A missing group or key gives nullopt, which stays distinct from a
// key with an empty value.
std::optional<std::string> Found(const PreferenceFile& f, const char* group, const char* key) {
    std::optional<std::string_view> v = f.Find(group, key);
    return v ? std::optional<std::string>(std::string(*v)) : std::nullopt;
}

TEST(PreferenceFile, GroupIsFoundByItsWholeBracketedNameIgnoringCase) {
    PreferenceFile f(
        "[Steuerung]\r\nMaus = 1\r\n"
        "[ steuerung ]\r\nMaus = 2\r\n"
        "[ STEUERUNG ]\r\nScroll = 3\r\n"
        "[ Steuerung ] \r\nTempo = 4\r\n");
    // Blanks inside the brackets count, so " Steuerung " is the second group line, not the first.
    EXPECT_EQ(Found(f, " Steuerung ", "Maus"), "2");
    EXPECT_EQ(Found(f, "Steuerung", "Maus"), "1");
    // Only the first matching group is searched: the third line's key is not found.
    EXPECT_EQ(Found(f, " Steuerung ", "Scroll"), std::nullopt);
    // A group line with text after its bracket names no group.
    EXPECT_EQ(Found(f, " Steuerung ", "Tempo"), std::nullopt);
    EXPECT_EQ(Found(f, "Fehlt", "Maus"), std::nullopt);
}

// The second lookup asks for a group above the first one; a reader that went on from its last
// position would miss it.
TEST(PreferenceFile, EachLookupStartsAtTheTopOfTheFile) {
    PreferenceFile f("[B]\nk = b\n[A]\nk = a\n");
    EXPECT_EQ(Found(f, "A", "k"), "a");
    EXPECT_EQ(Found(f, "B", "k"), "b");
    EXPECT_EQ(Found(f, "A", "k"), "a");
}

TEST(PreferenceFile, KeyLinesOfAGroupEndAtTheNextLineBeginningWithABracket) {
    PreferenceFile f(
        "[G]\n"
        "  ; Maus = 9\n"  // a comment, even after blanks
        "Mausi = 8\n"     // another key that starts like it
        "Maus 7\n"        // no "=" after the key
        "  mAuS=5\n"      // other case, no blanks, leading blanks
        "Maus = 6\n"      // the first match wins
        " [Nicht] = 1\n"  // a line beginning with a blank does not end the group
        "[H]\n"
        "Scroll = 2\n");
    // The search passes the comment, the longer key "Mausi" and the line without "=", then takes
    // "mAuS=5"; the 6 below it is not reached.
    EXPECT_EQ(Found(f, "G", "Maus"), "5");
    EXPECT_EQ(Found(f, "g", "MAUS"), "5");
    // Because of its leading blank this line is an ordinary key line whose key happens to contain
    // brackets.
    EXPECT_EQ(Found(f, "G", "[Nicht]"), "1");
    EXPECT_EQ(Found(f, "G", "Scroll"), std::nullopt);
    EXPECT_EQ(Found(f, "H", "Scroll"), "2");
}

// Blanks between "=" and the value are dropped, those at its end are kept, and the line end goes.
// The first "=" separates key from value, so "a = b" stays whole.
TEST(PreferenceFile, ValuesKeepTrailingBlanksAndLoseLineEnds) {
    struct Case {
        const char* bytes;
        const char* value;
    };
    const Case cases[] = {
        {"[G]\r\nName =   Hans Peter  \r\nX = 1\r\n", "Hans Peter  "},  // CR LF
        {"[G]\nName = Hans Peter  \nX = 1\n", "Hans Peter  "},          // LF
        {"[G]\nName = Hans Peter  ", "Hans Peter  "},                   // no line end at the end
        {"[G]\nName =\n", ""},
        {"[G]\nName = a = b\n", "a = b"},
        {"[G]\nName = \xC4rger\xDF\n", "\xC4rger\xDF"},  // Windows-1252 bytes pass unchanged
    };
    for (const Case& c : cases) {
        PreferenceFile f(c.bytes);
        EXPECT_EQ(Found(f, "G", "Name"), c.value) << c.bytes;
    }
}

// Reads an optional minus and then digits up to the first other character, so "12abc" gives 12.
// With no digit at the start there is no number: a plus or a leading blank already rules it out.
// Values beyond int32 are clamped to its ends. The smallest one is written as a difference because
// 2147483648 by itself does not fit an int.
TEST(PreferenceFile, NumbersAreDecimalWithAnOptionalMinus) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    const Case cases[] = {
        {"15", 15},
        {"-1", -1},
        {"0", 0},
        {"12abc", 12},
        {"7  ", 7},
        {"007", 7},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"--5", std::nullopt},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"99999999999999999999999", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-99999999999999999999999", -2147483647 - 1},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::ParseLeadingDecimal(c.text), c.value) << c.text;

    PreferenceFile f("[G]\nA = 12\nB = abc\n");
    EXPECT_EQ(f.ReadNumber("G", "A", 5), 12);
    // The default stands in for a missing key, not for an unreadable value: B holds "abc", so the
    // caller gets 0 and not its 5.
    EXPECT_EQ(f.ReadNumber("G", "B", 5), 0);  // present but no number
    EXPECT_EQ(f.ReadNumber("G", "C", 5), 5);  // missing
    EXPECT_EQ(f.ReadText("G", "B", "x"), "abc");
    EXPECT_EQ(f.ReadText("G", "C", "x"), "x");
}

TEST(PreferenceFile, DamagedBytesFindNothingAndCrashNothing) {
    // Covers unclosed and empty brackets, a group without lines, a very long run of "=" and lone
    // carriage returns. None holds the keys asked for, so the defaults must come back.
    const std::string inputs[] = {
        std::string(),      std::string("["),         std::string("[]\n=\n"),     std::string("[G"),
        std::string("[G]"), std::string(100000, '='), std::string("\r\r\r[G]\r"),
    };
    for (const std::string& bytes : inputs) {
        PreferenceFile f(bytes);
        EXPECT_EQ(Found(f, "G", "Maus").value_or("3"), "3");
        EXPECT_EQ(f.ReadNumber("G", "Zahl", 42), 42);
    }
}

TEST(PreferenceFile, ZeroByteEndsALine) {
    // The length is given because building a string from the bare literal would stop at its first
    // zero byte. The 24 bytes include the zero that ends the literal, so the last line is ended by
    // one as well.
    PreferenceFile f(std::string("[G]\0Maus = 3\0Scroll = 2", 24));
    EXPECT_EQ(Found(f, "G", "Maus"), "3");
    EXPECT_EQ(Found(f, "G", "Scroll"), "2");
}

TEST(PreferenceFile, MissingFileIsEmpty) {
    // Load reports no error for a missing file; lookups simply fall back to their defaults.
    PreferenceFile f = PreferenceFile::Load("/nonexistent/folder/Konfigurationen.ini");
    EXPECT_EQ(f.ReadNumber("G", "Maus", 15), 15);
}

TEST(PreferenceWriter, WritesTheFourLineFormsWithCrLf) {
    rt::PreferenceWriter w;
    // The writer adds just the semicolon, so the blank in "; Kopf" comes from the caller. The same
    // holds for the blanks inside the group's brackets, which are part of its name.
    w.Comment(" Kopf");
    w.Empty();
    w.Group(" Steuerung ");
    w.Comment("Mausgeschwindigkeit {5...40}");
    w.Key("Maus", "15");
    w.Key("Name$", "Hans  ");
    EXPECT_EQ(
        w.Bytes(),
        "; Kopf\r\n\r\n[ Steuerung ]\r\n;Mausgeschwindigkeit {5...40}\r\nMaus = 15\r\nName$ = Hans  \r\n");

    // Reading back needs the group name with its blanks, and the two blanks after "Hans" must
    // survive the trip.
    PreferenceFile back(w.Bytes());
    EXPECT_EQ(Found(back, " Steuerung ", "Name$"), "Hans  ");
    EXPECT_EQ(back.ReadNumber(" Steuerung ", "Maus", 0), 15);
}

}  // namespace

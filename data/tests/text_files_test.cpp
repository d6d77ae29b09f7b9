// The story and the help page as the installation image holds them: Windows-1252 bytes, CR LF lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/core/files.h"

namespace {

std::string ReadImageFile(const char* relative) {
    const char* image = std::getenv("ZORVAK_TEST_IMAGE");
    auto path = std::filesystem::path(image ? image : "") / "DATEN" / relative;
    auto bytes = rt::ReadWholeFile(path.string());
    EXPECT_TRUE(bytes) << path;
    return bytes.value_or("");
}

// Every line, the last one too, ends with CR LF, and no CR or LF stands alone.
void ExpectCrLfLines(const std::string& bytes) {
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    for (size_t i = 0; i < bytes.size(); ++i) {
        bool loneCr = bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n');
        bool loneLf = bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r');
        ASSERT_FALSE(loneCr || loneLf) << "line end at " << i;
    }
}

// Printable Windows-1252 only, with its umlauts as single bytes: no control characters, none of the five
// unassigned codes, and none of the byte pairs that UTF-8 makes of umlauts ("Ã¤").
void ExpectWindows1252Text(const std::string& bytes) {
    bool umlaut = false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\r' || b == '\n') continue;
        ASSERT_TRUE(b >= 0x20 && b != 0x7F) << "control character at " << i;
        ASSERT_TRUE(b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) << "unassigned at " << i;
        ASSERT_FALSE(b == 0xC3 && i + 1 < bytes.size() &&
                     (static_cast<unsigned char>(bytes[i + 1]) & 0xC0) == 0x80)
            << "UTF-8 at " << i;
        umlaut =
            umlaut || b == 0xE4 || b == 0xF6 || b == 0xFC || b == 0xC4 || b == 0xD6 || b == 0xDC || b == 0xDF;
    }
    EXPECT_TRUE(umlaut) << "German text without a single umlaut";
}

TEST(StoryText, IsWindows1252WithCrLfLines) {
    std::string story = ReadImageFile("TXT/Geschichte.txt");
    ExpectCrLfLines(story);
    ExpectWindows1252Text(story);
}

TEST(StoryText, FitsTheStoryScreen) {
    // The story screen reads lines 0 to 100 and shows 27; letter c of a line stands at 30 + 30c design
    // pixels, so the 33rd letter of a line would leave a 1024-unit screen.
    std::string story = ReadImageFile("TXT/Geschichte.txt");
    rt::LineReader reader(story);
    std::vector<std::string> lines;
    for (int l = 0; l <= 100; ++l) lines.emplace_back(reader.AtEnd() ? std::string_view() : reader.Next());
    EXPECT_TRUE(reader.AtEnd());
    int last = 0;
    for (int l = 0; l <= 100; ++l) {
        EXPECT_LE(lines[static_cast<size_t>(l)].size(), 32u) << "line " << l;
        if (!lines[static_cast<size_t>(l)].empty()) last = l;
    }
    EXPECT_EQ(last, 26);
    EXPECT_EQ(std::count(story.begin(), story.end(), '\n'), 27);
    EXPECT_FALSE(lines[0].empty());
}

TEST(HelpPage, DeclaresTheCharsetItIsWrittenIn) {
    std::string page = ReadImageFile("Hilfe.html");
    ExpectCrLfLines(page);
    ExpectWindows1252Text(page);
    EXPECT_NE(page.find("<meta charset=\"windows-1252\">"), std::string::npos);
}

TEST(HelpPage, ElementsAreClosedInOrder) {
    const std::string page = ReadImageFile("Hilfe.html");
    const std::vector<std::string> empty = {"meta", "br", "hr", "img", "link", "input"};
    std::vector<std::string> open;
    for (size_t at = page.find('<'); at != std::string::npos; at = page.find('<', at + 1)) {
        if (page.compare(at, 2, "<!") == 0) continue;
        bool closing = page[at + 1] == '/';
        size_t start = at + (closing ? 2 : 1);
        size_t end = page.find_first_of(" >", start);
        ASSERT_NE(end, std::string::npos);
        std::string name = page.substr(start, end - start);
        if (closing) {
            ASSERT_FALSE(open.empty()) << "</" << name << "> without its start at " << at;
            ASSERT_EQ(open.back(), name) << "at " << at;
            open.pop_back();
        } else if (std::find(empty.begin(), empty.end(), name) == empty.end()) {
            open.push_back(name);
        }
    }
    EXPECT_TRUE(open.empty());
}

TEST(HelpPage, ExplainsTheKeysOfTheGameAndTheEditor) {
    const std::string page = ReadImageFile("Hilfe.html");
    const char* const topics[] = {
        "Esc",
        "Bild auf",
        "Bild ab",
        "Pfeiltasten",
        "Entf",
        "Strg",
        "Umschalt",
        "Alt",
        "Eingabe",
        "F9",
        "F12",
        "Mausrad",
        "Doppelklick",
        "Rechtsklick",
        "Sammelpunkt",
        "Pause",
        // the editor
        "Bodenart",
        "Pinselgr\xF6\xDF"
        "e",
        "Einheiten/Geb\xE4ude",
        "Bild als Karte \xF6"
        "ffen",
        "Speichern",
        "[player]",
        "[win]",
        "[lose]",
        "[kill]",
        "[delete]",
        "[take]",
        "[money]",
        "[collecte]",
        "Bericht",
    };
    for (const char* topic : topics) EXPECT_NE(page.find(topic), std::string::npos) << topic;
}

}  // namespace

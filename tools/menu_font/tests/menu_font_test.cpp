// The menu font as the installation image holds it, read the way the runtime finds fonts (fontconfig).
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/core/files.h"
#include "runtime/core/text1252.h"

namespace {

// Without the variable the path is just DATEN, relative to the working directory.
std::filesystem::path Daten() {
    const char* image = std::getenv("ZORVAK_TEST_IMAGE");
    return std::filesystem::path(image ? image : "") / "DATEN";
}

// Queries the font file anew for each test. The pattern owns the character set, so charset_ is
// valid until TearDown and is not freed on its own.
class MenuFont : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string path = (Daten() / "TXT" / "Omiczp__.ttf").string();
        int faces = 0;
        // Asks for face 0; faces receives the number of faces in the file.
        pattern_ = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &faces);
        ASSERT_NE(pattern_, nullptr) << path;
        EXPECT_EQ(faces, 1);
        ASSERT_EQ(FcPatternGetCharSet(pattern_, FC_CHARSET, 0, &charset_), FcResultMatch);
    }
    void TearDown() override {
        // TearDown also runs after a failed assertion in SetUp, when the pattern may still be
        // null.
        if (pattern_) FcPatternDestroy(pattern_);
    }
    // The characters of Windows-1252 text that have no glyph.
    std::string Missing(const std::string& text1252) {
        std::string utf8 = rt::Cp1252ToUtf8(text1252), missing;
        const auto* p = reinterpret_cast<const FcChar8*>(utf8.data());
        int left = static_cast<int>(utf8.size());
        // Counts characters while p moves by UTF-8 bytes, so text1252[at] is the source byte of
        // ch. For 0xE4 the pointer moves by two, this by one.
        size_t at = 0;
        while (left > 0) {
            FcChar32 ch = 0;
            int used = FcUtf8ToUcs4(p, &ch, left);
            if (used <= 0) break;
            // Control characters need no glyph and are passed over.
            if (ch >= 0x20 && !FcCharSetHasChar(charset_, ch)) missing += text1252[at];
            p += used;
            left -= used;
            ++at;
        }
        return missing;
    }
    FcPattern* pattern_ = nullptr;
    FcCharSet* charset_ = nullptr;
};

TEST_F(MenuFont, CarriesOnlyTheGamesFamilyName) {
    std::vector<std::string> families;
    FcChar8* name = nullptr;
    // Collects names until the index has no match, so an additional family name would fail the
    // comparison too.
    for (int i = 0; FcPatternGetString(pattern_, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        families.emplace_back(reinterpret_cast<const char*>(name));
    EXPECT_EQ(families, std::vector<std::string>{"Omicron Zeta Pressed"});
    // The game creates its fonts with normal weight; the face answers that request itself.
    int weight = 0;
    ASSERT_EQ(FcPatternGetInteger(pattern_, FC_WEIGHT, 0, &weight), FcResultMatch);
    EXPECT_EQ(weight, FC_WEIGHT_REGULAR);
}

TEST_F(MenuFont, CoversEveryPrintableCharacterOfWindows1252) {
    std::string all;
    // Leaves out the delete character and the five bytes that Windows-1252 does not assign: 224
    // values less 6 make 218 characters.
    for (int b = 0x20; b < 0x100; ++b)
        if (b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            all += static_cast<char>(b);
    EXPECT_EQ(Missing(all), "");
    EXPECT_EQ(Missing("\xE4\xF6\xFC\xC4\xD6\xDC\xDF"), "");  // ä ö ü Ä Ö Ü ß
}

TEST_F(MenuFont, DrawsEveryLetterOfTheStory) {
    auto story = rt::ReadWholeFile((Daten() / "TXT" / "Geschichte.txt").string());
    ASSERT_TRUE(story);
    std::string text;
    for (char c : *story)
        if (c != '\r' && c != '\n') text += c;
    EXPECT_EQ(Missing(text), "");
}

}  // namespace

// The menu font "TXT\Omiczp__.ttf" emptied, cut, replaced by noise, with noise in its tables or tables
// beyond its end: a file that the font layer cannot open gives the menus the fallback family, one that it
// opens draws what its glyphs give, and the menus work either way.
#include <gtest/gtest.h>

#include <string>

#include "tests/hostile/hostile_files.h"
#include "tests/startup/menu_script.h"

namespace hostile_e2e {
namespace {

constexpr const char* kFont = "TXT/Omiczp__.ttf";
// The main menu with its items written out.
constexpr int kShownFlip = startup_e2e::kFirstMenuPoll + 63;

uint32_t U32At(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return v;
}

// The table records of the font's directory: tag, checksum, offset, length, big-endian.
constexpr size_t kFirstRecord = 12, kRecordSize = 16;
size_t TableCount(const std::string& font) {
    return (static_cast<unsigned char>(font.at(4)) << 8) | static_cast<unsigned char>(font.at(5));
}

Damage NoiseInTable(std::string tag) {
    return [tag](const std::string& intact) {
        std::string bytes = intact;
        for (size_t i = 0; i < TableCount(intact); ++i) {
            const size_t record = kFirstRecord + i * kRecordSize;
            if (intact.compare(record, 4, tag) != 0) continue;
            const size_t offset = U32At(intact, record + 8), length = U32At(intact, record + 12);
            bytes.replace(offset, length, Noise(length, 3));
            return bytes;
        }
        ADD_FAILURE() << "no table " << tag;
        return bytes;
    };
}

std::string TablesBeyondTheEnd(const std::string& intact) {
    std::string bytes = intact;
    for (size_t i = 0; i < TableCount(intact); ++i)
        bytes = PatchedI32(kFirstRecord + i * kRecordSize + 8, 0x7FFFFFF0)(bytes);
    return bytes;
}

struct FontCase {
    const char* damage;
    Damage make;
    bool fallsBack;  // the font layer cannot open the file
};

void PrintTo(const FontCase& c, std::ostream* out) {
    *out << c.damage;
}

// The main menu is shown, then "Beenden" and "Ja" write the configuration.
GameRun RunMenu(const InstalledGame& game) {
    game.Write("input.txt",
               startup_e2e::MenuScript().Wait(kShownFlip - startup_e2e::kFirstMenuPoll).Quit().Text());
    return game.Run({"ZORVAK_INPUT=" + game.Daten("input.txt"), "ZORVAK_EXIT_AFTER=1000", "ZORVAK_SEED=1",
                     "ZORVAK_SHOT_AT=" + std::to_string(kShownFlip)});
}

class FontFileDamage : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontFileDamage, TheMenusWorkWithTheFontTheLayerTakes) {
    const FontCase& c = GetParam();
    InstalledGame game;
    DamageFile(game, kFont, c.make);
    const GameRun run = RunMenu(game);
    ExpectOrderlyEnd(run, 0);
    EXPECT_TRUE(game.Exists("Konfigurationen.ini")) << "\"Beenden\" was clicked";
    if (!c.fallsBack) return;
    InstalledGame without;
    without.Remove(kFont);
    ASSERT_EQ(RunMenu(without).exitCode, 0);
    EXPECT_TRUE(game.Shot(kShownFlip).pixels == without.Shot(kShownFlip).pixels)
        << "the menu as without the file";
}

std::string Megabytes(const std::string&) {
    return Noise(8u << 20);
}

const FontCase kCases[] = {
    {"Empty", Empty, true},
    {"Noise", NoiseOfItsSize, true},
    {"EightMegabytesOfNoise", Megabytes, true},
    {"DirectoryOnly", Head(kFirstRecord + 11 * kRecordSize), true},
    {"TablesBeyondTheEnd", TablesBeyondTheEnd, true},
    {"FirstHalf", FirstHalf, false},
    {"NoiseInTheGlyphOffsets", NoiseInTable("loca"), false},
    {"NoiseInTheGlyphs", NoiseInTable("glyf"), false},
    {"NoiseInTheCharacterMap", NoiseInTable("cmap"), false},
    {"NoiseInTheHeader", NoiseInTable("head"), false},
    {"NoiseInTheLimits", NoiseInTable("maxp"), false},
};

INSTANTIATE_TEST_SUITE_P(, FontFileDamage, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.damage); });

}  // namespace
}  // namespace hostile_e2e

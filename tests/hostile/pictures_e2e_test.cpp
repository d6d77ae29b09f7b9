// Bitmaps and JPEG pictures cut, replaced by noise and claiming sizes beyond the decoders' limits: a
// bitmap that LoadTexture cannot load ends the game through the "! FEHLER !" box naming it, also when a map
// loads it; without the sun or the globe texture the game ends without a box; a picture whose load is not
// tested leaves its number empty and the game runs on. A JPEG cut inside its scan, or claiming more pixels
// than its scan holds (within what its size may hold), still decodes with the rest grey and is used.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>

#include "runtime/core/image.h"

#include "tests/hostile/hostile_files.h"
#include "tests/startup/menu_script.h"

namespace hostile_e2e {
namespace {

enum class Outcome { FatalBox, SilentEnd, RunsOn };

// The width and height of a bitmap's 40-byte info header.
Damage BmpSize(int32_t width, int32_t height) {
    return [=](const std::string& intact) { return PatchedI32(22, height)(PatchedI32(18, width)(intact)); };
}

// The height and width of a baseline JPEG's frame header, big-endian after the marker, its length and
// the sample precision.
Damage JpegSize(uint16_t width, uint16_t height) {
    return [=](const std::string& intact) {
        std::string bytes = intact;
        const size_t frame = bytes.find("\xFF\xC0");
        EXPECT_NE(frame, std::string::npos);
        if (frame == std::string::npos) return bytes;
        bytes.at(frame + 5) = static_cast<char>(height >> 8);
        bytes.at(frame + 6) = static_cast<char>(height);
        bytes.at(frame + 7) = static_cast<char>(width >> 8);
        bytes.at(frame + 8) = static_cast<char>(width);
        return bytes;
    };
}

// Up to the start of the scan: tables and frame header, no picture data.
std::string JpegHeaders(const std::string& intact) {
    return intact.substr(0, intact.find("\xFF\xDA"));
}

struct PictureCase {
    const char* file;  // below the data folder
    const char* damage;
    Damage make;
    Outcome outcome;
    bool inGame = false;  // loaded by the map: the run starts the crowd map
};

void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << c.file << " " << c.damage;
}

class PictureFileDamage : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureFileDamage, EndsOrRunsOnAsItsLoaderSays) {
    const PictureCase& c = GetParam();
    InstalledGame game;
    DamageFile(game, c.file, c.make);
    std::vector<std::string> environment = {"ZORVAK_EXIT_AFTER=" + std::string(c.inGame ? "200" : "80")};
    if (c.inGame) environment.push_back("ZORVAK_AUTOSTART=" + std::string(kCrowdMap));
    const GameRun run = game.Run(environment);
    std::string name = c.file;
    std::replace(name.begin(), name.end(), '/', '\\');
    switch (c.outcome) {
        case Outcome::FatalBox:
            ExpectOrderlyEnd(run, 1);
            ASSERT_GE(run.trace.size(), 2u);
            EXPECT_EQ(run.trace[run.trace.size() - 2], "msgbox\tXQ_VT_Procedure\t! FEHLER !  Datei \"" +
                                                           name + "\" konnte nicht geladen werden!");
            EXPECT_FALSE(GameStarted(run));
            break;
        case Outcome::SilentEnd:
            ExpectOrderlyEnd(run, 1);
            EXPECT_EQ(run.trace, std::vector<std::string>{"exit\t1"});
            break;
        case Outcome::RunsOn:
            ExpectOrderlyEnd(run, 0);
            EXPECT_EQ(CountStartingWith(run.trace, "msgbox\t"), 0);
            EXPECT_EQ(GameStarted(run), c.inGame);
            break;
    }
}

std::vector<PictureCase> Cases() {
    std::vector<PictureCase> cases;
    // A menu bitmap and a unit's sprite, loaded by LoadTexture.
    for (const char* file : {"BMP/ICON/Maus_Menue.bmp", "BMP/E/Bagger.bmp"}) {
        const Outcome box = Outcome::FatalBox;
        cases.push_back({file, "FirstHalf", FirstHalf, box});
        cases.push_back({file, "HeadersOnly", Head(54), box});
        cases.push_back({file, "Noise", NoiseOfItsSize, box});
        cases.push_back({file, "NoiseAfterBM", NoiseAfter(2), box});
        cases.push_back({file, "SideBeyondTheLimit", BmpSize(16385, 1), box});
        cases.push_back({file, "PixelsBeyondTheLimit", BmpSize(16384, 16384), box});
        cases.push_back({file, "WidestHeader", BmpSize(INT32_MAX, 32), box});
        cases.push_back({file, "LowestTopDownHeight", BmpSize(32, INT32_MIN), box});
        cases.push_back({file, "DataBeyondTheFile", PatchedI32(10, -1), box});
        cases.push_back({file, "HugeInfoHeader", PatchedI32(14, INT32_MAX), box});
    }
    // The shadows of the hour the map starts at are loaded with the map.
    cases.push_back({"BMP/O/Schatten/Arzt_12.bmp", "Noise", NoiseOfItsSize, Outcome::FatalBox, true});
    cases.push_back({"BMP/O/Schatten/Arzt_12.bmp", "PixelsBeyondTheLimit", BmpSize(16384, 16384),
                     Outcome::FatalBox, true});
    // The glyph strip's load is not tested.
    cases.push_back({"BMP/Zeichensatz1024-.bmp", "Noise", NoiseOfItsSize, Outcome::RunsOn});
    cases.push_back(
        {"BMP/Zeichensatz1024-.bmp", "PixelsBeyondTheLimit", BmpSize(16384, 16384), Outcome::RunsOn});

    for (const char* file : {"BMP/Sonne.jpg", "BMP/text9.jpg"}) {
        const Outcome end = Outcome::SilentEnd;
        cases.push_back({file, "FirstHalf", FirstHalf, Outcome::RunsOn});
        cases.push_back({file, "HeadersOnly", JpegHeaders, end});
        cases.push_back({file, "Noise", NoiseOfItsSize, end});
        cases.push_back({file, "NoiseAfterMagic", NoiseAfter(3), end});
        cases.push_back({file, "Empty", Empty, end});
        cases.push_back({file, "SideBeyondTheLimit", JpegSize(65535, 65535), end});
        cases.push_back({file, "PixelsBeyondTheLimit", JpegSize(16384, 16384), end});
    }
    // 64 million pixels: more than 6895 bytes can hold, but not more than the globe texture's 77091 bytes;
    // the decoder fills what the scan lacks with grey.
    cases.push_back(
        {"BMP/Sonne.jpg", "PixelsBeyondWhatTheFileHolds", JpegSize(8000, 8000), Outcome::SilentEnd});
    cases.push_back({"BMP/text9.jpg", "LargestPictureItMayHold", JpegSize(8000, 8000), Outcome::RunsOn});
    // The logo of the loading screen is not tested either.
    cases.push_back({"BMP/LOGO.jpg", "Noise", NoiseOfItsSize, Outcome::RunsOn});
    cases.push_back({"BMP/LOGO.jpg", "PixelsBeyondWhatTheFileHolds", JpegSize(8000, 8000), Outcome::RunsOn});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, PictureFileDamage, ::testing::ValuesIn(Cases()), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.file; *p && *p != '.'; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name + info.param.damage;
});

// Every picture of the image replaced by an intact one of an odd size: the decoders take them, and the
// menus and a map of every building and unit kind run on pictures of one pixel, one row or one column.
struct PictureSize {
    const char* name;
    int32_t width, height;
};

void PrintTo(const PictureSize& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

class EveryPictureResized : public ::testing::TestWithParam<PictureSize> {};

TEST_P(EveryPictureResized, TheMenusAndAMapRunOn) {
    const PictureSize& size = GetParam();
    InstalledGame game;
    WriteCrowdMap(game);
    const rt::Image picture(size.width, size.height, rt::Argb(64, 64, 64));
    const std::vector<uint8_t> bmp = rt::EncodeBmp24(picture), jpeg = rt::EncodeJpeg(picture);
    int replaced = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.Daten("BMP"))) {
        const std::string ending = entry.path().extension().string();
        const std::vector<uint8_t>* bytes = ending == ".bmp" ? &bmp : ending == ".jpg" ? &jpeg : nullptr;
        if (!bytes) continue;
        game.Write(std::filesystem::relative(entry.path(), game.Daten("")).string(),
                   std::string(bytes->begin(), bytes->end()));
        ++replaced;
    }
    EXPECT_GT(replaced, 500);
    // "Einzelspieler", "Sofortkampf", "Starten": the crowd map is the first in the list.
    startup_e2e::MenuScript script;
    script.ClickAt(100, 320).ClickAt(100, 200).ClickAt(760, 680);
    game.Write("input.txt", script.Text());
    const GameRun run = game.Run({"ZORVAK_INPUT=" + game.Daten("input.txt"), "ZORVAK_EXIT_AFTER=400"});
    ExpectOrderlyEnd(run, 0);
    EXPECT_TRUE(GameStarted(run));
}

INSTANTIATE_TEST_SUITE_P(, EveryPictureResized,
                         ::testing::Values(PictureSize{"OnePixel", 1, 1}, PictureSize{"OneRow", 2000, 1},
                                           PictureSize{"OneColumn", 1, 2000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hostile_e2e

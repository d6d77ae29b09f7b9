// Screenshots of a small battle at noon and at midnight: the night darkens the view by the darkness' alpha,
// the lights of units and buildings show at night only and only for a player whose energy balance is
// positive, and the shots, impacts, fire, smoke and dust of the battle show on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/image.h"
#include "runtime/core/numbers.h"
#include "tests/game/game_runs.h"

namespace game_e2e {
namespace {

constexpr const char* kMap = "Sofortkampf/Nachtgefecht";
constexpr int32_t kMapSide = 24;
constexpr int32_t kViewSide = 768;  // the map view; the whole map lies in it with the camera at (0, 0)
constexpr int32_t kShotFrame = 300;
// The storms come in at random places and drift on: some of the game frames up to the battle's show their
// dust in the view.
constexpr int32_t kDustFrames[] = {20, 60, 100, 140, 180, 220, 260, 300};
constexpr int32_t kEntryFlips = 150;  // start-up and the map's loading take fewer
constexpr const char* kBuildingTable = "TXT/Gebaeude.info";
constexpr const char* kSolarCellLine =
    "1100      Solarzelle                    1000      350       80        3";
// The darkness keeps 1 - alpha / 255 of the screen: 254 parts at noon, 74 at midnight.
constexpr double kMidnightToNoon = 74.0 / 254.0;

struct Variant {
    int32_t Hour = 12;
    // Player 1's solar cell gives it a positive energy balance; unpowered, the definition table gives the
    // cell no energy, which leaves the battle as it is.
    bool Powered = true;
};

// The starts put the camera at (0, 0). Player 1's laser tank, rocket tank, plasma quad and soldier fight
// player 2's two tanks and soldier; player 2 has a factory and no power, and a soldier far off the battle;
// player 1 has a solar cell.
mapfile::MapFile BattleMap() {
    mapfile::MapFile map = mapfile::NewMap(kMapSide, kMapSide);
    map.TaskText = {"Nachtgefecht"};
    map.BackgroundText = {""};
    map.Script = {""};
    map.Objects = {
        {"900", "16", "12", "1", ""},  {"900", "20", "20", "2", ""},  {"2403", "6", "8", "1", ""},
        {"2305", "6", "13", "1", ""},  {"2404", "6", "10", "1", ""},  {"2101", "5", "11", "1", ""},
        {"2402", "11", "8", "2", ""},  {"2402", "11", "13", "2", ""}, {"2101", "12", "10", "2", ""},
        {"2101", "17", "19", "2", ""}, {"1200", "18", "3", "2", ""},  {"1100", "2", "19", "1", ""}};
    return map;
}

struct Shot {
    rt::Image Picture;
    std::optional<play::ParsedSaveGame> Save;
};

int32_t Brightness(uint32_t p) {
    return rt::RedOf(p) + rt::GreenOf(p) + rt::BlueOf(p);
}

// A square around a point of the view, in screen pixels (the camera is at 0, 0).
struct Box {
    double x, y, half;
    bool Holds(int32_t px, int32_t py) const { return std::abs(px - x) <= half && std::abs(py - y) <= half; }
};

// Every square that a light of player 1 may cover: the cones of its living units, turned about their
// centres, and the round lights of its buildings.
std::vector<Box> LitByPlayer1(const play::World& world) {
    std::vector<Box> boxes;
    world.Units.ForEachConst([&](const play::UnitRecord& u) {
        if (u.Owner != 1 || u.LifeState != 0) return;
        const double r = u.Type >= 2101 && u.Type <= 2199 ? 64 : 128;
        for (double turn : {-9.0, 1.0, 11.0})
            boxes.push_back({rt::Round(u.X * 32) + std::cos((u.Heading + turn) * M_PI / 180) * r,
                             rt::Round(u.Y * 32) + std::sin((u.Heading + turn) * M_PI / 180) * r, r * 1.5});
    });
    world.Buildings.ForEachConst([&](const play::BuildingRecord& b) {
        if (b.Owner == 1)
            boxes.push_back({b.TileX * 32 + b.Width / 4.0, b.TileY * 32 + b.Height / 4.0, b.Width + 2.0});
    });
    return boxes;
}

bool InAny(const std::vector<Box>& boxes, int32_t x, int32_t y) {
    for (const Box& b : boxes)
        if (b.Holds(x, y)) return true;
    return false;
}

// The pixels of the view where b is brighter than a.
int32_t Brighter(const rt::Image& a, const rt::Image& b, const Box& within) {
    int32_t n = 0;
    for (int32_t y = 0; y < kViewSide; ++y)
        for (int32_t x = 0; x < kViewSide; ++x)
            n += within.Holds(x, y) && Brightness(b.At(x, y)) > Brightness(a.At(x, y)) + 6;
    return n;
}

// The pixels of the map view from column firstX on that differ, but where the interface draws over it.
int32_t Changed(const rt::Image& a, const rt::Image& b, int32_t firstX = 0) {
    int32_t n = 0;
    for (int32_t y = 0; y < kViewSide; ++y)
        for (int32_t x = firstX; x < kViewSide; ++x) n += !UnderInterface(x, y) && a.At(x, y) != b.At(x, y);
    return n;
}

// The hints of the ticker (an energy hint for a player without power) rise up the left of the view, no
// further right than this.
constexpr int32_t kBeyondTicker = 540;

class DayNight : public ::testing::Test {
  protected:
    // The flip at which the game starts, the same in every run.
    static void SetUpTestSuite() {
        game = new InstalledGame;
        buildings = game->Read(kBuildingTable);
        WriteMapFile(*game, kMap, BattleMap());
        Prepare({});
        const GameRun first = PlayMap(*game, kMap, kEntryFlips);
        ASSERT_EQ(first.exitCode, 0) << first.output;
        entry = GameEntryFlip(first, kMap);
        ASSERT_GT(entry, 0);
    }

    static void TearDownTestSuite() { delete game; }

    static void Prepare(Variant v) {
        WriteConfiguration(
            *game, {"[ Spiel ]", "KF = 4", "F9_Sturm = 3", "StartTageszeit = " + std::to_string(v.Hour),
                    "[ Allgemein ]", "F9_DUNKEL = -1"});
        std::string table = buildings;
        const size_t at = table.find(kSolarCellLine);
        ASSERT_NE(at, std::string::npos);
        if (!v.Powered) table[at + std::string_view(kSolarCellLine).size() - 1] = '0';
        game->Write(kBuildingTable, table);
    }

    // The screenshot of the flip that shows game frame kShotFrame, and the save of that frame.
    static Shot Take(Variant v) {
        Prepare(v);
        const GameRun run = PlayMap(*game, kMap, entry + kShotFrame + 2,
                                    {"ZORVAK_SAVE_AT=" + std::to_string(kShotFrame),
                                     "ZORVAK_SHOT_AT=" + std::to_string(entry + kShotFrame + 1)});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        Shot shot{game->Shot(entry + kShotFrame + 1), FrameSave(*game, kShotFrame)};
        EXPECT_EQ(shot.Picture.width, 1024);
        return shot;
    }

    // The screenshots of the flips that show the game frames, from one run.
    template <size_t N>
    static std::vector<rt::Image> TakeFrames(Variant v, const int32_t (&frames)[N]) {
        Prepare(v);
        std::string shots;
        for (int32_t f : frames) shots += (shots.empty() ? "" : ",") + std::to_string(entry + f + 1);
        const GameRun run = PlayMap(*game, kMap, entry + frames[N - 1] + 2, {"ZORVAK_SHOT_AT=" + shots});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        std::vector<rt::Image> pictures;
        for (int32_t f : frames) pictures.push_back(game->Shot(entry + f + 1));
        return pictures;
    }

    // The battle runs the same whatever the hour and whatever is drawn.
    static void ExpectTheSameBattle(const Shot& a, const Shot& b) {
        ASSERT_TRUE(a.Save && b.Save);
        std::vector<play::UnitRecord> ua, ub;
        a.Save->Game->Units.ForEachConst([&](const play::UnitRecord& u) { ua.push_back(u); });
        b.Save->Game->Units.ForEachConst([&](const play::UnitRecord& u) { ub.push_back(u); });
        EXPECT_EQ(ua, ub);
    }

    static InstalledGame* game;
    static std::string buildings;  // the definition table as installed
    static int32_t entry;
};

InstalledGame* DayNight::game = nullptr;
std::string DayNight::buildings;
int32_t DayNight::entry = 0;

TEST_F(DayNight, AtMidnightTheViewKeeps74PartsOf255WhereNoonKeeps254) {
    const Shot dark = Take({0, true});
    const Shot bright = Take({12, true});
    ExpectTheSameBattle(dark, bright);
    ASSERT_TRUE(dark.Save);
    // Beside player 1's lights; the noon shot also has shadows, which the night has not.
    const std::vector<Box> lit = LitByPlayer1(*dark.Save->Game);
    int32_t counted = 0, matching = 0;
    double sumDark = 0, sumBright = 0;
    for (int32_t y = 0; y < kViewSide; ++y)
        for (int32_t x = 0; x < kViewSide; ++x) {
            const uint32_t d = dark.Picture.At(x, y), b = bright.Picture.At(x, y);
            if (UnderInterface(x, y) || Brightness(b) < 150 || InAny(lit, x, y)) continue;
            ++counted;
            sumDark += Brightness(d);
            sumBright += Brightness(b);
            const auto near = [](int32_t have, int32_t noonValue) {
                return std::abs(have - noonValue * kMidnightToNoon) <= 3;
            };
            matching += near(rt::RedOf(d), rt::RedOf(b)) && near(rt::GreenOf(d), rt::GreenOf(b)) &&
                        near(rt::BlueOf(d), rt::BlueOf(b));
        }
    ASSERT_GT(counted, kViewSide * kViewSide / 3);
    EXPECT_GT(matching, counted * 95 / 100);
    EXPECT_NEAR(sumDark / sumBright, kMidnightToNoon, 0.01);
}

TEST_F(DayNight, LightsShowAtNightOnlyForAPlayerWithPositiveEnergy) {
    const Shot night = Take({0, true});
    const Shot unpowered = Take({0, false});
    ExpectTheSameBattle(night, unpowered);
    ASSERT_TRUE(night.Save);
    const play::World& world = *night.Save->Game;
    const std::vector<Box> lit = LitByPlayer1(world);
    ASSERT_FALSE(lit.empty());

    // What player 1's energy adds at night lies within its lights, around its units and its solar cell.
    int32_t outside = 0;
    for (int32_t y = 0; y < kViewSide; ++y)
        for (int32_t x = kBeyondTicker; x < kViewSide; ++x)
            outside += !UnderInterface(x, y) && !InAny(lit, x, y) &&
                       night.Picture.At(x, y) != unpowered.Picture.At(x, y);
    EXPECT_EQ(outside, 0);
    world.Units.ForEachConst([&](const play::UnitRecord& u) {
        if (u.Owner != 1 || u.LifeState != 0) return;
        const Box ahead{rt::Round(u.X * 32) + std::cos(u.Heading * M_PI / 180) * 48.0,
                        rt::Round(u.Y * 32) + std::sin(u.Heading * M_PI / 180) * 48.0, 16};
        EXPECT_GT(Brighter(unpowered.Picture, night.Picture, ahead), 100) << u.Type << " lights its way";
    });
    const Box cell{2 * 32 + 32, 19 * 32 + 32, 96};
    EXPECT_GT(Brighter(unpowered.Picture, night.Picture, cell), 5000) << "the solar cell's light";

    // Player 2 has no power: its soldier far off the battle and its factory stay dark.
    for (const Box& dark : {Box{17 * 32 + 64, 19 * 32, 40}, Box{18 * 32 + 32, 3 * 32 + 32, 60}})
        EXPECT_EQ(Brighter(unpowered.Picture, night.Picture, dark), 0);

    // At noon the energy makes no difference: no light anywhere.
    const Shot noon = Take({12, true});
    const Shot noonUnpowered = Take({12, false});
    ExpectTheSameBattle(noon, noonUnpowered);
    EXPECT_EQ(Changed(noon.Picture, noonUnpowered.Picture, kBeyondTicker), 0);
}

// Each kind of thing the battle throws shows: with its pictures blacked out (black is transparent) the
// screenshot of the same frame changes.
TEST_F(DayNight, ShotsImpactsFireSmokeAndDustShowInTheBattle) {
    struct Kind {
        const char* what;
        std::vector<std::string> files;
        bool dust = false;
    } const kinds[] = {
        {"shots",
         {"M/M_MG.bmp", "M/M_Kugel.bmp", "M/M_Laser.bmp", "M/M_Rakete.bmp", "M/M_Plasma.bmp",
          "M/M_Ionen.bmp"}},
        {"impacts",
         {"M/S_MG.bmp", "M/S_Kugel.bmp", "M/S_Laser.bmp", "M/S_Rakete.bmp", "M/S_Plasma.bmp",
          "M/S_Ionen.bmp"}},
        {"fire", {"Explosion_2.bmp"}},
        {"smoke", {"Rauch2.bmp"}},
        {"dust", {"Sandsturm.bmp"}, true},
    };
    const Shot battle = Take({12, true});
    ASSERT_TRUE(battle.Save);
    EXPECT_GT(battle.Save->Game->Shots.Count(), 0u);
    const std::vector<rt::Image> stormy = TakeFrames({12, true}, kDustFrames);
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        const Shot& noon = battle;
        std::vector<std::string> kept;
        for (const std::string& file : kind.files) {
            kept.push_back(game->Read("BMP/" + file));
            std::optional<rt::Image> picture =
                rt::DecodeBmp({reinterpret_cast<const uint8_t*>(kept.back().data()), kept.back().size()});
            ASSERT_TRUE(picture) << file;
            std::fill(picture->pixels.begin(), picture->pixels.end(), rt::Argb(0, 0, 0));
            const std::vector<uint8_t> black = rt::EncodeBmp24(*picture);
            game->Write("BMP/" + file, std::string(black.begin(), black.end()));
        }
        if (kind.dust) {
            const std::vector<rt::Image> calm = TakeFrames({12, true}, kDustFrames);
            for (size_t i = 0; i < kind.files.size(); ++i) game->Write("BMP/" + kind.files[i], kept[i]);
            int32_t most = 0;
            for (size_t f = 0; f < calm.size(); ++f) most = std::max(most, Changed(stormy[f], calm[f]));
            EXPECT_GT(most, 20);
            continue;
        }
        const Shot without = Take({12, true});
        for (size_t i = 0; i < kind.files.size(); ++i) game->Write("BMP/" + kind.files[i], kept[i]);
        ExpectTheSameBattle(noon, without);
        EXPECT_GT(Changed(noon.Picture, without.Picture), 20);
    }
}

}  // namespace
}  // namespace game_e2e

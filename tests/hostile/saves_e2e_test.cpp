// Save games in "SAVE" replaced by noise, cut, claiming counts and sizes beyond their limits and grown past
// the readers' limits, picked on the load screen of a running game: loading is refused and the load screen
// stays, the running game saved from the pause screen before and after the attempt gives the same file, and
// the files of "SAVE" keep their bytes. A save that the reader takes with every number it does not check
// at an extreme (NaN, infinities, the largest values) loads and plays on.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <limits>
#include <map>
#include <string>

#include "game/play/save/save_game.h"
#include "game/testing/save_test_bytes.h"
#include "game/testing/save_test_worlds.h"
#include "tests/game/game_runs.h"
#include "tests/hostile/hostile_files.h"
#include "tests/startup/menu_script.h"

namespace hostile_e2e {
namespace {

constexpr const char* kMap = "Sofortkampf/Duenenpass";
constexpr const char* kSave = "SAVE/kaputt.sav";  // first in the list, before "nach" and "vor"
constexpr int kEscapeFlip = 120;                  // some 40 game frames in

std::string SmallSave() {
    return play::EncodeSaveGame(*play::testing::SmallWorld(), {}).value();
}

std::string RichSave() {
    return play::EncodeSaveGame(*play::testing::RichWorld(), play::testing::RichValues()).value();
}

// The SAVE folder, file by file; a file beyond what a test reads by its size.
std::map<std::string, std::string> SaveFolder(const InstalledGame& game) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(game.Daten("SAVE"))) {
        const std::string name = entry.path().filename().string();
        if (entry.file_size() > (64u << 20))
            files[name] = std::to_string(entry.file_size()) + " bytes";
        else
            files[name] = game.Read("SAVE/" + name);
    }
    return files;
}

// The pause and save screens' items at their design positions: the cursor inside the first letter.
void Click(startup_e2e::MenuScript& script, int x, int y) {
    script.ClickAt(x + 10, y + 20);
}

// "Speichern" on the pause screen, the name typed into the emptied field, the small "Speichern", "OK",
// and "Zurück" to the pause screen.
void SaveAs(startup_e2e::MenuScript& script, const std::vector<int>& scanCodes, int emptyLineY) {
    Click(script, 60, 240);
    Click(script, 60, emptyLineY);
    Click(script, 60, 540);
    for (int code : scanCodes) script.Key(code);
    script.Key(28).Wait(1);
    Click(script, 660, 540);
    Click(script, 60, 360);
    Click(script, 60, 660);
}

// Escape in the game; the game saved as "vor"; "Laden", the first save of the list, the small "Laden",
// "Zurück"; the game saved as "nach".
GameRun TryToLoad(const InstalledGame& game, std::vector<std::string> environment = {}) {
    startup_e2e::MenuScript script(kEscapeFlip);
    script.Key(1).Wait(10);
    SaveAs(script, {47, 24, 19}, 240);  // "vor"
    Click(script, 60, 300);
    Click(script, 60, 180);
    Click(script, 780, 540);
    script.Wait(5);
    Click(script, 60, 660);
    SaveAs(script, {49, 30, 46, 35}, 300);  // "nach"
    game.Write("input.txt", script.Text());
    environment.push_back("ZORVAK_INPUT=" + game.Daten("input.txt"));
    return game_e2e::PlayMap(game, kMap, script.At() + 20, environment);
}

struct SaveCase {
    const char* damage;
    std::function<std::string()> bytes;
    Placement placement = Placement::Bytes;
};

void PrintTo(const SaveCase& c, std::ostream* out) {
    *out << c.damage;
}

class SaveFileDamage : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveFileDamage, IsRefusedAndTheRunningGameStaysAsItWas) {
    const SaveCase& c = GetParam();
    InstalledGame game;
    const std::string bytes = c.bytes ? c.bytes() : "";
    if (c.placement == Placement::Bytes) {
        ASSERT_FALSE(play::ParseSaveGame(bytes)) << "the reader refuses it";
    }
    Place(game, kSave, c.placement, bytes);
    const std::map<std::string, std::string> before = SaveFolder(game);
    const GameRun run = TryToLoad(game);
    ExpectOrderlyEnd(run, 0);
    EXPECT_EQ(CountStartingWith(run.trace, "game\t"), 1) << "nothing loaded";
    ASSERT_TRUE(game.Exists("SAVE/vor.sav"));
    ASSERT_TRUE(game.Exists("SAVE/nach.sav")) << "the load screen stayed";
    EXPECT_TRUE(game.Read("SAVE/nach.sav") == game.Read("SAVE/vor.sav")) << "the running game as it was";
    std::map<std::string, std::string> after = SaveFolder(game);
    after.erase("vor.sav");
    after.erase("nach.sav");
    EXPECT_TRUE(after == before) << "the files of SAVE as they were";
}

// The clicks reach the load: an intact save there is loaded, and its game runs on instead of the menus.
TEST(SaveFileIntact, IsLoadedByTheSameClicks) {
    InstalledGame game;
    game.Write(kSave, SmallSave());
    // Escape leaves the game near frame 45, so frame 55 is one of the loaded game's.
    const GameRun run = TryToLoad(game, {"ZORVAK_SAVE_AT=55"});
    ExpectOrderlyEnd(run, 0);
    EXPECT_TRUE(game.Exists("SAVE/vor.sav"));
    EXPECT_FALSE(game.Exists("SAVE/nach.sav"));
    const std::optional<play::ParsedSaveGame> save = game_e2e::FrameSave(game, 55);
    ASSERT_TRUE(save);
    EXPECT_EQ(save->Game->MapWidth, 41);
}

// Every number that loading does not check set to one extreme value: the positions, speeds, clocks and
// hit points of the records, the players' money and counters, the clocks and the view.
struct Extreme {
    const char* name;
    float f;
    int32_t i;
};

template <class T, class F>
void EachRecord(rt::RecordList<T>& list, F&& f) {
    for (bool ok = list.First(); ok; ok = list.Next()) f(list.Current());
}

std::string SaveWithEveryNumberAt(const Extreme& e) {
    std::unique_ptr<play::World> world = play::testing::RichWorld();
    EachRecord(world->Units, [&](play::UnitRecord& u) {
        for (float* f :
             {&u.Id,          &u.Hp,        &u.MaxHp,       &u.Heading,    &u.TurnVelocity, &u.TurnRate,
              &u.Speed,       &u.MaxSpeed,  &u.TargetId,    &u.DestX,      &u.DestY,        &u.Selection,
              &u.Range,       &u.ShotSpeed, &u.ReloadTimer, &u.ReloadTime, &u.CollectPower, &u.Damage,
              &u.RepairPower, &u.WaypointX, &u.WaypointY,   &u.TrackX,     &u.TrackY,       &u.TrackHeading})
            *f = e.f;
        for (int32_t* i : {&u.Width, &u.Height, &u.Class, &u.PushCount, &u.Weapon, &u.Cargo, &u.Stance,
                           &u.PlayerOrder, &u.LifeState, &u.TrackLaid, &u.Group})
            *i = e.i;
    });
    EachRecord(world->Buildings, [&](play::BuildingRecord& b) {
        for (float* f : {&b.Hp, &b.MaxHp, &b.Progress, &b.ProgressTotal, &b.ItemTimeLeft, &b.ItemTimeTotal,
                         &b.RallyX, &b.RallyY})
            *f = e.f;
        for (int32_t* i : {&b.Id, &b.Selection, &b.Energy, &b.Stance, &b.LifeState, &b.SpriteVariant})
            *i = e.i;
    });
    EachRecord(world->Shots, [&](play::ShotRecord& s) {
        for (float* f : {&s.Kind, &s.X, &s.Y, &s.Direction, &s.Speed, &s.Damage, &s.RepairPower, &s.Lifetime})
            *f = e.f;
        for (int32_t* i : {&s.ShooterId, &s.Generation}) *i = e.i;
    });
    EachRecord(world->Sandstorms, [&](play::SandstormRecord& s) {
        for (float* f : {&s.X, &s.Y, &s.Direction}) *f = e.f;
    });
    EachRecord(world->Decorations, [&](play::DecorationRecord& d) { d.Sprite = d.Angle = e.i; });
    for (play::PlayerRecord& p : world->Players) {
        for (int32_t* i : {&p.AiMask, &p.StartX, &p.StartY, &p.Money, &p.Energy, &p.Research712,
                           &p.Research722, &p.Research731, &p.Harvested, &p.UnitsLost, &p.UnitsKilled,
                           &p.BuildingsLost, &p.BuildingsDestroyed})
            *i = e.i;
    }
    world->NextObjectId = world->GameTime = world->DayClock = e.i;
    play::SaveGameValues values{e.f, e.f, e.i, e.i, e.i};
    std::optional<std::string> bytes = play::EncodeSaveGame(*world, values);
    EXPECT_TRUE(bytes);
    return bytes.value_or("");
}

void PrintTo(const Extreme& e, std::ostream* out) {
    *out << e.name;
}

class SaveFileExtremes : public ::testing::TestWithParam<Extreme> {};

TEST_P(SaveFileExtremes, LoadAndTheGameRunsOn) {
    InstalledGame game;
    const std::string bytes = SaveWithEveryNumberAt(GetParam());
    ASSERT_TRUE(play::ParseSaveGame(bytes)) << "the reader takes it";
    game.Write(kSave, bytes);
    const GameRun run = TryToLoad(game, {"ZORVAK_SAVE_AT=55"});
    ExpectOrderlyEnd(run, 0);
    EXPECT_TRUE(game_e2e::FrameSave(game, 55)) << "the loaded game ran and saved";
}

INSTANTIATE_TEST_SUITE_P(
    , SaveFileExtremes,
    ::testing::Values(Extreme{"NaN", std::numeric_limits<float>::quiet_NaN(), INT32_MIN},
                      Extreme{"Infinity", std::numeric_limits<float>::infinity(), INT32_MAX},
                      Extreme{"MinusInfinity", -std::numeric_limits<float>::infinity(), -1},
                      Extreme{"Largest", std::numeric_limits<float>::max(), INT32_MAX},
                      Extreme{"Lowest", std::numeric_limits<float>::lowest(), INT32_MIN}),
    [](const auto& info) { return std::string(info.param.name); });

std::string Cut(const std::string& bytes, size_t at) {
    return bytes.substr(0, at);
}

const SaveCase kCases[] = {
    {"Empty", [] { return std::string(); }},
    {"Noise", [] { return Noise(20000); }},
    {"FirstHalf", [] { return FirstHalf(RichSave()); }},
    {"CutAtALineEnd", [] { return Cut(RichSave(), RichSave().find("\r\n", RichSave().size() / 2)); }},
    {"SettingsOneByteShort",
     [] { return Cut(SmallSave(), play::testing::EmptyListOffsets(41, 41).TaskText - 1); }},
    {"LargestBuildingCount", [] { return PatchedI32(0, INT32_MAX)(SmallSave()); }},
    {"NegativeBuildingCount", [] { return PatchedI32(0, -1)(SmallSave()); }},
    {"MapWiderThanTheGrid",
     [] { return PatchedI32(play::testing::EmptyListOffsets(41, 41).MapWidth, 162)(SmallSave()); }},
    {"NoLocalPlayer",
     [] { return PatchedI32(play::testing::EmptyListOffsets(41, 41).LocalPlayer, 0)(SmallSave()); }},
    {"MissionLineBeyondItsLimit",
     [] { return SmallSave() + std::string(play::kMaxSaveLineBytes + 1, 'x') + "\r\n"; }},
    {"BeyondEveryReader", nullptr, Placement::BeyondEveryReader},
};

INSTANTIATE_TEST_SUITE_P(, SaveFileDamage, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.damage); });

}  // namespace
}  // namespace hostile_e2e

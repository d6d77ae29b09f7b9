// Damaged, cut and hostile save games: refused without a change to the running world, or, where a single
// record cannot live in a world, loaded without that record.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/play/save/save_game.h"
#include "game/testing/save_test_bytes.h"
#include "game/testing/save_test_worlds.h"
#include "runtime/core/paths.h"
#include "runtime/core/tests/temp_folder.h"

namespace play {
namespace {

using testing::EmptyListOffsets;
using testing::I32At;
using testing::PutI32;

const SaveGameValues kValues{
    .CameraX = 10, .CameraY = 20, .F9_Sturm = 1, .Schwierigkeitsgrad = 2, .TagNacht = 1};

// One record in every list, a sample being filled, a task text of two lines and two mission lines.
std::unique_ptr<World> BaseWorld() {
    auto w = testing::SmallWorld();
    w->Buildings.Add({.Id = 100010,
                      .Type = 1200,
                      .Width = 192,
                      .Height = 128,
                      .Owner = 1,
                      .Hp = 100,
                      .TileX = 10,
                      .TileY = 12,
                      .Queue = "2201    90",
                      .CurrentItem = 2001});
    w->Units.Add({.Id = 100020, .Type = 2101, .Owner = 2, .X = 5.5f, .Y = 6.5f, .Path = "(*"});
    w->Shots.Add({.ShooterId = 100020, .Kind = 3001, .Owner = 2, .X = 100, .Y = 200});
    w->Decorations.Add({.Sprite = 4901, .TileX = 3, .TileY = 4, .Angle = 17});
    w->Sandstorms.Add({.X = -1000, .Y = -1000});
    w->StatsSampleIndex = 1;
    w->MissionTaskText = "Zeile 1\r\nZeile 2\r\n";
    w->MissionLines[0] = "[player]1";
    w->MissionLines[1] = "[/player]";
    return w;
}

// Where the values of BaseWorld's file stand.
struct Base {
    static constexpr size_t kBuilding = 4, kBuildingOwner = 20, kBuildingType = 8, kBuildingWidth = 12,
                            kBuildingHeight = 16, kBuildingHp = 24, kBuildingMaxHp = 28, kBuildingTileX = 40,
                            kCurrentItem = 52;
    static constexpr size_t kUnitCount = 100, kUnit = 104, kUnitType = 108, kUnitWidth = 112,
                            kUnitHeight = 116, kUnitOwner = 124, kUnitHp = 128, kUnitMaxHp = 132,
                            kUnitX = 136, kUnitY = 140, kUnitGroup = 240;
    static constexpr size_t kShotCount = 244, kShotOwner = 256, kView = 288;
    const EmptyListOffsets at{41, 41, 1};
    const size_t shift = kView - 12;
    size_t operator()(size_t emptyListOffset) const { return emptyListOffset + shift; }
    size_t Decoration() const { return (*this)(at.Decorations) + 4; }
    size_t StormCount() const { return Decoration() + 16; }
    size_t Settings() const { return StormCount() + 4 + 16; }
    size_t TaskText() const { return Settings() + 12; }
    size_t TaskTextEnd() const { return TaskText() + 18; }  // "Zeile 1", 0, "Zeile 2", 0, CR LF
};

std::string BaseBytes() {
    return EncodeSaveGame(*BaseWorld(), kValues).value();
}

bool Refused(const std::string& bytes) {
    return !ParseSaveGame(bytes).has_value();
}

TEST(SaveDamage, TheOffsetsOfTheBaseFileAreRight) {
    const std::string bytes = BaseBytes();
    const Base at;
    EXPECT_EQ(I32At(bytes, Base::kBuildingOwner), 1);
    EXPECT_EQ(I32At(bytes, Base::kBuildingHeight), 128);
    EXPECT_EQ(I32At(bytes, Base::kBuildingHp), 100);
    EXPECT_EQ(I32At(bytes, Base::kCurrentItem), 2001);
    EXPECT_EQ(I32At(bytes, Base::kUnitCount), 1);
    EXPECT_EQ(I32At(bytes, Base::kUnitOwner), 2);
    EXPECT_EQ(I32At(bytes, Base::kUnitX), 176);
    EXPECT_EQ(I32At(bytes, Base::kShotOwner), 2);
    EXPECT_EQ(I32At(bytes, Base::kView), 10);
    EXPECT_EQ(I32At(bytes, at(at.at.MapWidth)), 41);
    EXPECT_EQ(I32At(bytes, at(at.at.LocalPlayer)), 1);
    EXPECT_EQ(I32At(bytes, at(at.at.StatsSampleIndex)), 1);
    EXPECT_EQ(I32At(bytes, at.Decoration()), 4901);
    EXPECT_EQ(I32At(bytes, at.StormCount()), 1);
    EXPECT_EQ(I32At(bytes, at.Settings()), 1);
    EXPECT_EQ(bytes.substr(at.TaskText(), at.TaskTextEnd() - at.TaskText()),
              std::string("Zeile 1\0Zeile 2\0\r\n", 18));
    EXPECT_EQ(bytes.substr(at.TaskTextEnd()), "[player]1\r\n[/player]\r\n");
}

TEST(SaveDamage, AFileCutShortIsRefused) {
    const std::string bytes = BaseBytes();
    const Base at;
    // Every cut up to the end of the task line, which mission line 0 must follow; through the grids in steps.
    auto near = [](size_t length, size_t border) { return length + 64 > border && length < border + 64; };
    for (size_t length = 0; length <= at.TaskTextEnd(); ++length) {
        const bool nearBorder = length < at(at.at.Ground) + 64 || near(length, at(at.at.NextObjectId)) ||
                                near(length, at(at.at.Fog)) || length + 64 > at(at.at.GameTime);
        if (!nearBorder && length % 61 != 0) continue;
        ASSERT_TRUE(Refused(bytes.substr(0, length))) << length;
    }
    EXPECT_FALSE(Refused(bytes.substr(0, at.TaskTextEnd() + 1))) << "a line may end with the file";
}

// A running world and what a load must not change of it.
class SaveDamageInRunningWorld : public rt::testing::ProgramFolderTest {
  protected:
    void SetUp() override {
        dir.MakeFolder("SAVE");
        running = testing::RichWorld();
        before = EncodeSaveGame(*running, testing::RichValues()).value();
    }

    // Loads the bytes over the running world; false when refused, and then the world must be as it was.
    bool Load(const std::string& bytes) {
        dir.Write("SAVE/test.sav", bytes);
        const bool loaded = LoadGame(*running, "test").has_value();
        if (!loaded) {
            EXPECT_EQ(EncodeSaveGame(*running, testing::RichValues()).value(), before);
            EXPECT_EQ(running->FloorPlates.Count(), 1u);
            EXPECT_EQ(running->Effects.Count(), 1u);
        }
        return loaded;
    }

    std::unique_ptr<World> running;
    std::string before;
};

TEST_F(SaveDamageInRunningWorld, HostileSizesCountsAndNumbersAreRefused) {
    const Base at;
    struct Case {
        const char* what;
        size_t offset;
        int32_t value;
    };
    const Case cases[] = {
        {"map width 40", at(at.at.MapWidth), 40},
        {"map width 162", at(at.at.MapWidth), 162},
        {"map width 0", at(at.at.MapWidth), 0},
        {"map width -1", at(at.at.MapWidth), -1},
        {"map width beyond the grid", at(at.at.MapWidth), 257},
        {"map width huge", at(at.at.MapWidth), INT_MAX},
        {"map height 300", at(at.at.MapHeight), 300},
        {"map height negative", at(at.at.MapHeight), INT_MIN},
        {"seven players", at(at.at.PlayerCount), 7},
        {"player count -1", at(at.at.PlayerCount), -1},
        {"local player 0", at(at.at.LocalPlayer), 0},
        {"local player 7", at(at.at.LocalPlayer), 7},
        {"local player beyond Players", at(at.at.LocalPlayer), 1000},
        {"building count -1", 0, -1},
        {"building count beyond the file", 0, INT_MAX},
        {"unit count -1", Base::kUnitCount, -1},
        {"unit count beyond the file", Base::kUnitCount, 1000},
        {"shot count -1", Base::kShotCount, INT_MIN},
        {"decoration count -1", at(at.at.Decorations), -1},
        {"storm count -1", at.StormCount(), -1},
        {"sample index -1", at(at.at.StatsSampleIndex), -1},
        {"sample index beyond the samples", at(at.at.StatsSampleIndex), kStatsSamples + 1},
        {"sample index huge", at(at.at.StatsSampleIndex), INT_MAX},
    };
    for (const Case& c : cases) {
        std::string bytes = BaseBytes();
        PutI32(bytes, c.offset, c.value);
        EXPECT_FALSE(Load(bytes)) << c.what;
    }
}

TEST_F(SaveDamageInRunningWorld, TextsBeyondTheirLimitsAndMissingFilesAreRefused) {
    const Base at;
    const std::string head = BaseBytes().substr(0, at.TaskText());
    EXPECT_FALSE(Load(head + std::string(kMaxSaveTaskTextBytes + 1, 'x') + "\r\n\r\n")) << "task text";
    EXPECT_TRUE(Load(head + std::string(kMaxSaveTaskTextBytes, 'x') + "\r\n\r\n"));
    running = testing::RichWorld();
    EXPECT_FALSE(Load(head + "\r\n[player]1\r\n" + std::string(kMaxSaveLineBytes + 1, 'x') + "\r\n"))
        << "mission line";
    EXPECT_FALSE(Load(head + "T\r\n")) << "mission line 0 missing";
    EXPECT_FALSE(Load("")) << "empty file";
    EXPECT_FALSE(LoadGame(*running, "fehlt").has_value());
    EXPECT_EQ(EncodeSaveGame(*running, testing::RichValues()).value(), before);
}

TEST(SaveDamage, RecordsThatCannotLiveInAWorldAreSkippedWhenRead) {
    struct Case {
        const char* what;
        size_t offset;
        int32_t value;
        size_t buildings, units, shots, decorations;
    };
    const Base at;
    const size_t decoration = at.Decoration();
    const Case cases[] = {
        {"building of player 0", Base::kBuildingOwner, 0, 0, 1, 1, 1},
        {"building of player 7", Base::kBuildingOwner, 7, 0, 1, 1, 1},
        {"building of player -1", Base::kBuildingOwner, -1, 0, 1, 1, 1},
        {"building of player 6", Base::kBuildingOwner, 6, 1, 1, 1, 1},
        {"building type beyond the items", Base::kBuildingType, 3002, 0, 1, 1, 1},
        {"building type -1", Base::kBuildingType, -1, 0, 1, 1, 1},
        {"current item beyond the items", Base::kCurrentItem, 9999, 0, 1, 1, 1},
        {"current item -1", Base::kCurrentItem, -1, 0, 1, 1, 1},
        {"building left of the grid", Base::kBuildingTileX, -32, 0, 1, 1, 1},
        {"footprint beyond the grid", Base::kBuildingTileX, 255 * 32, 0, 1, 1, 1},  // 3 cells wide
        {"footprint up to the grid's edge", Base::kBuildingTileX, 254 * 32, 1, 1, 1, 1},
        {"footprint of a huge picture", Base::kBuildingWidth, INT_MAX, 0, 1, 1, 1},
        {"building of negative width", Base::kBuildingWidth, -64, 0, 1, 1, 1},
        {"building of the largest picture", Base::kBuildingWidth, 1440, 1, 1, 1, 1},
        {"building wider than any picture", Base::kBuildingWidth, 1441, 0, 1, 1, 1},
        {"building higher than any picture", Base::kBuildingHeight, 1472, 0, 1, 1, 1},
        {"building with a maximum below 0", Base::kBuildingMaxHp, -1, 0, 1, 1, 1},
        {"building with no hit points to lose", Base::kBuildingMaxHp, 0, 1, 1, 1, 1},
        {"dying building below 0", Base::kBuildingHp, INT_MIN, 1, 1, 1, 1},
        {"unit of player 0", Base::kUnitOwner, 0, 1, 0, 1, 1},
        {"unit of player 99", Base::kUnitOwner, 99, 1, 0, 1, 1},
        {"unit type beyond the items", Base::kUnitType, 3002, 1, 0, 1, 1},
        {"unit type -2", Base::kUnitType, -2, 1, 0, 1, 1},
        {"unit of a huge picture", Base::kUnitWidth, INT_MAX, 1, 0, 1, 1},
        {"unit of negative height", Base::kUnitHeight, -1, 1, 0, 1, 1},
        {"unit of the largest picture", Base::kUnitHeight, 1440, 1, 1, 1, 1},
        {"unit wider than any picture", Base::kUnitWidth, 1441, 1, 0, 1, 1},
        {"unit as large as the runtime's pictures", Base::kUnitHeight, 16384, 1, 0, 1, 1},
        {"unit with a maximum below 0", Base::kUnitMaxHp, -1, 1, 0, 1, 1},
        {"dying unit below 0", Base::kUnitHp, INT_MIN, 1, 1, 1, 1},
        {"unit left of the grid", Base::kUnitX, -1, 1, 0, 1, 1},
        {"unit below the grid", Base::kUnitY, kGridSize * 32, 1, 0, 1, 1},
        {"unit on the grid's last cell", Base::kUnitY, kGridSize * 32 - 1, 1, 1, 1, 1},
        {"shot of player 0", Base::kShotOwner, 0, 1, 1, 0, 1},
        {"decoration beyond the grid", decoration + 4, kGridSize, 1, 1, 1, 0},
        {"decoration above the grid", decoration + 8, -1, 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        std::string bytes = BaseBytes();
        PutI32(bytes, c.offset, c.value);
        std::optional<ParsedSaveGame> parsed = ParseSaveGame(bytes);
        ASSERT_TRUE(parsed.has_value()) << c.what;
        EXPECT_EQ(parsed->Game->Buildings.Count(), c.buildings) << c.what;
        EXPECT_EQ(parsed->Game->Units.Count(), c.units) << c.what;
        EXPECT_EQ(parsed->Game->Shots.Count(), c.shots) << c.what;
        EXPECT_EQ(parsed->Game->Decorations.Count(), c.decorations) << c.what;
        EXPECT_EQ(parsed->Game->MissionLines[1], "[/player]") << c.what;
    }
}

TEST(SaveDamage, AUnitWhosePathIsNoPairsOfGridCellsIsSkipped) {
    struct Case {
        std::string path;
        size_t units;
    };
    const Case cases[] = {{"(*", 1},
                          {"(*+", 0},
                          {"(\x22", 0},
                          {"\xFF\xFF", 1},
                          {"", 1},
                          {std::string(kMaxSaveLineBytes, '#'), 1},
                          {std::string(kMaxSaveLineBytes + 2, '#'), 0}};
    const std::string bytes = BaseBytes();
    for (const Case& c : cases) {
        const std::string changed =
            bytes.substr(0, Base::kUnit + 32 * 4) + c.path + bytes.substr(Base::kUnit + 32 * 4 + 2);
        std::optional<ParsedSaveGame> parsed = ParseSaveGame(changed);
        ASSERT_TRUE(parsed.has_value()) << c.path.size();
        EXPECT_EQ(parsed->Game->Units.Count(), c.units) << c.path.size();
    }
}

TEST(SaveDamage, RecordsThatCannotLiveInAWorldAreLeftOutWhenSaved) {
    auto bad = BaseWorld();
    bad->Buildings.Rewind();
    bad->Buildings.Add({.Id = 1, .Type = 1100, .Owner = 0, .TileX = 3, .TileY = 3, .Queue = ""});
    bad->Buildings.Last();
    bad->Buildings.Add({.Id = 2,
                        .Type = 1100,
                        .Owner = 1,
                        .TileX = 3,
                        .TileY = 3,
                        .Queue = std::string(kMaxSaveLineBytes + 1, '1')});
    bad->Buildings.Add({.Id = 3, .Type = 1100, .Owner = 1, .TileX = 3, .TileY = 3, .Queue = "a\r\nb"});
    bad->Units.Add({.Id = 4, .Type = 2101, .Owner = 7, .X = 5, .Y = 5, .Path = ""});
    bad->Units.Add(
        {.Id = 5, .Type = 2101, .Owner = 1, .X = 256.999f, .Y = 5, .Path = ""});  // 257 once rounded
    bad->Units.Add({.Id = 6, .Type = 2101, .Owner = 1, .X = 5, .Y = 5, .Path = "#"});
    bad->Shots.Add({.Owner = -3});
    bad->Decorations.Add({.Sprite = 4901, .TileX = 300, .TileY = 3});
    EXPECT_EQ(EncodeSaveGame(*bad, kValues).value(), BaseBytes());
}

TEST(SaveDamage, ListsKeepAtMostTheirLimits) {
    auto world = testing::SmallWorld();
    for (int32_t i = 0; i < 5; ++i) world->Sandstorms.Add({.X = float(i)});
    for (int32_t i = 0; i < kMaxSavedDecorations + 3; ++i)
        world->Decorations.Add({.Sprite = 4901, .TileX = i % 200, .TileY = 1, .Angle = i});
    const std::string bytes = EncodeSaveGame(*world, kValues).value();
    const EmptyListOffsets at(41, 41);
    EXPECT_EQ(I32At(bytes, at.Decorations), kMaxSavedDecorations);
    const size_t storms = at.Decorations + 4 + 16 * kMaxSavedDecorations;
    EXPECT_EQ(I32At(bytes, storms), 3);
    EXPECT_EQ(I32At(bytes, storms + 4 + 2 * 16), 2) << "the first three storms";

    // A file that holds more: the records beyond the limit are read and dropped.
    std::string more = bytes.substr(0, storms);
    more += std::string("\x05\0\0\0", 4);
    for (int32_t i = 0; i < 5; ++i) more += std::string(16, static_cast<char>(i));
    more += bytes.substr(storms + 4 + 3 * 16);
    std::optional<ParsedSaveGame> parsed = ParseSaveGame(more);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Game->Sandstorms.Count(), 3u);
    EXPECT_EQ(parsed->Game->Decorations.Count(), size_t(kMaxSavedDecorations));
    EXPECT_EQ(parsed->Values, kValues);
}

TEST(SaveDamage, SettingsAndStartCellsAreBroughtIntoTheirRanges) {
    const Base at;
    struct Case {
        size_t offset;
        int32_t stored, loaded;
        int32_t (*get)(const ParsedSaveGame&);
    };
    auto storms = [](const ParsedSaveGame& p) { return p.Values.F9_Sturm; };
    auto difficulty = [](const ParsedSaveGame& p) { return p.Values.Schwierigkeitsgrad; };
    auto dayNight = [](const ParsedSaveGame& p) { return p.Values.TagNacht; };
    auto startX = [](const ParsedSaveGame& p) { return p.Game->Players[1].StartX; };
    auto startY = [](const ParsedSaveGame& p) { return p.Game->Players[6].StartY; };
    const size_t settings = at.Settings();
    const size_t statistics = at(at.at.Statistics);
    const Case cases[] = {
        {settings, 7, 3, storms},
        {settings, -1, 0, storms},
        {settings, 3, 3, storms},
        {settings + 4, 0, 1, difficulty},
        {settings + 4, 9, 3, difficulty},
        {settings + 8, 5, 1, dayNight},
        {settings + 8, -4, -1, dayNight},
        {statistics + 6 * 4, 5000, 256, startX},
        {statistics + 6 * 4, -3, 0, startX},
        {statistics + 5 * 32 + 7 * 4, INT_MAX, 256, startY},
    };
    for (const Case& c : cases) {
        std::string bytes = BaseBytes();
        PutI32(bytes, c.offset, c.stored);
        std::optional<ParsedSaveGame> parsed = ParseSaveGame(bytes);
        ASSERT_TRUE(parsed.has_value()) << c.stored;
        EXPECT_EQ(c.get(*parsed), c.loaded) << c.stored;
    }
}

TEST(SaveDamage, AGroupOutsideOneToNineReadsAsNone) {
    static_assert(Base::kUnitGroup + 4 == Base::kShotCount, "the group is the unit's last value");
    const struct {
        int32_t stored, loaded;
    } cases[] = {{1, 1}, {3, 3}, {9, 9}, {-1, -1}, {0, -1}, {10, -1}, {-7, -1}, {INT_MIN, -1}, {INT_MAX, -1}};
    for (const auto& c : cases) {
        std::string bytes = BaseBytes();
        PutI32(bytes, Base::kUnitGroup, c.stored);
        std::optional<ParsedSaveGame> parsed = ParseSaveGame(bytes);
        ASSERT_TRUE(parsed.has_value()) << c.stored;
        ASSERT_EQ(parsed->Game->Units.Count(), 1u);
        parsed->Game->Units.ForEachConst(
            [&](const UnitRecord& u) { EXPECT_EQ(u.Group, c.loaded) << c.stored; });
    }
}

// Whatever a damaged file gives when it loads, saving it gives a file that loads to the same bytes again.
TEST(SaveDamage, DamagedFilesLoadIntoWorldsThatSaveToAFixedPoint) {
    const std::string original = EncodeSaveGame(*testing::RichWorld(), testing::RichValues()).value();
    std::mt19937 random(20240611);
    int32_t loaded = 0;
    for (int32_t round = 0; round < 300; ++round) {
        std::string bytes = original;
        const int32_t flips = 1 + static_cast<int32_t>(random() % 4);
        for (int32_t i = 0; i < flips; ++i) {
            // Mostly the records and the tail, where the structure is.
            const size_t at = random() % 2 ? random() % 700 : bytes.size() - 1 - random() % 200;
            bytes[at] = static_cast<char>(random());
        }
        std::optional<ParsedSaveGame> parsed = ParseSaveGame(bytes);
        if (!parsed) continue;
        ++loaded;
        std::optional<std::string> saved = EncodeSaveGame(*parsed->Game, parsed->Values);
        ASSERT_TRUE(saved.has_value()) << round;
        std::optional<ParsedSaveGame> again = ParseSaveGame(*saved);
        ASSERT_TRUE(again.has_value()) << round;
        ASSERT_EQ(EncodeSaveGame(*again->Game, again->Values), saved) << round;
    }
    EXPECT_GT(loaded, 50);
}

}  // namespace
}  // namespace play

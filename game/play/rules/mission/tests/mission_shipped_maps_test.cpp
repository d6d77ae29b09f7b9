// Every shipped map's script, loaded with its map: neither won nor lost as it starts, won once the world
// meets its player 1's win conditions, and lost once it meets his lose conditions.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/play/load/map_loader.h"
#include "game/play/rules/mission/mission_script.h"
#include "game/testing/map_test_game.h"
#include "runtime/core/decimal.h"
#include "runtime/core/paths.h"
#include "runtime/media/recording_screen.h"

namespace play {
namespace {

struct ShippedMap {
    const char* Kind;
    const char* Name;
};

const ShippedMap kShippedMaps[] = {
    {"Sofortkampf", "Duenenpass"},   {"Sofortkampf", "Felsenring"}, {"Sofortkampf", "Spicefelder"},
    {"Sofortkampf", "Wuestensturm"}, {"Mission", "1-Landung"},      {"Mission", "2-Vorposten"},
    {"Mission", "3-Spicekrieg"},     {"Mission", "4-Sandsturm"},    {"Mission", "5-Endkampf"},
};

// ObjectCount as the frame's drawing passes leave it.
void CountObjects(World& world) {
    for (PlayerRecord& p : world.Players) p.ObjectCount = 0;
    const auto count = [&](int32_t owner) {
        if (IsPlayerNumber(owner)) world.Players[owner].ObjectCount += 1;
    };
    world.Units.ForEachConst([&](const UnitRecord& u) { count(u.Owner); });
    world.Buildings.ForEachConst([&](const BuildingRecord& b) { count(b.Owner); });
}

template <class Record, class Test>
void RemoveWhere(rt::RecordList<Record>& list, Test test) {
    for (list.Rewind(); list.Next();)
        if (test(list.Current())) list.DeleteCurrent();
}

// The condition lines of player 1's block between open and close, as the map maker writes them.
std::vector<std::string> ConditionsOf(const World& world, std::string_view open, std::string_view close) {
    std::vector<std::string> lines;
    bool player1 = false, inside = false;
    for (size_t i = 0; i < world.MissionLines.size() && !world.MissionLines[i].empty(); ++i) {
        const std::string_view line = rt::TrimBlanks(world.MissionLines[i]);
        if (line.starts_with("[player]")) player1 = line == "[player]1";
        if (player1 && line == close) inside = false;
        if (player1 && inside) lines.emplace_back(line);
        if (player1 && line == open) inside = true;
    }
    return lines;
}

int32_t NumberAfter(std::string_view line, std::string_view keyword) {
    return rt::ParseDecimal(line.substr(keyword.size()));
}

// Changes the world so that each of the lines holds.
void Fulfil(World& world, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (line.starts_with("[delete]")) {
            const int32_t p = NumberAfter(line, "[delete]");
            RemoveWhere(world.Units, [&](const UnitRecord& u) { return u.Owner == p; });
            RemoveWhere(world.Buildings, [&](const BuildingRecord& b) { return b.Owner == p; });
        } else if (line.starts_with("[kill]")) {
            const int32_t id = NumberAfter(line, "[kill]");
            RemoveWhere(world.Units, [&](const UnitRecord& u) { return u.Id == static_cast<float>(id); });
            RemoveWhere(world.Buildings, [&](const BuildingRecord& b) { return b.Id == id; });
        } else if (line.starts_with("[take]")) {
            const int32_t id = NumberAfter(line, "[take]");
            for (world.Buildings.Rewind(); world.Buildings.Next();)
                if (world.Buildings.Current().Id == id) world.Buildings.Current().Owner = 1;
        } else if (line.starts_with("[money]")) {
            world.Players[1].Money = NumberAfter(line, "[money]");
        } else if (line.starts_with("[collecte]")) {
            world.Players[1].Harvested = NumberAfter(line, "[collecte]");
        }
    }
    CountObjects(world);
}

class ShippedScripts : public ::testing::Test {
  protected:
    ShippedScripts() : saved_(rt::ProgramFolder()) {
        rt::SetProgramFolderForTests(testing::ImageDataFolder());
        game.Screen = &screen;
        game.Tables = testing::ShippedTables();
        game.World->LocalPlayer = 1;
    }
    ~ShippedScripts() override { rt::SetProgramFolderForTests(saved_); }

    void Load(const ShippedMap& m) {
        ASSERT_TRUE(m.Kind == std::string_view("Mission") ? LoadMissionMap(game, m.Name)
                                                          : LoadSkirmishMap(game, m.Name));
        CountObjects(world);
    }

    std::string saved_;
    rt::RecordingScreen screen;
    game::Game game;
    World& world = *game.World;
};

TEST_F(ShippedScripts, CanBeWonAndLost) {
    for (const ShippedMap& m : kShippedMaps) {
        SCOPED_TRACE(std::string(m.Kind) + "/" + m.Name);
        ASSERT_NO_FATAL_FAILURE(Load(m));
        const std::vector<std::string> win = ConditionsOf(world, "[win]", "[/win]");
        const std::vector<std::string> lose = ConditionsOf(world, "[lose]", "[/lose]");
        ASSERT_FALSE(win.empty());
        ASSERT_FALSE(lose.empty());
        EvaluateMissionScript(world);
        EXPECT_EQ(world.GoalWin, 0);
        EXPECT_EQ(world.GoalLose, 0);

        Fulfil(world, win);
        EvaluateMissionScript(world);
        EXPECT_EQ(world.GoalWin, 1);
        EXPECT_EQ(world.GoalLose, 0);

        ASSERT_NO_FATAL_FAILURE(Load(m));
        Fulfil(world, lose);
        EvaluateMissionScript(world);
        EXPECT_EQ(world.GoalLose, 1);
    }
}

}  // namespace
}  // namespace play

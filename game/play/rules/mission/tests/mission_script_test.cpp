// The mission script: which scripts and worlds give the local player a win, a loss or neither, and that
// damaged scripts end their evaluation without reading outside the script.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/play/rules/mission/mission_script.h"
#include "game/testing/test_objects.h"

namespace play {
namespace {

struct Goals {
    int32_t Win, Lose;
    bool operator==(const Goals&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Goals& g) {
    return out << "win " << g.Win << " lose " << g.Lose;
}

// Player 1 at this computer; players 1 to 4 each own objects this frame, and one building 100030 of
// player 2 and one unit 100040 of player 1 stand on the map.
std::unique_ptr<World> SmallWorld(const std::vector<std::string>& script) {
    auto world = std::make_unique<World>();
    world->LocalPlayer = 1;
    world->PlayerCount = 4;
    for (int32_t p = 1; p <= 4; ++p) world->Players[p].ObjectCount = 3;
    AddTestBuilding(*world, 1200, 5, 5, 2);
    world->Buildings.Current().Id = 100030;
    AddTestUnit(*world, 2101, 9.5f, 9.5f, 1);
    world->Units.Current().Id = 100040;
    for (size_t i = 0; i < script.size() && i < world->MissionLines.size(); ++i)
        world->MissionLines[i] = script[i];
    return world;
}

Goals Evaluate(World& world) {
    EvaluateMissionScript(world);
    return {world.GoalWin, world.GoalLose};
}

// "[player]1" with a win and a lose block around the given conditions.
std::vector<std::string> Player1(const std::vector<std::string>& win, const std::vector<std::string>& lose) {
    std::vector<std::string> lines{"[player]1", " [option]", "  [ki]0", " [/option]", " [win]"};
    for (const std::string& l : win) lines.push_back("  " + l);
    lines.emplace_back(" [/win]");
    lines.emplace_back(" [lose]");
    for (const std::string& l : lose) lines.push_back("  " + l);
    lines.emplace_back(" [/lose]");
    lines.emplace_back("[/player]");
    return lines;
}

void RemoveObject(World& world, int32_t id) {
    for (world.Units.Rewind(); world.Units.Next();)
        if (world.Units.Current().Id == static_cast<float>(id)) world.Units.DeleteCurrent();
    for (world.Buildings.Rewind(); world.Buildings.Next();)
        if (world.Buildings.Current().Id == id) world.Buildings.DeleteCurrent();
}

struct Case {
    const char* name;
    std::vector<std::string> script;
    std::function<void(World&)> change;
    Goals expected;
};

void Nothing(World&) {}

void ExpectGoals(std::span<const Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<World> world = SmallWorld(c.script);
        c.change(*world);
        EXPECT_EQ(Evaluate(*world), c.expected);
    }
}

TEST(MissionScript, ConditionsGiveTheLocalPlayersResults) {
    const std::vector<std::string> lastOneStanding =
        Player1({"[and]", " [delete]2", " [delete]3", " [delete]4", "[/and]"}, {"[delete]1"});
    const std::vector<std::string> orThenLose = {"[player]1", " [win]",   "  [protect]",  " [/win]",
                                                 " [lose]",   "  [or]",   "   [delete]1", "   [kill]100040",
                                                 "  [/or]",   " [/lose]", "[/player]"};
    const Case cases[] = {
        {"nothing holds as loaded", lastOneStanding, Nothing, {0, 0}},
        {"one of three enemies left",
         lastOneStanding,
         [](World& w) { w.Players[2].ObjectCount = w.Players[3].ObjectCount = 0; },
         {0, 0}},
        {"all three enemies gone",
         lastOneStanding,
         [](World& w) { w.Players[2].ObjectCount = w.Players[3].ObjectCount = w.Players[4].ObjectCount = 0; },
         {1, 0}},
        {"own objects gone", lastOneStanding, [](World& w) { w.Players[1].ObjectCount = 0; }, {0, 1}},
        {"or: none holds", orThenLose, Nothing, {1, 0}},
        {"or: the last one holds", orThenLose, [](World& w) { RemoveObject(w, 100040); }, {1, 1}},
        {"or closed: a lose block after it is evaluated on its own",
         {"[player]1", " [win]", "  [or]", "   [delete]3", "  [/or]", " [/win]", " [lose]", "  [delete]2",
          " [/lose]", "[/player]"},
         [](World& w) { w.Players[2].ObjectCount = 0; },
         {0, 1}},
        {"only player 2 has a block",
         {"[player]2", " [win]", "  [protect]", " [lose]", "  [protect]", "[/player]"},
         Nothing,
         {0, 0}},
        {"the local player's block after another one",
         {"[player]2", " [lose]", "  [protect]", "[/player]", "[player]1", " [win]", "  [protect]",
          "[/player]"},
         Nothing,
         {1, 0}},
        {"player 2 at this computer",
         {"[player]1", " [win]", "  [protect]", "[/player]", "[player]2", " [lose]", "  [protect]",
          "[/player]"},
         [](World& w) { w.LocalPlayer = 2; },
         {0, 1}},
        {"keywords in capitals are found",
         {"[player]1", " [WIN]", "  [Protect]", "[/player]"},
         Nothing,
         {1, 0}},
        {"[PLAYER] in capitals opens no block",
         {"[PLAYER]1", " [win]", "  [protect]", "[/player]"},
         Nothing,
         {0, 0}},
        {"an empty entry 0 before the blocks",
         {"", "[player]1", " [win]", "  [protect]", "[/player]"},
         Nothing,
         {1, 0}},
        {"a blank in the player number",
         {" [player] 1", " [win]", "  [protect]", "[/player]"},
         Nothing,
         {1, 0}},
        {"a killed target: unit gone",
         Player1({"[kill]100040"}, {}),
         [](World& w) { RemoveObject(w, 100040); },
         {1, -1}},
        {"a killed target: building gone",
         Player1({"[kill]100030"}, {}),
         [](World& w) { RemoveObject(w, 100030); },
         {1, -1}},
        {"a dying target still stands",
         Player1({"[kill]100030"}, {}),
         [](World& w) { w.Buildings.Current().LifeState = 3; },
         {0, -1}},
        {"a building taken",
         Player1({"[take]100030"}, {}),
         [](World& w) { w.Buildings.Current().Owner = 1; },
         {1, -1}},
        {"a building not taken", Player1({"[take]100030"}, {}), Nothing, {0, -1}},
        {"a building lost again",
         Player1({"[take]100030"}, {}),
         [](World& w) { w.Buildings.Current().Owner = 3; },
         {0, -1}},
        {"a unit is never taken", Player1({"[take]100040"}, {}), Nothing, {0, -1}},
        {"money reached",
         Player1({"[money]15000"}, {}),
         [](World& w) { w.Players[1].Money = 15000; },
         {1, -1}},
        {"money short", Player1({"[money]15000"}, {}), [](World& w) { w.Players[1].Money = 14999; }, {0, -1}},
        {"another player's money does not count",
         Player1({"[money]15000"}, {}),
         [](World& w) { w.Players[2].Money = 99999; },
         {0, -1}},
        {"harvest reached",
         Player1({"[collecte] 20000"}, {}),
         [](World& w) { w.Players[1].Harvested = 20000; },
         {1, -1}},
        {"harvest and money, one short",
         Player1({"[and]", " [collecte]20000", " [money]15000", "[/and]"}, {}),
         [](World& w) {
             w.Players[1].Harvested = 20000;
             w.Players[1].Money = 100;
         },
         {0, -1}},
        {"an empty and block holds", Player1({"[and]", "[/and]"}, {}), Nothing, {1, -1}},
        {"an empty or block does not", Player1({"[or]", "[/or]"}, {}), Nothing, {0, -1}},
        {"nested blocks",
         Player1({"[or]", " [delete]2", " [and]", "  [protect]", "  [money]0", " [/and]", "[/or]"}, {}),
         Nothing,
         {1, -1}},
        // The handlers run in the order of the keyword list, wherever the keywords stand; a keyword that does
        // not open the line still reads its number just after its length from the start of the line.
        {"several keywords in a line: the last handler counts",
         Player1({"[delete]2 [protect]"}, {"[protect] [money]5"}),
         [](World& w) { w.Players[1].Money = -1; },
         {1, 0}},
        {"a win block without a condition", Player1({"[/win]"}, {"[protect]"}), Nothing, {-1, 1}},
        {"a win line at the end of the script",
         {"[player]1", " [lose]", "  [protect]", " [win]"},
         Nothing,
         {-1, 1}},
        {"an unclosed and block runs to the end",
         {"[player]1", " [win]", "  [and]", "   [protect]", "   [protect]"},
         Nothing,
         {1, 0}},
    };
    ExpectGoals(cases);
}

TEST(MissionScript, AnEvaluationStartsAfreshAndLeavesTheScriptAsItWas) {
    std::unique_ptr<World> world = SmallWorld(Player1({"[money]100"}, {"[delete]1"}));
    world->Players[1].Money = 100;
    world->Players[1].ObjectCount = 0;
    EXPECT_EQ(Evaluate(*world), (Goals{1, 1}));
    const auto lines = world->MissionLines;
    world->Players[1].Money = 99;
    world->Players[1].ObjectCount = 1;
    EXPECT_EQ(Evaluate(*world), (Goals{0, 0}));
    EXPECT_EQ(world->MissionLines, lines);
}

TEST(MissionScript, DamagedScriptsEndWithinTheScript) {
    const std::string many(300, '9');
    const Case cases[] = {
        {"delete of no player number",
         Player1({"[or]", " [delete]0", " [delete]7", " [delete]-1", " [delete]", " [delete]99999999999",
                  " [delete]" + many, "[/or]"},
                 {}),
         [](World& w) {
             for (PlayerRecord& p : w.Players) p.ObjectCount = 0;
         },
         {0, -1}},
        {"numbers beyond the 32-bit range",
         Player1({"[money]" + many}, {"[money]-" + many}),
         [](World& w) { w.Players[1].Money = 2147483646; },
         {0, 1}},
        {"a number with text after it",
         Player1({"[money]12abc"}, {"[money]x"}),
         [](World& w) { w.Players[1].Money = 12; },
         {1, 1}},
        {"a keyword that does not open the line reads no number",
         Player1({"x[money]5"}, {}),
         [](World& w) { w.Players[1].Money = 0; },
         {1, -1}},
        {"a player line that closes itself",
         {"[player]1[/player]", " [win]", "  [protect]", "[/player]"},
         Nothing,
         {0, 0}},
        {"a player line that closes itself, then the block",
         {"[player]1[/player]", "[player]1", " [win]", "  [protect]", "[/player]"},
         Nothing,
         {0, 0}},
        {"a local player outside 1 to 6",
         {"[player]9", " [win]", "  [money]0", " [lose]", "  [collecte]1", "[/player]"},
         [](World& w) { w.LocalPlayer = 9; },
         {1, 0}},
        {"tabs and high bytes",
         {"\t[player]1\t", " \xe4[win]\xfc", "\t[protect]\t", "[/player]"},
         Nothing,
         {1, 0}},
    };
    ExpectGoals(cases);
}

// Scripts of 201 lines that open a block in every line: the handlers nest as deep as the script is long,
// and the cursor runs past the last entry without reading it.
TEST(MissionScript, AFullScriptOfOpeningWordsEnds) {
    for (const char* word : {"[win]", "[and]", "[or]", "[win][lose][and][or]"}) {
        SCOPED_TRACE(word);
        std::vector<std::string> script{"[player]1"};
        while (script.size() < kMissionLines - 1) script.emplace_back(word);
        std::unique_ptr<World> world = SmallWorld(script);
        EvaluateMissionScript(*world);
        EXPECT_GE(world->ScriptCursor, kMissionLines - 1);
        EXPECT_TRUE(world->MissionLines[kMissionLines - 1].empty());
    }
}

}  // namespace
}  // namespace play

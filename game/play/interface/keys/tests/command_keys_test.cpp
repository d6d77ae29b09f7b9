#include "game/play/interface/keys/command_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/play/interface/keys/tests/keys_test_game.h"
#include "game/play/rules/ground/wall_pieces.h"

namespace play {
namespace {

using game::kDelete;
using game::kDigit1;
using game::kLeftAlt;
using game::kLeftCtrl;
using game::kLeftShift;
using testing::kDigit3;

class CommandKeys : public testing::KeysTestGame {
  protected:
    std::vector<int32_t> Groups() {
        std::vector<int32_t> groups;
        world().Units.ForEachConst([&](const UnitRecord& u) { groups.push_back(u.Group); });
        return groups;
    }
    void Select(const std::vector<float>& selections) {
        size_t i = 0;
        for (bool ok = world().Units.First(); ok; ok = world().Units.Next())
            world().Units.Current().Selection = selections.at(i++);
    }
    std::vector<float> Selections() {
        std::vector<float> selections;
        world().Units.ForEachConst([&](const UnitRecord& u) { selections.push_back(u.Selection); });
        return selections;
    }
};

TEST_F(CommandKeys, DeleteTakesAWallPieceOutAndTheOthersRejoinWithoutMoney) {
    Building(1000, 5, 5);
    Building(1000, 6, 5, true);
    Building(1000, 7, 5);
    UpdateWallPieces(world());
    RebuildPassabilityGrid(world());
    ASSERT_EQ(world().ObstacleGrid(6, 5), -1);
    world().Players[1].Money = 1000;
    Frame({kDelete});
    EXPECT_EQ(world().Buildings.Count(), 3u) << "a held key deletes nothing";
    Frame();
    std::vector<int32_t> types;
    world().Buildings.ForEachConst([&](const BuildingRecord& b) { types.push_back(b.Type); });
    EXPECT_EQ(types, (std::vector<int32_t>{1000, 1000})) << "the row is broken";
    EXPECT_EQ(world().ObstacleGrid(6, 5), 0);
    EXPECT_EQ(world().Players[1].Money, 1000);
}

TEST_F(CommandKeys, DeleteReleasesEveryUnitThatAimedAtWhatWasDeleted) {
    const BuildingRecord& factory = Building(1200, 5, 5, true);
    const UnitRecord& tank = Unit(kTank, 20.5f, 20.5f, true);
    UnitRecord& attacker = Unit(kTank, 25.5f, 20.5f);
    attacker.TargetId = tank.Id;
    UnitRecord& builder = Unit(kBuilder, 25.5f, 25.5f);
    builder.TargetId = static_cast<float>(factory.Id);
    Unit(kTank, 30.5f, 30.5f, false);
    Tap(kDelete);
    EXPECT_EQ(world().Buildings.Count(), 0u);
    EXPECT_EQ(world().Units.Count(), 3u);
    EXPECT_EQ(attacker.TargetId, -1);
    EXPECT_EQ(builder.TargetId, -1);
}

TEST_F(CommandKeys, CtrlDigitFormsAGroupThatTheDigitSelectsAgain) {
    Unit(kTank, 5.5f, 5.5f, true);
    Unit(kTank, 6.5f, 5.5f, true);
    Unit(kTank, 7.5f, 5.5f).Group = 3;
    Unit(kTank, 8.5f, 5.5f).Group = 4;
    BuildingRecord& factory = Building(1200, 20, 20, true);
    Tap(kDigit3, {kLeftCtrl});
    EXPECT_EQ(Groups(), (std::vector<int32_t>{3, 3, -1, 4}));

    Select({0, 0, 0, 2});
    Tap(kDigit3);
    EXPECT_EQ(Selections(), (std::vector<float>{2, 2, 0, 0}));
    EXPECT_EQ(factory.Selection, 2) << "buildings keep their selection";

    // Alt+Shift+3 with one of them selected takes it out; the other stays.
    Select({2, 0, 0, 0});
    Tap(kDigit3, {kLeftAlt, kLeftShift});
    EXPECT_EQ(Groups(), (std::vector<int32_t>{-1, 3, -1, 4}));
    Tap(kDigit3, {kLeftCtrl, kLeftShift});
    EXPECT_EQ(Groups(), (std::vector<int32_t>{3, 3, -1, 4})) << "Ctrl+Shift adds";
    Select({0, 0, 2, 0});
    Tap(kDigit3, {kLeftCtrl, kLeftShift});
    EXPECT_EQ(Groups(), (std::vector<int32_t>{3, 3, 3, 4})) << "and keeps the members";
    Tap(kDigit3, {kLeftAlt});
    EXPECT_EQ(Groups(), (std::vector<int32_t>{-1, -1, -1, 4})) << "Alt dissolves";
}

TEST_F(CommandKeys, EveryDigitActsOnItsOwnGroup) {
    Unit(kTank, 5.5f, 5.5f, true);
    for (int32_t group = 1; group <= 9; ++group) {
        Tap(kDigit1 + group - 1, {kLeftCtrl});
        EXPECT_EQ(Groups(), std::vector<int32_t>{group});
    }
    Tap(1 + 10, {kLeftCtrl});  // the 0 key has no group
    EXPECT_EQ(Groups(), std::vector<int32_t>{9});
}

TEST_F(CommandKeys, WhileTheChatIsOpenDigitsTypeAndNeitherDeleteNorArrowsAct) {
    Unit(kTank, 5.5f, 5.5f, true).Group = -1;
    Unit(kTank, 6.5f, 5.5f).Group = 3;
    Tap(game::kReturn);
    ASSERT_EQ(game().InputState.TextEntry.ChatOpen, 1);
    Tap(kDigit3);
    Tap(kDelete);
    Frame({game::kRight, game::kDown});
    EXPECT_EQ(game().InputState.TextEntry.ChatText, "3");
    EXPECT_EQ(Selections(), (std::vector<float>{2, 0})) << "group 3 is not selected";
    EXPECT_EQ(world().Units.Count(), 2u);
    EXPECT_EQ(game().Camera.CameraX, -300);
    EXPECT_EQ(game().Camera.CameraY, -300);

    Tap(game::kEscape);
    Frame({game::kRight, game::kDown});
    EXPECT_EQ(game().Camera.CameraX, -332) << "scrolling is back once the chat is closed";
    EXPECT_EQ(game().Camera.CameraY, -332);
}

TEST_F(CommandKeys, TheLimitsEndTheStepsOnANarrowMap) {
    world().MapWidth = world().MapHeight = 41;
    game().Display.Zoom = 0.5f;
    game().Camera = {0, 0};
    Frame();
    EXPECT_EQ(game().Camera.CameraX, 224);
    EXPECT_EQ(game().Camera.CameraY, 224);
}

}  // namespace
}  // namespace play

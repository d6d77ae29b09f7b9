// Phase 14 in a running game: the script evaluated on the frames where Random(10) gives 1, the result texts
// drawn on every frame while their goal holds, and the end of the loop at the 100th frame with a text.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/play/loop/frame_body.h"
#include "game/play/loop/game_loop.h"
#include "game/play/loop/loop_head.h"
#include "game/play/loop/mission_result.h"
#include "game/play/save/mission_lines.h"
#include "game/play/save/save_game.h"
#include "game/state/game.h"
#include "game/testing/loop_test_game.h"
#include "game/testing/test_objects.h"
#include "runtime/core/numbers.h"
#include "runtime/media/recording_screen.h"

namespace play {
namespace {

constexpr const char* kWon = "M i s s i o n   e r f o l g r e i c h";
constexpr const char* kLost = "M i s s i o n   g e s c h e i t e r t";
constexpr uint32_t kSeed = 5;

void SetScript(World& world, const std::vector<std::string>& lines) {
    for (std::string& entry : world.MissionLines) entry.clear();
    for (size_t i = 0; i < lines.size(); ++i) world.MissionLines[i] = lines[i];
}

// The frames (from 1) on which the driver evaluates the script, from the same seed it then runs on.
std::vector<int32_t> EvaluationFrames(int32_t frames) {
    rt::SeedRandom(kSeed);
    std::vector<int32_t> at;
    for (int32_t f = 1; f <= frames; ++f)
        if (rt::Random(kEvaluationDraw) == 1) at.push_back(f);
    rt::SeedRandom(kSeed);
    return at;
}

class MissionResult : public ::testing::Test {
  protected:
    MissionResult() {
        game.Screen = &screen;
        world.LocalPlayer = 1;
        world.Players[1].Money = 500;
    }

    // Phase 14 of one frame: its result and the texts it drew.
    struct Frame {
        bool goesOn;
        std::vector<std::string> texts;
    };
    Frame RunFrame() {
        screen.ClearCalls();
        Frame f{CheckMissionConditions(game), {}};
        for (const rt::ScreenCall& c : screen.CallsNamed("DrawText")) f.texts.push_back(c.text);
        return f;
    }

    rt::RecordingScreen screen;
    game::Game game;
    World& world = *game.World;
};

TEST_F(MissionResult, AWinIsShownFromItsEvaluationAndEndsTheGameOnThe100thFrame) {
    SetScript(world, {"[player]1", " [win]", "  [money]500", " [/win]", "[/player]"});
    const std::vector<int32_t> evaluations = EvaluationFrames(400);
    ASSERT_GE(evaluations.size(), 2u);
    const int32_t first = evaluations[0];
    for (int32_t f = 1; f < first + 99; ++f) {
        const Frame frame = RunFrame();
        ASSERT_TRUE(frame.goesOn) << f;
        EXPECT_EQ(frame.texts, f < first ? std::vector<std::string>{} : std::vector<std::string>(3, kWon))
            << f;
        EXPECT_EQ(world.ResultFrames, f < first ? 0 : f - first + 1);
        EXPECT_EQ(world.GameOver, 0);
    }
    const Frame last = RunFrame();
    EXPECT_FALSE(last.goesOn);
    EXPECT_EQ(last.texts, std::vector<std::string>(3, kWon));
    EXPECT_EQ(world.ResultFrames, 100);
    EXPECT_EQ(world.GameOver, 1);
    EXPECT_EQ(world.GoalLose, 0);
}

TEST_F(MissionResult, BothTextsCountTwiceAndEndTheGameAfter50Frames) {
    SetScript(world, {"[player]1", " [win]", "  [protect]", " [lose]", "  [protect]", "[/player]"});
    const int32_t first = EvaluationFrames(400)[0];
    int32_t frames = 0;
    Frame frame{true, {}};
    while (frame.goesOn && frames < 400) {
        frame = RunFrame();
        ++frames;
    }
    EXPECT_EQ(frames, first + 49);
    EXPECT_EQ(frame.texts, (std::vector<std::string>{kLost, kLost, kLost, kWon, kWon, kWon}));
    EXPECT_EQ(world.ResultFrames, 100);
    EXPECT_EQ(world.GameOver, 1);
}

TEST_F(MissionResult, TheTextStaysUntilAnEvaluationFindsTheConditionFalse) {
    SetScript(world, {"[player]1", " [lose]", "  [money]500", " [/lose]", "[/player]"});
    world.Players[1].Money = 0;
    const std::vector<int32_t> evaluations = EvaluationFrames(400);
    ASSERT_GE(evaluations.size(), 4u);
    // Lost from the second evaluation on; at the third the money is back.
    int32_t f = 1;
    for (; f <= evaluations[2]; ++f) {
        if (f == evaluations[0] + 1) world.Players[1].Money = 500;
        if (f == evaluations[1] + 1) world.Players[1].Money = 1000;
        if (f == evaluations[2]) world.Players[1].Money = 0;
        const Frame frame = RunFrame();
        ASSERT_TRUE(frame.goesOn);
        const bool shown = f >= evaluations[1] && f < evaluations[2];
        EXPECT_EQ(frame.texts.size(), shown ? 3u : 0u) << f;
    }
    EXPECT_EQ(world.ResultFrames, evaluations[2] - evaluations[1]);
    EXPECT_EQ(world.GoalLose, 0);
}

TEST_F(MissionResult, AGoalWithoutAConditionShowsNothing) {
    SetScript(world, {"[player]1", " [win]", " [/win]", " [lose]", "[/player]"});
    EvaluationFrames(0);
    for (int32_t f = 1; f <= 300; ++f) ASSERT_TRUE(RunFrame().texts.empty()) << f;
    EXPECT_EQ(world.GoalWin, -1);
    EXPECT_EQ(world.GoalLose, -1);
    EXPECT_EQ(world.ResultFrames, 0);
}

// Three layers about the centre of the square map view, the outer one first; the lose text before the win
// text.
TEST_F(MissionResult, TheTextTurnsWithTheSpinAngleInThreeLayers) {
    SetScript(world, {"[player]1", " [win]", "  [protect]", " [lose]", "  [protect]", "[/player]"});
    world.GoalLose = 1;
    world.GoalWin = 1;
    game.Loop.SpinAngle = 45;
    game.Display.ScreenHeight = 600;
    game.Fonts.MenuFont = screen.OpenFont("Menu", 20);
    const int32_t half = rt::Half(screen.TextWidth(game.Fonts.MenuFont, kWon));
    ASSERT_GT(half, 0);
    RunFrame();
    const std::vector<rt::ScreenCall> calls = screen.CallsNamed("DrawText");
    ASSERT_EQ(calls.size(), 6u);
    // 4 x cos 45 = 2.83, 2 x cos 45 = 1.41
    const int32_t x = 300 - half;
    const std::vector<std::vector<int32_t>> expected = {
        {game.Fonts.MenuFont, x + 3, 303, 150, 100, 100}, {game.Fonts.MenuFont, x + 1, 301, 200, 50, 50},
        {game.Fonts.MenuFont, x, 300, 250, 0, 0},         {game.Fonts.MenuFont, x + 3, 303, 100, 150, 100},
        {game.Fonts.MenuFont, x + 1, 301, 50, 200, 50},   {game.Fonts.MenuFont, x, 300, 0, 250, 0}};
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].args, expected[i]) << i;
        EXPECT_EQ(calls[i].text, i < 3 ? kLost : kWon) << i;
    }
}

TEST_F(MissionResult, ANewMapOrALoadedSaveStartsWithoutTheLastResult) {
    world.GoalWin = 1;
    world.GoalLose = 1;
    world.ResultFrames = 60;
    ReadMissionLines(world, {"[player]1", " [win]", "  [protect]", "[/player]"});
    EXPECT_EQ(world.GoalWin, 0);
    EXPECT_EQ(world.GoalLose, 0);
    EXPECT_EQ(world.ResultFrames, 0);

    world.GoalWin = 1;
    world.ResultFrames = 60;
    World saved;
    TakeSavedState(world, saved);
    EXPECT_EQ(world.GoalWin, 0);
    EXPECT_EQ(world.ResultFrames, 0);
}

class MissionInTheLoop : public testing::LoopTestGame {};

// The frame body counts every player's units and buildings before phase 14, so "[delete]" sees this
// frame's objects, delayed and dying ones included, and no longer the ones removed. The script is read on
// one frame in eleven, at random: the frames are run until it has been read after the removal.
TEST_F(MissionInTheLoop, DeleteSeesTheFramesObjects) {
    SetScript(world, {"[player]1", " [win]", "  [delete]2", " [lose]", "  [delete]1", "[/player]"});
    AddTestUnit(world, 2101, 10.5f, 10.5f, 1);
    world.Units.Current().LifeState = -3;  // still waiting to appear, for all the frames below
    AddTestBuilding(world, 1200, 20, 20, 2);
    world.Buildings.Current().LifeState = 2;  // dying: 3 in the first frame, removed in the second
    int32_t f = 1;
    for (; f <= 100 && world.GoalWin == 0; ++f) {
        game.Loop.GameFrame = f;
        RunLoopHead(game);
        ASSERT_TRUE(RunFrameBody(game)) << f;
        // The waiting unit counts: player 1 has not lost.
        ASSERT_EQ(world.GoalLose, 0) << f;
        ASSERT_EQ(world.Players[1].ObjectCount, 1) << f;
        // The dying building counts until it is removed.
        ASSERT_EQ(world.Players[2].ObjectCount, f == 1 ? 1 : 0) << f;
        if (f == 1) {
            ASSERT_EQ(world.GoalWin, 0);
        }
    }
    EXPECT_EQ(world.GoalWin, 1) << "read after the removal by frame " << f;
}

// The loop turns the angle every frame, so the outer layer wobbles about the centre while it is shown.
TEST_F(MissionInTheLoop, TheResultTextTurnsFromFrameToFrame) {
    SetScript(world, {"[player]1", " [win]", "  [delete]2", " [lose]", "  [delete]1", "[/player]"});
    AddTestUnit(world, 2101, 10.5f, 10.5f, 1);
    GameLoopHead(game);
    std::set<std::pair<int32_t, int32_t>> outer;
    for (const rt::ScreenCall& c : screen.CallsNamed("DrawText"))
        if (c.args.size() == 6 && c.args[3] == 100 && c.args[4] == 150 && c.args[5] == 100)
            outer.insert({c.args[1], c.args[2]});
    EXPECT_GT(outer.size(), 8u);
}

TEST_F(MissionInTheLoop, AWonGameLeavesTheLoopWithGameOver) {
    SetScript(world, {"[player]1", " [win]", "  [delete]2", " [lose]", "  [delete]1", "[/player]"});
    AddTestUnit(world, 2101, 10.5f, 10.5f, 1);
    GameLoopHead(game);
    EXPECT_EQ(world.GameOver, 1);
    EXPECT_EQ(world.ResultFrames, 100);
    EXPECT_EQ(world.GoalWin, 1);
    EXPECT_EQ(world.GoalLose, 0);
    EXPECT_GE(game.Loop.GameFrame, 100);
}

}  // namespace
}  // namespace play

#include "game/play/loop/game_loop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/play/loop/frame_start.h"
#include "game/play/save/save_game.h"
#include "game/testing/loop_test_game.h"
#include "game/testing/test_objects.h"
#include "runtime/core/files.h"
#include "runtime/core/harness.h"

namespace play {
namespace {

using testing::kEscape;
using testing::KeyAt;
using testing::kPageDown;
using testing::kPageUp;
using testing::LoopTestGame;

class FrameStart : public LoopTestGame {
  protected:
    // Phase 1 of the frames from..to; false once a frame leaves the loop.
    bool Frames(int32_t from, int32_t to) {
        for (int32_t f = from; f <= to; ++f) {
            game.Loop.GameFrame = f;
            if (!StartFrame(game)) return false;
        }
        return true;
    }
};

TEST_F(FrameStart, PageUpAndPageDownStepTheSpeedWithinItsLimits) {
    struct Case {
        float from;
        int32_t key;
        float to;
    };
    const Case cases[] = {{5, kPageUp, 6}, {16, kPageUp, 16}, {5, kPageDown, 4}, {1, kPageDown, 1}};
    for (const Case& c : cases) {
        game.Settings.GameSpeed = c.from;
        Tap(1, c.key);
        ASSERT_TRUE(Frames(1, 1));
        EXPECT_EQ(game.Settings.GameSpeed, c.from) << "not before the release";
        ASSERT_TRUE(Frames(2, 3));
        EXPECT_EQ(game.Settings.GameSpeed, c.to) << c.from << " " << c.key;
    }
}

TEST_F(FrameStart, EscapeLeavesTheLoopAndResetsThePathSearch) {
    world.PathState.Fill(3);
    world.PathStrings.From[CellIndex(5, 4)] = CellIndex(4, 4);
    ASSERT_NE(world.PathStrings.Text(5, 4), "");
    game.InputState.TextEntry.TextInputActive = 1;
    Tap(2, kEscape);

    ASSERT_TRUE(Frames(1, 2));
    EXPECT_FALSE(Frames(3, 3));
    EXPECT_EQ(game.InputState.TextEntry.TextInputActive, 0);
    for (int32_t y = 0; y < kGridSize; ++y) {
        for (int32_t x = 0; x < kGridSize; ++x) {
            const bool inner = x >= 1 && x <= 39 && y >= 1 && y <= 39;
            ASSERT_EQ(world.PathState(x, y), inner ? 0 : -1) << x << "," << y;
            ASSERT_EQ(world.PathStrings.Text(x, y), "") << x << "," << y;
        }
    }
}

TEST_F(FrameStart, WhileTheChatLineIsTypedNoKeyActs) {
    game.InputState.TextEntry.ChatOpen = 1;
    Script({KeyAt(1, kEscape, true), KeyAt(1, kPageUp, true), KeyAt(2, kEscape, false),
            KeyAt(2, kPageUp, false)});
    EXPECT_TRUE(Frames(1, 4));
    EXPECT_EQ(game.Settings.GameSpeed, 4);
}

TEST_F(FrameStart, ZoomScaleMarkersAndSpin) {
    game.Display.ScreenScale = 0.78125f;
    game.Display.Zoom = 1.5f;
    AddOrderMarker(world, 1502, 3, 3, 0);
    game.Loop.SpinAngle = 350;
    ASSERT_TRUE(Frames(1, 1));
    EXPECT_EQ(game.Display.ZoomScale, 0.78125f * 1.5f);
    EXPECT_TRUE(world.OrderMarkers.Empty());
    EXPECT_EQ(game.Loop.SpinAngle, 355);
    ASSERT_TRUE(Frames(2, 2));
    EXPECT_EQ(game.Loop.SpinAngle, 0);
}

using GameLoop = LoopTestGame;

TEST_F(GameLoop, EscapeInAGameFrameLeavesTheLoop) {
    Tap(2, kEscape);
    const int32_t flips = rt::harness::FlipsDone();
    GameLoopHead(game);
    // Three loop heads; Escape, released in the third frame, ends it before its flip.
    EXPECT_EQ(world.GameTime, 12);
    EXPECT_EQ(world.DayClock, 43212);
    EXPECT_EQ(game.Loop.GameFrame, 3);
    EXPECT_EQ(rt::harness::FlipsDone() - flips, 2);

    // A resumed game counts its frames on.
    Tap(4, kEscape);
    GameLoopHead(game);
    EXPECT_EQ(game.Loop.GameFrame, 5);
    EXPECT_EQ(world.GameTime, 20);
}

TEST_F(GameLoop, EveryReturnEndsTextEntry) {
    game.InputState.TextEntry.TextInputActive = 1;
    Tap(1, kEscape);
    GameLoopHead(game);
    EXPECT_EQ(game.InputState.TextEntry.TextInputActive, 0);
    EXPECT_EQ(game.InputState.TextEntry.ChatOpen, 0);
}

TEST_F(GameLoop, SpeedKeysInTheRunningGame) {
    game.Settings.GameSpeed = 16;
    // Page Up at 16 keeps 16; two Page Downs in frames 4 and 6 leave 14 from frame 7 on.
    Script({KeyAt(1, kPageUp, true), KeyAt(2, kPageUp, false), KeyAt(3, kPageDown, true),
            KeyAt(4, kPageDown, false), KeyAt(5, kPageDown, true), KeyAt(6, kPageDown, false),
            KeyAt(9, kEscape, true), KeyAt(10, kEscape, false)});
    GameLoopHead(game);
    // Frames 1 to 4 at 16, 5 and 6 at 15, 7 to 10 at 14 (the loop head runs before the keys).
    EXPECT_EQ(world.GameTime, 4 * 16 + 2 * 15 + 4 * 14);
    EXPECT_EQ(game.Settings.GameSpeed, 14);
}

TEST_F(GameLoop, SavesAfterTheFrameBodyOfTheChosenFrames) {
    const rt::harness::Settings saved = rt::harness::Get();
    rt::harness::Settings hooks = saved;
    hooks.saveAt = {2, 4, 5};
    rt::harness::SetForTests(hooks);
    game.Settings.savename = "Mein Spiel";
    AddTestUnit(world, 2101, 5.5f, 5.5f);
    dir.MakeFolder("SAVE");
    Tap(3, kEscape);
    GameLoopHead(game);
    rt::harness::SetForTests(saved);

    EXPECT_TRUE(rt::FileExists("SAVE\\frame2.sav"));
    // Escape ends frame 4 before its body is done.
    EXPECT_FALSE(rt::FileExists("SAVE\\frame4.sav"));
    EXPECT_FALSE(rt::FileExists("SAVE\\frame5.sav"));
    EXPECT_EQ(game.Settings.savename, "Mein Spiel");
    auto loaded = std::make_unique<World>();
    ASSERT_TRUE(LoadGame(*loaded, "frame2"));
    EXPECT_EQ(loaded->GameTime, 8);
    EXPECT_EQ(loaded->Units.Count(), 1u);
}

}  // namespace
}  // namespace play

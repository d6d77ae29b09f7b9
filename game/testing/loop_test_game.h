// A game for the tests of the game loop: the recording screen and sound, scripted input by game frame, a
// 40 x 40 map of player 1 at game speed 4 and noon, and the installation's pictures where the loop reloads
// the shadows of a new hour.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/play/view/rule_feedback.h"
#include "game/state/game.h"
#include "game/testing/map_test_game.h"
#include "runtime/core/numbers.h"
#include "runtime/core/tests/temp_folder.h"
#include "runtime/media/input.h"
#include "runtime/media/recording_screen.h"
#include "runtime/media/recording_sound.h"

namespace play::testing {

inline constexpr int32_t kEscape = 1;
inline constexpr int32_t kF12 = 88;
inline constexpr int32_t kPageUp = 201;
inline constexpr int32_t kPageDown = 209;

// A key going down or up at the input poll of a game frame.
inline rt::ScriptedEvent KeyAt(int32_t gameFrame, int32_t code, bool down) {
    return {.byGameFrame = true, .at = gameFrame, .event = {.code = code, .down = down}};
}

class LoopTestGame : public ::testing::Test {
  protected:
    LoopTestGame() {
        game.Screen = &screen;
        game.Sound = &sound;
        game.Input = &input;
        game.Settings.GameSpeed = 4;
        world.MapWidth = 41;
        world.MapHeight = 41;
        world.LocalPlayer = 1;
        world.PlayerCount = 1;
        world.DayClock = 43200;
        world.Hour = 12;
        LinkImagePictures(dir);
        rt::SeedRandom(11);
    }

    // The screen size with its scales, and the map zoom.
    void SetDisplay(int32_t width, int32_t height, float zoom = 1) {
        game.Display.ScreenWidth = width;
        game.Display.ScreenHeight = height;
        game.Display.ScreenScale = static_cast<float>(width) / 1024;
        game.Display.TextScale = static_cast<float>(width) / 1280;
        game.Display.Zoom = zoom;
        game.Display.ZoomScale = game.Display.ScreenScale * zoom;
    }

    // The keys of the frames to come.
    void Script(const std::vector<rt::ScriptedEvent>& events) { input = rt::Input(rt::InputScript(events)); }
    // A key pressed in one game frame and released in the next.
    void Tap(int32_t gameFrame, int32_t code) {
        Script({KeyAt(gameFrame, code, true), KeyAt(gameFrame + 1, code, false)});
    }

    rt::testing::TempProgramFolder dir;
    rt::RecordingScreen screen;
    rt::RecordingSound sound;
    rt::Input input{rt::InputScript()};
    game::Game game;
    World& world = *game.World;
    SessionFeedback feedback{game};
};

}  // namespace play::testing

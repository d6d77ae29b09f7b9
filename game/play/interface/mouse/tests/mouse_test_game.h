// A game for the mouse phase's tests: the loop tests' game on a 100 x 100 map at 1024 x 768 with the camera
// at the map's corner, units and buildings of known picture sizes, and the phase run frame by frame with
// the buttons and the movement given.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/play/interface/mouse/mouse_phase.h"
#include "game/testing/loop_test_game.h"
#include "game/testing/test_objects.h"
#include "runtime/core/numbers.h"

namespace play::testing {

inline constexpr float kTankType = 2402;
inline constexpr float kQuadType = 2301;
inline constexpr float kBuilderType = 2001;
inline constexpr float kTowerUnit = 1054;
inline constexpr int32_t kSolar = 1100;
inline constexpr int32_t kBurner = 1300;  // 3 x 3
inline constexpr int32_t kWallType = 1000;

inline void NoZoom(game::Session&) {}

class MouseTestGame : public LoopTestGame {
  protected:
    MouseTestGame() {
        SetDisplay(1024, 768);
        world.MapWidth = world.MapHeight = 101;
        world.Players[1].Money = 100000;
        for (float type : {kTankType, kQuadType, kBuilderType, kTowerUnit})
            world.PictureSizes.Set(static_cast<int32_t>(type), 64, 64);
        world.PictureSizes.Set(kSolar, 128, 128);
        world.PictureSizes.Set(kBurner, 192, 192);
        for (int32_t type = kWallType; type <= kWallType + 15; ++type) world.PictureSizes.Set(type, 64, 64);
    }

    // The cursor over world pixel (x, y) at scale 1 and zoom 1 with the camera as it stands.
    void PointAt(float x, float y) {
        game::Cursor& c = game.Cursor;
        c.CursorPixelX = c.MouseX = rt::Round(x + game.Camera.CameraX);
        c.CursorPixelY = c.MouseY = rt::Round(y + game.Camera.CameraY);
    }
    // The cursor at a design point of the screen.
    void PointAtScreen(int32_t x, int32_t y) {
        game::Cursor& c = game.Cursor;
        c.CursorPixelX = c.MouseX = x;
        c.CursorPixelY = c.MouseY = y;
    }

    // One mouse phase with the buttons as given, the mouse having moved by (dx, dy) mickeys.
    void Frame(bool left, bool right = false, int32_t dx = 0, int32_t dy = 0) {
        input.Apply({.kind = rt::InputEvent::Kind::Button, .code = 0, .down = left});
        input.Apply({.kind = rt::InputEvent::Kind::Button, .code = 1, .down = right});
        if (dx != 0 || dy != 0) input.Apply({.kind = rt::InputEvent::Kind::Mouse, .dx = dx, .dy = dy});
        input.Poll();
        game::TakeInputSnapshot(input, game.InputState.Snapshot);
        HandleMouse(game, NoZoom);
    }
    // Frames without a button until a further click would count as a click of its own.
    void Rest() {
        for (int32_t i = 0; i < 10; ++i) Frame(false);
    }
    // Press and release: ClickState 10, 11, 12, then the rest.
    void LeftClick() {
        Frame(true);
        Frame(true);
        Frame(false);
        ASSERT_EQ(game.Interface.ClickState, 12);
        Rest();
    }
    void DoubleClick() {
        Frame(true);
        Frame(true);
        Frame(false);
        Frame(true);
        Frame(true);
        Frame(false);
        ASSERT_EQ(game.Interface.ClickState, 14);
        Rest();
    }
    void RightClick() {
        Frame(false, true);
        Frame(false, true);
        Frame(false, false);
        ASSERT_EQ(game.Interface.ClickState, 22);
        Rest();
    }
    // A left drag from one world pixel to another, released at the second, then the rest.
    void Drag(float x0, float y0, float x1, float y1) {
        PointAt(x0, y0);
        Frame(true);
        PointAt(x1, y1);
        Frame(true);
        Frame(false);
        ASSERT_EQ(game.Interface.ClickState, 12);
        Rest();
    }

    // Units and buildings appended to their lists, each with a number of its own.
    UnitRecord& Unit(float type, float x, float y, int32_t owner = 1) {
        world.Units.Last();
        AddTestUnit(world, static_cast<int32_t>(type), x, y, owner);
        UnitRecord& u = world.Units.Current();
        u.Id = static_cast<float>(200000 + 10 * world.Units.Count());
        return u;
    }
    BuildingRecord& Building(int32_t type, float tileX, float tileY, int32_t owner = 1) {
        world.Buildings.Last();
        AddTestBuilding(world, type, tileX, tileY, owner);
        BuildingRecord& b = world.Buildings.Current();
        b.Id = 300000 + 10 * static_cast<int32_t>(world.Buildings.Count());
        return b;
    }

    // The Selection of every unit, then of every building, in list order.
    std::vector<float> UnitSelections() const {
        std::vector<float> s;
        world.Units.ForEachConst([&](const UnitRecord& u) { s.push_back(u.Selection); });
        return s;
    }
    std::vector<int32_t> BuildingSelections() const {
        std::vector<int32_t> s;
        world.Buildings.ForEachConst([&](const BuildingRecord& b) { s.push_back(b.Selection); });
        return s;
    }
    // The sound numbers played, in order.
    std::vector<int32_t> Played() const {
        std::vector<int32_t> played;
        for (const std::string& call : sound.Calls())
            if (call.starts_with("Play ")) played.push_back(std::stoi(call.substr(5)));
        return played;
    }
};

}  // namespace play::testing

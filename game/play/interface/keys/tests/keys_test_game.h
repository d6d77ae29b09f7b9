// A game for the tests of the keyboard steps: a 40 x 40 map of player 1 at 1024 x 768 with the recording
// screen, the text entry's keys, units and buildings of known picture sizes, and frames run with exactly
// the keys given held.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "game/input/key_map.h"
#include "game/input/keys.h"
#include "game/play/interface/keys/view_and_keys.h"
#include "game/play/rules/ground/passability.h"
#include "game/testing/test_objects.h"
#include "game/testing/unit_world.h"
#include "runtime/core/numbers.h"
#include "runtime/media/recording_screen.h"

namespace play::testing {

// Key codes the tests type.
inline constexpr int32_t kA = 30;
inline constexpr int32_t kB = 48;
inline constexpr int32_t kDigit3 = game::kDigit1 + 2;

class KeysTestGame : public ::testing::Test {
  protected:
    KeysTestGame() {
        game().Screen = &screen;
        game().InputState.KeyMappings = game::CreateKeyMappings();
        game().Cursor = {512, 384, 512, 384};
        game().Camera = {-300, -300};
        for (int32_t type = 1000; type <= 1015; ++type) world().PictureSizes.Set(type, 64, 64);
        world().PictureSizes.Set(1200, 192, 128);
    }
    game::Session& game() { return fixture.session; }
    World& world() { return fixture.world(); }

    // One frame's last steps with exactly these keys held.
    void Frame(std::initializer_list<int32_t> held = {}) { RunHolding(held); }
    // The key pressed in one frame and released in the next, the others held through both.
    void Tap(int32_t key, std::initializer_list<int32_t> held = {}) {
        std::vector<int32_t> down(held);
        down.push_back(key);
        RunHolding(down);
        Frame(held);
    }
    void Type(const std::vector<int32_t>& keys) {
        for (int32_t key : keys) Tap(key);
    }

    UnitRecord& Unit(float type, float x, float y, bool selected = false) {
        UnitRecord& u = fixture.Add(type, x, y);
        u.Selection = selected ? 2.0f : 0.0f;
        return u;
    }
    BuildingRecord& Building(int32_t type, float x, float y, bool selected = false) {
        world().Buildings.Last();
        AddTestBuilding(world(), type, x, y);
        BuildingRecord& b = world().Buildings.Current();
        b.Id = 200000 + 10 * static_cast<int32_t>(world().Buildings.Count());
        b.Selection = selected ? 2 : 0;
        return b;
    }

    // The sprite texts drawn, by their screen row, decoded from the cells taken out of the glyph strip
    // (ASCII only) at TextScale 0.8.
    std::map<int32_t, std::string> TextRows() const {
        constexpr double kCell = 12 * 0.8;
        std::map<int32_t, std::string> rows;
        for (const rt::ScreenCall& c : screen.CallsNamed("DrawPicturePart"))
            rows[c.args[2]] += static_cast<char>(rt::Round(c.args[3] / kCell) + 30);
        return rows;
    }

    UnitWorld fixture{40, 40};
    rt::RecordingScreen screen;

  private:
    template <class Keys>
    void RunHolding(const Keys& held) {
        game().InputState.Snapshot.KeyDown = {};
        for (int32_t key : held) game().InputState.Snapshot.KeyDown[static_cast<size_t>(key)] = true;
        RunViewAndKeySteps(game());
    }
};

}  // namespace play::testing

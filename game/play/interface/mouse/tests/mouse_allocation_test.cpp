// The mouse phase allocates nothing in a frame: marking, dragging, selecting, double clicks, orders to many
// selected units, the radar's jump and order, and the build cursor's test on a map of plates. This binary
// counts every allocation.
#include <gtest/gtest.h>

#include "game/play/interface/mouse/mouse_phase.h"
#include "game/play/interface/mouse/tests/mouse_test_game.h"
#include "game/play/world/add_records.h"
#include "runtime/core/tests/allocation_counter.h"

namespace play {
namespace {

using testing::kBuilderType;
using testing::kSolar;
using testing::kTankType;

class MouseAllocation : public testing::MouseTestGame {};

TEST_F(MouseAllocation, TheMousePhaseAllocatesNothing) {
    game.Sound = nullptr;  // the recording sound keeps a list of its calls
    world.Players[1].Energy = 5;
    world.RadarAvailable = 1;
    for (int32_t x = 1; x <= 99; ++x)
        for (int32_t y = 1; y <= 99; ++y) AddFloorPlate(world, x * 100 + y, 4121 + (x + y) % 4, x, y);
    for (int32_t i = 0; i < 60; ++i) {
        Unit(i % 5 == 0 ? kBuilderType : kTankType, 3.5f + i % 20, 3.5f + i / 20, 1 + i % 3).Path = "&&''((";
        Building(kSolar, 10 + 2 * (i % 20), 12 + 2 * (i / 20), 1 + i % 2);
    }
    const auto actions = [&] {
        PointAt(120, 100);
        Frame(false, false, 3, 1);
        Drag(100, 100, 500, 300);  // selects
        Frame(false);
        PointAt(340, 400);  // a building
        RightClick();
        PointAt(150, 115);  // a unit
        RightClick();
        RightClick();  // the same target again
        PointAt(900, 600);
        RightClick();
        DoubleClick();
        PointAt(112, 112);
        DoubleClick();
        PointAtScreen(900, 100);
        RightClick();
        LeftClick();
        game.Camera = {0, 0};
        game.Interface.BuildItem = kSolar;
        PointAt(330, 400);  // taken
        Frame(false, false, 5, 5);
        Frame(false, false, 5, 5);
        RightClick();
    };
    actions();
    const int64_t before = rt::testing::AllocationsSoFar();
    for (int32_t i = 0; i < 5; ++i) actions();
    EXPECT_EQ(rt::testing::AllocationsSoFar() - before, 0);
}

}  // namespace
}  // namespace play

// The interface of a busy frame allocates nothing: the radar with dots, storms and fog, a long unit list,
// production and construction menus with their tooltips and counts, both command panels, the build cursor
// and the tooltip of the object under the cursor, with the cursor over each kind of button in turn. This
// binary counts every allocation.
#include <gtest/gtest.h>

#include <memory>

#include "game/play/interface/sidebar/hud.h"
#include "game/play/world/add_records.h"
#include "game/state/game.h"
#include "game/testing/map_test_game.h"
#include "game/testing/null_screen.h"
#include "game/testing/test_objects.h"
#include "runtime/core/tests/allocation_counter.h"

namespace play {
namespace {

TEST(HudFrame, AllocatesNothing) {
    shell::testing::NullScreen screen;
    ASSERT_TRUE(screen.Open(1024, 768, 32, rt::ScreenKind::Window));
    auto game = std::make_unique<game::Game>();
    game->Screen = &screen;
    game->Tables = testing::ShippedTables();
    World& world = *game->World;
    world.MapWidth = world.MapHeight = 81;
    world.LocalPlayer = 1;
    world.RadarAvailable = 1;
    world.Players[1].Money = 5000;
    world.Players[1].Energy = 3;
    world.Players[1].Research722 = world.Players[1].Research712 = 1;
    AddSandstorm(world, 300, 400, 0, 0);
    for (int32_t type : {1200, 1210, 1220, 1240, 1400, 1000}) {
        AddTestBuilding(world, type, 5 + type % 100, 5);
        BuildingRecord& b = world.Buildings.Current();
        b.Selection = 2;
        b.Queue = "2201   6002201   600";
        b.CurrentItem = 2201;
        b.ItemTimeLeft = 100;
        b.ItemTimeTotal = 600;
    }
    for (int32_t i = 0; i < 60; ++i) {
        AddTestUnit(world,
                    i % 3 == 0   ? 2001
                    : i % 3 == 1 ? 2002
                                 : 2402,
                    10.5f + i % 20, 20.5f + i / 20, 1 + i % 2);
        world.Units.Current().Selection = 2;
    }
    AddInfoMessage(world, "Spice");
    world.InfoMessages.Current().Y = 1e6f;  // stays: no hints
    game->Interface.BuildItem = 1200;
    game->Interface.HoverOwner = 2;
    game->Interface.HoverType = 2402;
    // A build button of the factories' menus, one of the construction menu, a stance button, the sell
    // button and the map view.
    const int32_t places[][2] = {{800, 350}, {850, 420}, {800, 280}, {970, 700}, {300, 300}};
    int32_t frame = 0;
    const auto draw = [&] {
        game->Cursor.MouseX = places[frame % 5][0];
        game->Cursor.MouseY = places[frame % 5][1];
        ++frame;
        DrawInterface(*game);
    };
    for (int32_t i = 0; i < 10; ++i) draw();
    const int64_t before = rt::testing::AllocationsSoFar();
    for (int32_t i = 0; i < 100; ++i) draw();
    EXPECT_EQ(rt::testing::AllocationsSoFar() - before, 0);
    EXPECT_EQ(world.Buildings.Count(), 6u) << "nothing was sold";
}

}  // namespace
}  // namespace play

// A running game's frames allocate nothing: the loop head and the whole frame body on a world with ground
// where spice grows, a sand storm, rock that pushes units, effects that fade away, shadows, units that fight,
// decorations, selected units with their markers, marks and tracks, and the message ticker. This binary
// counts every allocation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <memory>

#include "game/play/view/radar_images.h"
#include "game/play/world/add_records.h"
#include "game/play/world/path_code.h"
#include "game/play/world/terrain_kinds.h"
#include "game/state/game.h"
#include "game/testing/quiet_game.h"
#include "game/testing/test_objects.h"
#include "runtime/core/tests/allocation_counter.h"
#include "runtime/media/input.h"

namespace play {
namespace {

TEST(GameFrame, TheCounterSeesAnAllocation) {
    const int64_t before = rt::testing::AllocationsSoFar();
    auto p = std::make_unique<int>(1);
    EXPECT_EQ(rt::testing::AllocationsSoFar() - before, 1);
}

TEST(GameFrame, AllocatesNothing) {
    shell::testing::QuietGame quiet;
    shell::testing::NullScreen& screen = quiet.screen;
    game::Game* game = quiet.game.get();
    game->Settings.GameSpeed = 1;
    game->Settings.F9_Funk_Test = 1;  // the path overlay too
    World& world = *game->World;
    world.MapWidth = world.MapHeight = 41;
    world.LocalPlayer = 1;
    world.PlayerCount = 2;
    world.Players[2].AiMask = 14;
    world.DayClock = 43300;  // no new hour in the frames below
    world.Hour = 12;
    // Seen on the left, never seen from column 25 on: the units there uncover the radar, and both kinds of
    // fog edge are drawn.
    world.FogGrid.Fill(0);
    for (int32_t x = 25; x < kGridSize; ++x)
        for (int32_t y = 0; y < kGridSize; ++y) world.FogGrid(x, y) = 1;
    BuildFogMinimap(screen, world);
    world.PathState.Fill(-1);
    world.PathState(7, 7) = 2;
    world.PathState(8, 7) = 3;
    for (int32_t x = 1; x <= 39; ++x)
        for (int32_t y = 1; y <= 39; ++y) {
            world.TerrainGrid(x, y) = SandColour;
            AddFloorPlate(world, 2, (x == 12 ? 4331 : 4421) + (x + y) % 4, x, y);
        }
    BuildTerrainMinimap(screen, world);
    AddSandstorm(world, -1000, -1000, 0, 0);
    for (int32_t i = 0; i < 30; ++i) {
        AddEffect(world, 2452, 8, 40.0f * i, 30.0f * i, 0, 7.0f * i, 2.0f + 2.0f * i);
        AddDecoration(world, i % 2 == 0 ? 4901 : 4921, 2 + i, 3 + i, 270);
        AddTestBuilding(world, 1100 + 100 * (i % 3), 5 + i, 30 - i / 2);
        // Solar cells, factories and incinerators of two cells, selected with their bars and rally markers;
        // one factory burns and one incinerator smokes.
        BuildingRecord& b = world.Buildings.Current();
        b.Width = b.Height = 128;
        b.Selection = 2;
        if (i == 1) b.Hp = 10;
        if (i == 2) b.ItemTimeLeft = 1000;
    }
    for (int32_t i = 0; i < 20; ++i) {
        AddTestUnit(world, 2101, 10.5f + i, 12.5f, 1 + i % 2);
        UnitRecord& u = world.Units.Current();
        u.Selection = 2;
        u.Group = i % 4 - 1;
        u.MaxSpeed = 0;                                // they turn and fire where they stand
        u.TargetId = static_cast<float>(100 + i % 3);  // three markers, shared
        AppendCell(u.Path, 3, 4 + i);
        AppendCell(u.Path, 5, 6);
    }
    // A script evaluated on some of the frames, with lines too long to be kept inside a string.
    const char* const script[] = {"[player]1",
                                  "   [option]   [ki]0     [kapital]10000   [/option]",
                                  " [win]",
                                  "  [and]",
                                  "   [delete]2        ",
                                  "   [kill]100020      [/kill]",
                                  "  [/and]",
                                  " [lose]",
                                  "  [money]99999999999999999999",
                                  "[/player]"};
    for (size_t i = 0; i < std::size(script); ++i) world.MissionLines[i] = script[i];
    const auto frame = [&] { ASSERT_TRUE(quiet.Frame()); };
    // The two players' units fight (without damage, the table being empty): the shots in flight and their
    // trails take a few reload cycles to reach their steady number.
    for (int32_t i = 0; i < 300; ++i) frame();
    ASSERT_GT(world.Shots.Count(), 0u);
    // A line that scrolls away in the frames counted, and one that stays.
    AddInfoMessage(world, "Geb\xe4ude verf\xfcgbar");
    world.InfoMessages.Current().Y = -20;
    AddInfoMessage(world, "Spice");
    frame();
    const size_t lines = world.InfoMessages.Count();
    const int64_t before = rt::testing::AllocationsSoFar();
    for (int32_t i = 0; i < 300; ++i) frame();
    EXPECT_EQ(rt::testing::AllocationsSoFar() - before, 0);
    size_t fading = 0;
    world.Effects.ForEachConst([&](const EffectRecord& e) { fading += e.Sprite == 2452 ? 1 : 0; });
    EXPECT_LT(fading, 30u) << "some effects faded away in the frames counted";
    EXPECT_EQ(world.Players[1].ObjectCount, 10 + 30) << "the unit and building passes ran";
    EXPECT_EQ(world.InfoMessages.Count(), lines - 1) << "one ticker line scrolled away";
}

}  // namespace
}  // namespace play

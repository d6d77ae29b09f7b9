// A night frame with every kind of effect allocates nothing: the shots of six weapons and their impacts,
// burning and smoking vehicles and buildings, a working incinerator's chimneys and the dust of sand storms,
// under the darkness with the lights of both kinds, while the lights flicker after 19:00 and after. This
// binary counts every allocation.
#include <gtest/gtest.h>

#include <set>

#include "game/play/world/add_records.h"
#include "game/play/world/terrain_kinds.h"
#include "game/testing/quiet_game.h"
#include "game/testing/test_objects.h"
#include "runtime/core/tests/allocation_counter.h"

namespace play {
namespace {

constexpr int32_t kWarmFrames = 300;
constexpr int32_t kCountedFrames = 300;
constexpr int32_t kFlickerStart = 68401;

TEST(NightFrame, AllocatesNothingWithEveryEffectAndTheLights) {
    shell::testing::QuietGame quiet;
    game::Game* game = quiet.game.get();
    game->Settings.GameSpeed = 2;  // storms blow no dust at speed 1
    game->Settings.F9_Sturm = 3;
    World& world = *game->World;
    world.MapWidth = world.MapHeight = 31;
    world.LocalPlayer = 1;
    world.PlayerCount = 2;
    // The counted frames start at 19:00:01; the hour turns at the end of the warm ones.
    world.DayClock = kFlickerStart - 2 * kWarmFrames;
    world.Hour = 18;
    world.FogGrid.Fill(0);
    for (int32_t x = 1; x < 30; ++x)
        for (int32_t y = 1; y < 30; ++y) {
            world.TerrainGrid(x, y) = SandColour;
            AddFloorPlate(world, 2, 4421 + (x + y) % 4, x, y);
        }
    for (int32_t i = 0; i < 3; ++i) AddSandstorm(world, -1000, -1000, 0, 0);
    // Solar cells give player 1 its energy; a burning factory of each player and an incinerator that smokes.
    for (int32_t i = 0; i < 4; ++i) {
        AddTestBuilding(world, 1100, 2 + 3 * i, 2);
        world.Buildings.Current().Width = world.Buildings.Current().Height = 64;
        world.Buildings.Current().Energy = 10;
    }
    for (int32_t owner : {1, 2}) {
        AddTestBuilding(world, 1200, 4 + 10 * owner, 26, owner);
        BuildingRecord& b = world.Buildings.Current();
        b.Width = b.Height = 128;
        b.Hp = 10;
    }
    AddTestBuilding(world, 1300, 24, 4);
    world.Buildings.Current().Width = world.Buildings.Current().Height = 128;
    world.Buildings.Current().ItemTimeLeft = 1000000;
    // Two rows that fire at each other with every weapon; some vehicles burn, one row is infantry.
    for (int32_t i = 0; i < 24; ++i) {
        const bool infantry = i % 4 == 3;
        AddTestUnit(world, infantry ? 2101 : 2402, 3.5f + i, i % 2 == 0 ? 12.5f : 14.5f, 1 + i % 2);
        UnitRecord& u = world.Units.Current();
        u.Id = static_cast<float>(200000 + 10 * i);
        u.Width = u.Height = infantry ? 32 : 64;
        u.Weapon = 1 + (i / 2) % 6;
        u.MaxSpeed = 0;
        if (i % 3 == 0) u.Hp = 15;
    }
    const auto frame = [&] { ASSERT_TRUE(quiet.Frame()); };
    // Every kind turns up in the warm frames.
    std::set<int32_t> kinds;
    for (int32_t i = 0; i < kWarmFrames; ++i) {
        frame();
        world.Effects.ForEachConst([&](const EffectRecord& e) { kinds.insert(e.Sprite); });
    }
    ASSERT_EQ(world.DayClock, kFlickerStart);
    for (int32_t kind : {21, 22, 24, 31, 32, 33, 3101, 3102, 3103, 3104, 3105, 3106})
        EXPECT_TRUE(kinds.contains(kind)) << kind;
    ASSERT_GT(world.Shots.Count(), 0u);

    // A ticker line that stays: hints come only to an empty ticker, and a new line takes memory.
    AddInfoMessage(world, "Spice");
    frame();
    // Room in the list for more effects than the warm frames had at once: the battle's peak may come later,
    // and records once made are kept for reuse.
    world.Effects.Last();
    for (int32_t i = 0; i < 4000; ++i) AddEffect(world, 0, 0, 0, 0, 0, 0, 0);
    for (int32_t i = 0; i < 4000; ++i) {
        world.Effects.Last();
        world.Effects.DeleteCurrent();
    }
    const int64_t before = rt::testing::AllocationsSoFar();
    for (int32_t i = 0; i < kCountedFrames; ++i) frame();
    EXPECT_EQ(rt::testing::AllocationsSoFar() - before, 0);
    EXPECT_GT(world.Players[1].Energy, 0) << "player 1's lights were on";
}

}  // namespace
}  // namespace play

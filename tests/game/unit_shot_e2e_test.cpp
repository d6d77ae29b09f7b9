// A screenshot of a running game with one unit against the same game without it: the unit's picture stands
// at half size where its position and the camera put it, and nothing else of the map view changes.
#include <gtest/gtest.h>

#include <string>

#include "runtime/core/image.h"
#include "runtime/core/numbers.h"
#include "tests/game/game_runs.h"

namespace game_e2e {
namespace {

constexpr const char* kMap = "Sofortkampf/Einheit";

// The first frame with or without a tank at (18, 12).
FirstFrame ShootMap(bool withTank) {
    mapfile::MapFile map = mapfile::NewMap(40, 40);
    map.TaskText = {"Einheit"};
    map.BackgroundText = {""};
    map.Objects = {{"900", "15", "12", "1", ""}, {"900", "30", "30", "2", ""}};
    if (withTank) map.Objects.push_back({"2402", "18", "12", "1", ""});
    map.Script = {""};
    InstalledGame game;
    WriteMapFile(game, kMap, map);
    WriteConfiguration(game, {"[ Allgemein ]", "F9_DUNKEL = -1"});
    return ShootFirstFrame(game, kMap);
}

TEST(UnitShot, TheUnitIsDrawnAtHalfSizeCentredOnItsPositionAndNothingElseChanges) {
    const FirstFrame with = ShootMap(true);
    const FirstFrame without = ShootMap(false);
    ASSERT_TRUE(with.Save);
    ASSERT_EQ(with.Shot.width, 1024);
    ASSERT_EQ(without.Shot.width, 1024);
    ASSERT_EQ(with.Save->Game->Units.Count(), 1u);
    play::UnitRecord tank;
    with.Save->Game->Units.ForEachConst([&](const play::UnitRecord& u) { tank = u; });
    ASSERT_EQ(tank.Width, 64);
    ASSERT_EQ(tank.Heading, 0);

    // The camera centres the start (15, 12); the tank's centre is at pixel (592, 400) of the world.
    const int32_t left = rt::Round(tank.X * 32) + rt::Round(with.Save->Values.CameraX) - tank.Width / 4;
    const int32_t top = rt::Round(tank.Y * 32) + rt::Round(with.Save->Values.CameraY) - tank.Height / 4;
    int32_t inside = 0, outside = 0;
    for (int32_t y = 0; y < with.Shot.height; ++y)
        for (int32_t x = 0; x < with.Shot.width; ++x) {
            if (with.Shot.At(x, y) == without.Shot.At(x, y) || UnderInterface(x, y)) continue;
            const bool in = x >= left && x < left + tank.Width / 2 && y >= top && y < top + tank.Height / 2;
            (in ? inside : outside) += 1;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, tank.Width / 2 * tank.Height / 2 / 4) << "the picture covers much of its square";
}

}  // namespace
}  // namespace game_e2e

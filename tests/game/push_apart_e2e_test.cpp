// Units that a map places on one cell are pushed apart once the game runs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/core/numbers.h"
#include "tests/game/game_runs.h"

namespace game_e2e {
namespace {

// A group of equal units placed on one cell; each pair of them must end up at least Radius pixels
// apart.
struct Crowd {
    const char* Type;
    int32_t X, Y;
    int32_t Count;
    int32_t Radius;  // a quarter of the picture's width
};

TEST(PushApart, UnitsPlacedOnOneCellPartInTheRunningGame) {
    const Crowd crowds[] = {{"2101", 20, 20, 5, 8}, {"2402", 26, 20, 3, 16}};
    mapfile::MapFile map = mapfile::NewMap(40, 40);
    map.TaskText = {"Auseinander"};
    map.BackgroundText = {""};
    map.Objects = {{"900", "10", "10", "1", ""}, {"900", "30", "30", "2", ""}};
    // The units go in crowd by crowd, an order the checks below rely on when they cut the saved
    // units into groups.
    for (const Crowd& c : crowds)
        for (int32_t i = 0; i < c.Count; ++i)
            map.Objects.push_back({c.Type, std::to_string(c.X), std::to_string(c.Y), "1", ""});
    map.Script = {""};
    InstalledGame game;
    WriteMapFile(game, "Sofortkampf/Gedraenge", map);

    const GameRun run = PlayMap(game, "Sofortkampf/Gedraenge", 300, {"ZORVAK_SAVE_AT=60"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::optional<play::ParsedSaveGame> save = FrameSave(game, 60);
    ASSERT_TRUE(save);
    std::vector<play::UnitRecord> units;
    save->Game->Units.ForEachConst([&](const play::UnitRecord& u) { units.push_back(u); });
    ASSERT_EQ(units.size(), 8u);

    // Index of the current crowd's first unit in the save: 0 to 4 are the five of type 2101, 5 to
    // 7 the three of type 2402.
    size_t first = 0;
    for (const Crowd& c : crowds) {
        SCOPED_TRACE(c.Type);
        for (size_t a = first; a < first + c.Count; ++a) {
            // Near the cell they started on.
            EXPECT_LT(std::fabs(units[a].X - (c.X + 0.5f)), 2.0f) << a;
            EXPECT_LT(std::fabs(units[a].Y - (c.Y + 0.5f)), 2.0f) << a;
            for (size_t b = a + 1; b < first + c.Count; ++b) {
                // Positions count in cells, so the factor 32 gives pixels to compare with Radius:
                // 8 pixels are a quarter of a cell. Two units still on the same spot would give 0
                // and fail.
                const float d = std::hypot(units[a].X - units[b].X, units[a].Y - units[b].Y) * 32;
                EXPECT_GE(d, c.Radius) << a << " and " << b;
            }
        }
        first += c.Count;
    }
}

}  // namespace
}  // namespace game_e2e

// The mouse in the running game: the local construction vehicle of a shipped skirmish map, selected by a
// click on it and sent to a point by a right click, as the saves of the frames after each action show.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "runtime/core/numbers.h"
#include "tests/game/game_runs.h"

namespace game_e2e {
namespace {

constexpr const char* kMap = "Sofortkampf/Duenenpass";
constexpr int32_t kMaus = 15;  // tenths of a pixel a mickey, the setting's default

// Mouse lines that move the cursor by exactly `pixels` along one axis, starting at game frame `frame`: one
// move can give only some pixel counts, so a remainder goes a frame later.
std::vector<std::string> MoveBy(int32_t frame, int32_t pixels, bool vertical) {
    std::vector<std::string> lines;
    const int32_t sign = pixels < 0 ? -1 : 1;
    int32_t left = pixels * sign;
    for (int32_t f = frame; left > 0; ++f) {
        int32_t mickeys = (left * 10 + kMaus - 1) / kMaus;
        if (mickeys * kMaus / 10 > left) mickeys -= 1;
        if (mickeys == 0) mickeys = 1;
        left -= mickeys * kMaus / 10;
        const int32_t m = sign * mickeys;
        lines.push_back("g" + std::to_string(f) + " mouse " + std::to_string(vertical ? 0 : m) + " " +
                        std::to_string(vertical ? m : 0));
    }
    return lines;
}

std::optional<play::UnitRecord> Builder(const play::ParsedSaveGame& save) {
    std::optional<play::UnitRecord> builder;
    save.Game->Units.ForEachConst([&](const play::UnitRecord& u) {
        if (u.Type == 2001 && u.Owner == save.Game->LocalPlayer) builder = u;
    });
    return builder;
}

TEST(MouseOrder, TheLocalConstructionVehicleIsSelectedByAClickAndSentAwayByARightClick) {
    InstalledGame game;
    const GameRun first = PlayMap(game, kMap, 150, {"ZORVAK_SAVE_AT=1"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::optional<play::ParsedSaveGame> start = FrameSave(game, 1);
    ASSERT_TRUE(start);
    const std::optional<play::UnitRecord> builder = Builder(*start);
    ASSERT_TRUE(builder) << "the map holds the local construction vehicle";
    EXPECT_EQ(builder->Selection, 0);

    // The map loader puts the cursor at the screen's centre; the vehicle's centre pixel is on the screen.
    const int32_t cameraX = rt::Round(start->Values.CameraX);
    const int32_t cameraY = rt::Round(start->Values.CameraY);
    const int32_t onScreenX = rt::Round(builder->X * 32) + cameraX;
    const int32_t onScreenY = rt::Round(builder->Y * 32) + cameraY;
    ASSERT_GT(onScreenX, 0);
    ASSERT_LT(onScreenX, 768);
    ASSERT_GT(onScreenY, 32);
    ASSERT_LT(onScreenY, 768);
    // The point to drive to: four cells to the side that looks into the map view, as a whole pixel.
    const int32_t side = onScreenX < 384 ? 1 : -1;
    const int32_t toX = onScreenX + side * 128;
    const int32_t toY = onScreenY + 16;

    std::vector<std::string> lines = MoveBy(2, onScreenX - 512, false);
    for (const std::string& l : MoveBy(4, onScreenY - 384, true)) lines.push_back(l);
    lines.insert(lines.end(), {"g6 button left down", "g8 button left up"});
    for (const std::string& l : MoveBy(20, toX - onScreenX, false)) lines.push_back(l);
    for (const std::string& l : MoveBy(22, toY - onScreenY, true)) lines.push_back(l);
    lines.insert(lines.end(), {"g25 button right down", "g27 button right up"});
    const GameRun run = PlayMap(game, kMap, 200, {InputFile(game, lines), "ZORVAK_SAVE_AT=5,9,28,120"});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const std::optional<play::ParsedSaveGame> before = FrameSave(game, 5);
    const std::optional<play::ParsedSaveGame> clicked = FrameSave(game, 9);
    const std::optional<play::ParsedSaveGame> ordered = FrameSave(game, 28);
    const std::optional<play::ParsedSaveGame> later = FrameSave(game, 120);
    ASSERT_TRUE(before && clicked && ordered && later);
    EXPECT_EQ(Builder(*before)->Selection, 1) << "marked under the cursor";
    EXPECT_EQ(Builder(*clicked)->Selection, 2) << "selected by the click";

    // The save holds the destination rounded to whole cells.
    const play::UnitRecord sent = *Builder(*ordered);
    EXPECT_EQ(sent.Selection, 2);
    EXPECT_EQ(sent.TargetId, 0) << "a move order";
    const float destX = static_cast<float>(toX - cameraX) / 32;
    const float destY = static_cast<float>(toY - cameraY) / 32;
    EXPECT_EQ(sent.DestX, rt::Round(destX));
    EXPECT_EQ(sent.DestY, rt::Round(destY));

    // On its way: nearer to the point than it started.
    const play::UnitRecord moved = *Builder(*later);
    const auto distance = [&](const play::UnitRecord& u) {
        const float dx = u.X - destX, dy = u.Y - destY;
        return dx * dx + dy * dy;
    };
    EXPECT_LT(distance(moved), distance(*builder) - 1) << moved.X << ", " << moved.Y;
}

}  // namespace
}  // namespace game_e2e

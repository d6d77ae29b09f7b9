// The mission script of a map file ("{Aufgaben}" lines), stored as the map loader stores it and evaluated
// for the local player. The first bytes choose the world: the local player, who owns objects this frame,
// the local money and harvest; the rest are the script's lines.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "game/play/rules/mission/mission_script.h"
#include "game/play/save/mission_lines.h"
#include "game/play/world/add_records.h"

namespace {

constexpr size_t kWorldBytes = 4;

bool IsResult(int32_t r) {
    return r >= -1 && r <= 1;
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

// Objects 100010 to 100060, owned by players 1 to 6 in turn, units and buildings by turns. The world is
// big, so one serves every input.
play::World& WorldOf(const uint8_t* data) {
    static const std::unique_ptr<play::World> world = std::make_unique<play::World>();
    world->Units.Clear();
    world->Buildings.Clear();
    world->Players.fill(play::PlayerRecord{});
    world->LocalPlayer = data[0] % 8;  // 0 and 7 are no players
    for (int32_t p = 1; p <= play::kLastPlayer; ++p) world->Players[p].ObjectCount = (data[1] >> p) & 1;
    world->Players[1].Money = data[2] * 100;
    world->Players[1].Harvested = data[3] * 100;
    for (int32_t n = 1; n <= 6; ++n) {
        const int32_t id = 100000 + 10 * n;
        if (n % 2 == 0) {
            play::AddBuilding(*world, {.Id = id,
                                       .Type = 1200,
                                       .Owner = n,
                                       .Hp = 100,
                                       .MaxHp = 100,
                                       .Progress = 10,
                                       .ProgressTotal = 10,
                                       .TileX = 5,
                                       .TileY = 5,
                                       .RallyX = 5,
                                       .RallyY = 5});
        } else {
            play::AddUnit(*world, {.Id = static_cast<float>(id),
                                   .Type = 2101,
                                   .Class = 4,
                                   .Owner = n,
                                   .Hp = 100,
                                   .MaxHp = 100,
                                   .X = 5.5f,
                                   .Y = 5.5f,
                                   .TurnRate = 10,
                                   .MaxSpeed = 50,
                                   .TargetId = -1,
                                   .DestX = 5.5f,
                                   .DestY = 5.5f,
                                   .Weapon = 1,
                                   .Range = 3,
                                   .ShotSpeed = 20,
                                   .ReloadTime = 50,
                                   .Damage = 10,
                                   .Stance = 2,
                                   .WaypointX = 5.5f,
                                   .WaypointY = 5.5f,
                                   .PlayerOrder = -1,
                                   .TrackX = -100,
                                   .TrackY = -100,
                                   .TrackHeading = -100,
                                   .Group = -1});
        }
    }
    return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kWorldBytes) return 0;
    play::World& world = WorldOf(data);
    const std::string_view text(reinterpret_cast<const char*>(data + kWorldBytes), size - kWorldBytes);
    play::ReadMissionLines(world, Lines(text));
    fuzz::Check(world.MissionLines.back().empty(), "the last entry stays empty");
    const auto script = world.MissionLines;

    play::EvaluateMissionScript(world);
    const int32_t win = world.GoalWin, lose = world.GoalLose;
    fuzz::Check(IsResult(win) && IsResult(lose), "a goal is -1, 0 or 1");
    fuzz::Check(world.MissionLines == script, "the evaluation leaves the script as it is");
    fuzz::Check(world.Units.Count() == 3 && world.Buildings.Count() == 3, "and the world");
    play::EvaluateMissionScript(world);
    fuzz::Check(world.GoalWin == win && world.GoalLose == lose, "the same world gives the same goals");

    // Every line as a condition of its own, with nothing after it for the blocks to read.
    for (const std::string& line : script) {
        world.ScriptCursor = play::kMissionLines;
        fuzz::Check(IsResult(play::EvalCondition(world, line)), "a condition is -1, 0 or 1");
        fuzz::Check(world.ScriptCursor >= play::kMissionLines, "the cursor only moves on");
    }
    return 0;
}

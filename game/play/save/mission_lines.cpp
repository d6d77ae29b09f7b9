#include "game/play/save/mission_lines.h"

#include "game/play/save/save_checks.h"
#include "runtime/core/decimal.h"

namespace play {

void ReadMissionLines(World& world, const std::vector<std::string>& lines) {
    ForgetMissionResult(world);
    for (std::string& entry : world.MissionLines) entry.clear();
    size_t next = 0;
    for (const std::string& line : lines) {
        if (next == world.MissionLines.size() - 1) break;
        // A line beyond what a save holds would keep the game from being saved.
        if (line.starts_with('<') || rt::TrimBlanks(line).empty() || !IsMissionLine(line)) continue;
        world.MissionLines[next++] = line;
    }
}

void ForgetMissionResult(World& world) {
    world.GoalWin = 0;
    world.GoalLose = 0;
    world.ResultFrames = 0;
}

}  // namespace play

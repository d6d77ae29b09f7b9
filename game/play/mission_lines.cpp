#include "game/play/mission_lines.h"

#include "game/play/save_checks.h"
#include "runtime/core/decimal.h"

namespace play {

void ReadMissionLines(World& world, const std::vector<std::string>& lines) {
    for (std::string& entry : world.MissionLines) entry.clear();
    size_t next = 0;
    for (const std::string& line : lines) {
        if (next == world.MissionLines.size() - 1) break;
        // A line longer than a save holds could never be saved; no condition is that long.
        if (line.starts_with('<') || rt::TrimBlanks(line).empty() || !IsMissionLine(line)) continue;
        world.MissionLines[next++] = line;
    }
}

}  // namespace play

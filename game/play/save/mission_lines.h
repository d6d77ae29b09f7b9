// The mission-condition lines that the game evaluates while it runs.
#pragma once

#include <string>
#include <vector>

#include "game/play/world/world.h"

namespace play {

// Empties MissionLines and stores the script lines in order from entry 0, unchanged with their leading
// blanks; lines that start with "<", are blank or are longer than a save holds (kMaxSaveLineBytes) are left
// out. At most 201 lines are kept, so the last
// entry stays empty and every walk over the entries ends.
// Also forgets the last game's result (ForgetMissionResult).
void ReadMissionLines(World& world, const std::vector<std::string>& lines);

// A new script starts without a result: no text of the last game is shown, and its frames are not counted.
void ForgetMissionResult(World& world);

}  // namespace play

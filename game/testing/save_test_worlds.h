// Worlds for the save game tests and the seed files of the save game reader.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/play/save/save_game.h"
#include "game/play/world/world.h"

namespace play::testing {

// A 41 x 41 map (MapWidth 41), nothing on it, one player, an empty task text and no mission lines.
std::unique_ptr<World> SmallWorld();

// A 51 x 46 map with every list, player field, grid and statistic away from zero, values that round, a
// briefing of three lines (one empty) and a script of five lines, beside things a save does not hold.
std::unique_ptr<World> RichWorld();
SaveGameValues RichValues();

// What a one-line briefing made in the older layout: the text without its line break, an empty
// mission line 0 and the conditions from entry 1 on.
std::unique_ptr<World> OneLineBriefingWorld();

struct SeedFile {
    std::string Name;
    std::string Bytes;
};
// The seed set under game/play/save/tests/data/saves/.
std::vector<SeedFile> SeedFiles();

}  // namespace play::testing

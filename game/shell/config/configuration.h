// "Konfigurationen.ini" in the program folder: the settings carried from run to run.
#pragma once

#include <cstdint>
#include <string>

#include "game/common/settings.h"
#include "runtime/core/preference_file.h"

namespace shell {

// A missing file or key gives the default. Every number is brought into the range the game relies on.
game::Settings LoadConfiguration();
// Writes the whole file again; when the new file cannot be written whole, the old one stays as it was.
bool SaveConfiguration(const game::Settings& settings);

game::Settings ReadConfiguration(const rt::PreferenceFile& file);
std::string ConfigurationBytes(const game::Settings& settings);

// Once the map lists are known, the chosen map and mission name entries of them (1 when a list is empty).
void FitMapChoices(game::Settings& settings, int32_t skirmishMapCount, int32_t missionMapLast);

}  // namespace shell

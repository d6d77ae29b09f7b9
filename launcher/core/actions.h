// What the launcher does once its doors have parted: the chosen button's action.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace launcher {

enum Button : int32_t { kSpielen = 1, kUpdaten = 2, kHilfe = 3, kHomepage = 4, kBeenden = 5 };

// Line 1 of "DATEN\Installationsort.ini" beside the launcher: the installation folder, ending in a
// separator; empty when the file is missing.
std::string ReadInstallFolder();

// Starts the game, runs the update check, opens the help page or the forum page, or does nothing (Beenden
// and every other number). Paths are the installation folder followed by the file below it.
void Act(int32_t chosen, std::string_view installFolder);

}  // namespace launcher

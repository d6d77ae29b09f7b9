// F12, in the menus and in the game: the picture about to be shown, saved in the data folder.
#pragma once

#include "game/game.h"

namespace shell {

// Writes the back buffer as "Bild" + a random number from 1000 to 9999 + ".bmp", a 24-bit uncompressed
// bitmap; an older file of that name is replaced. A failure is not reported.
void SaveScreenshot(game::Game& game);

}  // namespace shell

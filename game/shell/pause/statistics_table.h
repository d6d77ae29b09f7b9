// The statistics table of the pause menu: per player of the map its number, the spice it harvested and the
// units and buildings it destroyed and lost.
#pragma once

#include "game/state/game.h"

namespace shell {

// Draws into the current 2D target, in every frame of the table screen after the ticker. Positions are
// design coordinates, each rounded to pixels by Display.ScreenScale on its own. Reads the fonts TickerFont
// (headings) and TableFont (values), and World's PlayerCount and Players.
void DrawStatisticsTable(game::Game& game);

}  // namespace shell

// The statistics graphs of the pause menu: per player 1 to 4 the curves of units, buildings and money over
// the sample history, and the legend with the axes that the diagram window lays over them.
#pragma once

#include "game/state/game.h"

namespace shell {

// Replaces the pictures kGraphImage and kGraphLegend and sets GraphPictures.GraphHeight. Reads
// Display.ScreenHeight, the graph switches of FrontEnd and World's StatsHistory, StatsSampleIndex and
// PlayerCount. Only the samples that StatsHistory holds are drawn, so the curves picture is at most
// play::kStatsSamples + 100 pixels wide however far StatsSampleIndex has run. Leaves 2D drawing aimed at the
// back buffer.
void DrawStatisticsGraphs(game::Game& game);

}  // namespace shell

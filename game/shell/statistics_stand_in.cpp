// Stands in for the statistics drawings until they are merged; delete this file then. Until that the table
// screen shows only its items and the diagram window has no pictures to show.
#include "game/shell/statistics_graphs.h"
#include "game/shell/statistics_table.h"

namespace shell {

void DrawStatisticsGraphs(game::Game&) {}

void DrawStatisticsTable(game::Game&) {}

}  // namespace shell

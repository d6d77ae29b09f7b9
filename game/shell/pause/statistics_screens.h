// The statistics of the paused game: the choice between the table and the diagrams (56), the table screen
// (561, the table itself is drawn by the frame), and the diagram screen (562) with its curve switches,
// whose pictures are rebuilt when it opens (563) and after each switch (5621 to 5627).
#pragma once

#include <cstdint>

#include "game/state/game.h"

namespace shell {

void StatisticsMenu(game::Game& game, int32_t state);
void StatisticsTableScreen(game::Game& game, int32_t state);
void OpenDiagrams(game::Game& game, int32_t state);
void DiagramScreen(game::Game& game, int32_t state);
// The clicked switch of GraphShowPlayer1 ... GraphShowPlayer4, GraphShowUnits, GraphShowBuildings and
// GraphShowMoney is negated.
void ToggleGraphCurve(game::Game& game, int32_t state);

}  // namespace shell

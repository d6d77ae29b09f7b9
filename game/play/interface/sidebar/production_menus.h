// The production menus of the selected factories and laboratories and the construction menu of a selected
// construction vehicle: a backdrop and a grid of build buttons each. A factory's or laboratory's menu works
// on the current building of Buildings, the construction menu on the current unit of Units.
#pragma once

#include <cstdint>

#include "game/session/session.h"

namespace play {

void WorkVehicleFactoryMenu(game::Session& game);
void BarracksMenu(game::Session& game);
void SpeederFactoryMenu(game::Session& game);
void QuadFactoryMenu(game::Session& game);
void TankFactoryMenu(game::Session& game);
void RobotFactoryMenu(game::Session& game);
void GliderFactoryMenu(game::Session& game);
void ResearchMenu(game::Session& game);
// A chosen building becomes BuildItem, to be placed.
void ConstructionMenu(game::Session& game);

// The menu of the current building's type; nothing for a building that has none.
void BuildingMenu(game::Session& game);

}  // namespace play

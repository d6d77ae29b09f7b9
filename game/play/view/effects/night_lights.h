// The night lights over the darkness: the headlight cones of units and the round lights of buildings,
// for players whose energy balance is positive. Each multiplies the screen by one plus its colour.
#pragma once

#include "game/session/session.h"

namespace play {

// Every living unit on a cell seen now throws its cones ahead along its heading: infantry one of radius 64,
// a guard tower one of radius 128, every other unit two of radius 128 turned 10 degrees to either side.
// Then every standing building (walls and towers under construction aside) on a seen cell gets a round
// light four times its drawn width, centred on it. No near test: drawing clips them.
void DrawNightLights(game::Session& game);

}  // namespace play

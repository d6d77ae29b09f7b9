// The screen transform of the map view and the near test that every drawing pass of it uses.
#pragma once

#include <cstdint>

#include "game/game.h"

namespace play {

// One axis of a world point in pixels: Round(Round(world + camera) x zoomScale).
int32_t MapToScreen(float world, float camera, float zoomScale);
// One axis of an effect's top-left corner. Effects keep their centre in world pixels x ScreenScale.
int32_t EffectToScreen(float position, float size, float camera, float screenScale, float zoom);

// The near test of near_screen.h on the game's screen height; a point found near is kept in DrawX, DrawY
// for the draws that follow, a point that is not leaves them as they were.
bool IsNearScreen(game::Game& game, int32_t x, int32_t y);

}  // namespace play

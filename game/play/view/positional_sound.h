// Sounds of things on the map: with "Sereosound" on, a sound gets quieter with its distance from the map
// point under the mouse cursor.
#pragma once

#include <cstdint>

#include "game/session/session.h"
#include "runtime/media/draw_types.h"

namespace play {

// The cursor point in whole world pixels: Round(Round(MouseX / Zoom) - CameraX), and so for y.
rt::Point CursorPoint(const game::Session& game);

// 100 - Round(d x 0.1), d the distance in world pixels from the cursor point to (x, y); beyond 1000 pixels
// it is below 0, which the sound layer takes as silent.
int32_t DistanceVolume(const game::Session& game, int32_t x, int32_t y);

// Plays sound n centred; with F9_2D_Sound 1 its volume then follows the distance of (x, y).
void PlayMapSound(game::Session& game, int32_t n, int32_t x, int32_t y);

}  // namespace play

// What the sidebar's pieces share: the mouse states they answer, drawing a 3D sprite by design
// coordinates, and the hit test of a square button.
#pragma once

#include <cstdint>

#include "game/input/mouse_clicks.h"
#include "game/session/session.h"

namespace play {

// The ClickState values of the mouse phase that the sidebar answers.
using game::kLeftClick;
using game::kLeftDoubleClick;
using game::kLeftHeld;
using game::kRightClick;
using game::kRightDoubleClick;
using game::kRightHeld;

inline constexpr int32_t kOpaque = 255;
inline constexpr int32_t kTint = 85;  // the coloured squares under the buttons' icons

// 3D sprite n sized w x h at (x, y), all design units: each value times ScreenScale, rounded.
void DrawScaled(game::Session& game, int32_t n, float x, float y, float w, float h, int32_t alpha);
// The same for a square of that side turned by 180 degrees: mirrored in both directions, from the corner
// opposite (x, y), which gives a button its pressed look. dy moves it by screen pixels.
void DrawTurned(game::Session& game, int32_t n, float x, float y, float side, int32_t dy);

// Whether the cursor touches the side x side square at the rounded design point (x, y): the rectangle test
// of the square's picture and the 1 x 1 picture at the cursor, where touching counts.
bool CursorOver(const game::Cursor& cursor, float x, float y, int32_t side);

}  // namespace play

// The diagram screen's window onto the statistics curves, drawn in every frame of that screen after the
// frame's sounds, in screen pixels: 400 pixels of the curves picture from GraphScroll on, never past its
// right end, with the legend over them; and the "<" and ">" under the cursor, which scroll it 10 pixels a
// frame while the left button is held, within the picture.
#pragma once

#include <cstdint>

#include "game/state/game.h"

namespace shell {

inline constexpr int32_t kDiagramWindowWidth = 400;

// The offset the window starts at for a picture that wide: GraphScroll, or the last offset that still
// fits, and never below 0.
int32_t DiagramWindowOffset(int32_t graphScroll, int32_t pictureWidth);

void ShowDiagramWindow(game::Game& game);

}  // namespace shell

// The game loop's calls into the parts of the game that are not built yet. Each does nothing so far; the
// ones that may end the loop let it run on.
#pragma once

#include <cstdint>

namespace game {
struct Session;
}

namespace play {

// The frame body's phases, in their order.
void DrawDragBox(game::Session& game);  // 16
// In 17, the mouse phase: the zoom by the mouse wheel.
void ApplyWheelZoom(game::Session& game);
void MoveCamera(game::Session& game);  // 19: scrolling, Delete, control groups, chat, debug overlay, limits

}  // namespace play

// The game loop's calls into the parts of the game that are not built yet. Each does nothing so far; the
// ones that may end the loop let it run on.
#pragma once

#include <cstdint>

namespace game {
struct Session;
}

namespace play {

// Loop head: one computer-player tick for player kiPlayer.
void KiPlayerTick(game::Session& game, int32_t kiPlayer);

// The frame body's phases, in their order.
void UpdateBuildings(game::Session& game);      // 3: appearance, construction, production, research, repairs
void DrawShotsAndEffects(game::Session& game);  // 12: shots, effects, glow, darkness, night lights
void DrawDragBox(game::Session& game);          // 16
void HandleMouse(game::Session& game);          // 17: selection, orders, rally points, building placement
void DrawInterface(game::Session& game);        // 18: hints, HUD, radar, sidebar, cursor, tooltip, ticker
void MoveCamera(game::Session& game);  // 19: scrolling, Delete, control groups, chat, debug overlay, limits

}  // namespace play

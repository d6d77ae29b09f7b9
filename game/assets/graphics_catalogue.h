// Every picture of the game under its fixed number, and the shadows of the hour.
#pragma once

#include "game/session/session.h"

namespace game {

// The hours that have shadow pictures of their own.
inline constexpr int32_t kFirstShadowHour = 5;
inline constexpr int32_t kLastShadowHour = 18;

// Loads the catalogue behind the loading screen (5 to 73 percent) and fills the map lists.
void LoadAllGraphics(game::Session& game);
// Reloads the building and decoration shadows for the world's Hour (5 to 18) and sizes their 3D sprites.
void LoadShadowsForHour(game::Session& game);

// The sizes of the 3D sprites that follow the map zoom, at start-up and after every change of the zoom:
// terrain tiles, darkness and fog edges, decorations, and the shadows (half their picture's width).
void SizeZoomedSprites(rt::Screen& screen, float zoomScale);
void SizeShadowSprites(game::Session& game);

}  // namespace game

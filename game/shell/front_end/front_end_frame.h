// What the frames of the front end's screens (intro, story, menus) do alike.
#pragma once

#include "game/shell/scene/menu_layout.h"
#include "game/state/game.h"

namespace shell {

// The screen size and design scale of the game's display.
MenuLayout ScreenLayout(const game::Game& game);

// The input layer's poll, taken as the frame's snapshot.
void ReadKeyboard(game::Game& game);

// Shows the back buffer and clears it to black for the frame's drawing.
void ShowPreviousFrame(rt::Screen& screen);

}  // namespace shell

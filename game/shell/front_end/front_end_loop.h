// The menus' frame loop: it redraws the screen of MenuState in every frame over the animated scene, with
// the ticker and the menus' own cursor. The game runs inside handlers; the program ends from a handler.
#pragma once

#include "game/state/game.h"

namespace shell {

// Once before the first frame: the scene behind the menus and the music at full volume.
void PrepareFrontEnd(game::Game& game);

// One frame: music, keyboard, text entry, cursor, click, network, handlers, screenshot, flip, drawing,
// sounds, cursor picture, frame timer.
void RunMenuFrame(game::Game& game);

// PrepareFrontEnd, then frames for ever.
[[noreturn]] void FrontEndLoop(game::Game& game);

}  // namespace shell

// ZORVAK_AUTOSTART=Sofortkampf/NAME or Mission/NAME: after start-up, the single-player game on that map
// starts as "Starten" starts it, with the settings of the configuration file.
#pragma once

#include <string_view>

#include "game/state/game.h"

namespace shell {

// Whether the variable is set: start-up then skips the intro and the story.
bool AutostartWanted();
// The game on the requested map, until its loop returns; the menu then goes on by the after-game rule. A kind
// other than the two, or a name that is not a plain file name or not in the map lists, starts nothing; the
// result is then false.
bool Autostart(game::Game& game, std::string_view request);
// The request of the environment.
bool Autostart(game::Game& game);

}  // namespace shell

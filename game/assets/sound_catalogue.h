// Every sound of the game under its fixed number: speech, effects and the music.
#pragma once

#include "game/session/session.h"

namespace game {

// Loads them behind the loading screen (75 to 100 percent); a file that cannot be loaded stays silent.
void LoadAllSounds(game::Session& game);

}  // namespace game

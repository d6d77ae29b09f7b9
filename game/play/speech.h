// Spoken messages of the running game.
#pragma once

#include <cstdint>

namespace game {
struct Game;
}

namespace play {

// Plays speech number n when the setting "Effekt_Sprache" is on; numbers 0 and below stay silent.
void PlaySpeech(game::Game& game, int32_t n);

}  // namespace play

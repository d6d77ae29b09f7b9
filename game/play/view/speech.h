// Spoken messages of the running game.
#pragma once

#include <cstdint>

namespace game {
struct Session;
}

namespace play {

// Plays speech number n when the setting "Effekt_Sprache" is on; numbers 0 and below stay silent.
void PlaySpeech(game::Session& game, int32_t n);

}  // namespace play

// The options: play (mouse speed, game speed, scroll speed), graphics (resolution, colour depth, effects)
// and sound. A new resolution or colour depth restarts the program.
#pragma once

#include <cstdint>

#include "game/state/game.h"

namespace shell {

void OptionsScreen(game::Game& game, int32_t state);      // 2
void PlayOptionsScreen(game::Game& game, int32_t state);  // 21
// 211 to 216: mouse speed, game speed and scroll speed down and up.
void ChangePlayOption(game::Game& game, int32_t state);
void GraphicsScreen(game::Game& game, int32_t state);     // 22
void ResolutionScreen(game::Game& game, int32_t state);   // 221
void ColourDepthScreen(game::Game& game, int32_t state);  // 223
// 2211 to 2215 and 2231 to 2233, also for the value already set.
[[noreturn]] void ChangeDisplay(game::Game& game, int32_t state);
void EffectsScreen(game::Game& game, int32_t state);  // 222
void SoundScreen(game::Game& game, int32_t state);    // 23
// 2221 to 2224 and 231, 232: the switch of the item is negated.
void ToggleEffect(game::Game& game, int32_t state);

}  // namespace shell

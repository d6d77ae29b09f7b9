// The shot pass: every shot flies in GameSpeed sub-steps, settles its hits, leaves its trail, and plasma
// splits.
#pragma once

namespace game {
struct Game;
}

namespace play {

// Once per frame, after the buildings and before the units. A shot is deleted at the end of the sub-step
// in which its Lifetime runs out or a hit sets it to 0.
void UpdateShots(game::Game& game);

}  // namespace play

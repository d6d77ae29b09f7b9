// The effects that are not ground marks move, fade and end by their kind, once per frame, on screen or
// not: fire, smoke, chimney smoke, storm dust and weapon impacts.
#pragma once

namespace game {
struct Session;
}

namespace play {

// One walk of Effects; ground marks are left to the ground pass.
void UpdateEffects(game::Session& game);

}  // namespace play

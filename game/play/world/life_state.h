// LifeState of units and buildings: below 0 the object waits for the delay in game hours of its map
// line, 0 it is in play, above 0 it is dying (a kill sets 1), and it is removed at 4.
#pragma once

#include <cstdint>

namespace play {

inline constexpr int32_t kLifeInPlay = 0;
inline constexpr int32_t kLifeKilled = 1;
inline constexpr int32_t kLifeRemoved = 4;
// The dying step at which an object's end is heard.
inline constexpr int32_t kLifeHeard = 3;

// A waiting object comes into play once GameTime is past its delay. Returns false while it still waits.
bool AppearWhenDue(int32_t& lifeState, int32_t gameTime);
// A dying object moves one step on, every frame.
void AdvanceDying(int32_t& lifeState);
bool IsFinishedDying(int32_t lifeState);

}  // namespace play

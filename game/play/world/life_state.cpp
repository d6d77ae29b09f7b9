#include "game/play/world/life_state.h"

namespace play {

bool AppearWhenDue(int32_t& lifeState, int32_t gameTime) {
    // In 64 bits: a delay from a damaged file must not overflow.
    if (lifeState < 0 && gameTime > -int64_t{lifeState} * 3600) lifeState = kLifeInPlay;
    return lifeState >= 0;
}

void AdvanceDying(int32_t& lifeState) {
    // Stops at 4, where the object is removed; larger values from outside must not overflow.
    if (lifeState > 0 && lifeState < kLifeRemoved) ++lifeState;
}

// Values beyond 4 only come from outside; they count as finished rather than dying for ever.
bool IsFinishedDying(int32_t lifeState) {
    return lifeState >= kLifeRemoved;
}

}  // namespace play

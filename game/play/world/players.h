// The players' records as objects and the frame reach them: the record of an owner number that came with an
// object (numbers outside the array have none), the chosen enemy, and the counters summed anew every frame.
#pragma once

#include <cstdint>

#include "game/play/world/world.h"

namespace play {

inline PlayerRecord* FindPlayer(World& world, int64_t owner) {
    if (owner < 0 || owner >= kPlayerRecords) return nullptr;
    return &world.Players[static_cast<size_t>(owner)];
}

inline const PlayerRecord* FindPlayer(const World& world, int64_t owner) {
    if (owner < 0 || owner >= kPlayerRecords) return nullptr;
    return &world.Players[static_cast<size_t>(owner)];
}

// The enemy that the owner's computer player has chosen, 0 for none.
inline int32_t ChosenEnemy(const World& world, int64_t owner) {
    const PlayerRecord* p = FindPlayer(world, owner);
    return p == nullptr ? 0 : p->Enemy;
}

// Energy and ObjectCount of players 1 to 6 start again at 0 in the drawing half of every frame; the unit and
// building walks sum them anew.
inline void ResetFrameCounters(World& world) {
    for (int32_t p = 1; p <= kLastPlayer; ++p) {
        PlayerRecord& player = world.Players[static_cast<size_t>(p)];
        player.Energy = 0;
        player.ObjectCount = 0;
    }
}

}  // namespace play

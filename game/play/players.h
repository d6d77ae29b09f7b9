// The record of an owner number that came with an object; numbers outside the array have none.
#pragma once

#include <cstdint>

#include "game/play/world.h"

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

}  // namespace play

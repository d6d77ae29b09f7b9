// The record of the player at this computer, as the interface reads it.
#pragma once

#include "game/play/world/players.h"

namespace play {

// An empty record when the local player's number has none.
inline const PlayerRecord& LocalPlayerRecord(const World& world) {
    static const PlayerRecord kNobody;
    const PlayerRecord* found = FindPlayer(world, world.LocalPlayer);
    return found != nullptr ? *found : kNobody;
}

}  // namespace play

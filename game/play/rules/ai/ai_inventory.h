// What the computer player knows of its own side: money, energy, research and how many objects of each type
// it owns, by item number.
#pragma once

#include <array>
#include <cstdint>

#include "game/play/world/world.h"

namespace play {

inline constexpr int32_t kAiInventorySize = 3001;
inline constexpr int32_t kInventoryMoney = 0;
inline constexpr int32_t kInventoryEnergy = 1;
// Only these types are counted; maps and saves may bring others.
inline constexpr int32_t kFirstCountedType = 1000;
inline constexpr int32_t kLastCountedType = 2500;

struct AiInventory {
    std::array<int32_t, kAiInventorySize> Entries{};

    // The entry of an item number; a number outside the array reads 0.
    int32_t operator[](int64_t item) const {
        return item >= 0 && item < kAiInventorySize ? Entries[static_cast<size_t>(item)] : 0;
    }
    // The working money of a tick, written back to the player at its end.
    int32_t& Money() { return Entries[kInventoryMoney]; }
    int32_t Money() const { return Entries[kInventoryMoney]; }
};

// The inventory of player (1 to 6): Money, Energy, the fourteen research fields, and at each type from 1000
// to 2500 the number of the player's buildings of that type (every record, finished or not, waiting or not)
// plus its units of that type (rounded).
void FillAiInventory(const World& world, int32_t player, AiInventory& inventory);

}  // namespace play

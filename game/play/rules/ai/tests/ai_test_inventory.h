// Inventories for the tests of the computer player's decision, written as the entries they hold.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "game/play/rules/ai/ai_inventory.h"

namespace play::testing {

inline constexpr int32_t kMoney = kInventoryMoney;
inline constexpr int32_t kEnergy = kInventoryEnergy;

inline AiInventory InventoryOf(std::initializer_list<std::pair<int32_t, int32_t>> entries) {
    AiInventory inventory;
    for (const auto& [item, value] : entries) inventory.Entries[static_cast<size_t>(item)] = value;
    return inventory;
}

}  // namespace play::testing

// What a click on a build button does to the selected building and to the local player's money: buying an
// item into the production queue, taking it out again or cancelling the item in production, and writing
// the result into the building (a laboratory's into every laboratory of the local player).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/play/world/world.h"

namespace play {

inline constexpr int32_t kNoCurrentChange = -1;
inline constexpr int32_t kCancelCurrent = 0;

// One button's result for the building it belongs to.
struct ProductionChoice {
    bool QueueChanged = false;
    std::string NewQueue;                       // the queue the click produced, when QueueChanged
    int32_t NewCurrentItem = kNoCurrentChange;  // else written into CurrentItem
};

// Whether the local player's money covers the price.
bool CanAfford(const World& world, int32_t price);

// The local player pays the price and the entry (item text and time text) goes to the end of the queue.
void BuyItem(World& world, std::string_view queue, std::string_view idText, std::string_view valueText,
             int32_t price, ProductionChoice& choice);

// The item's first entry leaves the queue, or, when there is none and the item is the one in production,
// that item is cancelled; either way the local player gets the price back. False when neither applies.
bool CancelItem(World& world, std::string_view queue, int32_t current, int32_t item, int32_t price,
                ProductionChoice& choice);

// Writes the choice into the current building of Buildings. A laboratory's choice is written into every
// laboratory of the local player, which thereby share one queue; the current building stays current.
void ApplyProductionChoice(World& world, const ProductionChoice& choice);

}  // namespace play

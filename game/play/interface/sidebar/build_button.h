// A build button of the production and construction menus: the item's picture over a square that says
// whether it can be bought, is in production, locked or already researched, its tooltip and queue count,
// and what a left or right click on it buys or cancels.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/play/rules/commands/production_choice.h"
#include "game/session/session.h"

namespace play {

// Button modes.
inline constexpr int32_t kLockedButton = 0;        // a prerequisite is missing
inline constexpr int32_t kProductionButton = 1;    // available in a factory or laboratory
inline constexpr int32_t kConstructionButton = 2;  // available in the construction menu; below 0: researched

inline constexpr int32_t kNoButtonResult = -1;

struct BuildButtonArgs {
    std::string_view IdText;     // the item number in 4 characters: "2201", "0712"
    std::string_view ValueText;  // the time text of a queue entry; six blanks in the construction menu
    float X = 0;                 // design position of the 40 x 40 button
    float Y = 0;
    // The selected building's CurrentItem, Queue, ItemTimeLeft and ItemTimeTotal.
    int32_t Current = 0;
    std::string_view Queue;
    float TimeLeft = 1;
    float TimeTotal = 1;
    int32_t Mode = kLockedButton;
};

// Draws the button and answers this frame's click. choice says what the click asks of the building
// (nothing unless a click bought or cancelled); the local player's money changes at once. Returns the item
// after a left click on a construction button, else kNoButtonResult.
int32_t BuildButton(game::Session& game, const BuildButtonArgs& button, ProductionChoice& choice);

}  // namespace play

// The menu's state handlers, examined once per frame in one fixed order; a handler runs when MenuState holds
// its state. A handler that changes MenuState lets the new state's handler run in the same frame when that
// one comes later in the order, else in the next frame.
//
// The contract of a handler:
//  - a screen handler clears MenuItems and adds its items in order (AddMenuItem); it may poll as well;
//  - an action handler changes settings or files, or calls into the game, and sets MenuState;
//  - no handler draws: the frame draws whatever MenuItems holds after the last handler, so a state that adds
//    nothing leaves the previous screen's items on show.
// A handler that called into the game loop continues by ApplyAfterGameRule (after_game.h).
#pragma once

#include <cstdint>
#include <span>

#include "game/state/game.h"

namespace shell {

// state: the MenuState the handler runs for, so one handler can serve several states.
using MenuHandler = void (*)(game::Game& game, int32_t state);

inline constexpr int32_t kNoState = -1;

struct MenuHandlerEntry {
    int32_t State = kNoState;
    MenuHandler Handler = nullptr;  // nullptr: the state does nothing yet
    int32_t AlsoState = kNoState;   // a second state that shares this place in the order
};

std::span<const MenuHandlerEntry> MenuDispatchOrder();

// One pass over the order (tests give their own).
void RunMenuHandlers(game::Game& game, std::span<const MenuHandlerEntry> order = MenuDispatchOrder());

}  // namespace shell

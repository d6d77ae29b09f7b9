// A lobby's line for one player: a blank and the name, as a label at x 60.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/shell/widgets/menu_items.h"
#include "game/state/lobby_state.h"

namespace shell {

inline void AddNameLabel(MenuItemList& items, LobbyState& lobby, std::string_view name, int32_t y) {
    lobby.Label.assign(" ");
    lobby.Label.append(name);
    AddMenuItem(items, MenuItemKind::Label, lobby.Label, 60, y, kNoTarget, kNoParam);
}

}  // namespace shell

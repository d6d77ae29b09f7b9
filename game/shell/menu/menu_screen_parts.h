// What most screens are made of: the title at (60, 60), buttons, small buttons, check items and the
// "Zurück" button at (60, 660).
#pragma once

#include <cstdint>
#include <string_view>

#include "game/state/game.h"

namespace shell {

// Clears the screen's items and adds its title.
MenuItemList& BeginScreen(game::Game& game, std::string_view title);

inline void AddButton(MenuItemList& items, std::string_view text, int32_t x, int32_t y, int32_t target) {
    AddMenuItem(items, MenuItemKind::Button, text, x, y, target, kNoParam);
}
inline void AddSmallButton(MenuItemList& items, std::string_view text, int32_t x, int32_t y, int32_t target) {
    AddMenuItem(items, MenuItemKind::SmallButton, text, x, y, target, kNoParam);
}
inline void AddLabel(MenuItemList& items, std::string_view text, int32_t x, int32_t y) {
    AddMenuItem(items, MenuItemKind::Label, text, x, y, kNoTarget, kNoParam);
}
// On when param is 1.
inline void AddCheckItem(MenuItemList& items, std::string_view text, int32_t x, int32_t y, int32_t target,
                         int32_t param) {
    AddMenuItem(items, MenuItemKind::CheckItem, text, x, y, target, param);
}
// "<" and ">" right of a setting's caption.
inline void AddArrows(MenuItemList& items, int32_t y, int32_t downTarget) {
    AddSmallButton(items, "<", 840, y, downTarget);
    AddSmallButton(items, ">", 900, y, downTarget + 1);
}
void AddBackButton(MenuItemList& items, int32_t target);

}  // namespace shell

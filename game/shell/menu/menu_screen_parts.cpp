#include "game/shell/menu/menu_screen_parts.h"

namespace shell {

MenuItemList& BeginScreen(game::Game& game, std::string_view title) {
    MenuItemList& items = game.Menu.MenuItems;
    items.Clear();
    AddMenuItem(items, MenuItemKind::Title, title, 60, 60, kNoTarget, kNoParam);
    return items;
}

void AddBackButton(MenuItemList& items, int32_t target) {
    AddButton(items,
              "Zur\xFC"
              "ck",
              60, 660, target);
}

}  // namespace shell

#include "game/shell/menu/menu_click.h"

#include "game/assets/menu_sounds.h"

namespace shell {
namespace {

constexpr int32_t kRepeatAfter = 15;
constexpr int32_t kRepeatFrom = 13;  // three frames before the next firing

}  // namespace

bool MenuClickFires(int32_t& clickRepeatCounter, bool leftButtonDown) {
    if (!leftButtonDown) {
        clickRepeatCounter = 0;
        return false;
    }
    clickRepeatCounter += 1;
    if (clickRepeatCounter == 1) return true;
    if (clickRepeatCounter > kRepeatAfter) {
        clickRepeatCounter = kRepeatFrom;
        return true;
    }
    return false;
}

void HandleMenuClick(game::Game& game) {
    if (game.InputState.TextEntry.TextInputActive == 1) return;
    MenuFrame& menu = game.Menu;
    if (!MenuClickFires(menu.ClickRepeatCounter, game.InputState.Snapshot.LeftButton)) return;
    const int32_t target = menu.HoverTarget;
    if (target == kNoTarget || target == kGraphScrollLeft || target == kGraphScrollRight) return;
    game.FrontEnd.MenuState = target;
    game.Sound->Play(game::kClickSound);
    if (menu.HoverKind == MenuItemKind::Button) game.FrontEnd.MenuReveal = 0;
}

}  // namespace shell

#include "game/shell/pause/save_name_question.h"

#include <string>

#include "game/shell/menu/menu_screen_parts.h"

namespace shell {

MenuItemList& BeginSaveNameQuestion(game::Game& game, std::string_view question) {
    MenuItemList& items = BeginScreen(game, "Hinweis");
    std::string& caption = game.Menu.Caption;
    caption.assign("\"").append(game.Settings.savename).append("\"").append(question);
    AddLabel(items, caption, 60, 180);
    return items;
}

}  // namespace shell

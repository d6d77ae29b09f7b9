#include "game/shell/pause/delete_save.h"

#include <algorithm>
#include <array>

#include "game/play/load/game_save.h"
#include "game/shell/menu/menu_screen_parts.h"
#include "game/shell/pause/pause_states.h"
#include "game/shell/pause/save_name_question.h"

namespace shell {
namespace {

struct DeletePath {
    int32_t Question;
    int32_t Deletion;  // "Ja"
    int32_t Screen;    // "Nein", and where the deletion returns
};

constexpr std::array<DeletePath, 3> kDeletePaths{{
    {kDeleteFromSave, kDeletedFromSave, kSaveScreen},
    {kDeleteFromLoad, kDeletedFromLoad, kLoadScreen},
    {kDeleteFromSinglePlayer, kDeletedFromSinglePlayer, kLoadFromSinglePlayer},
}};

// The dispatch order runs these handlers only in their own states.
const DeletePath& PathOf(int32_t state) {
    return *std::find_if(kDeletePaths.begin(), kDeletePaths.end(), [state](const DeletePath& path) {
        return path.Question == state || path.Deletion == state;
    });
}

}  // namespace

void DeleteQuestion(game::Game& game, int32_t state) {
    const DeletePath& path = PathOf(state);
    MenuItemList& items = BeginSaveNameQuestion(game, " l\xF6schen?");
    AddButton(items, "Ja", 60, 300, path.Deletion);
    AddButton(items, "Nein", 60, 360, path.Screen);
}

void DeleteSave(game::Game& game, int32_t state) {
    play::DeleteSaveGame(game.Settings.savename);
    game.FrontEnd.MenuState = PathOf(state).Screen;
}

}  // namespace shell

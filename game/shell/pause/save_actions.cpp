#include "game/shell/pause/save_actions.h"

#include <string>

#include "game/play/load/game_save.h"
#include "game/shell/lobby/paused_messages.h"
#include "game/shell/menu/menu_screen_parts.h"
#include "game/shell/pause/pause_states.h"
#include "game/shell/pause/save_list.h"
#include "game/shell/pause/save_name_question.h"
#include "runtime/core/message_box.h"

namespace shell {
namespace {

void TellSaved(game::Game& game) {
    const std::string& name = game.Settings.savename;
    SendSaved(game, name);
    TellSavedInTicker(game, name);
}

}  // namespace

void RequestSave(game::Game& game, int32_t) {
    // Every way into the notice passes here, so the notice saves again on each visit.
    PauseMenuState& pause = game.Pause;
    pause.SaveDone = 0;
    ListSaveGames(pause.SaveFiles);
    if (!SaveListHolds(pause.SaveFiles, game.Settings.savename)) {
        game.FrontEnd.MenuState = kSavedNotice;
        return;
    }
    MenuItemList& items = BeginSaveNameQuestion(game,
                                                " \xFC"
                                                "berschreiben?");
    AddButton(items, "Ja", 60, 300, kSavedNotice);
    AddButton(items, "Nein", 60, 360, kSaveScreen);
}

void SavedNotice(game::Game& game, int32_t) {
    PauseMenuState& pause = game.Pause;
    if (pause.SaveDone == 0) {
        pause.SaveDone = 1;
        if (!play::SaveGame(game, game.Settings.savename)) {
            rt::ShowMessageBox("Hinweis", "Spielstand konnte nicht gespeichert werden.");
            game.FrontEnd.MenuState = kSaveScreen;
            return;
        }
        TellSaved(game);
    }
    MenuItemList& items = BeginScreen(game, "Hinweis");
    AddLabel(items, "Laufendes Spiel", 60, 180);
    AddLabel(items, "wurde gespeichert.", 60, 240);
    AddButton(items, "OK", 60, 360, kSaveScreen);
}

}  // namespace shell

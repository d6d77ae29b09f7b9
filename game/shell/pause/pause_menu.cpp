#include "game/shell/pause/pause_menu.h"

#include "game/play/loop/game_loop.h"
#include "game/shell/lobby/paused_messages.h"
#include "game/shell/menu/after_game.h"
#include "game/shell/menu/menu_screen_parts.h"
#include "game/shell/pause/pause_states.h"

namespace shell {

void PauseScreen(game::Game& game, int32_t) {
    MenuChoices& choices = game.MenuChoices;
    choices.LoadFromMainMenu = 0;
    MenuItemList& items = BeginScreen(game, "Pause");
    AddButton(items, "Weiter", 60, 180, kResumeGame);
    AddButton(items, "Speichern", 60, 240, kSaveScreen);
    // A networked game is loaded only as the host's start, from the multiplayer menu.
    if (choices.MultiplayerMode == 0) AddButton(items, "Laden", 60, 300, kLoadScreen);
    AddButton(items, "Statistik", 60, 420, kStatisticsMenu);
    AddButton(items, "Beenden", 60, 660, kAbandonQuestion);
}

void ResumeGame(game::Game& game, int32_t) {
    SendResume(game);
    play::GameLoopHead(game);
    ApplyAfterGameRule(game);
}

void AbandonQuestion(game::Game& game, int32_t) {
    MenuItemList& items = BeginScreen(game, "Hinweis");
    AddLabel(items, "Laufendes Spiel", 60, 180);
    AddLabel(items, "wiklich abbrechen ?", 60, 240);
    AddButton(items, "Ja", 60, 360, kMainMenu);
    AddButton(items, "Nein", 60, 420, kPauseMenu);
}

}  // namespace shell

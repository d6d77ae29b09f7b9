#include "game/shell/menu/after_game.h"

namespace shell {
namespace {

// However the loop was left, no text entry runs on in the menu and nothing is hovered yet.
void EndGameInput(game::Game& game) {
    game::TextEntryState& entry = game.InputState.TextEntry;
    entry.TextInputActive = 0;
    entry.ChatOpen = 0;
    game.Menu.HoverTarget = kNoTarget;
}

}  // namespace

void ApplyFinishedGameRule(game::Game& game) {
    EndGameInput(game);
    play::World& world = *game.World;
    if (world.GameOver != 1) return;
    world.GameOver = 0;
    world.ResultFrames = 0;
    game.FrontEnd.MenuState = kSinglePlayerMenu;
}

void ApplyAfterGameRule(game::Game& game) {
    game.FrontEnd.MenuState = kPauseMenu;
    ApplyFinishedGameRule(game);
}

}  // namespace shell

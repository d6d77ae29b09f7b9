// Stands in for the game loop until the loop itself is merged; delete this file then. Its frames show an
// empty screen and only watch for Escape, so the menus can enter a game and come back from it.
#include "game/play/game_loop.h"

#include "game/shell/key_hit.h"

namespace play {
namespace {

constexpr int32_t kEscape = 1;

}  // namespace

void GameLoopHead(game::Game& game) {
    shell::InputState& input = game.InputState;
    for (;;) {
        game.Input->Poll();
        shell::TakeInputSnapshot(*game.Input, input.Snapshot);
        if (shell::KeyReleased(input.Keyboard, input.Snapshot, kEscape)) break;
        game.Screen->Flip();
        game.Screen->ClearScreen({0, 0, 0});
    }
    input.TextEntry.TextInputActive = 0;
    input.TextEntry.ChatOpen = 0;
}

}  // namespace play

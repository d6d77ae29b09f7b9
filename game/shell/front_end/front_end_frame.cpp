#include "game/shell/front_end/front_end_frame.h"

namespace shell {

MenuLayout ScreenLayout(const game::Game& game) {
    return {game.Display.ScreenWidth, game.Display.ScreenHeight, game.Display.ScreenScale};
}

void ReadKeyboard(game::Game& game) {
    game.Input->Poll();
    TakeInputSnapshot(*game.Input, game.InputState.Snapshot);
}

void ShowPreviousFrame(rt::Screen& screen) {
    screen.Flip();
    screen.ClearScreen({0, 0, 0});
}

}  // namespace shell

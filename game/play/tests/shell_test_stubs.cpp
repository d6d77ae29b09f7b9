// Test stubs only: the program links the real loading screen and picture catalogue instead.
#include "game/play/tests/shell_test_stubs.h"

#include "game/shell/graphics_catalogue.h"
#include "game/shell/loading_screen.h"

namespace play::testing {

ShellStubCalls& StubCalls() {
    static ShellStubCalls calls;
    return calls;
}

}  // namespace play::testing

namespace shell {

void DrawLoadingScreen(game::Game&, int32_t percent) {
    play::testing::StubCalls().LoadingPercents.push_back(percent);
}

void LoadShadowsForHour(game::Game& game) {
    play::testing::StubCalls().ShadowHours.push_back(game.World->Hour);
}

}  // namespace shell

// ZORVAK: start-up, the intro and the story, then the menus, from which the game is played and the program
// ends.
#include <memory>

#include "game/shell/front_end/front_end_loop.h"
#include "game/shell/startup/autostart.h"
#include "game/shell/startup/intro_and_story.h"
#include "game/shell/startup/layers.h"
#include "game/shell/startup/startup.h"
#include "game/state/game.h"

int main() {
    auto game = std::make_unique<game::Game>();
    shell::StartUp(*game, shell::SdlLayers());
    if (shell::AutostartWanted())
        shell::Autostart(*game);
    else
        shell::IntroAndStory(*game);
    shell::FrontEndLoop(*game);
}

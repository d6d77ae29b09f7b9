// ZORVAK: start-up, the intro and the story, then the menus, from which the game is played and the program
// ends.
#include <memory>

#include "game/game.h"
#include "game/shell/autostart.h"
#include "game/shell/front_end_loop.h"
#include "game/shell/intro_and_story.h"
#include "game/shell/layers.h"
#include "game/shell/startup.h"

int main() {
    auto game = std::make_unique<game::Game>();
    shell::StartUp(*game, shell::SdlLayers());
    if (shell::AutostartWanted())
        shell::Autostart(*game);
    else
        shell::IntroAndStory(*game);
    shell::FrontEndLoop(*game);
}

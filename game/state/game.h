// The state of the running game program: the session of the game and the front end's screens, the intro,
// the menus and the pause screens. One Game lives for the whole run; tests build one with the recording
// screen and sound in a few lines.
#pragma once

#include "game/assets/graph_pictures.h"
#include "game/session/session.h"
#include "game/shell/scene/intro.h"
#include "game/shell/scene/menu_scene.h"
#include "game/shell/widgets/front_end.h"
#include "game/shell/widgets/menu_frame.h"
#include "game/state/lobby_state.h"
#include "game/state/menu_choices.h"
#include "game/state/pause_menu_state.h"

namespace game {

struct Game : Session {
    shell::FrontEnd FrontEnd;
    shell::IntroState Intro;
    game::GraphPictures GraphPictures;
    shell::MenuFrame Menu;
    shell::MenuScene MenuScene;
    shell::MenuChoices MenuChoices;
    shell::PauseMenuState Pause;
    shell::LobbyState Lobby;
};

}  // namespace game

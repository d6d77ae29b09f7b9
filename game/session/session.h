// What a running game reaches beyond its rules: the configuration and the tables, the world, the view onto
// it, the input, the loop's counters, the network and the layers it draws, plays and reads through. The
// menus' own state lives in Game, which is a Session with the front end added.
#pragma once

#include <memory>

#include "game/common/definition_tables.h"
#include "game/common/frame_timer.h"
#include "game/common/map_lists.h"
#include "game/common/settings.h"
#include "game/input/input_state.h"
#include "game/net/network.h"
#include "game/play/world/world.h"
#include "game/session/cursor.h"
#include "game/session/display.h"
#include "game/session/fonts.h"
#include "game/session/interface_state.h"
#include "game/session/loop_state.h"
#include "game/session/map_drawing.h"
#include "game/session/program.h"
#include "runtime/media/input.h"
#include "runtime/media/screen.h"
#include "runtime/media/sound.h"

namespace game {

struct Session {
    game::Settings Settings;
    game::Tables Tables;
    std::unique_ptr<play::World> World = std::make_unique<play::World>();
    game::Display Display;
    game::LoadingShown Loading;
    game::Camera Camera;
    game::MapLists MapLists;
    game::Fonts Fonts;
    game::InputState InputState;  // keys, text entry and clicks of the menus and the game
    game::InterfaceState Interface;
    game::FrameTimer FrameTimer;
    game::Program Program;  // the layers behind Screen, Sound and Input, released by EndProgram
    game::Cursor Cursor;
    game::LoopState Loop;
    game::MapDrawing MapDrawing;
    // Its workers run once start-up has started them.
    std::unique_ptr<net::Network> Network = std::make_unique<net::Network>();

    // The layers of Program in the running game; the recording ones in tests.
    rt::Screen* Screen = nullptr;
    rt::SoundSystem* Sound = nullptr;
    rt::Input* Input = nullptr;
};

}  // namespace game

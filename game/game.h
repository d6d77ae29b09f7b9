// The state of the running game program: the configuration, the tables, the world, the view and the
// services it draws, plays and reads input through. One Game lives for the whole run; tests build one with
// the recording screen and sound in a few lines.
#pragma once

#include <cstdint>
#include <memory>

#include "game/play/cursor.h"
#include "game/play/loop_state.h"
#include "game/play/map_drawing.h"
#include "game/play/world.h"
#include "game/shell/build_choice.h"
#include "game/shell/definition_tables.h"
#include "game/shell/fonts.h"
#include "game/shell/frame_timer.h"
#include "game/shell/front_end.h"
#include "game/shell/graph_pictures.h"
#include "game/shell/input_state.h"
#include "game/shell/intro.h"
#include "game/shell/map_lists.h"
#include "game/shell/menu_choices.h"
#include "game/shell/menu_frame.h"
#include "game/shell/menu_scene.h"
#include "game/shell/pause_menu_state.h"
#include "game/shell/program.h"
#include "game/shell/settings.h"
#include "runtime/media/input.h"
#include "runtime/media/screen.h"
#include "runtime/media/sound.h"

namespace game {

// The screen size and the scales from the 1024 x 768 design layout (and the map zoom) to pixels.
struct Display {
    int32_t ScreenWidth = 1024;
    int32_t ScreenHeight = 768;
    float ScreenScale = 1.0f;  // ScreenWidth / 1024
    float TextScale = 0.8f;    // ScreenWidth / 1280
    float Zoom = 1.0f;
    float ZoomScale = 1.0f;  // ScreenScale * Zoom
};

// The offset of the map view in pixels.
struct Camera {
    float CameraX = 0.0f;
    float CameraY = 0.0f;
};

struct Game {
    shell::Settings Settings;
    shell::Tables Tables;
    std::unique_ptr<play::World> World = std::make_unique<play::World>();
    game::Display Display;
    game::Camera Camera;
    shell::MapLists MapLists;
    shell::Fonts Fonts;
    shell::FrontEnd FrontEnd;
    shell::IntroState Intro;
    shell::GraphPictures GraphPictures;
    shell::InputState InputState;  // keys, text entry and clicks of the menus and the game
    shell::MenuFrame Menu;
    shell::MenuScene MenuScene;
    shell::MenuChoices MenuChoices;
    shell::PauseMenuState Pause;
    shell::BuildChoice BuildChoice;
    shell::FrameTimer FrameTimer;
    shell::Program Program;  // the layers behind Screen, Sound and Input, released by EndProgram
    play::Cursor Cursor;
    play::LoopState Loop;
    play::MapDrawing MapDrawing;

    // The layers of Program in the running game; the recording ones in tests.
    rt::Screen* Screen = nullptr;
    rt::SoundSystem* Sound = nullptr;
    rt::Input* Input = nullptr;
};

}  // namespace game

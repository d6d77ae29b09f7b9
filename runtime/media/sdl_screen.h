// The screen over SDL2: a window, or the desktop's full screen with the screen's size as its logical size;
// SDL_Renderer on its OpenGL ES 2 or OpenGL back end; SDL2_ttf text. Where the desktop is larger, drawing
// goes into a back buffer of the screen's own size that a flip scales onto it. Pictures are uploaded once and
// again only after a change.
#pragma once

#include <memory>

#include "runtime/media/screen.h"

namespace rt {

// nullptr when SDL's video or text layer cannot start.
std::unique_ptr<Screen> CreateSdlScreen();
// Whether SDL offers a renderer with the blend factors and four-corner drawing of the 3D sprites.
bool SdlHas3DRenderer();

}  // namespace rt

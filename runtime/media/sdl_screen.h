// The screen over SDL2: one window (or the desktop's full screen), SDL_Renderer on its OpenGL ES 2 or OpenGL
// back end, SDL2_ttf text. Everything is drawn into a back buffer of the screen's own size, which a flip
// scales onto the window; pictures are uploaded once and again only after a change.
#pragma once

#include <memory>

#include "runtime/media/screen.h"

namespace rt {

// nullptr when SDL's video or text layer cannot start.
std::unique_ptr<Screen> CreateSdlScreen();
// Whether SDL offers a renderer with the blend factors and four-corner drawing of the 3D sprites.
bool SdlHas3DRenderer();

}  // namespace rt

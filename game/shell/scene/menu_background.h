// The animated space scene behind every menu screen: the turning globe with its lightning, the light over
// it, the flickering sun and the stars.
//
// The scene keeps its own state in a MenuGlobe; the rest it is handed:
//  - layout: the screen size and ScreenScale;
//  - sandGrains: the intro's list of grains, which the scene empties and fills with its stars;
//  - spinAngle: the angle the game loop also turns its sprites by; the menu adds 5 a frame and wraps it
//    at 36000;
//  - loadTexture: the program's loader of a bitmap as a picture with its 3D sprite, which ends the program
//    when the file cannot be loaded.
// It draws the globe slices 5000 + 100 row + column, the light spot 4999, the sun 7001 and the star picture
// 0, loaded here from "BMP\Stern.bmp".
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "game/assets/pictures.h"
#include "game/shell/scene/menu_globe.h"
#include "game/shell/scene/menu_layout.h"
#include "game/shell/scene/sand_grains.h"
#include "runtime/media/screen.h"

namespace shell {

using TextureLoader = std::function<void(int32_t picture, std::string_view file)>;

// Once before the menu's first frame.
void PrepareMenuBackground(const MenuLayout& layout, int32_t globeGridSize, MenuGlobe& globe,
                           SandGrainList& sandGrains, const TextureLoader& loadTexture);

// Every menu frame, after the back buffer was cleared and before the menu items.
void DrawMenuBackground(rt::Screen& screen, const MenuLayout& layout, MenuGlobe& globe,
                        SandGrainList& sandGrains, int32_t& spinAngle);

}  // namespace shell

// The animated scene behind the menus: the globe, the ticker and the stars (the intro's sand grains).
#pragma once

#include "game/shell/scene/menu_globe.h"
#include "game/shell/scene/menu_ticker.h"
#include "game/shell/scene/sand_grains.h"

namespace shell {

struct MenuScene {
    MenuGlobe Globe;
    MenuTicker Ticker;
    SandGrainList SandGrains;
};

}  // namespace shell

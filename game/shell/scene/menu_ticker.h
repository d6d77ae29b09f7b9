// The ticker along the bottom edge of the menus: the frame rate and the credits line, scrolling left in
// two copies one credits-line width apart.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/shell/scene/menu_layout.h"
#include "runtime/media/screen.h"

namespace shell {

struct MenuTicker {
    float TickerPos = 0.0f;
    std::string Line;  // the text of the frame, kept so that a frame allocates nothing
};

// Every menu frame, after the menu items. tickerText is the credits line, tickerFont its font and
// framesPerSecond the frame rate shown before it.
void DrawMenuTicker(rt::Screen& screen, const MenuLayout& layout, MenuTicker& ticker,
                    std::string_view tickerText, int32_t tickerFont, int32_t framesPerSecond);

}  // namespace shell

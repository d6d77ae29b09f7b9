// The front end's state that start-up gives its first values: the menu state, the typewriter reveal, the
// ticker, the globe and the switches of the statistics graphs.
#pragma once

#include <cstdint>
#include <string>

namespace shell {

inline constexpr int32_t kMainMenu = 0;
inline constexpr int32_t kSinglePlayerMenu = 1;
inline constexpr int32_t kPauseMenu = 5;
inline constexpr int32_t kResolutionMenu = 221;
inline constexpr int32_t kRevealAll = 1000;

struct FrontEnd {
    int32_t MenuState = kMainMenu;
    int32_t MenuReveal = 0;    // letters the typewriter shows
    std::string MenuEditText;  // the menu's edit copy of savename$
    std::string TickerText;    // the credits line scrolled by the menu ticker
    int32_t GlobeGridSize = 9;
    int32_t GraphShowPlayer1 = 1;
    int32_t GraphShowPlayer2 = 1;
    int32_t GraphShowPlayer3 = 1;
    int32_t GraphShowPlayer4 = 1;
    int32_t GraphShowUnits = 1;
    int32_t GraphShowBuildings = 1;
    int32_t GraphShowMoney = 1;
};

}  // namespace shell

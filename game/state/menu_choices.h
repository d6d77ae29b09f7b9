// What the screens before a game remember between visits: single player or multiplayer, how far the map
// lists are scrolled, where the load screen returns, and the words the difficulty and storm captions
// showed last.
#pragma once

#include <cstdint>
#include <string_view>

namespace shell {

struct MenuChoices {
    int32_t MultiplayerMode = 0;  // 1 while the multiplayer screens lead
    int32_t MapListOffset = 0;
    int32_t MissionListOffset = 0;
    int32_t LoadFromMainMenu = 0;  // 1: the load screen returns to the single-player menu
    // A value outside its word list keeps the word shown last.
    std::string_view DifficultyWord;
    std::string_view StormWord;
};

}  // namespace shell

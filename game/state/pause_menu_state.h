// What the pause screen and the screens behind it keep for the whole run: how far the save list is
// scrolled, the saved notice's once-guard, the diagram window's scroll and the save files listed last.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace shell {

struct PauseMenuState {
    int32_t SaveListOffset = 0;          // files the five list lines skip; the save and load screens share it
    int32_t SaveDone = 0;                // 1 once the saved notice has saved
    int32_t GraphScroll = 0;             // the diagram window's left edge on the curves picture, in pixels
    std::vector<std::string> SaveFiles;  // "SAVE\*.sav" as the last listing found it
};

}  // namespace shell

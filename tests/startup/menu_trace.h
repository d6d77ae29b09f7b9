// The menu frames of a driver program, traced for the tests:
//   menu    STATE  FLIP  TEXTS    a frame whose state or items differ from the frame before; TEXTS are the
//                                 items' texts joined by '|', a check item's with " [on]" or " [off]"
//   played  FLIPS  FLIP           a frame inside which the game ran, with the flips the game showed
#pragma once

#include <cstdint>
#include <string>

#include "game/state/game.h"

namespace startup_e2e {

struct ShownScreen {
    int32_t State = shell::kNoTarget;
    std::string Texts;
};

// After a menu frame that began with flipsBefore flips done.
void TraceMenuFrame(const game::Game& game, ShownScreen& shown, int32_t flipsBefore);

}  // namespace startup_e2e

/*
 * Makes up a file name with a random number and has the screen layer write the picture under it.
 */
#include "game/shell/screenshot.h"

#include <string>

#include "runtime/core/numbers.h"

namespace shell {

void SaveScreenshot(game::Game& game) {
    const int32_t number = 1000 + rt::Random(8999);
    game.Screen->WriteScreenshot("Bild" + std::to_string(number) + ".bmp");
}

}  // namespace shell

#include "game/assets/screenshot.h"

#include "runtime/core/numbers.h"

namespace game {

std::string ScreenshotName(int32_t number) {
    return "Bild" + std::to_string(number) + ".bmp";
}

void SaveScreenshot(rt::Screen& screen) {
    const int32_t number = rt::RandomRange(1000, 9999);
    screen.WriteScreenshot(ScreenshotName(number));
}

}  // namespace game

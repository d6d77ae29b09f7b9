// The F12 screenshot: the whole back buffer as "Bild" + a random 1000 to 9999 + ".bmp" in the program's
// folder, a 24-bit uncompressed bitmap. A file of that name is replaced; a failed write goes unreported.
#pragma once

#include <string>

#include "runtime/media/screen.h"

namespace game {

std::string ScreenshotName(int32_t number);
// Draws the number.
void SaveScreenshot(rt::Screen& screen);

}  // namespace game

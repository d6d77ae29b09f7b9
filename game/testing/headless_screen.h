// An SDL screen opened headless, for the tests that look at the pixels the renderer makes.
#pragma once

#include <cstdint>
#include <memory>

#include "runtime/core/harness.h"
#include "runtime/media/sdl_screen.h"

namespace play::testing {

// Null when the screen cannot be made or opened.
inline std::unique_ptr<rt::Screen> OpenHeadlessScreen(int32_t width, int32_t height) {
    rt::harness::Settings settings;
    settings.headless = true;
    rt::harness::SetForTests(settings);
    std::unique_ptr<rt::Screen> screen = rt::CreateSdlScreen();
    if (screen && !screen->Open(width, height, 32, rt::ScreenKind::Window)) screen.reset();
    return screen;
}

}  // namespace play::testing

// What the program holds for its whole run: the runtime layers it opened, which EndProgram releases, the
// threads' stop hooks and the installation folder.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/media/input.h"
#include "runtime/media/screen.h"
#include "runtime/media/sound.h"

namespace game {

struct Program {
    std::unique_ptr<rt::Screen> ScreenLayer;
    std::unique_ptr<rt::Input> InputLayer;
    std::unique_ptr<rt::SoundSystem> SoundLayer;
    // Each stops a thread and waits for it; EndProgram runs them before it releases anything.
    std::vector<std::function<void()>> StopThreads;
    // Line 1 of "Installationsort.ini": the installation folder with its trailing separator.
    std::string InstallFolder;
    bool Ending = false;
};

}  // namespace game

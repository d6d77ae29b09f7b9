#include "launcher/app/launcher_program.h"

#include <QImage>
#include <string>
#include <vector>

#include "launcher/core/actions.h"
#include "launcher/core/door_regions.h"
#include "launcher/core/motion.h"
#include "runtime/core/clock.h"
#include "runtime/core/program_end.h"
#include "runtime/windows/picture_windows.h"
#include "runtime/windows/windows.h"

namespace launcher {
namespace {

namespace win = rt::win;

constexpr const char* kTitle = "ZORVAK - Launch";

template <size_t N>
std::vector<win::RegionRect> Region(const std::array<DoorRect, N>& door) {
    std::vector<win::RegionRect> rects;
    for (const DoorRect& r : door) rects.push_back({r.Left, r.Top, r.Right, r.Bottom});
    return rects;
}

}  // namespace

// The upper door comes first because the other windows name it as their owner.
void OpenLauncherWindows(const QImage& picture) {
    win::OpenPictureWindow(kUpperWindow, kTitle, kPictureWidth, kPictureHeight);
    win::SetWindowPicture(kUpperWindow, picture, 0, 0);
    win::SetWindowRegion(kUpperWindow, Region(kUpperDoor));
    win::OpenPictureWindow(kLowerWindow, kTitle, kPictureWidth, kPictureHeight, kUpperWindow);
    win::SetWindowPicture(kLowerWindow, picture, 0, 0);
    win::SetWindowRegion(kLowerWindow, Region(kLowerDoor));
    for (int32_t i = 1; i <= kButtonCount; ++i) {
        const Point home = ButtonHome(i);
        win::OpenPictureWindow(kButtonWindows + i, kTitle, kButtonWidth, kButtonHeight, kUpperWindow);
        // Shifting the picture by minus the home place brings the button's own part to the
        // window's corner: button 1 at (140, 190) gets (-140, -190).
        win::SetWindowPicture(kButtonWindows + i, picture, -home.X, -home.Y);
        win::MovePictureWindow(kButtonWindows + i, 2000, 0);
    }
}

namespace {

void Move(int32_t window, Point at) {
    win::MovePictureWindow(window, at.X, at.Y);
}

// The windows are closed before the window system that holds them is stopped.
[[noreturn]] void End() {
    win::ClosePictureWindows();
    win::StopWindows();
    rt::EndProcess(0);
}

}  // namespace

void RunLauncher(const QImage& picture) {
    const win::ScreenSize screen = win::DesktopSize();
    OpenLauncherWindows(picture);
    Motion m = StartMotion(screen.width, screen.height);
    for (;;) {
        rt::Wait(30);
        const win::Pointer pointer = win::PointerOver(kUpperWindow);
        Move(kUpperWindow, UpperDoorPlace(m));
        Move(kLowerWindow, LowerDoorPlace(m));
        MoveDoors(m);
        for (int k = 0; k < 10 && win::PollEvent(); ++k) {
        }
        // Only moving buttons keep the loop running by itself; the doors do not. A press, read in this frame
        // or come since, is acted on without waiting: a click without further motion brings no event to
        // wait for.
        if (ButtonsResting(m) && !pointer.left && !win::PressPending())
            win::WaitEvent();
        else
            win::PollEvent();
        MoveButtons(m, pointer.x, pointer.y, pointer.left);
        for (int32_t i = 1; i <= kButtonCount; ++i) Move(kButtonWindows + i, ButtonPlace(m, i));
        if (Finished(m)) {
            Act(m.Chosen, ReadInstallFolder());
            End();
        }
    }
}

}  // namespace launcher

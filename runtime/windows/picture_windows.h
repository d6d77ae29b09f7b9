// Borderless windows that each show a picture, cut to a region and placed anywhere on the screen, under
// numbers of their own. A window may be owned by another: it stays above its owner and has no task bar
// entry. The mouse over them and a request to close them are window messages (the request is not obeyed).
// A number that names no open window does nothing.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/windows/windows.h"

class QWidget;

namespace rt::win {

// Left, top, right, bottom in window pixels; right and bottom are not included.
struct RegionRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct ScreenSize {
    int32_t width = 0, height = 0;
};
ScreenSize DesktopSize();

// Opens and shows a width x height window at the screen's top-left corner; owner 0 means none, and an
// owner that is not open leaves the window unowned. A number opened again replaces its window.
void OpenPictureWindow(int32_t number, std::string_view title, int32_t width, int32_t height,
                       int32_t owner = 0);
// The window shows the picture with its top-left corner at (x, y) of the window; the rest is black.
void SetWindowPicture(int32_t number, const QImage& picture, int32_t x, int32_t y);
// Only the union of the rectangles belongs to the window; no rectangles: the whole window.
void SetWindowRegion(int32_t number, const std::vector<RegionRect>& rects);
// The window's top-left corner on the screen.
void MovePictureWindow(int32_t number, int32_t x, int32_t y);
// The pointer relative to the window's top-left corner and the mouse buttons; the scripted pointer when a
// script drives it. A button pressed on a picture window since the last call counts as held, at the place
// of the press, however short the click was.
Pointer PointerOver(int32_t number);
// Whether a button was pressed on a picture window since PointerOver last read the buttons.
bool PressPending();
// Closes every picture window, owned ones first; before StopWindows.
void ClosePictureWindows();

// The window itself, for looking at it; nullptr when the number is not open.
QWidget* PictureWindow(int32_t number);

}  // namespace rt::win

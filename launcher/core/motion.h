// The launcher's picture in motion: two doors that slide together and apart, and five buttons that slide
// in from the right, move out a little under the pointer and are pushed out after a click. All places are
// screen pixels; the picture's top-left corner rests at (X0, Y0).
#pragma once

#include <array>
#include <cstdint>

namespace launcher {

inline constexpr int32_t kPictureWidth = 350;
inline constexpr int32_t kPictureHeight = 410;
inline constexpr int32_t kButtonCount = 5;
inline constexpr int32_t kButtonWidth = 210;
inline constexpr int32_t kButtonHeight = 40;

struct Point {
    int32_t X = 0, Y = 0;
    bool operator==(const Point&) const = default;
};

struct Motion {
    int32_t X0 = 0, Y0 = 0;
    int32_t Up = 0, Down = 0;                  // the doors' offsets from their place at rest
    std::array<int32_t, kButtonCount> Offs{};  // button i's offset to the right at Offs[i - 1]
    bool Closing = false;
    int32_t Chosen = 0;  // the clicked button 1 to 5, 0 none
};

// The doors far above and below, the buttons far to the right.
Motion StartMotion(int32_t screenWidth, int32_t screenHeight);

// The doors' step of a frame: parting while closing (the buttons pushed out from the lowest up), else
// sliding together until they meet.
void MoveDoors(Motion& m);
// Every button rests at 0 or 40: the loop may wait for the next window event.
bool ButtonsResting(const Motion& m);
// The buttons' step of a frame with the pointer at (mx, my) relative to the upper door's window: a
// button under the pointer slides out to 40 and a left button press on it chooses it and starts closing;
// the others slide back, fast while far out. A button 50 or more out cannot be under the pointer.
void MoveButtons(Motion& m, int32_t mx, int32_t my, bool leftDown);
// Closing and the upper door gone far enough: time to act on the chosen button.
bool Finished(const Motion& m);

Point UpperDoorPlace(const Motion& m);
Point LowerDoorPlace(const Motion& m);
// Button i (1 to 5) on the screen, and its home place in the picture.
Point ButtonPlace(const Motion& m, int32_t i);
Point ButtonHome(int32_t i);

}  // namespace launcher

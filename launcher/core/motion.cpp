/*
 * Keeps the whole animation as offsets in a Motion value that is stepped frame by frame.
 * StartMotion sets the offsets, MoveDoors and MoveButtons step them, and the place functions turn
 * them into screen points without changing anything. A click in MoveButtons sets Closing, which
 * reverses MoveDoors until Finished holds.
 */
#include "launcher/core/motion.h"

#include "runtime/core/numbers.h"

namespace launcher {
namespace {

// The button's share of the upper door's window in which the pointer counts as over it.
bool Over(int32_t i, int32_t mx, int32_t my) {
    return mx > 150 && mx < 350 && my > 40 * i + 150 && my < 40 * i + 190;
}

}  // namespace

Motion StartMotion(int32_t screenWidth, int32_t screenHeight) {
    Motion m;
    m.X0 = rt::Half(screenWidth) - kPictureWidth / 2;
    m.Y0 = rt::Half(screenHeight) - kPictureHeight / 2;
    // On a 1024 by 768 screen Y0 is 179, so the doors start 537 pixels off and meet after 36 steps
    // of 15.
    m.Up = -3 * m.Y0;
    m.Down = 3 * m.Y0;
    for (int32_t i = 1; i <= kButtonCount; ++i) m.Offs[i - 1] = m.X0 + 800 + 100 * i;
    return m;
}

void MoveDoors(Motion& m) {
    if (m.Closing) {
        m.Up -= 15;
        m.Down += 15;
        m.Offs[4] += 60;
        // From rest, button 5 gains 60 here and loses 30 in MoveButtons, so it passes 100 in the
        // third step and button 4 starts then.
        for (int32_t i = 4; i >= 1; --i)
            if (m.Offs[i] > 100) m.Offs[i - 1] += 60;
        return;
    }
    if (m.Up < 0) {
        m.Up += 15;
        if (m.Up > 0) m.Up = 0;
    }
    if (m.Down > 0) {
        m.Down -= 15;
        if (m.Down < 0) m.Down = 0;
    }
}

bool ButtonsResting(const Motion& m) {
    for (int32_t offs : m.Offs)
        if (offs != 0 && offs != 40) return false;
    return true;
}

void MoveButtons(Motion& m, int32_t mx, int32_t my, bool leftDown) {
    for (int32_t i = 1; i <= kButtonCount; ++i) {
        int32_t& offs = m.Offs[i - 1];
        if (Over(i, mx, my) && offs < 50) {
            if (leftDown) {
                m.Chosen = i;
                m.Closing = true;
            }
            if (offs < 40) offs += 10;
        } else {
            // Beyond 50 a button loses 30 a step, nearer in 10; an offset of 7 would end at -3 and
            // is held at 0.
            if (offs > 0) offs -= 10;
            if (offs > 40) offs -= 20;
            if (offs < 0) offs = 0;
        }
    }
}

bool Finished(const Motion& m) {
    return m.Closing && m.Up < -3 * m.Y0;
}

Point UpperDoorPlace(const Motion& m) {
    return {m.X0, m.Y0 + m.Up};
}

Point LowerDoorPlace(const Motion& m) {
    return {m.X0, m.Y0 + m.Down};
}

Point ButtonHome(int32_t i) {
    return {140, 150 + 40 * i};
}

Point ButtonPlace(const Motion& m, int32_t i) {
    const Point home = ButtonHome(i);
    const int32_t offs = i >= 1 && i <= kButtonCount ? m.Offs[i - 1] : 0;
    return {m.X0 + home.X + offs, m.Y0 + home.Y};
}

}  // namespace launcher

/*
 * Turns calls into the lines of an input script, each stamped with the flip count held in at_.
 * Line writes an event without moving that count and Wait moves it, so events written between two
 * Waits fall in the same frame. The calls must be made in the order in which the game is to see
 * the events.
 */
#include "tests/startup/menu_script.h"

#include <cmath>

namespace startup_e2e {

MenuScript::MenuScript() : MenuScript(PastIntro(15, 1.0)) {}

MenuScript MenuScript::PastIntro(int maus, double scale) {
    constexpr int kEscape = 1;
    MenuScript script(kLoadedFlips, maus, scale);
    script.Key(kEscape).Key(kEscape);
    return script;
}

MenuScript::MenuScript(int firstPoll, int maus, double scale) : at_(firstPoll), maus_(maus), scale_(scale) {}

void MenuScript::Line(const std::string& event) {
    text_ += std::to_string(at_) + " " + event + "\n";
}

MenuScript& MenuScript::Wait(int frames) {
    at_ += frames;
    return *this;
}

// The menu moves its cursor by the movement times maus / 10, truncated: the smallest movement that reaches
// the point lands on it or at most maus / 10 past it.
MenuScript& MenuScript::MoveTo(int x, int y) {
    // With maus 15 and scale 1 the design value 100 gives ceil(66.67) = 67, and 67 * 1.5 = 100.5
    // puts the cursor on 100.
    const auto movement = [this](int design) {
        const double pixels = std::nearbyint(design * scale_);
        return static_cast<int>(std::ceil(pixels * 10.0 / maus_));
    };
    Line("mouse -100000 -100000");
    Wait(1);
    Line("mouse " + std::to_string(movement(x)) + " " + std::to_string(movement(y)));
    return Wait(1);
}

MenuScript& MenuScript::Click() {
    return Hold(1);
}

MenuScript& MenuScript::Hold(int frames) {
    Line("button left down");
    Wait(frames);
    Line("button left up");
    return Wait(1);
}

MenuScript& MenuScript::Key(int scanCode) {
    Line("key " + std::to_string(scanCode) + " down");
    Wait(1);
    Line("key " + std::to_string(scanCode) + " up");
    return Wait(1);
}

MenuScript& MenuScript::ShiftedKey(int scanCode) {
    Line("key 42 down");
    Key(scanCode);
    Line("key 42 up");
    return Wait(1);
}

MenuScript& MenuScript::SetMaus(int maus) {
    maus_ = maus;
    return *this;
}

MenuScript& MenuScript::Quit(int screensDeep) {
    MoveTo(100, 680);
    // The cursor stays put, so each click hits the button at the same place on the next screen;
    // the last one is "Beenden".
    for (int i = 0; i < screensDeep; ++i) Click();
    return ClickAt(100, 200);
}

}  // namespace startup_e2e

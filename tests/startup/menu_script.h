// Scripted mouse and keys for the menus of the built game (the lines of ZORVAK_INPUT), written frame by
// frame: each menu frame polls the input once and then flips once.
#pragma once

#include <string>

namespace startup_e2e {

// Flips done when the intro's first frame polls: start-up shows 57 loading screens. Without the intro (after
// a restart for a new display) the first menu frame polls then.
inline constexpr int kLoadedFlips = 57;
// Flips done when the first menu frame polls after Escape has ended the intro and the story, two frames
// each.
inline constexpr int kFirstMenuPoll = kLoadedFlips + 4;

class MenuScript {
  public:
    // Escape ends the intro and then the story; the menu's events start at kFirstMenuPoll.
    MenuScript();
    // The menu's events start at firstPoll, with nothing before. maus: the mouse speed in force; scale:
    // ScreenScale of the screen.
    explicit MenuScript(int firstPoll, int maus = 15, double scale = 1.0);
    // Escape twice as MenuScript() does, with the mouse speed and ScreenScale in force.
    static MenuScript PastIntro(int maus, double scale);

    // The flips done before the next event is seen.
    int At() const { return at_; }
    MenuScript& Wait(int frames);
    // The cursor onto the design point (to the corner first, then there), in two frames; the frame after
    // the second has the item under it as its hover.
    MenuScript& MoveTo(int x, int y);
    // The left button down for one frame: the click acts on the item hovered in the frame before.
    MenuScript& Click();
    MenuScript& ClickAt(int x, int y) { return MoveTo(x, y).Click(); }
    // The left button held for that many frames.
    MenuScript& Hold(int frames);
    MenuScript& Key(int scanCode);
    // The key with the left Shift held around it.
    MenuScript& ShiftedKey(int scanCode);
    // The menu changed the mouse speed.
    MenuScript& SetMaus(int maus);
    // "Beenden" and "Ja" from the main menu, or from below it through the buttons at (60, 660).
    MenuScript& Quit(int screensDeep = 1);

    const std::string& Text() const { return text_; }

  private:
    void Line(const std::string& event);

    int at_;
    int maus_;
    double scale_;
    std::string text_;
};

}  // namespace startup_e2e

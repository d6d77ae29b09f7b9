#include "game/input/mouse_clicks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Codes = std::vector<int32_t>;

// One character a frame: '.' no button, 'L' left down, 'R' right down, 'B' both. Gives the code of each
// frame's MouseClickState.
Codes Clicks(const std::string& script) {
    game::MouseClicks clicks;
    Codes codes;
    for (char c : script) {
        game::InputSnapshot input;
        input.LeftButton = c == 'L' || c == 'B';
        input.RightButton = c == 'R' || c == 'B';
        codes.push_back(game::MouseClickState(clicks, input));
    }
    return codes;
}

TEST(MouseClickState, ScriptedFrames) {
    struct Case {
        const char* name;
        const char* script;
        Codes codes;
    };
    const Case cases[] = {
        {"down in one call only is no click", "L..", {10, 0, 0}},
        {"press, hold, click", "LL.", {10, 11, 12}},
        {"the click code lasts one call", "LLL..", {10, 11, 11, 12, 0}},
        {"right button", "RR..", {20, 21, 22, 0}},
        {"second release 5 calls after the first", "LL..LLL.", {10, 11, 12, 0, 10, 11, 11, 14}},
        {"second release 9 calls after the first",
         "LL.......LL.",
         {10, 11, 12, 0, 0, 0, 0, 0, 0, 10, 11, 14}},
        {"second release 10 calls after the first",
         "LL........LL.",
         {10, 11, 12, 0, 0, 0, 0, 0, 0, 0, 10, 11, 12}},
        {"pressed again at once: the click code stays to the next release",
         "LL.LL.",
         {10, 11, 12, 12, 12, 14}},
        {"each further click in the window is double", "LL.LL.LL.", {10, 11, 12, 12, 12, 14, 14, 14, 14}},
        {"each button has its own window", "LL.RR.", {10, 11, 12, 20, 21, 22}},
        {"right press over left press", "BB.", {20, 21, 22}},
        {"left click over right press", "LLR", {10, 11, 12}},
        {"right click over left hold", "BBL", {20, 21, 22}},
        {"left click over right hold", "BBR", {20, 21, 12}},
        {"right double over left double", "BB.BB.", {20, 21, 22, 22, 22, 24}},
    };
    for (const Case& c : cases) EXPECT_EQ(Clicks(c.script), c.codes) << c.name;
}

}  // namespace

// The story: the lines of the story file rise from below the screen, letter by letter, in colours that
// wave along the line and are brightest in the middle of the screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/scene/menu_layout.h"
#include "runtime/media/draw_types.h"
#include "runtime/media/screen.h"

namespace shell {

inline constexpr int32_t kStoryLineCount = 101;
// The lines' rise at which the story ends; Escape jumps to it.
inline constexpr int32_t kStoryEnd = 2200;
// Letters past the right edge of every screen; a longer line is cut here when it is read.
inline constexpr size_t kMaxStoryLineLength = 255;

struct StoryState {
    std::vector<std::string> StoryLines;  // kStoryLineCount lines, Windows-1252
    // Half the width of each letter of each line in the story font, rounded down.
    std::vector<std::vector<int32_t>> LetterHalves;
    int32_t StoryScroll = 0;  // pixels the lines have risen
};

// The first kStoryLineCount lines of the file; lines the file lacks are empty, and so are all of them when
// it cannot be read.
std::vector<std::string> ReadStoryLines(std::string_view path);

// The lines with their letters measured in the font, not yet risen.
StoryState StartStory(rt::Screen& screen, int32_t font, std::vector<std::string> lines);

// The colour of letter c (from 1) of line l at the rise and wave phase given.
rt::Rgb StoryLetterColour(const MenuLayout& layout, int32_t wavePhase, int32_t scroll, int32_t line,
                          int32_t letter);

// Every letter of every line, each with its shadow 4 pixels down and right.
void DrawStory(rt::Screen& screen, const StoryState& story, const MenuLayout& layout, int32_t font,
               int32_t wavePhase);

}  // namespace shell

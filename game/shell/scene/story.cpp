#include "game/shell/scene/story.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "runtime/core/files.h"
#include "runtime/core/numbers.h"

namespace shell {
namespace {

constexpr int32_t kShadowOffset = 4;

// A brightness below zero (far below the middle on the taller screens) gives black, not wrapped bytes.
uint8_t Channel(double base, double bright) {
    return static_cast<uint8_t>(std::clamp(rt::Round(base * bright), 0, 255));
}

}  // namespace

std::vector<std::string> ReadStoryLines(std::string_view path) {
    std::vector<std::string> lines(kStoryLineCount);
    const std::optional<std::string> bytes = rt::ReadWholeFile(path);
    if (!bytes) return lines;
    rt::LineReader reader(*bytes);
    for (std::string& line : lines) {
        if (reader.AtEnd()) break;
        const std::string_view text = reader.Next();
        line.assign(text.substr(0, kMaxStoryLineLength));
    }
    return lines;
}

StoryState StartStory(rt::Screen& screen, int32_t font, std::vector<std::string> lines) {
    StoryState story;
    story.StoryLines = std::move(lines);
    for (const std::string& line : story.StoryLines) {
        std::vector<int32_t>& halves = story.LetterHalves.emplace_back();
        for (size_t c = 0; c < line.size(); ++c)
            halves.push_back(screen.TextWidth(font, line.substr(c, 1)) / 2);
    }
    return story;
}

rt::Rgb StoryLetterColour(const MenuLayout& layout, int32_t wavePhase, int32_t scroll, int32_t line,
                          int32_t letter) {
    const double s = layout.ScreenScale;
    const double wave = 60.0 * rt::SinDeg(2.0 * (wavePhase + (50.0 * s * line + 20.0 * letter + 30.0) / 2.0));
    const double bright = rt::SinDeg((layout.ScreenHeight + 50.0 * s * line - scroll + 100.0 * s) / 5.0);
    return {Channel(wave + 180.0, bright), Channel(wave + 120.0, bright), Channel(wave + 60.0, bright)};
}

void DrawStory(rt::Screen& screen, const StoryState& story, const MenuLayout& layout, int32_t font,
               int32_t wavePhase) {
    const double s = layout.ScreenScale;
    for (size_t l = 0; l < story.StoryLines.size(); ++l) {
        const std::string_view line = story.StoryLines[l];
        const int32_t lineNumber = static_cast<int32_t>(l);
        const int32_t y = layout.ScreenHeight + rt::Round(50.0 * s * lineNumber) - story.StoryScroll;
        for (size_t i = 0; i < line.size(); ++i) {
            const int32_t c = static_cast<int32_t>(i) + 1;
            const int32_t x = rt::Round(30.0 * s) + rt::Round(30.0 * c * s) - story.LetterHalves[l][i];
            const rt::Rgb colour = StoryLetterColour(layout, wavePhase, story.StoryScroll, lineNumber, c);
            const rt::Rgb shadow{static_cast<uint8_t>(colour.r / 3), static_cast<uint8_t>(colour.g / 2),
                                 static_cast<uint8_t>(colour.b / 3)};
            const std::string_view letter = line.substr(i, 1);
            screen.DrawText(font, x + kShadowOffset, y + kShadowOffset, letter, shadow);
            screen.DrawText(font, x, y, letter, colour);
        }
    }
}

}  // namespace shell

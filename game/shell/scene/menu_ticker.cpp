#include "game/shell/scene/menu_ticker.h"

#include <array>
#include <charconv>

#include "runtime/core/numbers.h"

namespace shell {
namespace {

constexpr rt::Rgb kTickerColour{128, 128, 128};

}  // namespace

void DrawMenuTicker(rt::Screen& screen, const MenuLayout& layout, MenuTicker& ticker,
                    std::string_view tickerText, int32_t tickerFont, int32_t framesPerSecond) {
    const float s = layout.ScreenScale;
    const int32_t width = screen.TextWidth(tickerFont, tickerText);
    ticker.TickerPos += 5.0f * s;
    if (ticker.TickerPos > static_cast<float>(width + layout.ScreenWidth + 100))
        ticker.TickerPos -= static_cast<float>(width);
    const int32_t y = layout.ScreenHeight - rt::Round(20.0f * s);
    const int32_t x = layout.ScreenWidth - rt::Round(ticker.TickerPos * s);

    std::array<char, 12> digits;
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), framesPerSecond).ptr;
    // Room for the widest frame rate at once, so a frame rate with more digits does not grow the line.
    ticker.Line.reserve(digits.size() + tickerText.size());
    ticker.Line.assign(digits.data(), end);
    ticker.Line.append(tickerText);
    screen.DrawText(tickerFont, x, y, ticker.Line, kTickerColour);
    screen.DrawText(tickerFont, x + width, y, ticker.Line, kTickerColour);
}

}  // namespace shell

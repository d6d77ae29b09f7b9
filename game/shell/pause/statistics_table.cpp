#include "game/shell/pause/statistics_table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "runtime/core/numbers.h"

namespace shell {
namespace {

constexpr rt::Rgb kHeadingColour{255, 255, 255};
constexpr rt::Rgb kGridColour{128, 128, 128};
// Players 5 and 6 keep the colour of player 4.
constexpr std::array<rt::Rgb, 4> kPlayerColours{
    {{64, 64, 255}, {255, 64, 64}, {64, 255, 64}, {255, 255, 64}}};

struct Column {
    float Centre;
    std::string_view Heading1;
    std::string_view Heading2;
};

constexpr std::array<Column, 6> kColumns{{
    {110.0f, "Spieler", "Nummer"},
    {270.0f, "gesammeltes", "Spice"},
    {430.0f, "Einheiten", "get\xF6tet"},
    {590.0f, "Einheiten", "gestorben"},
    {750.0f, "Geb\xE4ude", "zerst\xF6rt"},
    {910.0f, "Geb\xE4ude", "verloren"},
}};

constexpr float kCellLeft = 30.0f;
constexpr float kCellWidth = 160.0f;

struct Table {
    rt::Screen& Screen;
    float Scale;

    int32_t Px(float v) const { return rt::Round(v * Scale); }

    void Centred(int32_t font, const Column& column, float y, std::string_view text, rt::Rgb colour) const {
        Screen.DrawText(font, Px(column.Centre) - Screen.TextWidth(font, text) / 2, Px(y), text, colour);
    }

    void Cell(size_t column, float y, float height) const {
        const float x = kCellLeft + kCellWidth * static_cast<float>(column);
        Screen.DrawRect({Px(x), Px(y), Px(kCellWidth), Px(height)}, kGridColour);
    }
};

std::array<int32_t, kColumns.size()> RowValues(int32_t player, const play::PlayerRecord& r) {
    return {player, r.Harvested, r.UnitsKilled, r.UnitsLost, r.BuildingsDestroyed, r.BuildingsLost};
}

}  // namespace

void DrawStatisticsTable(game::Game& game) {
    const Table table{*game.Screen, game.Display.ScreenScale};
    const play::World& world = *game.World;

    for (const Column& column : kColumns) {
        table.Centred(game.Fonts.TickerFont, column, 180.0f, column.Heading1, kHeadingColour);
        table.Centred(game.Fonts.TickerFont, column, 200.0f, column.Heading2, kHeadingColour);
    }

    for (size_t c = 0; c < kColumns.size(); ++c) table.Cell(c, 150.0f, 80.0f);
    for (int32_t p = 1; p <= world.PlayerCount; ++p)
        for (size_t c = 0; c < kColumns.size(); ++c)
            table.Cell(c, 190.0f + 50.0f * static_cast<float>(p), 50.0f);

    std::array<char, 12> digits;
    for (int32_t p = 1; p <= world.PlayerCount; ++p) {
        const rt::Rgb colour = kPlayerColours[static_cast<size_t>(std::min(p, 4) - 1)];
        const auto values = RowValues(p, world.Players[static_cast<size_t>(p)]);
        for (size_t c = 0; c < kColumns.size(); ++c) {
            const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), values[c]).ptr;
            table.Centred(game.Fonts.TableFont, kColumns[c], 205.0f + 50.0f * static_cast<float>(p),
                          std::string_view(digits.data(), end), colour);
        }
    }
}

}  // namespace shell

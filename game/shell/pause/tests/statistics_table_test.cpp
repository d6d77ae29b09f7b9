#include "game/shell/pause/statistics_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/testing/startup_support.h"
#include "runtime/core/numbers.h"

namespace shell {
namespace {

using startup_test::RecordingGame;

struct Text {
    int32_t x, y;
    std::string text;
    friend bool operator==(const Text&, const Text&) = default;
};

std::ostream& operator<<(std::ostream& out, const Text& t) {
    return out << "\"" << t.text << "\" at " << t.x << "," << t.y;
}

// The expectations at one screen size. The recording screen makes a character half the font's pixel height
// wide: 8 and 11 pixels for the ticker and table fonts at 1024 x 768, 6 and 8 at 800 x 600.
struct TableSize {
    int32_t auf;
    std::array<Text, 12> headings;  // by column, line 1 then line 2
    std::array<int32_t, 6> cellX;
    int32_t cellWidth, headingY, headingHeight;
    std::array<int32_t, 2> rowY;  // players 1 and 2
    int32_t rowHeight;
    std::array<Text, 6> firstRow;   // the values of player 1
    std::array<int32_t, 6> valueY;  // by player
};

void PrintTo(const TableSize& c, std::ostream* out) {
    *out << "Auf " << c.auf;
}

const TableSize k1024{
    3,
    {{{82, 180, "Spieler"},
      {86, 200, "Nummer"},
      {226, 180, "gesammeltes"},
      {250, 200, "Spice"},
      {394, 180, "Einheiten"},
      {402, 200, "get\xF6tet"},
      {554, 180, "Einheiten"},
      {554, 200, "gestorben"},
      {722, 180, "Geb\xE4ude"},
      {718, 200, "zerst\xF6rt"},
      {882, 180, "Geb\xE4ude"},
      {878, 200, "verloren"}}},
    {30, 190, 350, 510, 670, 830},
    160,
    150,
    80,
    {240, 290},
    50,
    {{{105, 255, "1"},
      {237, 255, "123456"},
      {425, 255, "7"},
      {585, 255, "0"},
      {739, 255, "-3"},
      {855, 255, "2147483647"}}},
    {255, 305, 355, 405, 455, 505},
};

// ScreenScale 0.78125: the column centres fall on 85.9375 ... 710.9375; 62.5 and 187.5 round to even.
const TableSize k800{
    2,
    {{{65, 141, "Spieler"},
      {68, 156, "Nummer"},
      {178, 141, "gesammeltes"},
      {196, 156, "Spice"},
      {309, 141, "Einheiten"},
      {315, 156, "get\xF6tet"},
      {434, 141, "Einheiten"},
      {434, 156, "gestorben"},
      {565, 141, "Geb\xE4ude"},
      {562, 156, "zerst\xF6rt"},
      {690, 141, "Geb\xE4ude"},
      {687, 156, "verloren"}}},
    {23, 148, 273, 398, 523, 648},
    125,
    117,
    62,
    {188, 227},
    39,
    {{{82, 199, "1"},
      {187, 199, "123456"},
      {332, 199, "7"},
      {457, 199, "0"},
      {578, 199, "-3"},
      {671, 199, "2147483647"}}},
    {199, 238, 277, 316, 355, 395},
};

class StatisticsTable : public ::testing::TestWithParam<TableSize> {
  protected:
    StatisticsTable() : g(GetParam().auf) {
        const float s = g.Game.Display.ScreenScale;
        g.Game.Fonts.TickerFont = g.Screen.OpenFont("Courier New Fett", rt::Round(12 * s));
        g.Game.Fonts.TableFont = g.Screen.OpenFont("Courier New Fett", rt::Round(17 * s));
    }

    void Draw(int32_t playerCount) {
        g.Game.World->PlayerCount = playerCount;
        g.Screen.ClearCalls();
        DrawStatisticsTable(g.Game);
    }

    // The texts drawn in that font and colour.
    std::vector<Text> Texts(int32_t font, rt::Rgb colour) const {
        std::vector<Text> texts;
        for (const rt::ScreenCall& c : g.Screen.CallsNamed("DrawText"))
            if (c.args[0] == font && c.args[3] == colour.r && c.args[4] == colour.g && c.args[5] == colour.b)
                texts.push_back({c.args[1], c.args[2], c.text});
        return texts;
    }

    RecordingGame g;
    const TableSize& size = GetParam();
};

INSTANTIATE_TEST_SUITE_P(TwoSizes, StatisticsTable, ::testing::Values(k1024, k800),
                         [](const auto& info) { return "Auf" + std::to_string(info.param.auf); });

TEST_P(StatisticsTable, HeadingsAreWhiteTickerTextCentredOnTheirColumns) {
    Draw(0);
    const std::vector<Text> headings = Texts(g.Game.Fonts.TickerFont, {255, 255, 255});
    EXPECT_EQ(headings, std::vector<Text>(size.headings.begin(), size.headings.end()));
    EXPECT_EQ(g.Screen.CallsNamed("DrawText").size(), 12u) << "no values without players";
}

TEST_P(StatisticsTable, GreyCellsUnderTheHeadingsAndOneRowPerPlayer) {
    for (int32_t playerCount : {0, 2}) {
        SCOPED_TRACE(playerCount);
        Draw(playerCount);
        std::vector<std::vector<int32_t>> expected;
        for (int32_t x : size.cellX)
            expected.push_back({x, size.headingY, size.cellWidth, size.headingHeight});
        for (int32_t p = 0; p < playerCount; ++p)
            for (int32_t x : size.cellX)
                expected.push_back({x, size.rowY[p], size.cellWidth, size.rowHeight});
        std::vector<std::vector<int32_t>> cells;
        for (const rt::ScreenCall& c : g.Screen.CallsNamed("DrawRect")) {
            EXPECT_EQ(std::vector<int32_t>(c.args.begin() + 4, c.args.end()),
                      (std::vector<int32_t>{128, 128, 128}));
            cells.push_back(std::vector<int32_t>(c.args.begin(), c.args.begin() + 4));
        }
        EXPECT_EQ(cells, expected);
    }
}

TEST_P(StatisticsTable, ValuesInTableFontAndThePlayerColoursWithFiveAndSixLikeFour) {
    play::World& world = *g.Game.World;
    play::PlayerRecord& first = world.Players[1];
    first.Harvested = 123456;
    first.UnitsKilled = 7;
    first.UnitsLost = 0;
    first.BuildingsDestroyed = -3;
    first.BuildingsLost = 2147483647;
    for (int32_t p = 2; p <= 6; ++p) {
        play::PlayerRecord& r = world.Players[p];
        r.Harvested = 1000 * p;
        r.UnitsKilled = 10 + p;
        r.UnitsLost = 20 + p;
        r.BuildingsDestroyed = 30 + p;
        r.BuildingsLost = 40 + p;
    }
    Draw(6);
    const int32_t font = g.Game.Fonts.TableFont;
    EXPECT_EQ(Texts(font, {64, 64, 255}), std::vector<Text>(size.firstRow.begin(), size.firstRow.end()));

    const std::vector<std::pair<std::vector<int32_t>, rt::Rgb>> rows = {
        {{2}, {255, 64, 64}}, {{3}, {64, 255, 64}}, {{4, 5, 6}, {255, 255, 64}}};
    for (const auto& [players, colour] : rows) {
        std::vector<std::string> texts, wantedTexts;
        std::vector<int32_t> ys, wantedYs;
        for (const Text& t : Texts(font, colour)) {
            texts.push_back(t.text);
            ys.push_back(t.y);
        }
        for (int32_t p : players)
            for (int32_t v : {p, 1000 * p, 10 + p, 20 + p, 30 + p, 40 + p}) {
                wantedTexts.push_back(std::to_string(v));
                wantedYs.push_back(size.valueY[p - 1]);
            }
        EXPECT_EQ(texts, wantedTexts);
        EXPECT_EQ(ys, wantedYs);
    }
    EXPECT_EQ(g.Screen.CallsNamed("DrawText").size(), 12u + 36u);
}

}  // namespace
}  // namespace shell

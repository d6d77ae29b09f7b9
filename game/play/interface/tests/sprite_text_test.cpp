#include "game/play/interface/sprite_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/interface/info_ticker.h"
#include "game/play/world/add_records.h"
#include "game/testing/loop_test_game.h"

namespace play {
namespace {

using testing::LoopTestGame;

// What one line put on the screen: the box (-1 when none) and the glyph cells.
struct Glyph {
    int32_t X, Y, Left;  // the cell's left edge in the strip
    bool operator==(const Glyph&) const = default;
};
struct TextBox {
    int32_t X = -1, Y = 0, W = 0, H = 0;
    bool operator==(const TextBox&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Glyph& g) {
    return out << "{" << g.X << "," << g.Y << " cell " << g.Left << "}";
}
std::ostream& operator<<(std::ostream& out, const TextBox& b) {
    return out << "{" << b.X << "," << b.Y << " " << b.W << "x" << b.H << "}";
}

class SpriteText : public LoopTestGame {
  protected:
    void SetWidth(int32_t width) { SetDisplay(width, width * 3 / 4); }

    TextBox Box() const {
        TextBox box;
        for (const rt::ScreenCall& c : screen.Calls()) {
            if (c.op == "SetSprite3DSize" && c.args[0] == 9012) {
                box.W = c.args[1];
                box.H = c.args[2];
            } else if (c.op == "DrawSprite3D") {
                EXPECT_EQ(c.args[0], 9012);
                EXPECT_EQ(c.args[3], 170);
                box.X = c.args[1];
                box.Y = c.args[2];
            }
        }
        return box;
    }

    // The cells drawn, each checked to be a keyed blit of one cell's size out of the strip.
    std::vector<Glyph> Glyphs(int32_t cellW, int32_t cellH) const {
        std::vector<Glyph> glyphs;
        for (const rt::ScreenCall& c : screen.CallsNamed("DrawPicturePart")) {
            EXPECT_EQ(c.args[0], 7771);
            EXPECT_EQ(std::vector<int32_t>(c.args.begin() + 4, c.args.end()),
                      (std::vector<int32_t>{0, cellW, cellH, 1}));
            glyphs.push_back({c.args[1], c.args[2], c.args[3]});
        }
        return glyphs;
    }
};

TEST_F(SpriteText, RightCentredAndLeftLinesAtTwoScreenWidths) {
    struct Case {
        int32_t width, align;
        TextBox box;
        std::vector<Glyph> glyphs;
    };
    // "Ab?" at design (100, 50). At 1024 a cell is 9.6 pixels, at 1280 12; the cells of "A", "b", "?" start
    // at 35, 68 and 33 cells into the strip.
    const Case cases[] = {
        {1024, kAlignRight, {76, 48, 38, 20}, {{81, 50, 336}, {90, 50, 653}, {100, 50, 317}}},
        {1024, kAlignCentre, {81, 48, 38, 20}, {{86, 50, 336}, {95, 50, 653}, {105, 50, 317}}},
        {1024, kAlignLeft, {105, 48, 38, 20}, {{110, 50, 336}, {119, 50, 653}, {129, 50, 317}}},
        {1280, kAlignRight, {95, 60, 48, 25}, {{101, 62, 420}, {113, 62, 816}, {125, 62, 396}}},
        {1280, kAlignCentre, {101, 60, 48, 25}, {{107, 62, 420}, {119, 62, 816}, {131, 62, 396}}},
        {1280, kAlignLeft, {131, 60, 48, 25}, {{137, 62, 420}, {149, 62, 816}, {161, 62, 396}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " align " + std::to_string(c.align));
        SetWidth(c.width);
        screen.ClearCalls();
        DrawSpriteText(game, "Ab?", 100, 50, c.align, 1);
        EXPECT_EQ(Box(), c.box);
        EXPECT_EQ(Glyphs(c.width == 1024 ? 9 : 11, c.width == 1024 ? 16 : 20), c.glyphs);
        ASSERT_FALSE(screen.Calls().empty());
        EXPECT_EQ(screen.Calls()[0].op, "SetSprite3DSize") << "the box lies under the glyphs";
    }
}

TEST_F(SpriteText, NothingForAnEmptyTextOrAnUnknownAlignmentAndNoBoxWithout1) {
    DrawSpriteText(game, "", 100, 50, kAlignLeft, 1);
    DrawSpriteText(game, "Ab", 100, 50, 2, 1);
    DrawSpriteText(game, "Ab", 100, 50, -2, 1);
    EXPECT_TRUE(screen.Calls().empty());
    for (int32_t box : {0, 2}) {
        screen.ClearCalls();
        DrawSpriteText(game, "Ab", 100, 50, kAlignLeft, box);
        EXPECT_EQ(Box(), TextBox{}) << box;
        EXPECT_EQ(Glyphs(9, 16).size(), 2u);
    }
}

TEST_F(SpriteText, GermanLettersHaveTheirOwnCellsAndCharactersWithoutACellKeepTheirPlace) {
    EXPECT_EQ(GlyphCode('A'), 65);
    EXPECT_EQ(GlyphCode(static_cast<char>(149)), 149);
    const std::string german = "\xc4\xd6\xdc\xe4\xf6\xfc\xdf\xa7";  // Windows-1252
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(GlyphCode(german[static_cast<size_t>(i)]), 130 + i) << i;

    DrawSpriteText(game, "verf\xfcgbar", 0, 0, kAlignLeft, 0);
    const std::vector<Glyph> word = Glyphs(9, 16);
    ASSERT_EQ(word.size(), 9u);
    EXPECT_EQ(word[4], (Glyph{48, 0, 1008})) << "cell 105 of the strip";

    // A task text's line break, a code below the strip and one above it draw nothing; the box still
    // spans all five characters.
    screen.ClearCalls();
    DrawSpriteText(game, "a\n\x1d\xe9z", 0, 0, kAlignLeft, 1);
    EXPECT_EQ(Glyphs(9, 16), (std::vector<Glyph>{{10, 0, 643}, {48, 0, 883}}));
    EXPECT_EQ(Box().W, 58);
}

TEST_F(SpriteText, TickerLinesRiseHalfAUnitAFrameAndAreDeletedThirtyPixelsAboveTheTop) {
    AddInfoMessage(world, "Spice");
    AddInfoMessage(world, "Geld");
    ASSERT_TRUE(world.InfoMessages.First());
    EXPECT_EQ(world.InfoMessages.Current().Y, 200);
    ASSERT_TRUE(world.InfoMessages.Next());
    EXPECT_EQ(world.InfoMessages.Current().Y, 220);

    DrawInfoTicker(game);
    // Boxed and left-aligned at the left edge, at the line's Y before it rose.
    const std::vector<rt::ScreenCall> boxes = screen.CallsNamed("DrawSprite3D");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].ToString(), "DrawSprite3D 9012 5 198 170 0 0 0 0");
    EXPECT_EQ(boxes[1].ToString(), "DrawSprite3D 9012 5 218 170 0 0 0 0");
    ASSERT_TRUE(world.InfoMessages.First());
    EXPECT_EQ(world.InfoMessages.Current().Y, 199.5f);

    // At 1024 a line is gone once below -30: the first after 461 frames, the second 40 frames later.
    std::vector<int32_t> gone;
    for (int32_t frame = 2; frame <= 600 && gone.size() < 2; ++frame) {
        const size_t before = world.InfoMessages.Count();
        DrawInfoTicker(game);
        if (world.InfoMessages.Count() < before) gone.push_back(frame);
    }
    EXPECT_EQ(gone, (std::vector<int32_t>{461, 501}));
}

TEST_F(SpriteText, AtA640WideScreenTheTickerKeepsALineDownToMinus48) {
    SetWidth(640);
    AddInfoMessage(world, "Spice");
    world.InfoMessages.Current().Y = -47.5f;
    DrawInfoTicker(game);
    ASSERT_EQ(world.InfoMessages.Count(), 1u);
    EXPECT_EQ(world.InfoMessages.Current().Y, -48);
    DrawInfoTicker(game);
    EXPECT_EQ(world.InfoMessages.Count(), 0u);
    EXPECT_FALSE(world.InfoMessages.First()) << "an empty ticker has no current line";
}

TEST_F(SpriteText, ALineDeletedInTheWalkLetsTheNextOneRise) {
    AddInfoMessage(world, "weg");
    world.InfoMessages.Current().Y = -29.75f;
    AddInfoMessage(world, "bleibt");
    DrawInfoTicker(game);
    ASSERT_EQ(world.InfoMessages.Count(), 1u);
    ASSERT_TRUE(world.InfoMessages.First());
    EXPECT_EQ(world.InfoMessages.Current().Text, "bleibt");
    EXPECT_EQ(world.InfoMessages.Current().Y, 199.5f);
}

}  // namespace
}  // namespace play

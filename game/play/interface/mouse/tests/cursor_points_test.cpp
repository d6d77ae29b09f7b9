#include "game/play/interface/mouse/cursor_points.h"

#include <gtest/gtest.h>

namespace play {
namespace {

TEST(CursorPoints, WholePixelsAreRoundedTwiceAndTheExactPointIsNot) {
    game::Session game;
    game.Display.Zoom = 0.75f;
    game.Camera = {-10.5f, 3.25f};
    game.Cursor.MouseX = 100;  // 133.33 at zoom 0.75
    game.Cursor.MouseY = 50;   // 66.67
    const CursorPoints at = CursorPointsOf(game);
    EXPECT_EQ(at.Px, 144);  // Round(133 + 10.5): halves to even
    EXPECT_EQ(at.Py, 64);   // Round(67 - 3.25)
    EXPECT_FLOAT_EQ(at.Qx, 100 / 0.75f + 10.5f);
    EXPECT_FLOAT_EQ(at.Qy, 50 / 0.75f - 3.25f);
}

TEST(CursorPoints, TheUnitsBoxIsStrictAndHalfItsPicture) {
    UnitRecord u;
    u.X = 10.5f;   // pixel 336
    u.Y = 4.0f;    // pixel 128
    u.Width = 50;  // reaches 12 each way
    u.Height = 64;
    struct Case {
        int32_t px, py;
        bool over;
    };
    const Case cases[] = {{336, 128, true},  {325, 128, true},  {324, 128, false},
                          {347, 128, true},  {348, 128, false}, {336, 113, true},
                          {336, 112, false}, {336, 143, true},  {336, 144, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.px << ", " << c.py);
        EXPECT_EQ(CursorOverUnit(u, {c.px, c.py, 0, 0}), c.over);
    }
}

TEST(CursorPoints, TheBuildingsBoxIsItsFootprint) {
    BuildingRecord b;
    b.TileX = 10;  // pixels 320 .. 384
    b.TileY = 4;   // 128 .. 224
    b.Width = 128;
    b.Height = 193;  // half of it rounded down: 96
    struct Case {
        int32_t px;
        float qx, qy;
        bool over;
    };
    const Case cases[] = {{330, 330.0f, 150.0f, true},  {383, 383.9f, 150.0f, true},
                          {384, 383.9f, 150.0f, false}, {320, 320.0f, 150.0f, false},
                          {320, 320.1f, 150.0f, true},  {330, 330.0f, 128.0f, false},
                          {330, 330.0f, 223.9f, true},  {330, 330.0f, 224.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.px << " " << c.qx << ", " << c.qy);
        EXPECT_EQ(CursorOverBuilding(b, {c.px, 0, c.qx, c.qy}), c.over);
    }
}

TEST(CursorPoints, TheRadarAreaIsWiderThanTheRadar) {
    struct Case {
        int32_t x, y;
        bool radar;
    };
    for (const Case& c :
         {Case{768, 256, true}, Case{767, 0, false}, Case{1024, 257, false}, Case{1024, 0, true}}) {
        game::Cursor cursor;
        cursor.MouseX = c.x;
        cursor.MouseY = c.y;
        EXPECT_EQ(InRadarArea(cursor), c.radar) << c.x << ", " << c.y;
    }
    game::Session game;
    game.World->MapWidth = 41;  // half of it: 20
    game.World->MapHeight = 160;
    game.Display.ScreenScale = 1.25f;
    game.Cursor.MouseX = 900;
    game.Cursor.MouseY = 100;
    const RadarCell cell = RadarCellOf(game);
    EXPECT_EQ(cell.X, 900 * 1.25f - (896 * 1.25f - 20));
    EXPECT_EQ(cell.Y, 100 * 1.25f - (128 * 1.25f - 80));
}

}  // namespace
}  // namespace play

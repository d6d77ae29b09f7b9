/*
 * Drives the map view with made-up pointer positions and buttons and checks the scroll, the
 * painted ground and the placed objects. A pass first turns the pointer into a cell or vertex with
 * TrackPointer, then lets HandleMouse act on it. The view state carries the scroll, the last
 * pointer position and a pending press from one pass to the next, so the order of passes matters.
 * Importing a picture is checked at the end on its own.
 */
#include "editor/core/map_view_state.h"

#include <gtest/gtest.h>

namespace {

using editor::EditorMap;
using editor::Tools;
using editor::ViewState;

// The pointer in area coordinates over the centre of a cell (units tab) or of a vertex tile (ground tab).
int32_t CellX(int32_t cx) {
    // Cell cx reaches 15 pixels to either side of this point, so cell 0 is half outside the view.
    return editor::kViewX + 30 * cx;
}
int32_t CellY(int32_t cy) {
    return editor::kViewY + 30 * cy;
}
int32_t VertexX(int32_t x) {
    // Vertex tiles start at multiples of 30, hence the 15 to reach the centre. Vertices count from
    // 0 here, while the view state reports them from 1.
    return editor::kViewX + 30 * x + 15;
}
int32_t VertexY(int32_t y) {
    return editor::kViewY + 30 * y + 15;
}

Tools Ground(int32_t code, int32_t brush) {
    Tools t;
    t.GroundCode = code;
    t.Brush = brush;
    return t;
}
Tools Units() {
    Tools t;
    t.UnitsTab = true;
    t.What = {2101, "Infanterie", "3", "2"};
    return t;
}

// One pass: the pointer read in the drawing, then the mouse handling.
bool Pass(EditorMap& map, ViewState& view, int32_t x, int32_t y, bool left, bool right, const Tools& tools) {
    // Tracking must come first: HandleMouse works with the cell and the pointer movement found
    // here.
    editor::TrackPointer(view, x, y, tools.UnitsTab);
    return editor::HandleMouse(map, view, left, right, tools);
}

TEST(MapViewStateTest, ThePointerGivesTheCellOrVertexUnderIt) {
    ViewState view;
    // 14 pixels off the centre is still the same cell, as the border lies at 15.
    editor::TrackPointer(view, CellX(5) + 14, CellY(7) - 14, true);
    EXPECT_EQ(view.Cx, 5);
    EXPECT_EQ(view.Cy, 7);
    editor::TrackPointer(view, VertexX(9) + 14, VertexY(0) - 14, false);
    // Vertex 9 is reported as 10 and vertex 0 as 1.
    EXPECT_EQ(view.Cx, 10);
    EXPECT_EQ(view.Cy, 1);
    // The previous position is the one from the call before, shifted by the margin kOuterX.
    EXPECT_EQ(view.PrevMx, CellX(5) + 14 + editor::kOuterX);
    // Scrolled left by ten cells and down by five: position 10 shows cell 20, and position 0 shows
    // cell -5.
    view.Ox = -300;
    view.Oy = 150;
    editor::TrackPointer(view, CellX(10), CellY(0), true);
    EXPECT_EQ(view.Cx, 20);
    EXPECT_EQ(view.Cy, -5);
    // Halfway between two cells goes to the even one.
    view = {};
    // 5.5 becomes 6 while 2.5 becomes 2.
    editor::TrackPointer(view, CellX(5) + 15, CellY(2) + 15, true);
    EXPECT_EQ(view.Cx, 6);
    EXPECT_EQ(view.Cy, 2);
}

TEST(MapViewStateTest, TheBrushPaintsFromTheVertexUnderThePointerAndStopsAtTheGrid) {
    EditorMap map;
    ViewState view;
    // The brush grows right and down from the pointer's vertex, so width 3 covers 9 to 11 and
    // leaves the ring at 8 and 12 alone.
    Pass(map, view, VertexX(9), VertexY(9), true, false, Ground(4, 3));
    for (int32_t x = 8; x <= 12; ++x)
        for (int32_t y = 8; y <= 12; ++y)
            EXPECT_EQ(editor::At(map.Terrain, x, y), x >= 9 && x <= 11 && y >= 9 && y <= 11 ? 4 : 2)
                << x << y;
    editor::Paint(map, 160, 160, 5, 3);  // vertices 159 to 161: 161 lies beyond the grid
    EXPECT_EQ(editor::At(map.Terrain, 159, 159), 5);
    EXPECT_EQ(editor::At(map.Terrain, 160, 160), 5);
    EXPECT_TRUE(map.Rows.empty());
}

TEST(MapViewStateTest, PaintingReachesTheLastVertexButNotBeyondTheMapOrTheArea) {
    EditorMap map;
    map.Width = map.Height = 40;
    ViewState view;
    view.Ox = view.Oy = -870;  // vertex (29, 29) at the view's top-left corner
    // Reported as 40, which equals the width and is still painted.
    Pass(map, view, VertexX(10), VertexY(10), true, false, Ground(1, 1));  // vertex (39, 39)
    EXPECT_EQ(editor::At(map.Terrain, 39, 39), 1);
    Pass(map, view, VertexX(11), VertexY(9), true, false, Ground(1, 1));  // vertex 40: cx = W + 1
    EXPECT_EQ(editor::At(map.Terrain, 40, 38), 2);
    view = {};
    Pass(map, view, VertexX(3), VertexY(3), true, false, Ground(5, 1));
    EXPECT_EQ(editor::At(map.Terrain, 3, 3), 5);
    // 578 pixels into the view is still vertex 19, so it is the limit of the area that stops the
    // paint, not the map.
    Pass(map, view, VertexX(3), editor::kViewY + 600 - 22, true, false, Ground(3, 1));  // my = 620
    EXPECT_EQ(editor::At(map.Terrain, 3, 19), 2);
    Tools units = Units();
    // With the units tab open, the left button leaves the ground alone.
    Pass(map, view, VertexX(4), VertexY(4), true, false, units);
    EXPECT_EQ(editor::At(map.Terrain, 4, 4), 2);
}

TEST(MapViewStateTest, AnObjectGoesWhereTheLeftButtonIsReleased) {
    EditorMap map;
    ViewState view;
    Tools units = Units();
    EXPECT_FALSE(Pass(map, view, 100, 100, true, false, units));  // pressed outside the view
    EXPECT_FALSE(Pass(map, view, CellX(3), CellY(4), true, false, units));
    // The press on (3, 4) only arms the placement; the cell under the release, (5, 7), gets the
    // object. The result is true on the pass that places.
    EXPECT_TRUE(Pass(map, view, CellX(5), CellY(7), false, false, units));
    ASSERT_EQ(map.Rows.size(), 1u);
    EXPECT_EQ(map.Rows[0], (editor::ObjectRow{"2101", "Infanterie", "3", "5", "7", "2", "100010"}));
    EXPECT_EQ(editor::At(map.Objects, 4, 6), 2101);
    // A release uses up the press, so further passes without a button add nothing.
    EXPECT_FALSE(Pass(map, view, CellX(6), CellY(7), false, false, units));  // no press before
    EXPECT_EQ(map.Rows.size(), 1u);
}

TEST(MapViewStateTest, ObjectsGoOnlyOnCellsInsideTheMapAndOnlyFromTheUnitsTab) {
    EditorMap map;
    map.Width = map.Height = 40;
    ViewState view;
    view.Ox = view.Oy = -900;  // cell (30, 30) at the view's top-left corner
    Tools units = Units();
    // Presses and releases on the same cell. The 30 taken off undoes the scroll, so cells can be
    // given in map numbers.
    auto release = [&](int32_t cx, int32_t cy, const Tools& tools) {
        Pass(map, view, CellX(cx - 30), CellY(cy - 30), true, false, tools);
        return Pass(map, view, CellX(cx - 30), CellY(cy - 30), false, false, tools);
    };
    // Cells lie between vertices, so a map 40 wide ends at cell 39.
    EXPECT_FALSE(release(40, 35, units));  // the last column of vertex tiles
    EXPECT_FALSE(release(35, 40, units));
    EXPECT_TRUE(release(39, 39, units));
    EXPECT_EQ(map.Rows.back().X, "39");
    EXPECT_FALSE(release(35, 35, Ground(1, 1)));
    view.Ox = view.Oy = 0;
    // With the scroll back at 0, this is the view's corner, pointing at cell 0, one before the
    // first.
    EXPECT_FALSE(release(30, 30, units));  // cell 0
    EXPECT_EQ(map.Rows.size(), 1u);
}

TEST(MapViewStateTest, TheRightButtonDragsTheMapWhereverThePointerIs) {
    EditorMap map;
    ViewState view;
    Tools units = Units();
    // Sets the starting point: the drag adds the movement since the previous pass, here +30 and
    // -20.
    Pass(map, view, 10, 10, false, false, units);
    Pass(map, view, 40, -10, false, true, units);
    EXPECT_EQ(view.Ox, 30);
    EXPECT_EQ(view.Oy, -20);
    // Without the right button the pointer moves on, but the scroll stays.
    Pass(map, view, 50, -10, false, false, units);
    EXPECT_EQ(view.Ox, 30);
}

TEST(MapViewStateTest, APictureBecomesTheGroundByItsColours) {
    EditorMap map;
    // Too wide and too low on purpose: the width is cut to 160 and the height raised to 40.
    // Orange, the fill, stands for Sand (2).
    rt::Image picture(200, 30, rt::Argb(255, 128, 0));
    picture.At(0, 0) = rt::Argb(128, 64, 0);
    picture.At(1, 0) = rt::Argb(255, 255, 0);
    picture.At(2, 0) = rt::Argb(0, 128, 128);
    picture.At(3, 0) = rt::Argb(255, 0, 0);
    picture.At(4, 0) = rt::Argb(0, 255, 0);
    picture.At(159, 29) = rt::Argb(255, 0, 0);
    // Column 160 is cut off, so this pixel must not reach the ground.
    picture.At(160, 29) = rt::Argb(128, 64, 0);
    editor::At(map.Terrain, 160, 0) = 4;
    editor::ImportPicture(map, picture);
    EXPECT_EQ(map.Width, 160);
    EXPECT_EQ(map.Height, 40);
    EXPECT_EQ(editor::At(map.Terrain, 0, 0), 1);
    EXPECT_EQ(editor::At(map.Terrain, 1, 0), 3);
    EXPECT_EQ(editor::At(map.Terrain, 2, 0), 4);
    EXPECT_EQ(editor::At(map.Terrain, 3, 0), 5);
    EXPECT_EQ(editor::At(map.Terrain, 4, 0), 0);
    EXPECT_EQ(editor::At(map.Terrain, 5, 0), 2);
    EXPECT_EQ(editor::At(map.Terrain, 159, 29), 5);
    // Rows 30 to 39 belong to the map but not to the picture and are filled with code 0.
    EXPECT_EQ(editor::At(map.Terrain, 10, 30), 0);
    EXPECT_EQ(editor::At(map.Terrain, 10, 39), 0);
    EXPECT_EQ(editor::At(map.Terrain, 10, 40), 2);  // outside the map: kept
    EXPECT_EQ(editor::At(map.Terrain, 160, 0), 4);
}

}  // namespace

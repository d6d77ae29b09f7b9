/*
 * Draws small maps into a 600 x 600 image and checks single pixels. The pictures are plain
 * colours, so one pixel tells which picture lies there and whether it was blended. Each test sets
 * scroll offset, cell and choices by hand, then calls DrawMapView, which repaints the whole image,
 * so a second call in a test starts afresh.
 */
#include "editor/app/map_view.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

namespace {

using editor::EditorMap;
using editor::ViewChoices;
using editor::ViewState;

QImage Solid(int size, QColor colour) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

class MapViewTest : public ::testing::Test {
  protected:
    // The platform variable has to be set before the application object is built, since Qt reads
    // it then; "offscreen" needs no display. The object must exist before text is drawn, as the
    // grid numbers are.
    static void SetUpTestSuite() {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Static because QGuiApplication keeps referring to argc and argv for as long as it lives.
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    // Destroys the application here rather than during the destruction of statics at exit.
    static void TearDownTestSuite() { app.reset(); }

    // A fresh map is all kSand (2), so picture 102 makes the ground red wherever a test sets
    // nothing else.
    MapViewTest() : target(600, 600, QImage::Format_ARGB32) {
        pictures[102] = Solid(30, QColor(200, 0, 0));
        pictures[103] = Solid(30, QColor(0, 0, 200));
        pictures[2101] = Solid(15, QColor(0, 200, 0));
        map.Width = map.Height = 40;
    }
    QColor At(int x, int y) const { return target.pixelColor(x, y); }

    static inline std::unique_ptr<QGuiApplication> app;
    QImage target;
    editor::ViewPictures pictures;
    EditorMap map;
    ViewState view;
};

TEST_F(MapViewTest, GroundAndObjectsLieOnTheirVerticesAndTheRestIsGrey) {
    // -900 scrolls by 30 tiles: vertex (31, 32) starts at pixel (30, 60), which puts (35, 65) five
    // pixels inside it.
    view.Ox = view.Oy = -900;
    editor::At(map.Terrain, 31, 32) = 3;
    editor::At(map.Objects, 32, 33) = 2101;  // cell (33, 34)
    editor::At(map.Terrain, 35, 35) = 4;     // no picture: not drawn
    ViewChoices choices;
    choices.GroundCode = 9;  // the preview has no picture either
    editor::DrawMapView(target, map, view, pictures, choices, -500, -500);
    EXPECT_EQ(At(35, 65), QColor(0, 0, 200));   // vertex (31, 32)
    EXPECT_EQ(At(65, 65), QColor(200, 0, 0));   // vertex (32, 32)
    // The object starts at 60 + 15 = 75 across and 90 + 15 = 105 down and is 15 pixels wide, so it
    // covers 75 to 89 and 105 to 119.
    EXPECT_EQ(At(76, 106), QColor(0, 200, 0));  // the object from the centre of vertex (32, 33)
    EXPECT_EQ(At(73, 104), QColor(200, 0, 0));
    EXPECT_EQ(At(89, 119), QColor(0, 200, 0));  // 15 pixels: half a cell
    // 91 and 121 rather than 90 and 120, where the white tile borders run.
    EXPECT_EQ(At(91, 121), QColor(200, 0, 0));
    EXPECT_EQ(At(155, 155), QColor(64, 64, 64));  // vertex (35, 35)
    // The map's 40 tiles end at pixel 30 * 40 - 900 = 300.
    EXPECT_EQ(At(350, 350), QColor(64, 64, 64));  // beyond vertex 39
}

TEST_F(MapViewTest, ThePreviewIsHalfTransparentAtThePreviousPassesCell) {
    view.Cx = 5;
    view.Cy = 6;
    ViewChoices choices;
    choices.UnitsTab = true;
    choices.SelectedType = 2101;
    // The pointer at (100, 100) belongs to another cell, so a preview found at cell (5, 6) proves
    // that the old cell was used.
    editor::DrawMapView(target, map, view, pictures, choices, 100, 100);
    QColor mixed = At(30 * 5 - 15 + 3, 30 * 6 - 15 + 3);
    // Green at 128/255 over red leaves about 200 * 127/255 = 100 of the red and adds about 100 of
    // green.
    EXPECT_NEAR(mixed.red(), 100, 2);
    EXPECT_NEAR(mixed.green(), 100, 2);
    EXPECT_EQ(view.Mx, 100 + editor::kOuterX);  // the pointer is read after the preview

    ViewState ground;
    ground.Cx = ground.Cy = 2;
    choices.UnitsTab = false;
    choices.GroundCode = 3;
    choices.Brush = 2;
    editor::DrawMapView(target, map, ground, pictures, choices, 0, 0);
    // Brush 2 at cell 2 covers vertices 1 and 2, pixels 30 to 89 each way; 95 below lies on vertex
    // 3 and stays plain red.
    for (auto [x, y] : {std::pair{35, 35}, std::pair{65, 35}, std::pair{35, 65}, std::pair{65, 65}})
        EXPECT_NEAR(At(x, y).blue(), 100, 2) << x << " " << y;
    EXPECT_EQ(At(95, 35), QColor(200, 0, 0));
}

TEST_F(MapViewTest, GridAndMarkerAreWhite) {
    ViewChoices choices;
    choices.UnitsTab = true;
    choices.SelectedCell = std::pair{4, 3};
    editor::DrawMapView(target, map, view, pictures, choices, 0, 0);
    EXPECT_EQ(At(45, 200), QColor(Qt::white));  // the line through the vertex centres of column 1
    EXPECT_EQ(At(200, 75), QColor(Qt::white));
    // The centre is (30 * 4, 30 * 3) = (120, 90), and the outer radius is 20.
    EXPECT_EQ(At(120 + 20, 90), QColor(Qt::white));  // the outer circle round cell (4, 3)
    EXPECT_NE(At(50, 200), QColor(Qt::white));

    choices.UnitsTab = false;
    choices.SelectedCell.reset();
    editor::DrawMapView(target, map, view, pictures, choices, 0, 0);
    // Tile borders fall on multiples of 30, so 60 is white now and 45, a centre line on the units
    // tab, no longer is.
    EXPECT_EQ(At(60, 200), QColor(Qt::white));  // the tile borders
    EXPECT_NE(At(45, 200), QColor(Qt::white));
}

}  // namespace

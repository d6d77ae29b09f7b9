#include "game/play/interface/mouse/mouse_phase.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/play/interface/mouse/tests/mouse_test_game.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

using testing::kBuilderType;
using testing::kBurner;
using testing::kQuadType;
using testing::kSolar;
using testing::kTankType;

using Selections = std::vector<float>;
using Marks = std::vector<int32_t>;

class MousePhase : public testing::MouseTestGame {};

TEST_F(MousePhase, TheCursorMovesByMausTenthsOfAPixelAMickeyWithinTheScreen) {
    struct Case {
        const char* what;
        int32_t width, height, maus, startX, dx, dy;
        int32_t pixelX, pixelY, mouseX, mouseY;
    };
    const Case cases[] = {
        {"right and down", 1024, 768, 15, 512, 7, 3, 522, 388, 522, 388},
        {"left rounds toward zero", 1024, 768, 15, 512, -7, -3, 502, 380, 502, 380},
        {"a slow mouse", 1024, 768, 1, 512, 9, -9, 512, 384, 512, 384},
        {"against the edges", 1024, 768, 15, 512, 100000, -100000, 1024, 0, 1024, 0},
        {"against the other edges", 1024, 768, 15, 512, -100000, 100000, 0, 768, 0, 768},
        {"a small screen scales to design units", 800, 600, 10, 400, 1, 0, 401, 300, 513, 384},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetDisplay(c.width, c.height);
        game.Settings.Maus = c.maus;
        game.Cursor.CursorPixelX = c.startX;
        game.Cursor.CursorPixelY = c.height / 2;
        Frame(false, false, c.dx, c.dy);
        EXPECT_EQ(game.Cursor.CursorPixelX, c.pixelX);
        EXPECT_EQ(game.Cursor.CursorPixelY, c.pixelY);
        EXPECT_EQ(game.Cursor.MouseX, c.mouseX);
        EXPECT_EQ(game.Cursor.MouseY, c.mouseY);
    }
}

TEST_F(MousePhase, AClickSelectsTheOwnUnitOrBuildingUnderTheCursorAlone) {
    Unit(kTankType, 10.5f, 10.5f);  // pixel 336, 336
    Unit(kTankType, 20.5f, 10.5f).Selection = 2;
    Unit(kTankType, 18.5f, 10.5f, 2);        // foreign
    Building(kSolar, 10, 20).Selection = 2;  // pixels 320 .. 384, 640 .. 704
    Building(kSolar, 14, 20);
    struct Case {
        const char* what;
        float x, y;
        Selections units;
        Marks buildings;
        int32_t hoverOwner;
    };
    const Case cases[] = {
        {"an own unit", 336, 336, {2, 0, 0}, {0, 0}, 1},
        {"a unit's box is strict", 336 + 16, 336, {0, 0, 0}, {0, 0}, 0},
        {"an own building", 470, 700, {0, 0, 0}, {0, 2}, 1},
        {"a foreign unit is only marked", 592, 336, {0, 0, 1}, {0, 0}, 2},
        {"empty ground", 600, 600, {0, 0, 0}, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PointAt(c.x, c.y);
        LeftClick();
        EXPECT_EQ(UnitSelections(), c.units);
        EXPECT_EQ(BuildingSelections(), c.buildings);
        EXPECT_EQ(game.Interface.HoverOwner, c.hoverOwner);
        EXPECT_EQ(game.Interface.DragStartX, -1) << "cleared once the button rests";
    }
}

TEST_F(MousePhase, ADragSelectsTheOwnUnitsWhollyInsideItAndNoBuilding) {
    Unit(kTankType, 5.5f, 5.5f);     // box 160 .. 192
    Unit(kTankType, 12.0f, 5.5f);    // box 368 .. 400: touches the box's right edge
    Unit(kTankType, 8.5f, 5.5f, 2);  // foreign
    Unit(kTankType, 5.5f, 20.5f).Selection = 2;
    Building(kSolar, 6, 6).Selection = 2;
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "from the bottom right" : "from the top left");
        if (reversed) {
            Drag(400, 300, 100, 100);
        } else {
            PointAt(100, 100);
            Frame(true);
            PointAt(400, 300);
            Frame(true);
            // While the button is held the box marks what it would select, and the building under the cursor
            // is not marked.
            Frame(true);
            EXPECT_EQ(UnitSelections(), (Selections{1, 0, 0, 2}));
            Frame(false);
            Rest();
        }
        EXPECT_EQ(UnitSelections(), (Selections{2, 0, 0, 0}));
        EXPECT_EQ(BuildingSelections(), (Marks{0}));
        world.Units.Last();
        world.Units.Current().Selection = 2;
        world.Buildings.First();
        world.Buildings.Current().Selection = 2;
    }
}

TEST_F(MousePhase, ADragEndingOverTheSidebarSelectsWhenItIsLargerThan32PixelsBothWays) {
    struct Case {
        float x0, y0, x1, y1;
        bool selects;
    };
    // The cursor ends at design x 800, over the sidebar below the radar. A selection that runs deselects the
    // unit elsewhere.
    const Case cases[] = {{700, 100, 800, 300, true},  {767, 100, 800, 300, true},
                          {700, 267, 800, 300, true},  {700, 268, 800, 300, false},
                          {700, 100, 800, 100, false}, {736, 100, 800, 300, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x0 << ", " << c.y0 << " to " << c.x1 << ", " << c.y1);
        world.Units.Clear();
        Unit(kTankType, 23.5f, 8.8f);                 // box 736 .. 768, 266 .. 298
        Unit(kTankType, 40.5f, 40.5f).Selection = 2;  // elsewhere
        Drag(c.x0, c.y0, c.x1, c.y1);
        const bool inside = c.x0 < 736 && c.y0 < 266;
        EXPECT_EQ(UnitSelections(), !c.selects ? (Selections{0, 2})
                                    : inside   ? (Selections{2, 0})
                                               : (Selections{0, 0}));
        Frame(false);
    }
}

TEST_F(MousePhase, ADoubleClickSelectsTheOwnUnitsOfOneTypeNearTheView) {
    Unit(kTankType, 10.5f, 10.5f);                // under the cursor
    Unit(kTankType, 35.5f, 10.5f);                // screen x 1136: near
    Unit(kTankType, 36.5f, 10.5f);                // 1168: beyond 1152
    Unit(kTankType, 10.5f, -12.5f);               // screen y -400: beyond -384
    Unit(kQuadType, 12.5f, 10.5f).Selection = 2;  // another type, selected before
    Unit(kTankType, 11.5f, 14.5f, 2);             // foreign
    Building(kSolar, 20, 20).Selection = 2;
    PointAt(336, 336);
    DoubleClick();
    EXPECT_EQ(UnitSelections(), (Selections{2, 2, 0, 0, 0, 0}));
    EXPECT_EQ(BuildingSelections(), (Marks{0}));

    // With the camera moved, other units are near.
    game.Camera.CameraX = -800;
    PointAt(1136, 336);
    DoubleClick();
    EXPECT_EQ(UnitSelections(), (Selections{0, 2, 2, 0, 0, 0}));
}

TEST_F(MousePhase, ADoubleClickOnABuildingSelectsTheOwnBuildingsOfItsTypeNearTheView) {
    Unit(kTankType, 10.5f, 10.5f).Selection = 2;
    Building(kSolar, 20, 20);
    Building(kSolar, 30, 20);
    Building(kSolar, 40, 20);  // screen x 1280
    Building(kBurner, 24, 20).Selection = 2;
    Building(kSolar, 26, 20, 2);
    PointAt(650, 650);
    DoubleClick();
    EXPECT_EQ(UnitSelections(), (Selections{0}));
    EXPECT_EQ(BuildingSelections(), (Marks{2, 2, 0, 0, 0}));
}

TEST_F(MousePhase, ADoubleClickOnEmptyGroundDeselectsEverything) {
    Unit(kTankType, 10.5f, 10.5f).Selection = 2;
    Unit(kTankType, 12.5f, 10.5f).Selection = 2;
    Building(kSolar, 20, 20).Selection = 2;
    PointAt(600, 600);
    DoubleClick();
    EXPECT_EQ(UnitSelections(), (Selections{0, 0}));
    EXPECT_EQ(BuildingSelections(), (Marks{0}));
}

TEST_F(MousePhase, TheCursorMarksWhatLiesUnderItAndABuildingWinsTheHover) {
    Unit(kTankType, 10.5f, 10.5f, 3);
    Unit(kQuadType, 10.6f, 10.5f, 2);  // later in the list, so it gives the hover
    Unit(kTankType, 20.5f, 20.5f).Selection = 2;
    PointAt(338, 336);
    Frame(false);
    EXPECT_EQ(UnitSelections(), (Selections{1, 1, 2}));
    EXPECT_EQ(game.Interface.HoverOwner, 2);
    EXPECT_EQ(game.Interface.HoverType, 2301);

    Building(kBurner, 10, 10, 4);  // under both units
    Frame(false);
    EXPECT_EQ(game.Interface.HoverOwner, 4);
    EXPECT_EQ(game.Interface.HoverType, kBurner);
    EXPECT_EQ(BuildingSelections(), (Marks{1}));

    PointAt(900, 900);
    Frame(false);
    EXPECT_EQ(UnitSelections(), (Selections{0, 0, 2})) << "marks go, the selection stays";
    EXPECT_EQ(BuildingSelections(), (Marks{0}));
    EXPECT_EQ(game.Interface.HoverOwner, 0);
    EXPECT_EQ(game.Interface.HoverType, 0);
}

TEST_F(MousePhase, OneSelectionReplyForAMouseActionWhileSpeechIsOn) {
    Unit(kTankType, 5.5f, 5.5f);
    Unit(kTankType, 6.5f, 5.5f);
    Unit(kTankType, 7.5f, 5.5f);
    PointAt(100, 100);
    Frame(true);
    PointAt(300, 300);
    Frame(true);
    Frame(false);
    ASSERT_EQ(UnitSelections(), (Selections{2, 2, 2}));
    const std::vector<int32_t> first = Played();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_GE(first[0], 11);
    EXPECT_LE(first[0], 14);
    EXPECT_EQ(game.Interface.ReplyPlayed, 1);
    // The release frame is still part of the action; the next frame without a button ends it.
    Frame(false);
    EXPECT_EQ(game.Interface.ReplyPlayed, 0);
    Rest();
    PointAt(176, 176);
    LeftClick();
    EXPECT_EQ(Played().size(), 2u);

    // Without speech nothing is played and no random number is drawn.
    game.Settings.Effekt_Sprache = 0;
    sound.ClearCalls();
    rt::SeedRandom(5);
    const int32_t next = rt::Random(1000);
    rt::SeedRandom(5);
    Drag(100, 100, 300, 300);
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(game.Interface.ReplyPlayed, 0);
    EXPECT_EQ(rt::Random(1000), next);
}

TEST_F(MousePhase, ALeftClickOnTheRadarJumpsTheViewWhenTheRadarIsShown) {
    world.Players[1].Energy = 5;
    world.RadarAvailable = 1;
    struct Case {
        const char* what;
        int32_t width, height;
        float zoom;
        int32_t mouseX, mouseY;
        float cameraX, cameraY;
    };
    // Map 101 x 101: the radar's cell is the design point minus (846, 78) at scale 1.
    const Case cases[] = {
        {"the middle", 1024, 768, 1, 896, 128, -1216, -1216},
        {"off centre", 1024, 768, 1, 900, 120, -1344, -960},
        {"at zoom 2", 1024, 768, 2, 896, 128, -1408, -1408},
        {"the map's corner, within the limits", 1024, 768, 1, 846, 78, 0, 32},
        {"beyond the far corner", 1024, 768, 1, 1020, 250, -2464, -2464},
        {"a small screen", 800, 600, 1, 904, 128, -1416, -1216},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetDisplay(c.width, c.height, c.zoom);
        game.Camera = {-100, -100};
        game.Cursor.CursorPixelX = rt::Round(c.mouseX * game.Display.ScreenScale);
        game.Cursor.CursorPixelY = rt::Round(c.mouseY * game.Display.ScreenScale);
        Frame(true);
        EXPECT_EQ(game.Camera.CameraX, c.cameraX);
        EXPECT_EQ(game.Camera.CameraY, c.cameraY);
        EXPECT_EQ(game.Interface.DragStartX, -1) << "no drag starts";
        Rest();
    }

    // Held, the button drags the view along.
    SetDisplay(1024, 768);
    PointAtScreen(896, 128);
    Frame(true);
    Frame(true, false, 20, 0);  // 30 pixels to the right at Maus 15
    EXPECT_EQ(game.Camera.CameraX, -1216 - 30 * 32);
}

TEST_F(MousePhase, WithoutTheRadarALeftClickThereLeavesTheView) {
    struct Case {
        const char* what;
        int32_t energy, radar;
    };
    for (const Case& c : {Case{"no energy", 0, 1}, Case{"no radar centre", 5, 0}, Case{"both", -3, 0}}) {
        SCOPED_TRACE(c.what);
        world.Players[1].Energy = c.energy;
        world.RadarAvailable = c.radar;
        game.Camera = {-100, -100};
        PointAtScreen(896, 128);
        LeftClick();
        EXPECT_EQ(game.Camera.CameraX, -100);
        EXPECT_EQ(game.Camera.CameraY, -100);
    }
}

}  // namespace
}  // namespace play

#include "game/play/interface/sidebar/hud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "game/play/interface/mouse/cursor_points.h"
#include "game/play/interface/sidebar/cursors.h"
#include "game/play/interface/sidebar/radar.h"
#include "game/play/interface/sidebar/status_line.h"
#include "game/play/interface/sidebar/tests/sidebar_test_game.h"

namespace play {
namespace {

using testing::DrawnText;
using testing::SidebarTest;
using testing::SizedDraw;

class Hud : public SidebarTest {
  protected:
    Hud() { world.MissionTaskText = "Testaufgabe"; }
    // A frame of the interface in which no hint is added.
    void Frame() {
        screen.ClearCalls();
        SeedNextDraw(500, 0);
        DrawInterface(game);
    }
    // The pictures drawn on the screen, not into a picture.
    std::vector<rt::ScreenCall> Pictures() const {
        std::vector<rt::ScreenCall> pictures;
        int32_t target = -1;
        for (const rt::ScreenCall& c : screen.Calls()) {
            if (c.op == "SetDrawTarget") target = c.args[0];
            if (c.op == "DrawPicture" && target == -1) pictures.push_back(c);
        }
        return pictures;
    }
    void Radar(bool asListed) {
        screen.ClearCalls();
        if (asListed)
            DrawRadarAndUnitListAsListed(game);
        else
            DrawRadarAndUnitList(game);
    }
    // A picture of one colour, made the way the catalogue makes pictures: black transparent.
    void Picture(int32_t n, int32_t w, int32_t h, uint32_t colour) {
        screen.SetTransparentColour({0, 0, 0});
        ASSERT_TRUE(screen.CreatePicture(n, w, h));
        for (uint32_t& p : screen.EditPicture(n)->pixels) p = colour;
        screen.CreateSprite3D(n);
    }
    std::vector<std::string> Ticker() const {
        std::vector<std::string> lines;
        world.InfoMessages.ForEachConst([&](const InfoMessageRecord& m) { lines.push_back(m.Text); });
        return lines;
    }
};

TEST_F(Hud, BarsNoticeStatusLineAndCursorAtThreeScreenSizes) {
    struct Case {
        int32_t width;
        SizedDraw top, side;
        std::vector<DrawnText> texts;
        SizedDraw team, arrow;
    };
    const std::string ue = "verf\x87gbar";  // the strip's cell of the u with the dots
    const Case cases[] = {
        {800,
         {800, 0, 0, 600, 25, 255},
         {801, 600, 0, 200, 600, 255},
         {{"Keine Karte", 659, 84},
          {ue, 667, 100},
          {"Zeit: 12:00", 8, 6},
          {"Energie:  5 MW", 108, 6},
          {"Geld:  10000 Euro", 231, 6},
          {"0", 266, 6}},
         {9090, 312, 234, 16, 16, 255},
         {9000, 312, 234, 16, 16, 155}},
        {1024,
         {800, 0, 0, 768, 32, 255},
         {801, 768, 0, 256, 768, 255},
         {{"Keine Karte", 844, 108},
          {ue, 853, 128},
          {"Zeit: 12:00", 10, 8},
          {"Energie:  5 MW", 138, 8},
          {"Geld:  10000 Euro", 296, 8},
          {"0", 340, 8}},
         {9090, 400, 300, 20, 20, 255},
         {9000, 400, 300, 20, 20, 155}},
        {1280,
         {800, 0, 0, 960, 40, 255},
         {801, 960, 0, 320, 960, 255},
         {{"Keine Karte", 1054, 135},
          {ue, 1066, 160},
          {"Zeit: 12:00", 12, 10},
          {"Energie:  5 MW", 172, 10},
          {"Geld:  10000 Euro", 370, 10},
          {"0", 424, 10}},
         {9090, 500, 375, 25, 25, 255},
         {9000, 500, 375, 25, 25, 155}},
    };
    MoveTo(400, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        SetDisplay(c.width, c.width * 3 / 4);
        Frame();
        const std::vector<SizedDraw> draws = Draws();
        ASSERT_GE(draws.size(), 4u);
        EXPECT_EQ(draws[0], c.top);
        EXPECT_EQ(draws[1], c.side);
        EXPECT_EQ(draws[draws.size() - 2], c.team);
        EXPECT_EQ(draws.back(), c.arrow) << "the cursor is drawn last";
        EXPECT_EQ(Texts(), c.texts);
        EXPECT_TRUE(Pictures().empty()) << "no radar";
    }
}

TEST_F(Hud, TheRadarShowsEveryBuildingUnitAndStormWithTheFogAndTheViewsFrame) {
    world.RadarAvailable = 1;
    BuildingRecord& factory = Building(1200, 5, 6, false);
    factory.Progress = 1;                              // a construction site is on the radar too
    Building(1220, 20, 20, false).LifeState = -2;      // not yet in play
    Unit(2402, 10.5f, 12.5f, false, 2).LifeState = 2;  // dying, still shown
    Unit(2101, 3.5f, 3.5f, false).LifeState = -1;
    AddSandstorm(world, 320, 160, 0, 0);
    game.Camera.CameraX = -64;
    game.Camera.CameraY = -32;
    Radar(true);
    EXPECT_TRUE(TextLines().empty()) << "no notice";
    // The map of 41 cells is centred on (896, 128): its cell 0 at (876, 108).
    const std::vector<rt::ScreenCall> pictures = Pictures();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].args, (std::vector<int32_t>{200, 876, 108, 0}));
    EXPECT_EQ(pictures[1].args, (std::vector<int32_t>{202, 876, 108, 1})) << "the fog, keyed, over the dots";
    EXPECT_EQ(Draws(), (std::vector<SizedDraw>{{9012, 784, 16, 224, 224, 128},
                                               {9101, 881, 114, 2, 2, 255},
                                               {9102, 886, 120, 1, 1, 255},
                                               {9007, 885, 112, 3, 3, 255},
                                               {9005, 878, 110, 24, 23, 100}}));

    // Without the fog of war the fog picture stays away; the view's frame follows the zoom.
    game.Settings.F9_DUNKEL = -1;
    game.Display.Zoom = 2;
    Radar(true);
    EXPECT_EQ(Pictures().size(), 1u);
    EXPECT_EQ(DrawsOf(9005)[0], (SizedDraw{9005, 878, 110, 12, 12, 100}));

    // At 800 x 600 the radar's pixels stay one per cell, around the scaled centre.
    SetDisplay(800, 600);
    Radar(true);
    EXPECT_EQ(Pictures()[0].args, (std::vector<int32_t>{200, 680, 80, 0}));
    EXPECT_EQ(DrawsOf(9101)[0], (SizedDraw{9101, 685, 86, 2, 2, 255}));
}

// The dots painted over the ground into one picture, in list order, drawn keyed with a margin around the map.
TEST_F(Hud, TheRadarPaintsItsDotsOverTheGroundIntoOnePicture) {
    world.RadarAvailable = 1;
    const uint32_t grey = rt::Argb(90, 90, 90), red = rt::Argb(200, 0, 0), blue = rt::Argb(0, 0, 200);
    Picture(200, 41, 41, grey);
    Picture(9101, 1, 1, red);
    Picture(9102, 1, 1, blue);
    Building(1200, 5, 6, false);
    Unit(2402, 10.5f, 12.5f, false, 2);
    Unit(2402, 10.4f, 12.4f, false, 1);  // the same pixel, over the first
    Unit(2402, -7.5f, 40.5f, false, 2);  // beside the map, in the margin
    Unit(2402, 20.5f, 20.5f, false, 5);  // no picture: no dot
    AddSandstorm(world, 320, 160, 0, 0);
    Radar(false);
    const std::vector<rt::ScreenCall> onScreen = Pictures();
    ASSERT_FALSE(onScreen.empty());
    EXPECT_EQ(onScreen.back().args, (std::vector<int32_t>{202, 876, 108, 1}));
    const rt::Image* radar = screen.PictureImage(204);
    ASSERT_NE(radar, nullptr);
    ASSERT_EQ(radar->width, 57);
    ASSERT_EQ(radar->height, 57);
    // Its (0, 0) at screen (868, 100).
    EXPECT_EQ(radar->At(0, 0) & 0xFFFFFFu, 0xFF00FFu) << "the transparent colour around the map";
    EXPECT_EQ(radar->At(8, 8) & 0xFFFFFFu, grey & 0xFFFFFFu);
    for (auto [x, y] : {std::pair{13, 14}, std::pair{14, 14}, std::pair{13, 15}, std::pair{14, 15}})
        EXPECT_EQ(radar->At(x, y) & 0xFFFFFFu, red & 0xFFFFFFu) << "the factory's 2 x 2 dot";
    EXPECT_EQ(radar->At(15, 14) & 0xFFFFFFu, grey & 0xFFFFFFu);
    EXPECT_EQ(radar->At(18, 20) & 0xFFFFFFu, red & 0xFFFFFFu) << "the later dot on top";
    EXPECT_EQ(radar->At(0, 48) & 0xFFFFFFu, blue & 0xFFFFFFu);
    EXPECT_EQ(radar->At(28, 28) & 0xFFFFFFu, grey & 0xFFFFFFu);
    // The backdrop, the picture, the storm, the fog, the view's frame.
    std::vector<std::string> order;
    for (const rt::ScreenCall& c : screen.Calls()) {
        if (c.op == "SetDrawTarget") order.push_back("target " + std::to_string(c.args[0]));
        if ((c.op == "DrawPicture" && (c.args[0] < 9100 || c.args[0] > 9110)) || c.op == "DrawSprite3D")
            order.push_back(c.op + " " + std::to_string(c.args[0]));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"DrawSprite3D 9012", "target 204", "DrawPicture 200",
                                               "target -1", "DrawPicture 204", "DrawSprite3D 9007",
                                               "DrawPicture 202", "DrawSprite3D 9005"}));
    EXPECT_EQ(screen.CallsNamed("DrawPicture")[1].args, (std::vector<int32_t>{9101, 13, 14, 1}))
        << "each pixel of a dot is its team picture, keyed";
}

TEST_F(Hud, DotsThatAPictureCannotTakeAreDrawnOneByOne) {
    world.RadarAvailable = 1;
    Picture(9101, 1, 1, rt::Argb(200, 0, 0));
    Unit(2402, 10.5f, 12.5f, false);
    Radar(false);
    ASSERT_TRUE(DrawsOf(9101).empty());
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a team picture of another size", [&] { Picture(9101, 2, 2, rt::Argb(200, 0, 0)); }},
        {"a team picture of the transparent colour", [&] { Picture(9101, 1, 1, rt::Argb(255, 0, 255)); }},
        {"a dot beyond the margin", [&] { Unit(2402, -9.5f, 12.5f, false); }},
        {"an owner's picture that is no dot",
         [&] {
             Picture(9200, 40, 40, rt::Argb(0, 200, 0));  // an icon of the interface
             Unit(2402, 12.5f, 12.5f, false, 100);
         }},
        {"a unit list that reaches the radar",
         [&] {
             for (int32_t i = 0; i < 26 * 37; ++i) Unit(2101, 5.5f, 5.5f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.Units.Clear();
        Picture(9101, 1, 1, rt::Argb(200, 0, 0));
        screen.SetTransparentColour({0, 0, 0});
        Unit(2402, 10.5f, 12.5f, false);
        c.make();
        Radar(false);
        EXPECT_FALSE(DrawsOf(9101).empty());
        EXPECT_TRUE(screen.CallsNamed("SetDrawTarget").empty());
    }
}

TEST_F(Hud, WithoutEnergyOrWithoutARadarCentreThereIsNoRadarButTheUnitList) {
    Unit(2402).Selection = 2;
    for (auto [energy, available] : {std::pair{0, 1}, std::pair{-3, 1}, std::pair{5, 0}}) {
        world.Players[1].Energy = energy;
        world.RadarAvailable = available;
        for (bool asListed : {false, true}) {
            Radar(asListed);
            EXPECT_TRUE(Pictures().empty());
            EXPECT_EQ(TextLines(), (std::vector<std::string>{"Keine Karte", "verf\x87gbar"}));
            EXPECT_EQ(DrawsOf(2402).size(), 1u) << "the selected tank's entry";
        }
    }
    world.Players[1].Energy = 1;
    world.RadarAvailable = 1;
    Radar(false);
    EXPECT_FALSE(Pictures().empty());
    EXPECT_TRUE(TextLines().empty());
    EXPECT_EQ(DrawsOf(2402).size(), 1u);
}

TEST_F(Hud, ThirtySelectedUnitsFillAColumnOfTwentySixAndGoOnInTheNext) {
    world.RadarAvailable = 1;
    for (int32_t i = 0; i < 30; ++i) Unit(2402, 5.5f + i, 5.5f);
    Unit(2201, 3.5f, 3.5f, false);
    UnitRecord& hurt = Unit(2201, 3.5f, 4.5f);
    hurt.Hp = 25;
    Unit(2402, 3.5f, 5.5f).LifeState = -1;
    for (bool asListed : {true, false}) {
        SCOPED_TRACE(asListed);
        Radar(asListed);
        const std::vector<SizedDraw> slots = DrawsOf(9014);
        ASSERT_EQ(slots.size(), 31u);
        for (int32_t k = 0; k < 26; ++k)
            EXPECT_EQ(slots[k], (SizedDraw{9014, 0, 36 + 28 * k, 24, 24, 255})) << k;
        for (int32_t k = 26; k < 31; ++k)
            EXPECT_EQ(slots[k], (SizedDraw{9014, 24, 36 + 28 * (k - 26), 24, 24, 255})) << k;
        // The last entry: a quarter of its health left above its icon.
        EXPECT_EQ(DrawsOf(2201).back(), (SizedDraw{2201, 24, 148, 24, 24, 255}));
        EXPECT_EQ(DrawsOf(9300).back(), (SizedDraw{9300, 30, 144, 18, 4, 255}));
        EXPECT_EQ(DrawsOf(9301).back(), (SizedDraw{9301, 24, 144, 6, 4, 255}));
    }
    // Drawn one by one, each unit's dot and entry in the walk; otherwise part by part for the whole list, the
    // columns being apart.
    const auto sprites = [&] {
        std::vector<int32_t> sprites;
        for (const SizedDraw& d : Draws())
            if (sprites.empty() || sprites.back() != d.Sprite) sprites.push_back(d.Sprite);
        return sprites;
    };
    Radar(true);
    std::vector<int32_t> listed = sprites();
    ASSERT_GE(listed.size(), 7u);
    EXPECT_EQ(std::vector<int32_t>(listed.begin(), listed.begin() + 7),
              (std::vector<int32_t>{9012, 9101, 9014, 2402, 9300, 9301, 9101}));
    Radar(false);
    EXPECT_EQ(sprites(), (std::vector<int32_t>{9012, 9014, 2402, 2201, 9300, 9301, 9005}));

    SetDisplay(1280, 1024);
    Radar(false);
    EXPECT_EQ(DrawsOf(9014)[26], (SizedDraw{9014, 30, 45, 30, 30, 255}));
    EXPECT_EQ(DrawsOf(9300).back(), (SizedDraw{9300, 38, 180, 22, 5, 255}));
}

// At 800 x 600 the fourth column starts a pixel inside the third: the list is then drawn column by column.
TEST_F(Hud, ColumnsThatReachOneAnotherAreDrawnOneAfterTheOther) {
    SetDisplay(800, 600);
    for (int32_t i = 0; i < 26 * 3 + 2; ++i) Unit(2402, 5.5f, 5.5f);
    Radar(false);
    std::vector<int32_t> columns;  // the column of each grey square, in drawing order
    for (const SizedDraw& d : DrawsOf(9014)) columns.push_back(d.X);
    ASSERT_EQ(columns.size(), 80u);
    EXPECT_EQ(columns[77], 38);
    EXPECT_EQ(columns[78], 56);
    // Grey squares, icons and bars of one column, then the next column's.
    std::vector<int32_t> sprites;
    for (const SizedDraw& d : Draws())
        if ((d.Sprite == 9014 || d.Sprite == 2402 || d.Sprite == 9300 || d.Sprite == 9301) &&
            (sprites.empty() || sprites.back() != d.Sprite))
            sprites.push_back(d.Sprite);
    EXPECT_EQ(sprites.size(), 16u) << "four columns of four parts";
}

TEST_F(Hud, HintsComeInABurstWhileTheTickerIsEmpty) {
    world.Players[1].Money = 1499;
    world.Players[1].Energy = -1;
    screen.ClearCalls();
    SeedNextDraw(500, 1);
    DrawInterface(game);
    EXPECT_EQ(Ticker(), (std::vector<std::string>{"INFO: Bauen sie Sammler (in der kleinen Fabrik)",
                                                  "      und Verbrennungsanlagen um Geld zu verdienen.",
                                                  "INFO: Bauen sie Solaranlagen um Energie zu gewinnen.",
                                                  "AUFGABE: Testaufgabe"}));
    // Drawn at once, under the bars.
    const std::vector<SizedDraw> draws = Draws();
    EXPECT_EQ(draws[0], (SizedDraw{9012, 5, 198, 461, 20, 170}));
    EXPECT_EQ(draws[4].Sprite, 800);

    // While a line is on screen no draw is taken.
    SeedNextDraw(500, 1);
    DrawInterface(game);
    EXPECT_EQ(Ticker().size(), 4u);
    EXPECT_EQ(rt::Random(500), 1) << "the draw was left for the next";

    world.InfoMessages.Clear();
    world.Players[1].Money = 2001;
    world.Players[1].Energy = 2;
    SeedNextDraw(500, 1);
    DrawInterface(game);
    EXPECT_EQ(Ticker(),
              (std::vector<std::string>{"INFO: Bauen sie ein Forschungszentrum um neue",
                                        "      Technologien zu erforschen.", "AUFGABE: Testaufgabe"}));
    world.InfoMessages.Clear();
    world.Players[1].Research722 = 1;
    world.MissionTaskText.clear();
    SeedNextDraw(500, 1);
    DrawInterface(game);
    EXPECT_EQ(Ticker(), (std::vector<std::string>{"AUFGABE: "}));
    world.InfoMessages.Clear();
    for (int32_t other : {0, 2, 500}) {
        SeedNextDraw(500, other);
        DrawInterface(game);
        EXPECT_TRUE(Ticker().empty()) << other;
    }
}

TEST_F(Hud, TheClockShowsHoursAndMinutesOfTwoDigits) {
    struct Case {
        int32_t clock;
        const char* text;
    };
    for (const Case& c : {Case{3661, "Zeit: 01:01"}, Case{86399, "Zeit: 23:59"}, Case{0, "Zeit: 00:00"},
                          Case{36000, "Zeit: 10:00"}, Case{599, "Zeit: 00:09"}}) {
        world.DayClock = c.clock;
        screen.ClearCalls();
        DrawStatusLine(game);
        EXPECT_EQ(TextLines()[0], c.text);
    }
}

TEST_F(Hud, EnergyAndMoneyStandInFieldsOfFixedWidth) {
    struct Case {
        int32_t energy, money;
        const char* energyText;
        const char* moneyText;
    };
    const Case cases[] = {
        {5, 12345, "Energie:  5 MW", "Geld:  12345 Euro"},
        {-12, 1234567, "Energie:-12 MW", "Geld:1234567 Euro"},
        {1234, 12345678, "Energie:1234 MW", "Geld:12345678 Euro"},
        {0, 0, "Energie:  0 MW", "Geld:      0 Euro"},
        {INT_MIN, INT_MAX, "Energie:-2147483648 MW", "Geld:2147483647 Euro"},
    };
    for (const Case& c : cases) {
        world.Players[1].Energy = c.energy;
        world.Players[1].Money = c.money;
        screen.ClearCalls();
        DrawStatusLine(game);
        const std::vector<std::string> lines = TextLines();
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[1], c.energyText);
        EXPECT_EQ(lines[2], c.moneyText);
    }
    game.FrameTimer = {.FrameCount = 30, .FrameMsSum = 1000, .LastTick = 0};
    screen.ClearCalls();
    DrawStatusLine(game);
    EXPECT_EQ(TextLines()[3], "30");
}

TEST_F(Hud, TwoFactoriesOfDifferentTypesDrawBothMenusTheLastWalkedOnTop) {
    world.Players[1].Research712 = world.Players[1].Research724 = 1;
    Building(1240, 5, 5);
    Building(1210, 10, 5);
    Frame();
    std::vector<int32_t> icons;
    for (const SizedDraw& d : Draws())
        if (d.Sprite > 2100 && d.Sprite < 2500) icons.push_back(d.Sprite);
    EXPECT_EQ(icons, (std::vector<int32_t>{2404, 2403, 2402, 2103, 2102, 2101, 2107}));
    int32_t backdrops = 0;
    for (const SizedDraw& d : DrawsOf(9012)) backdrops += d.X == 784 && d.Y == 328;
    EXPECT_EQ(backdrops, 2) << "each menu its own backdrop";
}

TEST_F(Hud, TheCursorShowsTheColourAndTheNameOfTheObjectUnderIt) {
    MoveTo(300, 200);
    game.Interface.HoverOwner = 2;
    game.Interface.HoverType = 2402;
    screen.ClearCalls();
    DrawMouseCursor(game);
    // The name boxed and left-aligned at MouseX + 16.
    EXPECT_EQ(Draws(), (std::vector<SizedDraw>{{9092, 300, 200, 20, 20, 255},
                                               {9000, 300, 200, 20, 20, 155},
                                               {9012, 321, 198, 125, 20, 170}}));
    EXPECT_EQ(Texts(), (std::vector<DrawnText>{{"Kugel-Panzer", 326, 200}}));
    game.Interface.HoverType = 0;
    game.Interface.HoverOwner = 0;
    screen.ClearCalls();
    DrawMouseCursor(game);
    EXPECT_EQ(Draws().front().Sprite, 9090);
    EXPECT_TRUE(Texts().empty());
    game.Interface.HoverType = 5000;  // no such item
    screen.ClearCalls();
    DrawMouseCursor(game);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(Hud, TheBuildCursorStandsOnTheCellUnderTheCursorInTheColourOfThePlacementTest) {
    struct Case {
        int32_t width;
        float zoom;
        int32_t blocked;
        SizedDraw ground, building;
    };
    const Case cases[] = {
        {1024, 1, 0, {9011, 96, 192, 96, 96, 128}, {1240, 96, 192, 96, 96, 155}},
        {1024, 1, 1, {9009, 96, 192, 96, 96, 128}, {1240, 96, 192, 96, 96, 155}},
        {1024, 2, 0, {9011, 64, 64, 192, 192, 128}, {1240, 64, 64, 192, 192, 155}},
        {800, 1, 0, {9011, 75, 150, 75, 75, 128}, {1240, 75, 150, 75, 75, 155}},
    };
    game.Camera.CameraX = -32;
    game.Camera.CameraY = -64;
    game.Interface.BuildItem = 1240;
    for (const Case& c : cases) {
        SetDisplay(c.width, c.width * 3 / 4, c.zoom);
        game.Interface.PlacementBlocked = c.blocked;
        MoveTo(100, c.zoom == 2 ? 100 : 200);
        screen.ClearCalls();
        DrawBuildCursor(game);
        EXPECT_EQ(Draws(), (std::vector<SizedDraw>{c.ground, c.building})) << c.width << " " << c.zoom;
    }
    // Over the sidebar, or with nothing to place, none.
    SetDisplay(1024, 768);
    MoveTo(768, 200);
    screen.ClearCalls();
    DrawBuildCursor(game);
    EXPECT_TRUE(Draws().empty());
    MoveTo(767, 200);
    game.Interface.BuildItem = 900;
    DrawBuildCursor(game);
    EXPECT_TRUE(Draws().empty());
}

TEST_F(Hud, TheCursorCellIsRoundedDown) {
    struct Case {
        int32_t mouseX, mouseY;
        float cameraX, cameraY, zoom;
        CellPoint cell;
    };
    const Case cases[] = {{100, 200, -32, -64, 1, {4, 8}}, {0, 0, 40, 40, 1, {-2, -2}},
                          {31, 32, 0, 0, 1, {0, 1}},       {100, 100, -32, -64, 2, {2, 3}},
                          {100, 100, 0, 0, 0.5f, {6, 6}},  {767, 767, -0.5f, -0.5f, 1, {23, 23}}};
    for (const Case& c : cases) {
        MoveTo(c.mouseX, c.mouseY);
        game.Camera.CameraX = c.cameraX;
        game.Camera.CameraY = c.cameraY;
        game.Display.Zoom = c.zoom;
        const CellPoint cell = CursorCell(game);
        EXPECT_EQ(cell.X, c.cell.X) << c.mouseX;
        EXPECT_EQ(cell.Y, c.cell.Y) << c.mouseY;
    }
}

TEST_F(Hud, TheInterfaceIsDrawnInItsOrder) {
    AddInfoMessage(world, "Spice");
    world.RadarAvailable = 1;
    Unit(2402);
    Building(1240, 5, 5);
    game.Interface.BuildItem = 1000;
    MoveTo(300, 300);
    Frame();
    std::vector<int32_t> order;
    for (const SizedDraw& d : Draws()) {
        const int32_t kind = d.Sprite == 9012 && d.Alpha == 170 && order.empty()  ? 1  // ticker
                             : d.Sprite == 800                                    ? 2  // bars
                             : d.Sprite == 200 || (d.Sprite == 9012 && d.Y == 16) ? 3  // radar
                             : d.Sprite == 9014 && d.X == 0                       ? 4  // unit list
                             : d.Sprite == 9012 && d.Alpha == 170 && d.Y == 6     ? 5  // status
                             : d.Sprite == 9012 && d.Alpha == 128 && d.Y == 328   ? 6  // menu
                             : d.Sprite == 1000                                   ? 7  // build cursor
                             : d.Sprite == 9090                                   ? 8  // cursor
                                                                                  : 0;
        if (kind != 0 && (order.empty() || order.back() != kind)) order.push_back(kind);
    }
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
}  // namespace play

#include "game/play/interface/sidebar/command_panels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/play/interface/sidebar/backdrops.h"
#include "game/play/interface/sidebar/hud.h"
#include "game/play/interface/sidebar/sidebar_drawing.h"
#include "game/play/interface/sidebar/tests/sidebar_test_game.h"

namespace play {
namespace {

using testing::SidebarTest;
using testing::SizedDraw;

class Panels : public SidebarTest {
  protected:
    void SellFrame() {
        screen.ClearCalls();
        ForgetBackdrops(game);
        BuildingCommandPanel(game);
    }
    void StanceFrame(PanelContext context) {
        screen.ClearCalls();
        ForgetBackdrops(game);
        UnitCommandPanel(game, context);
    }
    void HudPanels() {
        screen.ClearCalls();
        DrawMenusAndPanels(game);
    }
    // The x of each stance button drawn, from its icon.
    std::vector<int32_t> StanceButtons() const {
        std::vector<int32_t> xs;
        for (const SizedDraw& d : Draws())
            if (d.Sprite >= 9500 && d.Sprite <= 9503) xs.push_back(d.Sprite - 9500);
        return xs;
    }
};

TEST_F(Panels, TheSellPanelAtThreeScreenSizes) {
    struct Case {
        int32_t width;
        SizedDraw backdrop;
        int32_t x, y, side;
        int32_t turnedX, turnedY;
    };
    const Case cases[] = {{800, {9012, 612, 531, 175, 56, 128}, 753, 541, 25, 778, 566},
                          {1024, {9012, 784, 680, 224, 72, 128}, 964, 692, 32, 996, 724},
                          {1280, {9012, 980, 850, 280, 90, 128}, 1205, 865, 40, 1245, 905}};
    Building(1200);
    MoveTo(100, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        SetDisplay(c.width, c.width * 3 / 4);
        SellFrame();
        BuildingCommandPanel(game);  // a second selected object: one backdrop
        const std::vector<SizedDraw> button = {{9014, c.x, c.y, c.side, c.side, 255},
                                               {9010, c.x, c.y, c.side, c.side, 85},
                                               {9504, c.x, c.y, c.side, c.side, 255}};
        std::vector<SizedDraw> expected = {c.backdrop};
        expected.insert(expected.end(), button.begin(), button.end());
        expected.insert(expected.end(), button.begin(), button.end());
        EXPECT_EQ(Draws(), expected);
    }
    // Held over the button: the grey square turned, nothing sold.
    SetDisplay(1024, 768);
    MoveTo(970, 700);
    Click(kLeftHeld);
    SellFrame();
    EXPECT_EQ(Draws()[1], (SizedDraw{9014, 996, 724, -32, -32, 255}));
    EXPECT_EQ(world.Buildings.Count(), 1u);
}

TEST_F(Panels, HoveringTheSellButtonShowsTheHalfPricesOfTheWholeSelection) {
    Building(1200);
    Unit(2402);
    Unit(2402, 12.5f);
    Unit(2201, 14.5f, 10.5f, false);
    MoveTo(963, 691);  // touching the corner counts
    SellFrame();
    EXPECT_EQ(TextLines(), (std::vector<std::string>{"Verkaufen", "+ 1400 EURO"}));
    // Right-aligned and boxed left of the cursor, one line under the other.
    const std::vector<testing::DrawnText> texts = Texts();
    EXPECT_EQ(texts[0].Y, 691);
    EXPECT_EQ(texts[1].Y, 711);
    EXPECT_EQ(texts[0].X, 871) << "the last of 9 cells of 9.6 pixels starts at MouseX - 16";
    EXPECT_EQ(Money(), kMoney);
    EXPECT_EQ(world.Buildings.Count(), 1u);
    EXPECT_EQ(world.Units.Count(), 3u);
    MoveTo(962, 691);
    SellFrame();
    EXPECT_TRUE(TextLines().empty());
}

TEST_F(Panels, TheReleaseOverTheButtonSellsADoubleClickDoesNot) {
    Building(1200);
    Unit(2402);
    MoveTo(970, 700);
    for (int32_t click : {kLeftHeld, kLeftDoubleClick, kRightClick, 10}) {
        Click(click);
        SellFrame();
        EXPECT_EQ(world.Buildings.Count(), 1u) << click;
        EXPECT_EQ(world.Units.Count(), 1u) << click;
    }
    Click(kLeftClick);
    SellFrame();
    EXPECT_EQ(TextLines(), (std::vector<std::string>{"Verkaufen", "+ 950 EURO"}));
    EXPECT_TRUE(world.Buildings.Empty());
    EXPECT_TRUE(world.Units.Empty());
    EXPECT_EQ(Money(), kMoney + 950);
    EXPECT_TRUE(sound.Calls().empty()) << "no sound, no confirmation";
}

TEST_F(Panels, WallsSellAsItem1000AndATowerFor375) {
    Building(1000, 5, 5);
    Building(1005, 6, 5);
    Unit(1052, 12, 12);
    MoveTo(970, 700);
    Click(kLeftClick);
    SellFrame();
    EXPECT_EQ(TextLines().back(), "+ 425 EURO");
    EXPECT_EQ(Money(), kMoney + 425);
}

// A sale from the panel of the first selected object: the HUD's walks go on over what remains, and no
// panel is drawn for what was sold.
TEST_F(Panels, OneClickSellsEverySelectedObjectWhileTheHudWalksThem) {
    Building(1220, 5, 5);
    const BuildingRecord& kept = Building(1300, 10, 5, false);
    const int32_t keptId = kept.Id;
    Building(1000, 20, 20);
    Building(1240, 15, 5);
    Unit(2402);
    Unit(2201, 12.5f, 10.5f, false);
    Unit(2002, 14.5f, 10.5f);
    MoveTo(970, 700);
    Click(kLeftClick);
    HudPanels();
    EXPECT_EQ(Money(), kMoney + 750 + 25 + 1000 + 450 + 600);
    ASSERT_EQ(world.Buildings.Count(), 1u);
    EXPECT_EQ(world.Buildings.Current().Id, keptId);
    ASSERT_EQ(world.Units.Count(), 1u);
    EXPECT_EQ(world.Units.Current().Type, 2201);
    EXPECT_EQ(DrawsOf(9504).size(), 1u) << "one sell button: then nothing was selected";
    EXPECT_TRUE(DrawsOf(9500).empty()) << "no stance panel for the sold";
}

TEST_F(Panels, EachKindShowsItsStanceButtonsAndTakesClicksOnlyOnItsOwn) {
    struct Case {
        PanelContext context;
        int32_t type;
        std::vector<int32_t> shown;
        std::vector<int32_t> valid;
    };
    const Case cases[] = {
        {PanelContext::Unit, 2001, {0, 3}, {0, 3}},
        {PanelContext::Unit, 2002, {0, 3}, {0, 3}},
        {PanelContext::Unit, 1052, {0, 1, 3}, {0, 1}},
        {PanelContext::Unit, 2402, {0, 1, 2}, {0, 1, 2}},
        {PanelContext::Unit, 2101, {0, 1, 2}, {0, 1, 2}},
        {PanelContext::Building, 1200, {0, 3}, {0, 3}},
        {PanelContext::Building, 1210, {0, 1, 2}, {0, 1, 2}},
        {PanelContext::Building, 1220, {0, 1, 2}, {0, 1, 2}},
        {PanelContext::Building, 1260, {0, 1, 2}, {0, 1, 2}},
    };
    const char* const captions[][2] = {{"Passiv &", "nichts machen"},
                                       {"Aggressiv & ", "nicht verfolgen"},
                                       {"Aggressiv & ", "verfolgen"},
                                       {"Routine &", "Arbeit machen"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type));
        world.Buildings.Clear();
        world.Units.Clear();
        int32_t* stance = nullptr;
        if (c.context == PanelContext::Unit)
            stance = &Unit(c.type, 12, 12).Stance;
        else
            stance = &Building(c.type).Stance;
        *stance = 0;
        MoveTo(100, 100);
        StanceFrame(c.context);
        EXPECT_EQ(StanceButtons(), c.shown);
        EXPECT_EQ(DrawsOf(9012)[0], (SizedDraw{9012, 784, 256, 224, 56, 128}));
        for (int32_t i = 0; i < 4; ++i) {
            const bool valid = std::find(c.valid.begin(), c.valid.end(), i) != c.valid.end();
            MoveTo(800 + 36 * i, 280);
            Click(kLeftClick);
            *stance = i == 0 ? 1 : 0;
            const int32_t before = *stance;
            StanceFrame(c.context);
            EXPECT_EQ(*stance, valid ? i : before) << i;
            if (valid) {
                EXPECT_EQ(TextLines(), (std::vector<std::string>{captions[i][0], captions[i][1]})) << i;
            } else {
                EXPECT_TRUE(TextLines().empty()) << i;
            }
        }
    }
}

TEST_F(Panels, TheStanceButtonsShowTheCurrentStanceAtTheirPlaces) {
    UnitRecord& tank = Unit(2402);
    tank.Stance = 1;
    MoveTo(100, 100);
    StanceFrame(PanelContext::Unit);
    const std::vector<SizedDraw> draws = Draws();
    ASSERT_EQ(draws.size(), 1u + 3 * 3);
    EXPECT_EQ(draws[1], (SizedDraw{9014, 796, 268, 32, 32, 255}));
    EXPECT_EQ(draws[2], (SizedDraw{9009, 796, 268, 32, 32, 85}));
    EXPECT_EQ(draws[3], (SizedDraw{9500, 796, 268, 32, 32, 255}));
    EXPECT_EQ(draws[5], (SizedDraw{9011, 832, 268, 32, 32, 85})) << "green: the current stance";
    EXPECT_EQ(draws[9], (SizedDraw{9502, 868, 268, 32, 32, 255}));
    // Held over a button: turned, nothing set yet.
    MoveTo(870, 270);
    Click(kLeftHeld);
    StanceFrame(PanelContext::Unit);
    EXPECT_EQ(Draws()[7], (SizedDraw{9014, 900, 300, -32, -32, 255}));
    EXPECT_EQ(tank.Stance, 1);
}

TEST_F(Panels, OneClickSetsTheStanceOfEverySelectedObjectThatTakesIt) {
    UnitRecord& harvester = Unit(2002);
    UnitRecord& tank = Unit(2402, 12.5f);
    BuildingRecord& factory = Building(1220);
    harvester.Stance = tank.Stance = factory.Stance = 0;
    Click(kLeftClick);
    MoveTo(905, 270);  // button 3
    HudPanels();
    EXPECT_EQ(harvester.Stance, 3);
    EXPECT_EQ(tank.Stance, 0);
    EXPECT_EQ(factory.Stance, 0);
    MoveTo(870, 270);  // button 2
    HudPanels();
    EXPECT_EQ(harvester.Stance, 3);
    EXPECT_EQ(tank.Stance, 2);
    EXPECT_EQ(factory.Stance, 2);
    // A factory under construction passes its stance on too.
    factory.Progress = 1;
    MoveTo(834, 270);  // button 1
    HudPanels();
    EXPECT_EQ(factory.Stance, 1);
    EXPECT_EQ(tank.Stance, 1);
}

}  // namespace
}  // namespace play

// The diagram screen: its switches and the window onto the curves with its held scroll buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/assets/graph_pictures.h"
#include "game/shell/front_end/front_end_loop.h"
#include "game/shell/pause/diagram_window.h"
#include "game/shell/pause/pause_states.h"
#include "game/testing/pause_test_game.h"

namespace shell::testing {
namespace {

using K = MenuItemKind;

class StatisticsScreens : public PauseTestGame {
  protected:
    // The pictures that the graphs of that many samples give on a 768-pixel-high screen.
    void MakeGraphPictures(int32_t curvesWidth) {
        rec.Screen.CreatePicture(game::kGraphImage, curvesWidth, 327);
        rec.Screen.CreatePicture(game::kGraphLegend, 400, 327);
        game.GraphPictures.GraphHeight = 307.2f;
    }
    // The cursor on an item's first letter, the left button held or not, for the next frames.
    void PointAt(int32_t x, int32_t y, bool held) {
        game.Menu.MouseX = x + 10;
        game.Menu.MouseY = y + 20;
        rec.Input.Apply({rt::InputEvent::Kind::Button, 0, held});
    }
    void Frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) RunMenuFrame(game);
    }
};

TEST_F(StatisticsScreens, TheDiagramScreenOpensWithItsSwitchesAsTheyStand) {
    game.FrontEnd.GraphShowPlayer2 = -1;
    game.FrontEnd.GraphShowMoney = -1;
    Handle(kOpenDiagrams);
    EXPECT_EQ(game.FrontEnd.MenuState, kDiagramScreen);
    EXPECT_EQ(Items(), (std::vector<Item>{{K::Title, "Diagramme", 60, 60},
                                          {K::Label, "Anzeigen:", 660, 60},
                                          {K::CheckItem, "Sp 1", 660, 180, 5621, 1},
                                          {K::CheckItem, "Sp 2", 660, 240, 5622, -1},
                                          {K::CheckItem, "Sp 3", 660, 300, 5623, 1},
                                          {K::CheckItem, "Sp 4", 660, 360, 5624, 1},
                                          {K::CheckItem, "Einheiten", 660, 480, 5625, 1},
                                          {K::CheckItem, "Objekte", 660, 540, 5626, 1},
                                          {K::CheckItem, "Geld", 660, 600, 5627, -1},
                                          {K::SmallButton, "<", 240, 540, 5628},
                                          {K::SmallButton, ">", 300, 540, 5629},
                                          {K::Button,
                                           "Zur\xFC"
                                           "ck",
                                           60, 660, 56}}))
        << "the screen is built in the frame that opens it";
}

TEST_F(StatisticsScreens, EachSwitchTurnsItsOwnCurvesOnAndOff) {
    const std::vector<int32_t FrontEnd::*> switches = {
        &FrontEnd::GraphShowPlayer1, &FrontEnd::GraphShowPlayer2, &FrontEnd::GraphShowPlayer3,
        &FrontEnd::GraphShowPlayer4, &FrontEnd::GraphShowUnits,   &FrontEnd::GraphShowBuildings,
        &FrontEnd::GraphShowMoney};
    for (size_t k = 0; k < switches.size(); ++k) {
        const int32_t state = 5621 + static_cast<int32_t>(k);
        SCOPED_TRACE(state);
        Handle(state);
        EXPECT_EQ(game.FrontEnd.MenuState, kDiagramScreen);
        for (size_t other = 0; other < switches.size(); ++other)
            EXPECT_EQ(game.FrontEnd.*switches[other], other <= k ? -1 : 1) << other;
        Handle(kDiagramScreen);
        EXPECT_EQ(Items()[2 + k].Param, -1);
    }
    Handle(5621);
    EXPECT_EQ(game.FrontEnd.GraphShowPlayer1, 1) << "and on again";
}

struct WindowCase {
    int32_t Scroll;
    int32_t Width;
    int32_t Offset;
};

TEST_F(StatisticsScreens, TheWindowShowsFourHundredPixelsThatLieInThePicture) {
    for (const WindowCase& c : {WindowCase{0, 400, 0}, WindowCase{0, 1100, 0}, WindowCase{300, 1100, 300},
                                WindowCase{700, 1100, 700}, WindowCase{710, 1100, 700},
                                WindowCase{700, 400, 0}, WindowCase{50, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.Scroll) + " in " + std::to_string(c.Width));
        EXPECT_EQ(DiagramWindowOffset(c.Scroll, c.Width), c.Offset);
        MakeGraphPictures(c.Width);
        game.Pause.GraphScroll = c.Scroll;
        rec.Screen.ClearCalls();
        ShowDiagramWindow(game);
        const std::vector<rt::ScreenCall>& calls = rec.Screen.Calls();
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[0].op, "DrawPicturePart");
        EXPECT_EQ(calls[0].args, (std::vector<int32_t>{9901, 100, 150, c.Offset, 0, 400, 327, 0}));
        EXPECT_EQ(calls[1].op, "DrawPicture");
        EXPECT_EQ(calls[1].args, (std::vector<int32_t>{9902, 100, 150, 1})) << "black is transparent";
        EXPECT_EQ(game.Pause.GraphScroll, c.Scroll) << "not held, nothing scrolls";
    }
}

TEST_F(StatisticsScreens, HeldScrollButtonsMoveTheWindowTenPixelsAFrameWithinThePicture) {
    MakeGraphPictures(1100);  // 1000 samples
    Handle(kDiagramScreen);
    PointAt(300, 540, true);
    Frames(2);  // the press, and the first frame it is held
    EXPECT_EQ(game.Pause.GraphScroll, 20);
    Frames(80);
    EXPECT_EQ(game.Pause.GraphScroll, 700) << "the right edge reached the end of the picture";
    EXPECT_EQ(game.FrontEnd.MenuState, kDiagramScreen) << "holding is no click";

    PointAt(240, 540, true);
    Frames(3);
    EXPECT_EQ(game.Pause.GraphScroll, 670);
    PointAt(240, 540, false);
    Frames(3);
    EXPECT_EQ(game.Pause.GraphScroll, 670) << "released";
    PointAt(660, 180, true);
    Frames(1);
    EXPECT_EQ(game.Pause.GraphScroll, 670) << "held elsewhere";
    PointAt(240, 540, true);
    Frames(80);
    EXPECT_EQ(game.Pause.GraphScroll, 0);
    EXPECT_EQ(game.FrontEnd.GraphShowPlayer1, 1);
}

TEST_F(StatisticsScreens, TheWindowIsDrawnOverTheItemsAndUnderTheCursorOnlyOnTheDiagramScreen) {
    MakeGraphPictures(400);
    for (int32_t state : {kDiagramScreen, kStatisticsMenu}) {
        SCOPED_TRACE(state);
        game.FrontEnd.MenuState = state;
        rec.Screen.ClearCalls();
        RunMenuFrame(game);
        const std::vector<rt::ScreenCall>& calls = rec.Screen.Calls();
        size_t window = calls.size(), lastText = 0, cursor = calls.size();
        for (size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].op == "DrawPicturePart" && calls[i].args[0] == game::kGraphImage) window = i;
            if (calls[i].op == "DrawText") lastText = i;
            if (cursor == calls.size() && !calls[i].args.empty() && calls[i].args[0] == 9001) cursor = i;
        }
        if (state != kDiagramScreen) {
            EXPECT_EQ(window, calls.size());
            continue;
        }
        ASSERT_LT(window, calls.size());
        EXPECT_GT(window, lastText);
        EXPECT_LT(window, cursor);
    }
}

}  // namespace
}  // namespace shell::testing

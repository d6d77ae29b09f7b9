#include "game/play/interface/keys/debug_overlay.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/play/interface/keys/tests/keys_test_game.h"
#include "game/testing/draw_calls.h"

namespace play {
namespace {

using game::kF9;

class DebugOverlay : public testing::KeysTestGame {
  protected:
    DebugOverlay() {
        Unit(kTank, 5.5f, 5.5f);
        Unit(kTank, 6.5f, 5.5f);
        Building(1200, 20, 20);
        world().NextObjectId = 10050;
        world().StatsSampleIndex = 7;
        game().Settings.Herz = 1;
    }
};

TEST_F(DebugOverlay, F9HeldShowsTheSixteenLinesBoxedAtTheLeft) {
    Frame();
    EXPECT_TRUE(TextRows().empty()) << "nothing without F9";
    Frame({kF9});
    const std::map<int32_t, std::string> expected = {
        {50, "[W] Wegsuche             : 1"},      {70, "[H] Anz. Hindernisse     : -1"},
        {90, "[C] Computerspieler      : 1"},      {110, "[F1/F2] Blending1        : 0"},
        {130, "[F3/F4] Blending2        : 0"},     {150, "Bodenplatten             : 0"},
        {170, "Objekte                  : 1"},     {190, "Einheiten                : 2"},
        {210, "Munition                 : 0"},     {230, "Effekte                  : 0"},
        {250, "ID-Element               : 10050"}, {270, "[Z] Jedes x mal ein Bild : 2"},
        {290, "[D] dunkele Stellen      : 1"},     {310, "InfoWerteZeit            : 7"},
        {330, "Bilder pro Sekunde       : 0"},     {350, "TF       : 1"},
    };
    EXPECT_EQ(TextRows(), expected) << "and on a map without mission lines nothing at x 500";
    // Each line on its box: 9012 from y - 3 x 0.8, half a cell left of the first glyph.
    const std::vector<testing::SpriteDraw> boxes = testing::SpriteDraws(screen);
    ASSERT_EQ(boxes.size(), 16u);
    EXPECT_EQ(boxes[0], (testing::SpriteDraw{9012, 5, 48, 170}));
    EXPECT_EQ(boxes[15], (testing::SpriteDraw{9012, 5, 348, 170}));
}

TEST_F(DebugOverlay, ItsKeysFlipTheSwitchesOnlyWhileF9IsHeld) {
    struct Case {
        int32_t key;
        int32_t game::Settings::*setting;
        int32_t after;
    };
    const Case cases[] = {
        {game::kW, &game::Settings::F9_Wegsuche, -1}, {game::kH, &game::Settings::F9_Funk_Test, 1},
        {game::kC, &game::Settings::F9_Computer, -1}, {game::kD, &game::Settings::F9_DUNKEL, -1},
        {game::kGermanZ, &game::Settings::Herz, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const int32_t before = game().Settings.*c.setting;
        Tap(c.key);
        EXPECT_EQ(game().Settings.*c.setting, before) << "without F9";
        Tap(c.key, {kF9});
        EXPECT_EQ(game().Settings.*c.setting, c.after);
        Tap(c.key, {kF9});
        EXPECT_EQ(game().Settings.*c.setting, before);
    }
    Tap(game::kF1, {kF9});
    Tap(game::kF1, {kF9});
    Tap(game::kF2, {kF9});
    Tap(game::kF4, {kF9});
    Tap(game::kF3, {kF9});
    Tap(game::kF4, {kF9});
    EXPECT_EQ(game().Interface.Blending1, -1);
    EXPECT_EQ(game().Interface.Blending2, 1);
    screen.ClearCalls();
    Frame({kF9});
    EXPECT_EQ(TextRows().at(110), "[F1/F2] Blending1        : -1");
    EXPECT_EQ(TextRows().at(130), "[F3/F4] Blending2        : 1");
}

TEST_F(DebugOverlay, TheMissionLinesStandBesideUpToTheFirstEmptyOne) {
    world().MissionLines[0] = "[player]1";
    world().MissionLines[1] = "[kill]2";
    world().MissionLines[3] = "[unseen]";
    Frame({kF9});
    // Each row holds the overlay's line, drawn first, then the mission line beside it.
    const std::map<int32_t, std::string> rows = TextRows();
    EXPECT_EQ(rows.at(50), "[W] Wegsuche             : 1[player]1");
    EXPECT_EQ(rows.at(70), "[H] Anz. Hindernisse     : -1[kill]2");
    EXPECT_EQ(rows.at(90), "[C] Computerspieler      : 1");
    const std::vector<testing::SpriteDraw> boxes = testing::SpriteDraws(screen);
    ASSERT_EQ(boxes.size(), 18u);
    EXPECT_EQ(boxes[16], (testing::SpriteDraw{9012, 505, 48, 170}));
    EXPECT_EQ(boxes[17], (testing::SpriteDraw{9012, 505, 68, 170}));
}

TEST_F(DebugOverlay, ShowsAlsoWhileTheChatIsOpen) {
    Tap(game::kReturn);
    ASSERT_EQ(game().InputState.TextEntry.ChatOpen, 1);
    screen.ClearCalls();
    Frame({kF9});
    EXPECT_EQ(TextRows().at(350), "TF       : 1");
}

}  // namespace
}  // namespace play

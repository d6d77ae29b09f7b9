#include "game/play/interface/keys/chat_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/input/key_hit.h"
#include "game/play/interface/keys/tests/keys_test_game.h"
#include "game/testing/draw_calls.h"

namespace play {
namespace {

using game::kEscape;
using game::kReturn;
using testing::kA;
using testing::kB;
using testing::kDigit3;

class ChatLine : public testing::KeysTestGame {
  protected:
    game::TextEntryState& entry() { return game().InputState.TextEntry; }
    std::vector<std::string> Ticker() {
        std::vector<std::string> lines;
        world().InfoMessages.ForEachConst([&](const InfoMessageRecord& m) { lines.push_back(m.Text); });
        return lines;
    }
    bool BarDrawn() const {
        for (const testing::SpriteDraw& d : testing::SpriteDraws(screen))
            if (d.Sprite == 9012 && d.Alpha == 170 && d.X == 0) return true;
        return false;
    }
};

TEST_F(ChatLine, ReturnOpensTheLineAndTheSameReturnDoesNotEndIt) {
    Frame({kReturn});
    EXPECT_EQ(entry().ChatOpen, 0) << "held, not released";
    Frame();
    EXPECT_EQ(entry().ChatOpen, 1);
    EXPECT_EQ(entry().TextInputActive, 1);
    EXPECT_EQ(entry().TextInputMax, 60);
    EXPECT_TRUE(BarDrawn());
    EXPECT_TRUE(Ticker().empty());
}

TEST_F(ChatLine, ALineTypedAndEndedGoesToTheTickerAndWaitsToBeSent) {
    world().LocalPlayer = 2;
    Tap(kReturn);
    Type({kDigit3, kA});
    Tap(kB, {game::kLeftShift});
    EXPECT_EQ(entry().ChatText, "3aB");
    EXPECT_EQ(entry().ChatSend, 0);
    screen.ClearCalls();
    Tap(kReturn);
    EXPECT_EQ(entry().ChatOpen, 0);
    EXPECT_EQ(entry().ChatSend, 1);
    EXPECT_EQ(entry().ChatText, "3aB") << "it waits for the state exchange";
    EXPECT_EQ(Ticker(), std::vector<std::string>{"Spieler 2: 3aB"});
    EXPECT_TRUE(BarDrawn()) << "once more in the frame the entry ends";
    screen.ClearCalls();
    Frame();
    EXPECT_FALSE(BarDrawn());
    EXPECT_EQ(entry().ChatText, "3aB");
}

TEST_F(ChatLine, AnEmptyLineAndEscapeSendNothing) {
    Tap(kReturn);
    Tap(kReturn);
    EXPECT_EQ(entry().ChatOpen, 0);
    EXPECT_EQ(entry().ChatSend, 0);
    EXPECT_TRUE(Ticker().empty());

    Tap(kReturn);
    Type({kA, kB});
    Tap(kEscape);
    EXPECT_EQ(entry().ChatOpen, 0);
    EXPECT_EQ(entry().ChatSend, 0);
    EXPECT_EQ(entry().ChatText, "");
    EXPECT_TRUE(Ticker().empty());
    game().InputState.Snapshot.KeyDown = {};
    EXPECT_FALSE(game::KeyReleased(game().InputState.Keyboard, game().InputState.Snapshot, kEscape))
        << "the chat took the release, so the pause key does not see it";
}

TEST_F(ChatLine, TheLineKeepsSixtyCharacters) {
    Tap(kReturn);
    for (int32_t i = 0; i < 65; ++i) Tap(kA);
    EXPECT_EQ(entry().ChatText, std::string(60, 'a'));
}

// The line travels to the other machines: what the entry holds beyond sixty characters or without a cell
// in the sprite font does not go with it.
TEST_F(ChatLine, OnlyCharactersOfTheSpriteFontAndAtMostSixtyAreKept) {
    const struct {
        std::string line, kept;
    } cases[] = {
        {"Hallo Welt!", "Hallo Welt!"},
        {"\xC4\xD6\xDC\xE4\xF6\xFC\xDF\xA7", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF\xA7"},
        {"a\r\nb\tc\x01"
         "d",
         "abcd"},
        {"\x7F\x80\x82\x85\x8A\x95\xFF\xE9", ""},
        {std::string(70, 'x'), std::string(60, 'x')},
        {std::string(30, '\x01') + std::string(61, 'y'), std::string(60, 'y')},
    };
    for (const auto& c : cases) {
        std::string line = c.line;
        KeepChatCharacters(line);
        EXPECT_EQ(line, c.kept);
    }

    Tap(kReturn);
    entry().EditText = "ab\x01\n" + std::string(80, 'c');
    Tap(kReturn);
    const std::string kept = "ab" + std::string(58, 'c');
    EXPECT_EQ(entry().ChatText, kept);
    EXPECT_EQ(Ticker(), std::vector<std::string>{"Spieler 1: " + kept});
}

TEST_F(ChatLine, TheBarSitsAtTheBottomOfTheScreen) {
    struct Case {
        const char* what;
        int32_t width, height;
        std::vector<std::string> calls;
    };
    // "ab" typed; only the bar's own calls are kept.
    const Case cases[] = {
        {"1024 x 768", 1024, 768, {"SetSprite3DSize 9012 768 30", "DrawSprite3D 9012 0 738 170"}},
        {"1280 x 1024 counts from the screen's bottom",
         1280,
         1024,
         {"SetSprite3DSize 9012 960 38", "DrawSprite3D 9012 0 986 170"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::Display& d = game().Display;
        d.ScreenWidth = c.width;
        d.ScreenHeight = c.height;
        d.ScreenScale = static_cast<float>(c.width) / 1024;
        d.TextScale = static_cast<float>(c.width) / 1280;
        entry() = {};
        Tap(kReturn);
        Type({kA, kB});
        screen.ClearCalls();
        Frame();
        std::vector<std::string> bar;
        for (const std::string& line : testing::CallLines(screen))
            if (line.find(" 9012 ") != std::string::npos) bar.push_back(line);
        EXPECT_EQ(bar, c.calls);
    }
}

TEST_F(ChatLine, TheTextAndTheBlinkingCursor) {
    Tap(kReturn);
    Type({kA, kB});
    struct Case {
        int32_t spin;
        std::string row;
    };
    // The cursor shows while 8 x SpinAngle lies between 0 and 180 degrees.
    const Case cases[] = {{5, "ab|"}, {20, "ab|"}, {25, "ab"}, {40, "ab"}, {45, "ab"}, {50, "ab|"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spin);
        game().Loop.SpinAngle = c.spin;
        screen.ClearCalls();
        Frame();
        EXPECT_EQ(TextRows().at(743), c.row);
    }
    // The cursor two cells in: 2 x 12 x 0.8 - 6 design units, its cell one further right.
    game().Loop.SpinAngle = 5;
    screen.ClearCalls();
    Frame();
    const std::vector<rt::ScreenCall> cells = screen.CallsNamed("DrawPicturePart");
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[2].args[1], rt::Round(rt::Round(9.6) + (2 * 9.6 - 6)));
}

}  // namespace
}  // namespace play

#include "game/input/text_input.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr int32_t kEscape = 1, kReturn = 28, kBackspace = 14, kDelete = 211, kLeft = 203, kRight = 205,
                  kHome = 199, kEnd = 207, kLeftShift = 42, kRightShift = 54;
constexpr int32_t kA = 30, kB = 48, kC = 46, kY = 21, kZ = 44, k2 = 3;

// Feeds text entry one frame at a time, each frame with the keys given held down.
class Typing : public ::testing::Test {
  protected:
    void Frame(std::initializer_list<int32_t> keysDown) {
        game::InputSnapshot input;
        for (int32_t k : keysDown) input.KeyDown[static_cast<size_t>(k)] = true;
        entry_.TextInputMax = max_;
        game::TextInputUpdate(entry_, keyboard_, input, map_, localPlayer_,
                              [this](std::string_view line) { ticker_.emplace_back(line); });
    }
    // Down for one frame, then released.
    void Press(std::initializer_list<int32_t> keys) {
        Frame(keys);
        Frame({});
    }
    void PressWith(int32_t modifier, int32_t key) {
        Frame({modifier, key});
        Frame({modifier});
        Frame({});
    }

    const std::vector<game::KeyMappingRecord> map_ = game::CreateKeyMappings();
    game::TextEntryState entry_;
    game::KeyboardState keyboard_;
    int32_t max_ = 16;
    int32_t localPlayer_ = 1;
    std::vector<std::string> ticker_;
};

TEST(KeyMap, FiftySixGermanKeys) {
    const std::vector<game::KeyMappingRecord> map = game::CreateKeyMappings();
    ASSERT_EQ(map.size(), 56u);
    struct Row {
        size_t index;
        int32_t scanCode;
        const char* normal;
        const char* shifted;
    };
    const Row rows[] = {
        {0, 2, "1", "!"},         {1, 3, "2", "\""},        {2, 4, "3", "\xA7"},      {9, 11, "0", "="},
        {10, 79, "1", "1"},       {16, 71, "7", "7"},       {19, 82, "0", "0"},       {20, 30, "a", "A"},
        {44, 44, "y", "Y"},       {45, 21, "z", "Z"},       {46, 57, " ", " "},       {47, 12, "\xDF", "?"},
        {48, 26, "\xFC", "\xDC"}, {49, 40, "\xE4", "\xC4"}, {50, 39, "\xF6", "\xD6"}, {51, 52, ".", ":"},
        {52, 53, "-", "_"},       {53, 27, "+", "*"},       {54, 51, ",", ";"},       {55, 43, "#", "'"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(map[r.index].ScanCode, r.scanCode) << r.index;
        EXPECT_EQ(map[r.index].Normal, r.normal) << r.index;
        EXPECT_EQ(map[r.index].Shifted, r.shifted) << r.index;
    }
    // Every key is mapped once, so no frame types two characters from one key.
    std::vector<int> seen(256);
    for (const game::KeyMappingRecord& k : map)
        EXPECT_EQ(seen[static_cast<size_t>(k.ScanCode)]++, 0) << k.ScanCode;
}

TEST(KeyHit, ReleaseIsReportedOnceToTheFirstTestThatAsks) {
    game::KeyboardState kb;
    game::InputSnapshot down, up;
    down.KeyDown[kA] = true;
    EXPECT_FALSE(game::KeyReleased(kb, up, kA));    // never seen down
    EXPECT_FALSE(game::KeyReleased(kb, down, kA));  // down: marked
    EXPECT_TRUE(game::KeyReleased(kb, up, kA));
    EXPECT_FALSE(game::KeyReleased(kb, up, kA));  // reported already
    // KeyHit shares the mark with every other release test.
    EXPECT_FALSE(game::KeyHit(kb, down, kA));
    EXPECT_TRUE(game::KeyReleased(kb, up, kA));
    EXPECT_FALSE(game::KeyHit(kb, up, kA));
    // Codes outside the key table are never down nor released.
    EXPECT_FALSE(game::KeyReleased(kb, up, -1));
    EXPECT_FALSE(game::KeyHit(kb, up, 256));
}

TEST_F(Typing, CharactersAreTypedOnRelease) {
    game::BeginTextInput(entry_, "");
    Frame({kA});
    EXPECT_EQ(entry_.EditText, "");
    Frame({});
    EXPECT_EQ(entry_.EditText, "a");
    Press({kZ});
    Press({kY});
    EXPECT_EQ(entry_.EditText, "ayz");
    EXPECT_EQ(entry_.EditCursor, 3);
}

TEST_F(Typing, ShiftChoosesTheSecondCharacter) {
    game::BeginTextInput(entry_, "");
    PressWith(kLeftShift, kZ);
    PressWith(kRightShift, k2);
    PressWith(kLeftShift, kA);
    Press({kA});
    EXPECT_EQ(entry_.EditText, "Y\"Aa");
}

TEST_F(Typing, HoldingAKeyRepeatsFromTheSeventeenthFrame) {
    game::BeginTextInput(entry_, "");
    for (int frame = 1; frame <= 16; ++frame) Frame({kA});
    EXPECT_EQ(entry_.EditText, "");
    for (int frame = 17; frame <= 20; ++frame) Frame({kA});
    EXPECT_EQ(entry_.EditText, "aaaa");
    Frame({});
    EXPECT_EQ(entry_.EditText, "aaaaa");
}

TEST_F(Typing, TwoHeldKeysShareOneRepeatCount) {
    game::BeginTextInput(entry_, "");
    for (int frame = 1; frame <= 17; ++frame) Frame({kA});  // one repeat
    EXPECT_EQ(entry_.EditText, "a");
    // B joins. A, tested first, repeats once more; B then restarts the count, which both keys now raise,
    // so B repeats after 8 frames and hands the count back to A.
    Frame({kA, kB});
    EXPECT_EQ(entry_.EditText, "aa");
    for (int frame = 19; frame <= 25; ++frame) Frame({kA, kB});
    EXPECT_EQ(entry_.EditText, "aa");
    Frame({kA, kB});
    EXPECT_EQ(entry_.EditText, "aab");
    EXPECT_EQ(keyboard_.KeyRepeatKey, kB);
    Frame({kA, kB});
    EXPECT_EQ(keyboard_.KeyRepeatKey, kA);
}

TEST_F(Typing, EditingKeysMoveAndDelete) {
    struct Case {
        std::initializer_list<int32_t> keys;
        const char* text;
        int32_t cursor;
    };
    // Each case starts from "abc" with the cursor after "a".
    const Case cases[] = {
        {{kBackspace}, "bc", 0},
        {{kDelete}, "ac", 1},
        {{kLeft}, "abc", 0},
        {{kRight}, "abc", 2},
        {{kEnd}, "abc", 3},
        {{kHome}, "abc", 0},
        {{kLeft, kBackspace}, "abc", 0},  // nothing before the start
        {{kEnd, kDelete}, "abc", 3},      // nothing after the end
        {{kEnd, kRight}, "abc", 3},
        {{kC}, "acbc", 2},  // typed at the cursor
    };
    for (const Case& c : cases) {
        game::BeginTextInput(entry_, "abc");
        entry_.EditCursor = 1;
        for (int32_t k : c.keys) Press({k});
        EXPECT_EQ(entry_.EditText, c.text);
        EXPECT_EQ(entry_.EditCursor, c.cursor);
    }
}

TEST_F(Typing, FullTextTakesNoMoreCharactersButStillEdits) {
    max_ = 3;
    game::BeginTextInput(entry_, "ab");
    Press({kC});
    Press({kA});
    EXPECT_EQ(entry_.EditText, "abc");
    Press({kBackspace});
    Press({kA});
    EXPECT_EQ(entry_.EditText, "aba");
}

TEST_F(Typing, CursorOutsideTheTextIsBroughtBack) {
    game::BeginTextInput(entry_, "abc");
    entry_.EditText = "x";  // a caller shortened the text
    Press({kA});
    EXPECT_EQ(entry_.EditText, "xa");
    EXPECT_EQ(entry_.EditCursor, 2);
}

TEST_F(Typing, ReturnEndsAndKeepsTheTextEscapeRestoresIt) {
    game::BeginTextInput(entry_, "Hans");
    Press({kA});
    Frame({kReturn});
    EXPECT_EQ(entry_.TextInputActive, 1);
    Frame({});
    EXPECT_EQ(entry_.TextInputActive, 0);
    EXPECT_EQ(entry_.EditText, "Hansa");

    game::BeginTextInput(entry_, "Hans");
    Press({kBackspace});
    Press({kEscape});
    EXPECT_EQ(entry_.TextInputActive, 0);
    EXPECT_EQ(entry_.EditText, "Hans");
    EXPECT_TRUE(ticker_.empty());
}

TEST_F(Typing, ChatLineGoesToTheTickerOnReturn) {
    localPlayer_ = 2;
    max_ = 60;
    game::BeginTextInput(entry_, "");
    entry_.ChatOpen = 1;
    Press({kReturn});  // empty: nothing sent, the chat closes
    EXPECT_TRUE(ticker_.empty());
    EXPECT_EQ(entry_.ChatOpen, 0);
    EXPECT_EQ(entry_.ChatSend, 0);

    game::BeginTextInput(entry_, "");
    entry_.ChatOpen = 1;
    Press({kA});
    Press({kB});
    Press({kReturn});
    ASSERT_EQ(ticker_.size(), 1u);
    EXPECT_EQ(ticker_[0], "Spieler 2: ab");
    EXPECT_EQ(entry_.ChatSend, 1);
    EXPECT_EQ(entry_.ChatOpen, 0);

    game::BeginTextInput(entry_, "");
    entry_.ChatOpen = 1;
    Press({kA});
    Press({kEscape});  // no line, chat closed
    EXPECT_EQ(ticker_.size(), 1u);
    EXPECT_EQ(entry_.ChatOpen, 0);
}

}  // namespace

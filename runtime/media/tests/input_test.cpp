/*
 * Follows input from its sources to the state a frame sees. SDL scancodes go through
 * ScanCodeFromSdl, script text goes through ParseInputScript, and both end as the key, button,
 * mouse and wheel state that Input renews in Poll. The scripted tests drive time by hand:
 * CountFlip moves the harness's flip count on, SetGameFrame sets the game's own frame, and the
 * next Poll applies what has fallen due. Harness settings outlive a single test, so they are set
 * before an Input is built.
 */
#include "runtime/media/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>

#include "runtime/core/harness.h"
#include "runtime/core/tests/temp_folder.h"
#include "runtime/media/sdl_setup.h"

namespace rt {
namespace {

// The extended keys in this table have the plain set-one code plus 128: keypad Enter is 28 + 128 =
// 156 beside 28 for Return, and Up is 72 + 128 = 200. A key without a code, such as Mute, gives 0.
TEST(ScanCodes, SdlKeysTranslateToTheGamesSetOneCodes) {
    const std::pair<SDL_Scancode, int32_t> cases[] = {
        {SDL_SCANCODE_ESCAPE, 1},     {SDL_SCANCODE_1, 2},          {SDL_SCANCODE_0, 11},
        {SDL_SCANCODE_MINUS, 12},     {SDL_SCANCODE_BACKSPACE, 14}, {SDL_SCANCODE_Y, 21},
        {SDL_SCANCODE_RETURN, 28},    {SDL_SCANCODE_A, 30},         {SDL_SCANCODE_LSHIFT, 42},
        {SDL_SCANCODE_BACKSLASH, 43}, {SDL_SCANCODE_NONUSHASH, 43}, {SDL_SCANCODE_Z, 44},
        {SDL_SCANCODE_RSHIFT, 54},    {SDL_SCANCODE_SPACE, 57},     {SDL_SCANCODE_F1, 59},
        {SDL_SCANCODE_F9, 67},        {SDL_SCANCODE_KP_1, 79},      {SDL_SCANCODE_KP_0, 82},
        {SDL_SCANCODE_F12, 88},       {SDL_SCANCODE_KP_ENTER, 156}, {SDL_SCANCODE_RCTRL, 157},
        {SDL_SCANCODE_HOME, 199},     {SDL_SCANCODE_UP, 200},       {SDL_SCANCODE_PAGEUP, 201},
        {SDL_SCANCODE_LEFT, 203},     {SDL_SCANCODE_RIGHT, 205},    {SDL_SCANCODE_END, 207},
        {SDL_SCANCODE_DOWN, 208},     {SDL_SCANCODE_PAGEDOWN, 209}, {SDL_SCANCODE_DELETE, 211},
        {SDL_SCANCODE_MUTE, 0},       {SDL_SCANCODE_UNKNOWN, 0},
    };
    for (const auto& [sdl, code] : cases) EXPECT_EQ(ScanCodeFromSdl(sdl), code) << SDL_GetScancodeName(sdl);
    EXPECT_EQ(ScanCodeFromSdl(-1), 0);
    EXPECT_EQ(ScanCodeFromSdl(SDL_NUM_SCANCODES), 0);
}

TEST(ScanCodes, NoTwoKeysShareACodeButTheTwoBackslashKeys) {
    std::map<int32_t, int> uses;
    // Unmapped scancodes share the result 0, so they are skipped; counting them would look like a
    // clash.
    for (int sdl = 0; sdl < SDL_NUM_SCANCODES; ++sdl)
        if (int32_t code = ScanCodeFromSdl(sdl)) {
            EXPECT_LT(code, kScanCodeCount);
            ++uses[code];
        }
    // Code 43 is reached from both SDL_SCANCODE_BACKSLASH and SDL_SCANCODE_NONUSHASH, so it alone
    // may count two.
    for (const auto& [code, count] : uses) EXPECT_EQ(count, code == 43 ? 2 : 1) << code;
}

TEST(InputScript, ReadsTheFourEventForms) {
    // CR LF, plain line feeds, a tab, repeated blanks and a trailing blank are mixed in, so the
    // parser's tolerance for white space is tested along with the forms.
    const std::vector<ScriptedEvent> events = ParseInputScript(
        "0 key 28 down\r\n12 key 1 up\ng3 mouse -5 7\n4 button right down\n\t5  wheel   -2 \n");
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].at, 0);
    EXPECT_FALSE(events[0].byGameFrame);
    EXPECT_EQ(events[0].event.kind, InputEvent::Kind::Key);
    EXPECT_EQ(events[0].event.code, 28);
    EXPECT_TRUE(events[0].event.down);
    EXPECT_EQ(events[1].at, 12);
    EXPECT_FALSE(events[1].event.down);
    // The g prefix makes the number a frame of the game; without it the number counts flips.
    EXPECT_TRUE(events[2].byGameFrame);
    EXPECT_EQ(events[2].at, 3);
    EXPECT_EQ(events[2].event.kind, InputEvent::Kind::Mouse);
    EXPECT_EQ(events[2].event.dx, -5);
    EXPECT_EQ(events[2].event.dy, 7);
    EXPECT_EQ(events[3].event.kind, InputEvent::Kind::Button);
    EXPECT_EQ(events[3].event.code, 1);
    EXPECT_EQ(events[4].event.kind, InputEvent::Kind::Wheel);
    // The wheel amount travels in dx, the field that mouse moves use for x.
    EXPECT_EQ(events[4].event.dx, -2);
}

// The lines fail for a missing or out-of-range number, a sign or hex digits where a plain decimal
// is wanted, an unknown or upper-case word, or something left over at the end. Game frames start
// at 1, so g0 fails although a plain 0 is a valid flip.
TEST(InputScript, SkipsBadLines) {
    const char* bad[] = {
        "",
        "key 28 down",
        "1 key 28",
        "1 key 28 pressed",
        "1 key 256 down",
        "1 key -1 down",
        "1 key 0x1C down",
        "-1 key 28 down",
        "+1 key 28 down",
        "g0 key 28 down",
        "g-3 key 28 down",
        "x1 key 28 down",
        "99999999999 key 28 down",
        "1 key 28 down now",
        "1 mouse 5",
        "1 mouse 100001 0",
        "1 button middle down",
        "1 wheel 1001",
        "1 wheel 1 2",
        "1 jump 28 down",
        "1 KEY 28 down",
    };
    for (const char* line : bad) EXPECT_TRUE(ParseInputScript(line).empty()) << line;
    // The event is valid and trailing blanks are allowed, so only the length beyond kMaxScriptLine
    // can make this line fail.
    EXPECT_TRUE(ParseInputScript("1 key 28 down" + std::string(kMaxScriptLine, ' ')).empty());
    // A bad line costs only itself.
    EXPECT_EQ(ParseInputScript("1 key 28 down\n1 key\n2 key 28 up\n").size(), 2u);
    // The length 25 is 13 characters, the NUL and 11 more; without it the string would end at the
    // NUL. The literal is split because \0 followed by the digit 2 would be read as one octal
    // escape. The NUL parts the two events as a line break would.
    EXPECT_EQ(ParseInputScript(std::string("1 key 28 down\0"
                                           "2 key 28 up",
                                           25))
                  .size(),
              2u);
}

class ScriptedInputTest : public ::testing::Test {
  protected:
    // The flip numbers in the scripts count from this reset, whatever tests ran before.
    void SetUp() override { harness::SetForTests({}); }
    static Input Scripted(std::string_view script) { return Input(InputScript(ParseInputScript(script))); }
    // Shows the frame and polls for the next one.
    static void NextFrame(Input& input) {
        // The flip is counted before the poll, because an event for flip n is due only once n
        // flips are done.
        harness::CountFlip();
        input.Poll();
    }
};

TEST_F(ScriptedInputTest, FlipEventsShowAtThePollAfterThatManyFlips) {
    Input input =
        Scripted("0 key 28 down\n2 key 28 up\n1 mouse 5 -3\n1 mouse 1 1\n1 wheel 2\n2 button left down\n");
    input.Poll();
    EXPECT_TRUE(input.KeyDown(28));
    EXPECT_TRUE(input.AnyKeyDown());
    EXPECT_EQ(input.MouseMoveX(), 0);
    NextFrame(input);
    EXPECT_TRUE(input.KeyDown(28));
    // Both moves of flip 1 add up: 5 + 1 = 6 across and -3 + 1 = -2 down.
    EXPECT_EQ(input.MouseMoveX(), 6);
    EXPECT_EQ(input.MouseMoveY(), -2);
    EXPECT_EQ(input.WheelMove(), 2);
    EXPECT_FALSE(input.ButtonDown(MouseButton::Left));
    NextFrame(input);
    EXPECT_FALSE(input.KeyDown(28));
    EXPECT_FALSE(input.AnyKeyDown());
    EXPECT_EQ(input.MouseMoveX(), 0);  // movement counts once
    EXPECT_EQ(input.WheelMove(), 0);
    EXPECT_TRUE(input.ButtonDown(MouseButton::Left));
    EXPECT_FALSE(input.ButtonDown(MouseButton::Right));
}

TEST_F(ScriptedInputTest, EventsOfOneFlipComeInFileOrderAndLateOnesAreNotLost) {
    // The script is not in flip order. Key 2 goes up at flip 3 and down at flip 5, though the file
    // lists the down first; applied in file order it would end up released.
    Input input = Scripted("5 key 2 down\n1 key 3 down\n1 key 3 up\n3 key 2 up\n3 key 4 down\n");
    NextFrame(input);
    // Down and up fall in the same flip, so the later line decides.
    EXPECT_FALSE(input.KeyDown(3));
    // No poll between flips 2 and 4: the events of flip 3 come with those of flip 4.
    harness::CountFlip();
    harness::CountFlip();
    harness::CountFlip();
    input.Poll();
    EXPECT_FALSE(input.KeyDown(2));
    EXPECT_TRUE(input.KeyDown(4));
    NextFrame(input);
    EXPECT_TRUE(input.KeyDown(2));
}

TEST_F(ScriptedInputTest, GameFrameEventsWaitForTheirFrameOfTheGame) {
    Input input = Scripted("g2 key 1 down\n0 key 57 down\ng3 key 1 up\n");
    for (int i = 0; i < 5; ++i) NextFrame(input);  // menu frames
    EXPECT_TRUE(input.KeyDown(57));
    EXPECT_FALSE(input.KeyDown(1));
    input.SetGameFrame(1);
    NextFrame(input);
    EXPECT_FALSE(input.KeyDown(1));
    input.SetGameFrame(2);
    NextFrame(input);
    EXPECT_TRUE(input.KeyDown(1));
    // Back in the menu and into a new game: its frame 3 is the next that counts.
    input.SetGameFrame(0);
    // The g3 event keeps waiting through the menu and through frame 1 of the next game, so the key
    // stays down.
    NextFrame(input);
    EXPECT_TRUE(input.KeyDown(1));
    input.SetGameFrame(1);
    NextFrame(input);
    EXPECT_TRUE(input.KeyDown(1));
    input.SetGameFrame(3);
    // Polling without a flip shows that the game frame alone makes the event due.
    input.Poll();
    EXPECT_FALSE(input.KeyDown(1));
}

TEST_F(ScriptedInputTest, TheScriptComesFromZorvakInput) {
    testing::TempProgramFolder folder;
    harness::Settings settings;
    settings.inputFile = folder.Write("input.txt", "0 key 88 down\nbad line\n");
    harness::SetForTests(settings);
    Input input;
    input.Poll();
    EXPECT_TRUE(input.KeyDown(88));

    settings.inputFile = folder.Path() + "missing.txt";
    harness::SetForTests(settings);
    Input none;
    none.Poll();
    EXPECT_FALSE(none.AnyKeyDown());
}

TEST_F(ScriptedInputTest, OutOfRangeKeysAndHugeMovesAreHarmless) {
    Input input{InputScript()};
    input.Apply({InputEvent::Kind::Key, 300, true});
    input.Apply({InputEvent::Kind::Key, -4, true});
    input.Apply({InputEvent::Kind::Button, 7, true});
    // Five moves of INT32_MAX would overflow a 32-bit sum. The totals are held to one million
    // either way, so the values expected below are limits and not wrapped numbers.
    for (int i = 0; i < 5; ++i) input.Apply({InputEvent::Kind::Mouse, 0, false, INT32_MAX, INT32_MIN});
    input.Poll();
    EXPECT_FALSE(input.AnyKeyDown());
    EXPECT_FALSE(input.KeyDown(300));
    EXPECT_EQ(input.MouseMoveX(), 1000000);
    EXPECT_EQ(input.MouseMoveY(), -1000000);
}

TEST(WindowInput, SdlEventsFoldIntoTheFrameState) {
    harness::Settings settings;
    settings.headless = true;
    harness::SetForTests(settings);
    ASSERT_TRUE(StartSdl(SDL_INIT_VIDEO));
    Input input{InputScript()};
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_PAGEUP;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = 3;
    e.motion.yrel = -4;
    SDL_PushEvent(&e);
    // The same motion goes in twice and one Poll must add both: 2 * 3 = 6 and 2 * -4 = -8.
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    SDL_PushEvent(&e);
    // SDL_Event is a union, so leftovers of the motion and button events would lie in the wheel's
    // fields.
    e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 2;
    // A flipped wheel reports its amount with the sign turned round, so 2 must arrive as -2.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SDL_PushEvent(&e);
    input.Poll();
    EXPECT_TRUE(input.KeyDown(201));
    EXPECT_EQ(input.MouseMoveX(), 6);
    EXPECT_EQ(input.MouseMoveY(), -8);
    EXPECT_TRUE(input.ButtonDown(MouseButton::Right));
    EXPECT_EQ(input.WheelMove(), -2);

    e = {};
    e.type = SDL_KEYUP;
    e.key.keysym.scancode = SDL_SCANCODE_PAGEUP;
    SDL_PushEvent(&e);
    input.Poll();
    EXPECT_FALSE(input.KeyDown(201));
    // No release was sent, so the button holds through the second poll.
    EXPECT_TRUE(input.ButtonDown(MouseButton::Right));
    StopSdl(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace rt

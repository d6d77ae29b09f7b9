// The item pass: which item the cursor is on, where and in which colours the letters go, the hovered
// item's wobble, the typewriter reveal and the text field's cursor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "game/shell/widgets/front_end.h"
#include "game/shell/widgets/menu_item_pass.h"
#include "runtime/core/numbers.h"
#include "runtime/media/recording_screen.h"

namespace shell {
namespace {

using Kind = MenuItemKind;

MenuItemRecord Item(Kind kind, std::string text, int32_t x, int32_t y, int32_t target = 7,
                    int32_t param = kNoParam) {
    return {kind, std::move(text), x, y, target, param};
}

struct HitCase {
    const char* what;
    float scale;
    Kind kind;
    int32_t mouseX, mouseY;
    bool hovered;
};

void PrintTo(const HitCase& c, std::ostream* out) {
    *out << c.what;
}

class ItemHitTest : public ::testing::TestWithParam<HitCase> {};

// "Weiter" at (60, 180): 6 letters, so the box runs from 60 to 270 and from 180 to 230 design units.
TEST_P(ItemHitTest, StrictlyInsideTheBox) {
    const HitCase& c = GetParam();
    EXPECT_EQ(IsItemHovered(Item(c.kind, "Weiter", 60, 180), c.mouseX, c.mouseY, c.scale), c.hovered);
}

INSTANTIATE_TEST_SUITE_P(
    , ItemHitTest,
    ::testing::Values(HitCase{"inside", 1.0f, Kind::Button, 100, 200, true},
                      HitCase{"on the left edge", 1.0f, Kind::Button, 60, 200, false},
                      HitCase{"just right of the left edge", 1.0f, Kind::Button, 61, 200, true},
                      HitCase{"on the right edge", 1.0f, Kind::Button, 270, 200, false},
                      HitCase{"just left of the right edge", 1.0f, Kind::Button, 269, 200, true},
                      HitCase{"on the top edge", 1.0f, Kind::Button, 100, 180, false},
                      HitCase{"on the bottom edge", 1.0f, Kind::Button, 100, 230, false},
                      HitCase{"just above the bottom edge", 1.0f, Kind::Button, 100, 229, true},
                      // 0.78125: from R(46.875) = 47 to R(210.9375) = 211, R(140.625) = 141 to R(179.6875)
                      HitCase{"scaled, left edge", 0.78125f, Kind::SmallButton, 47, 160, false},
                      HitCase{"scaled, inside left", 0.78125f, Kind::SmallButton, 48, 160, true},
                      HitCase{"scaled, right edge", 0.78125f, Kind::SmallButton, 211, 160, false},
                      HitCase{"scaled, inside right", 0.78125f, Kind::SmallButton, 210, 160, true},
                      HitCase{"scaled, top edge", 0.78125f, Kind::ListLine, 100, 141, false},
                      HitCase{"scaled, bottom edge", 0.78125f, Kind::ListLine, 100, 180, false},
                      HitCase{"scaled, inside bottom", 0.78125f, Kind::ListLine, 100, 179, true},
                      HitCase{"a title never", 1.0f, Kind::Title, 100, 200, false},
                      HitCase{"a label never", 1.0f, Kind::Label, 100, 200, false},
                      HitCase{"a check item", 1.0f, Kind::CheckItem, 100, 200, true},
                      HitCase{"a text field", 1.0f, Kind::TextField, 100, 200, true}),
    [](const auto& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

struct ColourCase {
    Kind kind;
    int32_t param;
    rt::Rgb atHigh, atMiddle, atLow;  // f = 1.25, 1, 0.75
};

TEST(ItemColour, PulsingKindsMultiplyTheWaveSteadyKindsDoNot) {
    const std::vector<ColourCase> cases = {
        {Kind::Title, kNoParam, {225, 150, 100}, {180, 120, 80}, {135, 90, 60}},
        {Kind::Button, kNoParam, {225, 175, 50}, {180, 140, 40}, {135, 105, 30}},
        {Kind::CheckItem, kCheckOn, {250, 225, 125}, {200, 180, 100}, {150, 135, 75}},
        {Kind::CheckItem, kCheckOff, {100, 90, 50}, {80, 72, 40}, {60, 54, 30}},
        {Kind::CheckItem, 0, {100, 90, 50}, {80, 72, 40}, {60, 54, 30}},
        {Kind::ListLine, kNoParam, {151, 131, 91}, {151, 131, 91}, {151, 131, 91}},
        {Kind::Label, kNoParam, {181, 121, 81}, {181, 121, 81}, {181, 121, 81}},
        {Kind::TextField, kNoParam, {221, 121, 41}, {221, 121, 41}, {221, 121, 41}},
        {Kind::SmallButton, kNoParam, {181, 141, 41}, {181, 141, 41}, {181, 141, 41}},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const MenuItemRecord item = Item(c.kind, "x", 0, 0, 1, c.param);
        EXPECT_EQ(ItemColour(item, 1.25f), c.atHigh);
        EXPECT_EQ(ItemColour(item, 1.0f), c.atMiddle);
        EXPECT_EQ(ItemColour(item, 0.75f), c.atLow);
    }
    // Halves go to the even neighbour: 180 x 1.1875 = 213.75, 120 x 1.1875 = 142.5, 80 x 1.1875 = 95.
    EXPECT_EQ(ItemColour(Item(Kind::Title, "x", 0, 0), 1.1875f), (rt::Rgb{214, 142, 95}));
}

TEST(WaveFactor, RunsAlongTheLettersAndWithThePhase) {
    // 2 (phase + (X + Y + 30 i) / 2) degrees.
    EXPECT_FLOAT_EQ(WaveFactor(0, Item(Kind::Title, "ab", 30, 30), 1), 1.25f);   // 90
    EXPECT_FLOAT_EQ(WaveFactor(0, Item(Kind::Title, "ab", 30, 30), 4), 1.0f);    // 180
    EXPECT_FLOAT_EQ(WaveFactor(45, Item(Kind::Title, "ab", 30, 30), 1), 1.0f);   // 180
    EXPECT_FLOAT_EQ(WaveFactor(90, Item(Kind::Title, "ab", 30, 30), 1), 0.75f);  // 270
    EXPECT_FLOAT_EQ(WaveFactor(0, Item(Kind::Title, "ab", 15, 0), 1), 1.0f + rt::SinDeg(45) / 4.0f);
}

// The letters of a pass, without their shadows.
struct Letter {
    std::string text;
    int32_t x, y;
    rt::Rgb colour;
    bool operator==(const Letter&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Letter& l) {
    return out << l.text << "@" << l.x << "," << l.y << " " << int{l.colour.r} << "," << int{l.colour.g}
               << "," << int{l.colour.b};
}

class ItemPass : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(screen.Open(1024, 768, 32, rt::ScreenKind::Window));
        // 20 points are 27 pixels here, so a letter is 13 pixels wide: half of it is 6.
        view.MenuFont = screen.OpenFont("Omicron Zeta Pressed", 20);
        ASSERT_EQ(screen.TextWidth(view.MenuFont, "W"), 13);
        view.MenuReveal = kRevealAll;
        menu.MouseX = menu.MouseY = -1;
    }
    void Add(Kind kind, std::string_view text, int32_t x, int32_t y, int32_t target, int32_t param = -1) {
        AddMenuItem(menu.MenuItems, kind, text, x, y, target, param);
    }
    void Pass() {
        screen.ClearCalls();
        DrawMenuItems(screen, menu, view);
    }
    // Every second text call is a letter; the one before it is its shadow, checked here.
    std::vector<Letter> Letters() {
        std::vector<Letter> letters;
        const std::vector<rt::ScreenCall> calls = screen.CallsNamed("DrawText");
        EXPECT_EQ(calls.size() % 2, 0u);
        for (size_t i = 0; i + 1 < calls.size(); i += 2) {
            const rt::ScreenCall& shadow = calls[i];
            const rt::ScreenCall& c = calls[i + 1];
            EXPECT_EQ(shadow.text, c.text);
            EXPECT_EQ(shadow.args[0], view.MenuFont);
            EXPECT_EQ(shadow.args[1], c.args[1] + 4);
            EXPECT_EQ(shadow.args[2], c.args[2] + 4);
            EXPECT_EQ(shadow.args[3], c.args[3] / 2);
            EXPECT_EQ(shadow.args[4], c.args[4] / 2);
            EXPECT_EQ(shadow.args[5], c.args[5] / 2);
            letters.push_back({c.text,
                               c.args[1],
                               c.args[2],
                               {static_cast<uint8_t>(c.args[3]), static_cast<uint8_t>(c.args[4]),
                                static_cast<uint8_t>(c.args[5])}});
        }
        return letters;
    }

    rt::RecordingScreen screen;
    MenuFrame menu;
    ItemPassView view;
};

TEST_F(ItemPass, LettersOnTheirPitchInTheWaveColoursWithShadows) {
    Add(Kind::Title, "Ab", 30, 30, kNoTarget);
    Add(Kind::ListLine, "c", 100, 200, 11);
    Pass();
    // Title: x = 30, letter i at 30 + 30 i - 6, colours by the wave at 90 and 120 degrees.
    const float f2 = 1.0f + rt::SinDeg(120) / 4.0f;
    const rt::Rgb second{static_cast<uint8_t>(rt::Round(180 * f2)), static_cast<uint8_t>(rt::Round(120 * f2)),
                         static_cast<uint8_t>(rt::Round(80 * f2))};
    EXPECT_EQ(Letters(),
              (std::vector<Letter>{
                  {"A", 54, 30, {225, 150, 100}}, {"b", 84, 30, second}, {"c", 124, 200, {151, 131, 91}}}));
    EXPECT_EQ(menu.LettersDrawn, 3);
    EXPECT_EQ(menu.HoverTarget, kNoTarget);
}

TEST_F(ItemPass, ScaledPositionsRoundEachPartOnItsOwn) {
    view.ScreenScale = 0.625f;  // 640 x 480
    Add(Kind::Label, "ab", 60, 180, kNoTarget);
    Pass();
    // x = R(37.5) = 38, y = R(112.5) = 112; letters at 38 + R(18.75) - 6 and 38 + R(37.5) - 6.
    const std::vector<Letter> letters = Letters();
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_EQ(letters[0].x, 38 + 19 - 6);
    EXPECT_EQ(letters[1].x, 38 + 38 - 6);
    EXPECT_EQ(letters[0].y, 112);
}

TEST_F(ItemPass, TheLastItemUnderTheCursorIsTheTargetAndEveryItemUnderItWobbles) {
    menu.WavePhase = 6;
    Add(Kind::Button, "Links", 60, 180, 21);
    Add(Kind::SmallButton, "Rechts", 90, 180, 22);
    Add(Kind::Label, "Drauf", 60, 180, 23, 1);  // labels never take the hover
    Add(Kind::Button, "Unten", 60, 300, 24);
    menu.MouseX = 150;
    menu.MouseY = 200;
    Pass();
    EXPECT_EQ(menu.HoverTarget, 22);
    EXPECT_EQ(menu.HoverKind, Kind::SmallButton);
    const std::vector<Letter> letters = Letters();
    ASSERT_EQ(letters.size(), 21u);
    const auto wobble = [](int32_t i) { return rt::Round(3.0 * rt::SinDeg(8.0 * (6 + 4 * i))); };
    for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(letters[i - 1].x, 60 + 30 * i - 6 + wobble(i)) << i;
    for (int32_t i = 1; i <= 6; ++i) EXPECT_EQ(letters[4 + i].x, 90 + 30 * i - 6 + wobble(i)) << i;
    EXPECT_NE(wobble(1), 0) << "the wobble shows at this phase";
    for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(letters[10 + i].x, 60 + 30 * i - 6) << "a label stays";
    for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(letters[15 + i].x, 60 + 30 * i - 6) << "not under the cursor";
}

TEST_F(ItemPass, TheRevealShowsTheFirstLettersInListOrderAndCountsThemAll) {
    Add(Kind::Title, "ZORVAK", 60, 60, kNoTarget);
    Add(Kind::Button, "Optionen", 60, 420, 2);
    view.MenuReveal = 8;
    Pass();
    const std::vector<Letter> letters = Letters();
    ASSERT_EQ(letters.size(), 8u);
    EXPECT_EQ(letters[5].text, "K");
    EXPECT_EQ(letters[6].text, "O");
    EXPECT_EQ(letters[7].text, "p");
    EXPECT_EQ(menu.LettersDrawn, 14);
    view.MenuReveal = 0;
    Pass();
    EXPECT_TRUE(Letters().empty());
    EXPECT_EQ(menu.LettersDrawn, 14);
}

TEST(MenuReveal, ThreeLettersAFrameThenAllOnAnExactMatch) {
    struct Case {
        int32_t reveal, letters;
        int32_t after;
        bool typed;
    };
    for (const Case& c :
         {Case{0, 14, 3, true}, Case{12, 14, 15, true}, Case{11, 14, kRevealAll, true},
          Case{15, 14, 15, false}, Case{14, 14, kRevealAll, false}, Case{kRevealAll, 14, kRevealAll, false},
          Case{0, 0, kRevealAll, false}, Case{15, 16, 18, true}}) {
        SCOPED_TRACE(std::to_string(c.reveal) + " of " + std::to_string(c.letters));
        int32_t reveal = c.reveal;
        EXPECT_EQ(AdvanceMenuReveal(reveal, c.letters), c.typed);
        EXPECT_EQ(reveal, c.after);
    }
}

TEST_F(ItemPass, TheTextFieldCursorBlinksAfterTheEditedCharacters) {
    Add(Kind::TextField, "Ilka", 240, 180, 3);
    Add(Kind::Button, "Einzelspieler", 60, 300, 1);
    view.TextInputActive = true;
    view.EditCursor = 2;
    struct Case {
        int32_t wavePhase;
        bool shown;
    };
    // sin(15 x phase) > 0: shown at 6 (90 degrees), hidden at 0 and 18 (0 and 270).
    for (const Case& c : {Case{6, true}, Case{0, false}, Case{18, false}}) {
        SCOPED_TRACE(c.wavePhase);
        menu.WavePhase = c.wavePhase;
        Pass();
        const std::vector<Letter> letters = Letters();
        const auto bar =
            std::find_if(letters.begin(), letters.end(), [](const Letter& l) { return l.text == "|"; });
        ASSERT_EQ(bar != letters.end(), c.shown);
        if (c.shown) {
            EXPECT_EQ(*bar, (Letter{"|", 240 + 60 + 10, 180, {221, 121, 41}}));
            EXPECT_EQ(bar - letters.begin(), 4) << "after the field's own letters";
        }
        EXPECT_EQ(menu.LettersDrawn, 17) << "the cursor is no letter";
    }
    // Hovered, the cursor wobbles with the letters; not while no entry runs.
    menu.WavePhase = 6;
    menu.MouseX = 250;
    menu.MouseY = 200;
    Pass();
    std::vector<Letter> letters = Letters();
    EXPECT_EQ(letters[4].x, 240 + 60 + 10 + rt::Round(3.0 * rt::SinDeg(8.0 * (6 + 4 * 2 + 2))));
    view.TextInputActive = false;
    Pass();
    letters = Letters();
    EXPECT_TRUE(std::none_of(letters.begin(), letters.end(), [](const Letter& l) { return l.text == "|"; }));
}

}  // namespace
}  // namespace shell

// The settings screens' steps and captions: how each setting wraps or stops, and how it is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/widgets/menu_captions.h"
#include "game/shell/widgets/menu_setting_steps.h"

namespace shell {
namespace {

struct StepCase {
    int32_t from, step, to;
};

void ExpectSteps(int32_t (*stepper)(int32_t, int32_t), const std::vector<StepCase>& cases) {
    for (const StepCase& c : cases)
        EXPECT_EQ(stepper(c.from, c.step), c.to) << c.from << (c.step > 0 ? " up" : " down");
}

constexpr int32_t kUp = kStepUp;
constexpr int32_t kDown = kStepDown;

TEST(SettingSteps, StartHourWrapsRoundTheDay) {
    ExpectSteps(StepStartHour, {{22, kUp, 23},
                                {23, kUp, 0},
                                {0, kDown, 23},
                                {23, kDown, 22},
                                {12, kUp, 13},
                                {30, kUp, 0},
                                {30, kDown, 29}});
}

TEST(SettingSteps, DifficultyWrapsFromHardToEasy) {
    ExpectSteps(StepDifficulty, {{1, kUp, 2}, {2, kUp, 3}, {3, kUp, 1}, {1, kDown, 3}, {3, kDown, 2}});
}

TEST(SettingSteps, StormsStopAtNoneAndMany) {
    ExpectSteps(
        StepStorms,
        {{0, kDown, 0}, {0, kUp, 1}, {2, kUp, 3}, {3, kUp, 3}, {3, kDown, 2}, {5, kUp, 5}, {5, kDown, 4}});
}

TEST(SettingSteps, MouseSpeedStaysWithinFiveAndForty) {
    ExpectSteps(StepMouseSpeed, {{5, kDown, 5}, {5, kUp, 6}, {15, kDown, 14}, {40, kUp, 40}, {39, kUp, 40}});
}

TEST(SettingSteps, ScrollSpeedStepsThroughPowersOfTwo) {
    ExpectSteps(StepScroll, {{1, kDown, 1},
                             {1, kUp, 2},
                             {2, kUp, 4},
                             {4, kUp, 8},
                             {8, kUp, 8},
                             {8, kDown, 4},
                             {4, kDown, 2},
                             {2, kDown, 1},
                             {3, kUp, 6},
                             {3, kDown, 1},
                             {6, kUp, 12}});
}

TEST(SettingSteps, GameSpeedStaysWithinOneAndSixteen) {
    EXPECT_EQ(StepGameSpeed(1.0f, kDown), 1.0f);
    EXPECT_EQ(StepGameSpeed(1.0f, kUp), 2.0f);
    EXPECT_EQ(StepGameSpeed(16.0f, kUp), 16.0f);
    EXPECT_EQ(StepGameSpeed(16.0f, kDown), 15.0f);
    EXPECT_EQ(StepGameSpeed(4.5f, kUp), 5.5f) << "a fraction from elsewhere stays";
}

TEST(SettingCaptions, NumbersAsTheScreensShowThem) {
    std::string out = "old text";
    StartHourCaption(out, 0);
    EXPECT_EQ(out, "Startuhrzeit (0:00)");
    StartHourCaption(out, 23);
    EXPECT_EQ(out, "Startuhrzeit (23:00)");
    struct MouseCase {
        int32_t maus;
        const char* shown;
    };
    for (const MouseCase& c : {MouseCase{5, "Mausgeschw.(0.5)"}, MouseCase{10, "Mausgeschw.(1)"},
                               MouseCase{15, "Mausgeschw.(1.5)"}, MouseCase{40, "Mausgeschw.(4)"},
                               MouseCase{7, "Mausgeschw.(0.7)"}, MouseCase{123, "Mausgeschw.(12.3)"},
                               MouseCase{-5, "Mausgeschw.(-0.5)"}}) {
        MouseSpeedCaption(out, c.maus);
        EXPECT_EQ(out, c.shown);
    }
    GameSpeedCaption(out, 4.0f);
    EXPECT_EQ(out, "Spielgeschw.(4)");
    GameSpeedCaption(out, 2.5f);
    EXPECT_EQ(out, "Spielgeschw.(2)") << "halves to even";
    ScrollCaption(out, 8);
    EXPECT_EQ(out, "Scrolltempo (8)");
}

TEST(SettingCaptions, WordsAndTheWordShownLastForAValueOutsideTheList) {
    std::string out;
    std::string_view lastDifficulty, lastStorms;
    DifficultyCaption(out, 5, lastDifficulty);
    EXPECT_EQ(out, "Schwierigk.gr. ()") << "no word shown yet";
    const std::vector<std::pair<int32_t, const char*>> difficulty = {{1, "Schwierigk.gr. (leicht)"},
                                                                     {2, "Schwierigk.gr. (mittel)"},
                                                                     {3, "Schwierigk.gr. (schwer)"},
                                                                     {0, "Schwierigk.gr. (schwer)"},
                                                                     {4, "Schwierigk.gr. (schwer)"}};
    for (const auto& [value, shown] : difficulty) {
        DifficultyCaption(out, value, lastDifficulty);
        EXPECT_EQ(out, shown) << value;
    }
    const std::vector<std::pair<int32_t, const char*>> storms = {
        {0, "Sandst\xFCrme (keine)"},  {1, "Sandst\xFCrme (wenig)"},   {3, "Sandst\xFCrme (viele)"},
        {2, "Sandst\xFCrme (normal)"}, {-1, "Sandst\xFCrme (normal)"}, {4, "Sandst\xFCrme (normal)"}};
    for (const auto& [value, shown] : storms) {
        StormCaption(out, value, lastStorms);
        EXPECT_EQ(out, shown) << value;
    }
}

}  // namespace
}  // namespace shell

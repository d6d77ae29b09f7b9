#include "game/shell/scene/menu_ticker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/testing/menu_test_sizes.h"
#include "runtime/core/numbers.h"
#include "runtime/media/recording_screen.h"

namespace shell {
namespace {

// 14 characters; the recording screen makes each half the font's pixel height wide.
constexpr std::string_view kCredits = "** ZORVAK **  ";

class MenuTickerTest : public ::testing::TestWithParam<testing::MenuSize> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(screen.Open(layout.ScreenWidth, layout.ScreenHeight, 32, rt::ScreenKind::Window));
        font = screen.OpenFont("Courier New Fett", rt::Round(12.0f * layout.ScreenScale));
        width = screen.TextWidth(font, kCredits);
    }

    // The two copies of one frame.
    std::vector<rt::ScreenCall> Frame(int32_t fps = 40) {
        screen.ClearCalls();
        DrawMenuTicker(screen, layout, ticker, kCredits, font, fps);
        std::vector<rt::ScreenCall> texts = screen.CallsNamed("DrawText");
        EXPECT_EQ(texts.size(), 2u);
        return texts;
    }

    const MenuLayout layout = GetParam().Layout;
    rt::RecordingScreen screen;
    MenuTicker ticker;
    int32_t font = 0;
    int32_t width = 0;
};

INSTANTIATE_TEST_SUITE_P(TwoSizes, MenuTickerTest, ::testing::Values(testing::kSize1024, testing::kSize800),
                         [](const auto& info) {
                             return "W" + std::to_string(info.param.Layout.ScreenWidth);
                         });

TEST_P(MenuTickerTest, TheFrameRateLeadsTwoCopiesOneCreditsWidthApart) {
    const bool is1024 = layout.ScreenWidth == 1024;
    ASSERT_EQ(width, is1024 ? 14 * 8 : 14 * 6);
    // 1024: 1024 - R(5); 800: 800 - R(3.90625 x 0.78125) = 800 - 3, at 600 - R(15.625).
    const int32_t x = is1024 ? 1019 : 797, y = is1024 ? 748 : 584;
    const std::vector<rt::ScreenCall> texts = Frame(40);
    EXPECT_EQ(texts[0].ToString(), "DrawText " + std::to_string(font) + " " + std::to_string(x) + " " +
                                       std::to_string(y) + " 128 128 128 \"40** ZORVAK **  \"");
    EXPECT_EQ(texts[1].args[1], x + width);
    EXPECT_EQ(texts[1].args[2], y);
    EXPECT_EQ(texts[1].text, texts[0].text);
    for (const auto& [fps, prefix] : {std::pair{0, "0"}, std::pair{123, "123"}, std::pair{-1, "-1"}})
        EXPECT_EQ(Frame(fps)[0].text, prefix + std::string(kCredits));
}

TEST_P(MenuTickerTest, ScrollsFiveScaledTwicePixelsAFrameAndWrapsByOneCreditsWidth) {
    const float s = layout.ScreenScale;
    const float limit = static_cast<float>(width + layout.ScreenWidth + 100);
    int32_t x = Frame()[0].args[1], wraps = 0;
    for (int32_t frame = 2; frame <= 2000; ++frame) {
        const float before = ticker.TickerPos;
        const int32_t next = Frame()[0].args[1];
        ASSERT_LE(ticker.TickerPos, limit);
        EXPECT_EQ(next, layout.ScreenWidth - rt::Round(ticker.TickerPos * s));
        if (ticker.TickerPos < before) {
            ++wraps;
            EXPECT_EQ(ticker.TickerPos, before + 5.0f * s - static_cast<float>(width));
            // At full size the first copy takes the place of the second.
            if (s == 1.0f) {
                EXPECT_EQ(next, x + width - 5);
            }
        } else {
            EXPECT_EQ(ticker.TickerPos, before + 5.0f * s);
            // 5 S x S pixels: 5 at 1024, 3.05 at 800.
            const int32_t moved = x - next;
            EXPECT_TRUE(s == 1.0f ? moved == 5 : moved == 3 || moved == 4)
                << "frame " << frame << ": " << moved;
        }
        x = next;
    }
    EXPECT_GT(wraps, 3);
}

}  // namespace
}  // namespace shell

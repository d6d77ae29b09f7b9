// A menu frame allocates nothing: its background and ticker, and whole frames of the screens once they are
// built. This binary counts every allocation.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/assets/pictures.h"
#include "game/shell/front_end/front_end_loop.h"
#include "game/shell/scene/menu_background.h"
#include "game/shell/scene/menu_stars.h"
#include "game/shell/scene/menu_ticker.h"
#include "game/state/game.h"
#include "game/testing/menu_test_sizes.h"
#include "game/testing/null_screen.h"
#include "runtime/core/tests/allocation_counter.h"

namespace shell {
namespace {

TEST(MenuFrame, BackgroundAndTickerAllocateNothing) {
    testing::NullScreen screen;
    const MenuLayout layout = testing::kSize1024.Layout;
    ASSERT_TRUE(screen.Open(layout.ScreenWidth, layout.ScreenHeight, 32, rt::ScreenKind::Window));
    for (int32_t n : {game::kScenePicture, game::kLightSpot, game::kSun}) {
        screen.CreatePicture(n, 32, 32);
        screen.CreateSprite3D(n);
    }
    for (int32_t row = 0; row < 19; ++row)
        for (int32_t column = 0; column < 37; ++column) {
            screen.CreatePicture(game::kGlobeSliceBase + 100 * row + column, 24, 20);
            screen.CreateSprite3D(game::kGlobeSliceBase + 100 * row + column);
        }
    MenuGlobe globe;
    SandGrainList stars;
    PrepareMenuBackground(layout, 9, globe, stars, [](int32_t, std::string_view) {});
    MenuTicker ticker;
    const std::string credits(350, '*');
    int32_t spinAngle = 0;
    const auto frame = [&] {
        DrawMenuBackground(screen, layout, globe, stars, spinAngle);
        DrawMenuTicker(screen, layout, ticker, credits, 1, 40);
    };
    frame();  // the ticker's text buffer grows once
    const int64_t before = rt::testing::AllocationsSoFar();
    for (int32_t i = 0; i < 500; ++i) frame();
    EXPECT_EQ(rt::testing::AllocationsSoFar() - before, 0);
}

// The main menu is left out: it looks for the multiplayer start file in every frame.
TEST(MenuFrame, WholeFramesOfTheScreensAllocateNothingOnceBuilt) {
    testing::NullScreen screen;
    ASSERT_TRUE(screen.Open(1024, 768, 32, rt::ScreenKind::Window));
    testing::NullSound sound;
    rt::Input input{rt::InputScript{}};
    auto game = std::make_unique<game::Game>();
    game->Screen = &screen;
    game->Sound = &sound;
    game->Input = &input;
    game->FrontEnd.TickerText = std::string(350, '*');
    for (int32_t i = 1; i <= 4; ++i)
        game->MapLists.MapNames[static_cast<size_t>(i)] = "Wuestensturm" + std::to_string(i);
    game->MapLists.SkirmishMapCount = 4;
    for (const int32_t state : {1, 11, 12, 114, 124, 2, 21, 22, 221, 223, 222, 23, 4}) {
        SCOPED_TRACE(state);
        game->FrontEnd.MenuState = state;
        game->FrontEnd.MenuReveal = 0;
        for (int32_t i = 0; i < 60; ++i) RunMenuFrame(*game);  // the items' texts grow to their sizes
        const int64_t before = rt::testing::AllocationsSoFar();
        for (int32_t i = 0; i < 200; ++i) RunMenuFrame(*game);
        EXPECT_EQ(rt::testing::AllocationsSoFar() - before, 0);
        EXPECT_EQ(game->FrontEnd.MenuState, state);
    }
}

}  // namespace
}  // namespace shell

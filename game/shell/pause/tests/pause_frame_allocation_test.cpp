// Whole menu frames of the pause screens allocate nothing once a screen is built: the pause screen, the
// questions and notices, and the statistics screens with the diagram window. The save and load screens and
// the overwrite question list the save folder in every frame and are left out. This binary counts every
// allocation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "game/assets/graph_pictures.h"
#include "game/shell/front_end/front_end_loop.h"
#include "game/shell/pause/pause_states.h"
#include "game/state/game.h"
#include "game/testing/null_screen.h"
#include "game/testing/save_test_worlds.h"
#include "runtime/core/harness.h"
#include "runtime/core/tests/allocation_counter.h"
#include "runtime/core/tests/temp_folder.h"

namespace shell {
namespace {

TEST(PauseFrames, WholeFramesOfThePauseScreensAllocateNothingOnceBuilt) {
    // The virtual clock: the frame rate that the ticker shows is 40 from the second second on.
    rt::harness::Settings fast;
    fast.fast = true;
    rt::harness::SetForTests(fast);
    rt::testing::TempProgramFolder dir;
    dir.MakeFolder("SAVE");
    testing::NullScreen screen;
    ASSERT_TRUE(screen.Open(1024, 768, 32, rt::ScreenKind::Window));
    screen.CreatePicture(game::kGraphImage, 1100, 327);
    screen.CreatePicture(game::kGraphLegend, 400, 327);
    testing::NullSound sound;
    rt::Input input{rt::InputScript{}};
    auto game = std::make_unique<game::Game>();
    game->Screen = &screen;
    game->Sound = &sound;
    game->Input = &input;
    game->World = play::testing::SmallWorld();
    game->FrontEnd.TickerText = std::string(350, '*');
    game->GraphPictures.GraphHeight = 307.2f;
    game->Settings.savename = "ein langer Name";
    // On the diagram screen the cursor holds ">", which scrolls the window in every frame.
    game->Menu.MouseX = 310;
    game->Menu.MouseY = 560;
    input.Apply({rt::InputEvent::Kind::Button, 0, true});
    for (const int32_t state :
         {kPauseMenu, kAbandonQuestion, kStatisticsMenu, kStatisticsTable, kDiagramScreen, kSavedNotice,
          kDeleteFromSave, kDeleteFromLoad, kDeleteFromSinglePlayer}) {
        SCOPED_TRACE(state);
        game->FrontEnd.MenuState = state;
        game->FrontEnd.MenuReveal = 0;
        for (int32_t i = 0; i < 60; ++i) RunMenuFrame(*game);  // the items' texts grow to their sizes
        const int64_t before = rt::testing::AllocationsSoFar();
        for (int32_t i = 0; i < 200; ++i) RunMenuFrame(*game);
        EXPECT_EQ(rt::testing::AllocationsSoFar() - before, 0);
        EXPECT_EQ(game->FrontEnd.MenuState, state);
    }
    EXPECT_GT(game->Pause.GraphScroll, 0);
}

}  // namespace
}  // namespace shell

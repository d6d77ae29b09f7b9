#include "game/shell/startup/intro_and_story.h"

#include "game/assets/pictures.h"
#include "game/assets/textures.h"
#include "game/input/keys.h"
#include "game/shell/front_end/front_end_frame.h"
#include "game/shell/scene/intro.h"
#include "runtime/core/clock.h"
#include "runtime/core/numbers.h"

namespace shell {
namespace {

constexpr int32_t kStoryWait = 7;

bool EscapeReleased(game::Game& game) {
    return KeyReleased(game.InputState.Keyboard, game.InputState.Snapshot, game::kEscape);
}

}  // namespace

void PrepareIntroAndStory(game::Game& game) {
    rt::Screen& screen = *game.Screen;
    // Not tested: without the picture nothing settles.
    screen.LoadPictureFile(game::kScenePicture, "BMP\\Unbenannt.bmp");
    ReadIntroMask(game.Intro, screen.PictureImage(game::kScenePicture));
    LoadTexture(game, game::kScenePicture, "BMP\\Sand.bmp");
    const int32_t side = rt::Round(4.0 * game.Display.ScreenScale);
    screen.SetSprite3DSize(game::kScenePicture, side, side);
    game.FrontEnd.MenuState = kMainMenu;
    game.Sound->Play(kIntroMusic);
    if (game.Settings.Sprung == 1) {
        game.FrontEnd.MenuState = kResolutionMenu;
        game.FrontEnd.MenuReveal = kRevealAll;
    }
}

bool RunIntroFrame(game::Game& game) {
    IntroState& intro = game.Intro;
    ReadKeyboard(game);
    StepIntroVeil(intro, *game.Sound);
    MoveSandGrains(intro, game.MenuScene.SandGrains);
    ShowPreviousFrame(*game.Screen);
    DrawIntro(*game.Screen, intro, game.MenuScene.SandGrains, ScreenLayout(game));
    if (EscapeReleased(game)) intro.IntroFade = kVeilClosed;
    return intro.IntroFade != kVeilClosed;
}

bool RunStoryFrame(game::Game& game, StoryState& story) {
    ReadKeyboard(game);
    rt::Wait(kStoryWait);
    ++story.StoryScroll;
    ShowPreviousFrame(*game.Screen);
    game.Menu.WavePhase += kWaveStep;
    DrawStory(*game.Screen, story, ScreenLayout(game), game.Fonts.StoryFont, game.Menu.WavePhase);
    if (EscapeReleased(game)) story.StoryScroll = kStoryEnd;
    return story.StoryScroll < kStoryEnd;
}

void IntroAndStory(game::Game& game) {
    if (game.Settings.Sprung == 1) return;
    StartIntro(game.Intro);
    while (RunIntroFrame(game)) {
    }
    StoryState story = StartStory(*game.Screen, game.Fonts.StoryFont, ReadStoryLines("TXT\\Geschichte.txt"));
    while (RunStoryFrame(game, story)) {
    }
}

}  // namespace shell

// The two screens between loading and the menus: the intro of streaming sand and the rising story. Escape
// leaves either; after a restart for a new display both are skipped and the resolution menu comes first.
#pragma once

#include "game/shell/scene/story.h"
#include "game/state/game.h"

namespace shell {

// In start-up, also when the screens are skipped: the intro mask and the grain picture, the first menu
// state and the music.
void PrepareIntroAndStory(game::Game& game);

// Both screens, unless Sprung skips them.
void IntroAndStory(game::Game& game);

// One frame of each screen; false once it has ended.
bool RunIntroFrame(game::Game& game);
bool RunStoryFrame(game::Game& game, StoryState& story);

}  // namespace shell

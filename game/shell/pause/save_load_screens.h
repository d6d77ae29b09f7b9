// The save screen (52) and the load screen (53, and 13 as the single-player menu opens it): five lines of
// the save list, "A" and "V" to scroll it, the name in its text field, the button that saves or loads,
// "Zurück" and "Löschen"; and the actions of the lines, the scroll buttons and the field, which lead back
// to their screen. Both screens list "SAVE" in every frame they show.
#pragma once

#include <cstdint>

#include "game/state/game.h"

namespace shell {

void SaveListScreen(game::Game& game, int32_t state);
// 521 to 525 and 531 to 535: the picked line's name becomes savename$, and the screen shows it in the same
// frame; an empty line empties it.
void PickSaveLine(game::Game& game, int32_t state);
// 526 and 536, "A"; 527 and 537, "V", which stops when the last five files are on show.
void ScrollSaveListUp(game::Game& game, int32_t state);
void ScrollSaveListDown(game::Game& game, int32_t state);
// 528 and 538: typing into savename$.
void EditSaveName(game::Game& game, int32_t state);

}  // namespace shell

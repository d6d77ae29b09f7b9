// Save games of the running game: besides the world, a save holds the view and the three settings of the
// game that was saved, and loading one puts the game back in play as the map loader leaves a fresh map.
#pragma once

#include <string_view>

#include "game/session/session.h"

namespace play {

// "SAVE\" + saveName + ".sav" from the world, the view and F9_Sturm, Schwierigkeitsgrad and TagNacht. False
// when nothing was written: the name is refused, the world cannot be saved or the file cannot be written;
// an older save of that name is then as it was.
bool SaveGame(const game::Session& game, std::string_view saveName);

// Centres the game's cursor, then loads the save over the world, the view and the three settings, stops the
// background music and rebuilds the terrain layer. False when the name is refused or the file is missing or
// refused: then nothing but the cursor has changed.
bool LoadGame(game::Session& game, std::string_view saveName);

// Removes the save of that name; nothing happens for a refused name or a save that does not exist.
void DeleteSaveGame(std::string_view saveName);

}  // namespace play

/*
 * Joins the world's save format to the running game: saving gathers the view and settings beside
 * the world, and loading hands them back before the terrain layer is rebuilt.
 */
#include "game/play/game_save.h"

#include <optional>

#include "game/play/save_game.h"
#include "game/play/terrain_layer.h"
#include "game/shell/menu_sounds.h"
#include "runtime/core/files.h"

namespace play {

bool SaveGame(const game::Game& game, std::string_view saveName) {
    const shell::Settings& settings = game.Settings;
    return SaveGame(*game.World,
                    {game.Camera.CameraX, game.Camera.CameraY, settings.F9_Sturm, settings.Schwierigkeitsgrad,
                     settings.TagNacht},
                    saveName);
}

bool LoadGame(game::Game& game, std::string_view saveName) {
    CentreCursor(game.Cursor, game.Display.ScreenWidth, game.Display.ScreenHeight);
    const std::optional<SaveGameValues> loaded = LoadGame(*game.World, saveName);
    // Leaves before the camera, settings, music or terrain layer are touched, so a failed load
    // does not disturb them.
    if (!loaded) return false;
    game.Camera = {loaded->CameraX, loaded->CameraY};
    shell::Settings& settings = game.Settings;
    settings.F9_Sturm = loaded->F9_Sturm;
    settings.Schwierigkeitsgrad = loaded->Schwierigkeitsgrad;
    settings.TagNacht = loaded->TagNacht;
    game.Sound->Stop(shell::kMenuMusic);
    BuildTerrainLayer(game);
    return true;
}

void DeleteSaveGame(std::string_view saveName) {
    // The name is checked before a path is made from it, so a refused name never reaches
    // DeleteFile.
    if (IsSaveName(saveName)) rt::DeleteFile(SaveGamePath(saveName));
}

}  // namespace play

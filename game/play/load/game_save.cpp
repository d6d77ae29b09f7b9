#include "game/play/load/game_save.h"

#include <optional>

#include "game/assets/menu_sounds.h"
#include "game/play/interface/camera/camera_limits.h"
#include "game/play/load/terrain_layer.h"
#include "game/play/save/save_game.h"
#include "runtime/core/files.h"

namespace play {

bool SaveGame(const game::Session& game, std::string_view saveName) {
    const game::Settings& settings = game.Settings;
    return SaveGame(*game.World,
                    {game.Camera.CameraX, game.Camera.CameraY, settings.F9_Sturm, settings.Schwierigkeitsgrad,
                     settings.TagNacht},
                    saveName);
}

bool LoadGame(game::Session& game, std::string_view saveName) {
    CentreCursor(game.Cursor, game.Display.ScreenWidth, game.Display.ScreenHeight);
    const std::optional<SaveGameValues> loaded = LoadGame(*game.World, saveName);
    if (!loaded) return false;
    game.Camera = {loaded->CameraX, loaded->CameraY};
    BringViewIntoRange(game);
    game::Settings& settings = game.Settings;
    settings.F9_Sturm = loaded->F9_Sturm;
    settings.Schwierigkeitsgrad = loaded->Schwierigkeitsgrad;
    settings.TagNacht = loaded->TagNacht;
    game.Sound->Stop(game::kMenuMusic);
    BuildTerrainLayer(game);
    return true;
}

void DeleteSaveGame(std::string_view saveName) {
    if (IsSaveName(saveName)) rt::DeleteFile(SaveGamePath(saveName));
}

}  // namespace play

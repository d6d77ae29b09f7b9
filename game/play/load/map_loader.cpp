#include "game/play/load/map_loader.h"

#include <algorithm>
#include <optional>
#include <string>

#include "game/assets/loading_screen.h"
#include "game/play/load/decorations.h"
#include "game/play/load/map_first_pass.h"
#include "game/play/load/map_objects.h"
#include "game/play/load/map_options.h"
#include "game/play/load/network_start.h"
#include "game/play/load/terrain_layer.h"
#include "game/play/rules/ground/passability.h"
#include "game/play/rules/ground/wall_pieces.h"
#include "game/play/save/mission_lines.h"
#include "mapfile/map_file.h"
#include "runtime/core/files.h"
#include "runtime/core/numbers.h"
#include "runtime/core/paths.h"

namespace play {
namespace {

struct MapKind {
    std::string_view Folder;
    int32_t MissionFlag;
};
constexpr MapKind kSkirmish{kSkirmishFolder, 0};
constexpr MapKind kMission{kMissionFolder, 1};

constexpr int32_t kFirstMapObjectId = 100000;

std::optional<std::string> ReadMapBytes(const MapKind& kind, std::string_view name) {
    if (!rt::IsPlainFileName(name)) return std::nullopt;
    std::string path = "KARTEN\\" + std::string(kind.Folder) + "\\" + std::string(name) + ".karte";
    std::optional<uint64_t> size = rt::FileSize(path);
    if (!size || *size > mapfile::kMaxFileBytes) return std::nullopt;
    return rt::ReadWholeFile(path);
}

void ClearWorldLists(World& world) {
    world.Decorations.Clear();
    world.FloorPlates.Clear();
    world.Buildings.Clear();
    world.Units.Clear();
    world.Shots.Clear();
    world.Effects.Clear();
}

// The view is centred on the local player's start cell; a cell is 32 pixels.
void CentreView(game::Session& game) {
    const World& world = *game.World;
    const PlayerRecord& local =
        world.Players[static_cast<size_t>(std::clamp(world.LocalPlayer, 0, kPlayerRecords - 1))];
    game.Camera.CameraX = static_cast<float>(-local.StartX * 32 + rt::Half(game.Display.ScreenWidth));
    game.Camera.CameraY = static_cast<float>(-local.StartY * 32 + rt::Half(game.Display.ScreenHeight));
    CentreCursor(game.Cursor, game.Display.ScreenWidth, game.Display.ScreenHeight);
}

bool LoadMap(game::Session& game, const MapKind& kind, std::string_view name, int32_t mapIndex) {
    const std::optional<std::string> bytes = ReadMapBytes(kind, name);
    if (!bytes) return false;
    const std::optional<mapfile::ReadResult> read = mapfile::ParseMap(*bytes);
    if (!read || !HoldsGround(read->Map)) return false;
    const mapfile::MapFile& map = read->Map;
    World& world = *game.World;
    const game::Settings& settings = game.Settings;

    world.MapIndex = mapIndex;
    world.MissionFlag = kind.MissionFlag;
    game::DrawLoadingScreen(game, 0);
    world.StatsSampleIndex = 0;
    world.NextObjectId = kFirstMapObjectId;
    world.GameTime = 0;
    ClearWorldLists(world);
    // Nothing of the last game's players carries over: money, computer control, research, statistics.
    world.Players.fill(PlayerRecord{});

    ReadMapHead(world, map);
    const int32_t lastStart = ReadStartPoints(world, map);
    ReadPlayerOptions(world, map.Script, lastStart, settings.TECH_STUFE);

    ScatterDecorations(world);
    world.DayClock = settings.StartTageszeit * 3600;
    world.FogGrid.Fill(1);
    game::DrawLoadingScreen(game, 50);
    BuildTerrainLayer(game);
    for (int32_t p = 1; p <= world.PlayerCount; ++p)
        world.Players[static_cast<size_t>(p)].Threat = "000000|0";
    game::DrawLoadingScreen(game, 100);

    ReadMapObjects(game, map, ObjectBlockProgress(*bytes));
    ReadMissionLines(world, map.Script);
    game::DrawLoadingScreen(game, 0);

    CentreView(game);
    UpdateWallPieces(world);
    RebuildPassabilityGrid(world);
    if (!StartNetworkedGame(game)) world.NextObjectId = world.LocalPlayer + 10000;
    game.Screen->SetFiltering(false);
    game.Loop.GameFrame = 0;
    return true;
}

}  // namespace

bool LoadSkirmishMap(game::Session& game, std::string_view mapName) {
    return LoadMap(game, kSkirmish, mapName, game.Settings.SpielKarte);
}

bool LoadMissionMap(game::Session& game, std::string_view mapName) {
    return LoadMap(game, kMission, mapName, game.Settings.MissionsKarte + 100);
}

}  // namespace play

/*
 * Turns a map file into a ready world and, for the two Start functions, runs the game on it. The
 * four public functions differ only in the map's folder, its index and whether the loop is
 * entered; all go through LoadMap. LoadMap first reads and checks the file without touching the
 * world, then clears the last game's records, reads the map head, players and objects, and finally
 * sets up what depends on them.
 */
#include "game/play/map_loader.h"

#include <algorithm>
#include <optional>
#include <string>

#include "editor/mapfile/map_file.h"
#include "game/play/decorations.h"
#include "game/play/game_loop.h"
#include "game/play/map_first_pass.h"
#include "game/play/map_objects.h"
#include "game/play/map_options.h"
#include "game/play/mission_lines.h"
#include "game/play/passability.h"
#include "game/play/terrain_layer.h"
#include "game/play/wall_pieces.h"
#include "game/shell/loading_screen.h"
#include "runtime/core/files.h"
#include "runtime/core/harness.h"
#include "runtime/core/numbers.h"
#include "runtime/core/paths.h"

namespace play {
namespace {

// The folder of a kind of map is also its name in the trace.
struct MapKind {
    std::string_view Folder;
    int32_t MissionFlag;
};
constexpr MapKind kSkirmish{"Sofortkampf", 0};
constexpr MapKind kMission{"Mission", 1};

// ReadMapObjects adds 10 before each object line, so the first line gets id 100010 and the ids of
// neighbouring lines lie 10 apart.
constexpr int32_t kFirstMapObjectId = 100000;

// Returns nothing for a name that is not a plain file name, and for a file that is absent or too
// large. The size is checked before the read, so an oversized file is not pulled into memory.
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
void CentreView(game::Game& game) {
    const World& world = *game.World;
    // The clamp keeps the index inside the player records whatever LocalPlayer holds.
    const PlayerRecord& local =
        world.Players[static_cast<size_t>(std::clamp(world.LocalPlayer, 0, kPlayerRecords - 1))];
    // The camera is the offset added to map pixels: start cell 50 on a screen 1024 wide gives
    // -1600 + 512 = -1088.
    game.Camera.CameraX = static_cast<float>(-local.StartX * 32 + rt::Half(game.Display.ScreenWidth));
    game.Camera.CameraY = static_cast<float>(-local.StartY * 32 + rt::Half(game.Display.ScreenHeight));
    CentreCursor(game.Cursor, game.Display.ScreenWidth, game.Display.ScreenHeight);
}

// The game loop's head takes over here and returns when the player leaves the game or it ends.
void EnterGameLoop(game::Game& game, const MapKind& kind, std::string_view name) {
    rt::harness::Trace({"game", std::string(kind.Folder) + "/" + std::string(name),
                        std::to_string(rt::harness::FlipsDone())});
    GameLoopHead(game);
}

// Returns false only before the first write to the world, so a failed load leaves the running
// state as it was. A new check that can fail belongs above that point.
bool LoadMap(game::Game& game, const MapKind& kind, std::string_view name, int32_t mapIndex) {
    const std::optional<std::string> bytes = ReadMapBytes(kind, name);
    if (!bytes) return false;
    const std::optional<mapfile::ReadResult> read = mapfile::ParseMap(*bytes);
    if (!read || !HoldsGround(read->Map)) return false;
    const mapfile::MapFile& map = read->Map;
    World& world = *game.World;
    const shell::Settings& settings = game.Settings;

    world.MapIndex = mapIndex;
    world.MissionFlag = kind.MissionFlag;
    shell::DrawLoadingScreen(game, 0);
    world.StatsSampleIndex = 0;
    world.NextObjectId = kFirstMapObjectId;
    world.GameTime = 0;
    ClearWorldLists(world);
    // Nothing of the last game's players carries over: money, computer control, research, statistics.
    world.Players.fill(PlayerRecord{});

    // The order matters: the head sets the map size that ReadStartPoints tests cells against, and
    // the start points go into the player records cleared just above. ReadPlayerOptions then takes
    // the last start point's player.
    ReadMapHead(world, map);
    const int32_t lastStart = ReadStartPoints(world, map);
    ReadPlayerOptions(world, map.Script, lastStart, settings.TECH_STUFE);

    ScatterDecorations(world);
    // The setting is in hours, the clock in seconds: 8 becomes 28800.
    world.DayClock = settings.StartTageszeit * 3600;
    world.FogGrid.Fill(1);
    shell::DrawLoadingScreen(game, 50);
    BuildTerrainLayer(game);
    for (int32_t p = 1; p <= world.PlayerCount; ++p)
        world.Players[static_cast<size_t>(p)].Threat = "000000|0";
    shell::DrawLoadingScreen(game, 100);

    ReadMapObjects(game, map, ObjectBlockProgress(*bytes));
    ReadMissionLines(world, map.Script);
    shell::DrawLoadingScreen(game, 0);

    CentreView(game);
    // A wall piece's picture depends on its neighbours, so this waits until all objects of the map
    // are placed.
    UpdateWallPieces(world);
    RebuildPassabilityGrid(world);
    // A networked host hands this world to its clients here, or loads the chosen save game over it and
    // then takes NextObjectIdAfterLoad (object_ids.h) as its counter.
    world.NextObjectId = world.LocalPlayer + 10000;
    game.Screen->SetFiltering(false);
    // The other loop counters, such as the fog phase, run on across map loads.
    game.Loop.GameFrame = 0;
    return true;
}

// Returns true only after the game loop has come back, so the caller then continues after the
// game, not at its start.
bool LoadMapAndPlay(game::Game& game, const MapKind& kind, std::string_view name, int32_t mapIndex) {
    if (!LoadMap(game, kind, name, mapIndex)) return false;
    EnterGameLoop(game, kind, name);
    return true;
}

}  // namespace

bool StartNewGame(game::Game& game, std::string_view mapName) {
    return LoadMapAndPlay(game, kSkirmish, mapName, game.Settings.SpielKarte);
}

bool StartMission(game::Game& game, std::string_view mapName) {
    // The added 100 keeps mission indices apart from skirmish ones: mission 3 is map 103, skirmish
    // 3 stays 3.
    return LoadMapAndPlay(game, kMission, mapName, game.Settings.MissionsKarte + 100);
}

bool LoadSkirmishMap(game::Game& game, std::string_view mapName) {
    return LoadMap(game, kSkirmish, mapName, game.Settings.SpielKarte);
}

bool LoadMissionMap(game::Game& game, std::string_view mapName) {
    return LoadMap(game, kMission, mapName, game.Settings.MissionsKarte + 100);
}

}  // namespace play

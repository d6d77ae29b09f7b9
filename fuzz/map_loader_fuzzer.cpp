// Map files as a damaged disk or a downloaded map hands them over, loaded by the game's own loader as a
// skirmish map (even lengths) or a mission (odd lengths): the file loads exactly when its ground holds a
// known kind, a refused file changes nothing, and the loaded world lies within its limits, holds each object
// as its line says and saves for a networked start.
//
// The installation image's data folder of a normal build (ZORVAK_FUZZ_DATEN, else
// build/install-image/ZORVAK/DATEN below the working folder, as in scripts/fuzz.sh) gives the tables and
// the pictures.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/saved_world_checks.h"
#include "fuzz/temp_input.h"
#include "game/assets/graphics_catalogue.h"
#include "game/common/definition_tables.h"
#include "game/play/load/map_loader.h"
#include "game/play/save/save_game.h"
#include "game/play/world/map_limits.h"
#include "game/play/world/terrain_kinds.h"
#include "game/state/game.h"
#include "mapfile/map_file.h"
#include "runtime/core/decimal.h"
#include "runtime/core/numbers.h"
#include "runtime/core/paths.h"
#include "runtime/media/recording_screen.h"

namespace {

namespace fs = std::filesystem;
using fuzz::Check;

constexpr std::string_view kMapName = "Fuzz";
constexpr int32_t kFirstObjectId = 100000;
constexpr int32_t kLocalPlayer = 1;
constexpr int32_t kWallPiece = 1000;  // + the mask of its neighbours; every building below the towers is one
constexpr int32_t kFirstTower = 1050;

// A plain array, so the exit handler can still remove the folder after every destructor ran.
char programFolder[4096];

void RemoveProgramFolder() {
    std::error_code ignored;
    fs::remove_all(programFolder, ignored);  // the links go, not what they point to
}

std::string ImageDataFolder() {
    const char* daten = std::getenv("ZORVAK_FUZZ_DATEN");
    return daten && *daten ? daten : "build/install-image/ZORVAK/DATEN";
}

// The folders of from as folders below to, each file linked: a file the game writes there (the start-up
// writes "BMP\BMP.bmp") replaces the link and leaves the image as it was.
void Mirror(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    std::error_code missing;  // no image: the tables' check below says so
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(from, missing)) {
        const fs::path at = to / fs::relative(e.path(), from);
        if (e.is_directory())
            fs::create_directories(at);
        else
            fs::create_symlink(e.path(), at);
    }
}

// A fresh program folder whose maps of both kinds are the scratch file of the input and whose pictures and
// tables are the image's. The tables are read once here.
struct Setup {
    rt::RecordingScreen Screen;
    game::Game Game;
    play::PictureSizeTable Sizes;

    Setup() {
        const fs::path image = fs::absolute(ImageDataFolder());
        const fs::path scratch = fuzz::WriteTempInput(reinterpret_cast<const uint8_t*>(""), 0);
        std::string pattern = (scratch.parent_path() / "zorvak-fuzz-map-XXXXXX").string();
        Check(pattern.size() < sizeof programFolder && mkdtemp(pattern.data()), "program folder made");
        pattern.copy(programFolder, pattern.size());
        std::atexit(RemoveProgramFolder);
        const fs::path dir = programFolder;
        for (const char* kind : {"Sofortkampf", "Mission"}) {
            fs::create_directories(dir / "KARTEN" / kind);
            fs::create_symlink(scratch, dir / "KARTEN" / kind / (std::string(kMapName) + ".karte"));
        }
        Mirror(image / "BMP", dir / "BMP");
        Mirror(image / "TXT", dir / "TXT");
        rt::SetProgramFolderForTests(dir.string() + "/");
        Game.Screen = &Screen;
        // The shadows of the hour follow from the settings alone: decoding them for every input would
        // cost most of the time.
        Game.Settings.Effekt_Schatten = 0;
        Game.Tables = game::ReadTables();
        Check(!Game.Tables.Units.empty() && !Game.Tables.Buildings.empty(),
              "the image's tables are read: build the image first (scripts/build.sh)");
        // Buildings take their footprints from the picture sizes; the pictures themselves are let go.
        rt::RecordingScreen pictures;
        game::Game start;
        start.Screen = &pictures;
        game::LoadAllGraphics(start);
        Sizes = start.World->PictureSizes;
    }
};

bool HoldsKnownGround(const mapfile::MapFile& map) {
    return map.Ground.find_first_of("12345") != std::string::npos;
}

void CheckUntouched(const play::World& world, const rt::RecordingScreen& screen) {
    Check(world.MapWidth == 0 && world.Units.Empty() && world.Buildings.Empty() &&
              world.FloorPlates.Empty() && world.Decorations.Empty() &&
              world.Players[1] == play::PlayerRecord{},
          "a refused map changes nothing");
    Check(screen.Calls().empty(), "a refused map draws nothing");
}

void CheckGround(const play::World& w) {
    for (int32_t y = 1; y < w.MapHeight; ++y)
        for (int32_t x = 1; x < w.MapWidth; ++x) {
            const int32_t kind = w.TerrainGrid(x, y);
            Check(kind == play::ErdeColour || kind == play::SandColour || kind == play::WuesteColour ||
                      kind == play::SteinColour || kind == play::SpiceColour,
                  "every cell of the map has a known ground");
        }
    for (int32_t y = 0; y < play::kGridSize; ++y)
        for (int32_t x = 0; x < play::kGridSize; ++x) {
            const int32_t obstacle = w.ObstacleGrid(x, y), wall = w.WallGrid(x, y);
            const bool inner = x >= 1 && y >= 1 && x <= w.MapWidth - 2 && y <= w.MapHeight - 2;
            Check(obstacle == -1 || (obstacle == 0 && inner), "free cells only inside the map's border");
            Check(wall == 0 || (wall == 1 && play::IsMapCell(w, x, y)), "wall pieces only on the map");
        }
    w.Decorations.ForEachConst([&](const play::DecorationRecord& d) {
        const int32_t at = w.TerrainGrid(d.TileX, d.TileY);
        Check(at == play::SandColour || at == play::WuesteColour, "decorations only on Sand and Wueste");
    });
}

// The object line that the object numbered id was made from.
const mapfile::MapObjectLine& LineOf(const mapfile::MapFile& map, int32_t id, int32_t& lastId) {
    const int64_t line = (int64_t{id} - kFirstObjectId) / 10;
    Check(id > lastId && id % 10 == 0 && line >= 1 && line <= int64_t(map.Objects.size()),
          "objects numbered in file order by their line");
    lastId = id;
    return map.Objects[static_cast<size_t>(line - 1)];
}

// Each object stands where its line puts it, for its owner, with its delay as life state.
void CheckObjects(const play::World& w, const mapfile::MapFile& map) {
    int32_t lastId = 0;
    w.Units.ForEachConst([&](const play::UnitRecord& u) {
        const mapfile::MapObjectLine& line = LineOf(map, rt::Round(u.Id), lastId);
        const int32_t x = rt::ParseDecimal(line.X), y = rt::ParseDecimal(line.Y);
        Check(u.Type == float(rt::ParseDecimal(line.ItemId)) && u.Owner == rt::ParseDecimal(line.Player),
              "a unit is of its line's type and owner");
        Check(play::IsMapCell(w, x, y) && u.X == float(x) + 0.5f && u.Y == float(y) + 0.5f,
              "a unit stands in the middle of its line's cell on the map");
        Check(u.LifeState == -std::max(rt::ParseDecimal(line.Delay), 0) && u.Hp == u.MaxHp,
              "a unit waits its line's delay, unhurt");
    });
    lastId = 0;
    w.Buildings.ForEachConst([&](const play::BuildingRecord& b) {
        const mapfile::MapObjectLine& line = LineOf(map, b.Id, lastId);
        const int32_t type = rt::ParseDecimal(line.ItemId);
        const bool wall = type < kFirstTower;
        Check((wall ? b.Type >= kWallPiece && b.Type <= kWallPiece + 15 : b.Type == type) &&
                  b.Owner == rt::ParseDecimal(line.Player),
              "a building is of its line's type (a wall piece joined) and owner");
        Check(play::IsMapCell(w, rt::ParseDecimal(line.X), rt::ParseDecimal(line.Y)) &&
                  b.TileX == float(rt::ParseDecimal(line.X)) && b.TileY == float(rt::ParseDecimal(line.Y)),
              "a building's first cell is its line's cell on the map");
        Check(b.LifeState == -std::max(rt::ParseDecimal(line.Delay), 0) && b.Hp == b.MaxHp &&
                  b.Progress == b.ProgressTotal,
              "a building waits its line's delay, complete");
    });
}

void CheckPlayers(const play::World& w) {
    for (int32_t p = 1; p <= play::kLastPlayer; ++p) {
        const play::PlayerRecord& r = w.Players[static_cast<size_t>(p)];
        Check(play::IsMapCell(w, r.StartX, r.StartY), "start cells on the map");
        Check(r.Threat == (p <= w.PlayerCount ? "000000|0" : ""),
              "the players in the game start unthreatened");
    }
    Check(w.NextObjectId == w.LocalPlayer + 10000, "the object counter starts at the local player's");
}

void CheckMissionLines(const play::World& w) {
    bool ended = false;
    for (const std::string& line : w.MissionLines) {
        ended = ended || line.empty();
        Check(ended ? line.empty() : line[0] != '<' && !rt::TrimBlanks(line).empty(),
              "mission lines from entry 0 on, without tags and blank lines");
    }
}

void CheckLoadedWorld(const game::Game& game, const mapfile::MapFile& map, bool mission) {
    const play::World& w = *game.World;
    fuzz::CheckWorldLimits(w);
    Check(w.MapWidth == map.Width + 1 && w.MapHeight == map.Height + 1, "the map's size is the file's");
    Check(w.MissionFlag == (mission ? 1 : 0) &&
              w.MapIndex == (mission ? game.Settings.MissionsKarte + 100 : game.Settings.SpielKarte),
          "the map's kind and number");
    CheckGround(w);
    CheckObjects(w, map);
    CheckPlayers(w);
    CheckMissionLines(w);

    // The networked host saves the freshly loaded map for its clients.
    const std::optional<std::string> saved = play::EncodeSaveGame(w, {0, 0, 1, 1, 1});
    Check(saved.has_value(), "a loaded map saves");
    Check(play::ParseSaveGame(*saved).has_value(), "the save of a loaded map reads back");
}

// Set up before the first input, so the set-up counts toward no input's time.
Setup* setup = nullptr;

// One input's world as at start-up. It and what the screen recorded go with the input, so that each input
// frees what it allocated and libFuzzer sees no leak to look for.
struct InputWorld {
    explicit InputWorld(game::Game& game) : Game(game) {
        Game.World = std::make_unique<play::World>();
        Game.World->LocalPlayer = kLocalPlayer;
        Game.World->PictureSizes = setup->Sizes;
        rt::SeedRandom(7);
    }
    ~InputWorld() {
        Game.World.reset();
        setup->Screen.ClearCalls();
    }
    InputWorld(const InputWorld&) = delete;
    InputWorld& operator=(const InputWorld&) = delete;

    game::Game& Game;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setup = new Setup;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteTempInput(data, size);
    const bool mission = size % 2 == 1;
    const InputWorld input(setup->Game);
    game::Game& game = input.Game;

    const bool loaded =
        mission ? play::LoadMissionMap(game, kMapName) : play::LoadSkirmishMap(game, kMapName);
    const std::optional<mapfile::ReadResult> read =
        mapfile::ParseMap(std::string_view(reinterpret_cast<const char*>(data), size));
    Check(loaded == (read && HoldsKnownGround(read->Map)),
          "a map loads exactly when its ground holds a kind");
    if (!loaded) {
        CheckUntouched(*game.World, setup->Screen);
        return 0;
    }
    CheckLoadedWorld(game, read->Map, mission);
    return 0;
}

// Games of the built program, started by the autostart hook in a copy of the installation image, and what
// they leave behind: the trace, the saves of chosen game frames and the screenshots.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/play/save/save_game.h"
#include "mapfile/map_file.h"
#include "runtime/core/image.h"
#include "tests/startup/installed_game.h"

namespace game_e2e {

using startup_e2e::GameRun;
using startup_e2e::InstalledGame;

// A game of the map "KIND/NAME" with ZORVAK_SEED 1, ended after exitAfter flips, with the extra variables.
GameRun PlayMap(const InstalledGame& game, std::string_view map, int32_t exitAfter,
                std::vector<std::string> environment = {});
// The keys of the scripted input file, one event a line ("g5 key 1 down"), written as "input.txt".
std::string InputFile(const InstalledGame& game, const std::vector<std::string>& lines);
// Writes "Konfigurationen.ini" with the given "[ GROUP ]" and "KEY = VALUE" lines.
void WriteConfiguration(const InstalledGame& game, const std::vector<std::string>& lines);

// The flip count of the trace's "game KIND/NAME FLIP" line, or -1 when the game did not start.
int32_t GameEntryFlip(const GameRun& run, std::string_view map);
// "SAVE/frameN.sav" as the save reader reads it, or nothing when it is missing or refused.
std::optional<play::ParsedSaveGame> FrameSave(const InstalledGame& game, int32_t frame);

// What a game of the map shows first: the save of game frame 1 and the screenshot of the flip that shows
// what that frame drew (the game's entry + 2), from two runs of 150 flips.
struct FirstFrame {
    std::optional<play::ParsedSaveGame> Save;
    rt::Image Shot;
};
FirstFrame ShootFirstFrame(const InstalledGame& game, std::string_view map);

// Whether a pixel of a 1024 x 768 screenshot lies under the interface that the game draws over its map view
// on the first frames: the top bar, the sidebar and the mouse cursor in the middle of the screen, where the
// map loader puts it.
bool UnderInterface(int32_t x, int32_t y);

// A camera offset along one axis of a map `cells` cells long as each frame's last step keeps it at zoom 1:
// no further than `edge` (0 on the left, the top bar's 32 at the top), then the map view's 768 design units
// over the map, which wins on a map shorter than the view.
float LimitedCamera(float offset, int32_t cells, float edge);

// The map file of the image copy, as the editor's reader reads it.
mapfile::MapFile ReadMapFile(const InstalledGame& game, std::string_view map);
// Writes a map into the image copy's map folder of its kind ("Sofortkampf/NAME").
void WriteMapFile(const InstalledGame& game, std::string_view map, const mapfile::MapFile& file);

}  // namespace game_e2e

// Save games: the file "SAVE\" + save name + ".sav" holds a running game. It is also the start-up transfer of
// a networked game: the host saves the freshly loaded map as "_MehrspielerNWI", sends the file to every
// client and loads it again itself.
//
// Saving (pause menu, a peer's "SAVE", the host's networked start):
//
//     bool saved = play::SaveGame(world, {CameraX, CameraY, settings.F9_Sturm, settings.Schwierigkeitsgrad,
//                                         settings.TagNacht}, settings.savename);
//
// Loading (load screen, "START_LADEN", the client's start, the host's networked start):
//
//     centre the game's cursor (the load does it first, whether or not the file then loads)
//     std::optional<play::SaveGameValues> loaded = play::LoadGame(world, settings.savename);
//     if (!loaded) { LoadFailed = 1; return; }  // the world is exactly as it was
//     CameraX = loaded->CameraX; CameraY = loaded->CameraY;
//     settings.F9_Sturm = loaded->F9_Sturm; ... Schwierigkeitsgrad, TagNacht
//     stop the background music (movie 5002), then BuildTerrainLayer
//
// The file has no header: sections 1 to 16 follow one another (i32 little-endian, lines ended by CR LF):
// buildings, units, shots, view and map size, ground, object counter and clock, money and research of
// players 1 to 6, player count and local player, fog, game time and mission flag, statistics counters of
// players 1 to 6, statistics samples of players 1 to 4, decorations, sand storms, the three settings and the
// task text, then the mission lines to the end of the file.
//
// The task text is one line in which each of its line breaks is written as a zero byte; loading turns each
// zero byte back into CR LF. A one-line text holds none, so files made from one-line briefings by the older
// layout (the text, its line break as an empty line, then the mission lines) load as they always did: that
// empty line becomes mission line 0, which every walk over MissionLines takes whatever it holds.
//
// Loading checks the whole file before anything of the running world changes. A file is refused when it
// ends early, a count is negative, MapWidth or MapHeight lies outside 41..161, PlayerCount outside 0..6,
// LocalPlayer outside 1..6, StatsSampleIndex outside 0..10001, or a text line is longer than its limit.
// Records that could not live in a world are left out, on writing and on reading alike: an owner other than
// players 1 to 6, a Type or CurrentItem outside the item ids 0..3001, a unit or a building's footprint or a
// decoration outside the grid, a unit Path that is not pairs of cells within the grid, a Queue beyond its
// limit. Lists keep at most the limits below; later records are read and dropped. The settings are kept
// within their ranges (F9_Sturm 0..3, Schwierigkeitsgrad 1..3, TagNacht -1..1) and the start cells within
// the grid, and mission lines 0 to 200 are kept (entry 201 stays empty as the end mark).
//
// A world that the loader would refuse is not saved, so every save that succeeds loads again, and saving a
// loaded file gives the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/play/world/world.h"

namespace play {

// Counts beyond what any game reaches; a map holds at most 161 x 161 cells.
inline constexpr int32_t kMaxSavedBuildings = 30000;
inline constexpr int32_t kMaxSavedUnits = 30000;
inline constexpr int32_t kMaxSavedShots = 100000;
inline constexpr int32_t kMaxSavedDecorations = 1037;  // the map loader's Round(161 x 161 / 25) candidates
inline constexpr int32_t kMaxSavedStorms = kMaxSandstorms;
// A Queue, a Path (two bytes per cell of the largest map fit) and a mission line; the task text.
inline constexpr size_t kMaxSaveLineBytes = 65536;
inline constexpr size_t kMaxSaveTaskTextBytes = 1024 * 1024;

// What a save game holds besides the World: the view and three settings of the game that was saved.
struct SaveGameValues {
    float CameraX = 0;
    float CameraY = 0;
    int32_t F9_Sturm = 0;
    int32_t Schwierigkeitsgrad = 0;
    int32_t TagNacht = 0;
    bool operator==(const SaveGameValues&) const = default;
};

// "SAVE\" + saveName + ".sav"
std::string SaveGamePath(std::string_view saveName);
// A name is used only when it is a plain file name, or empty (the file ".sav").
bool IsSaveName(std::string_view saveName);

// The bytes of the file; nothing for a world that the loader would refuse.
std::optional<std::string> EncodeSaveGame(const World& world, const SaveGameValues& values);

struct ParsedSaveGame {
    std::unique_ptr<World> Game;  // a fresh world holding what the file holds, everything else as at start-up
    SaveGameValues Values;
};
// Nothing when the file is refused.
std::optional<ParsedSaveGame> ParseSaveGame(std::string_view bytes);

// Replaces in world what a save game holds by saved's, clears FloorPlates and Effects, and forgets the
// mission result (ForgetMissionResult). Left as they
// are: OrderMarkers, PathCache, InfoMessages, the passability, path and wall grids, WindAngles, Hour, the
// picture sizes, Players 0 and 7, and of players 1 to 6 Enemy, Threat, ResearchLabs and ObjectCount.
void TakeSavedState(World& world, World& saved);

// Writes the file through a temporary file, so a failed save leaves an older save of that name whole.
// False when the name is refused, the world cannot be saved or the file cannot be written.
bool SaveGame(const World& world, const SaveGameValues& values, std::string_view saveName);
// The values of the loaded game, or nothing (name refused, file missing or refused) with world untouched.
std::optional<SaveGameValues> LoadGame(World& world, std::string_view saveName);

}  // namespace play

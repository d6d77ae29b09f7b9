// Whether a shipped map is fit to play: the checks of "Speichern", and what the game and its computer
// players need of a map beyond them.
#pragma once

#include <string>
#include <vector>

#include "mapfile/map_file.h"

namespace mapmaker {

// Around its construction vehicle a computer player looks for building sites 8 cells each way, and a
// site reaches 2 cells further for the largest buildings.
constexpr int32_t kSiteReach = 8;
constexpr int32_t kLargestFootprint = 3;
// Spice vertices per player: below 100 spice grows on every frame; the rest is a margin for harvesting.
constexpr int32_t kSpicePerPlayer = 150;
// Steps on open ground from a start to the nearest spice.
constexpr int32_t kMaxSpiceDistance = 45;

// One line per problem found; empty when the map is fit to play.
std::vector<std::string> SurveyMap(const mapfile::MapFile& map);

// Cells that units can cross: no corner of rock (rock pushes units off and its rims block paths).
bool IsOpenCell(const mapfile::MapFile& map, int32_t x, int32_t y);
// Cells whose four corners are Erde: the only building ground.
bool IsPlainErde(const mapfile::MapFile& map, int32_t x, int32_t y);
// Steps from cell (x, y) over open cells to every cell, -1 where none leads; indexed x * H + y.
std::vector<int32_t> Distances(const mapfile::MapFile& map, int32_t x, int32_t y);

}  // namespace mapmaker

// The first pass over a map: the briefing, the size and ground, and the players' start points.
#pragma once

#include <cstdint>

#include "game/play/world/world.h"
#include "mapfile/map_file.h"

namespace play {

// MissionTaskText (each briefing line followed by CR LF; the lines from the first that a save could no longer
// hold within kMaxSaveTaskTextBytes on are left out), MapWidth and MapHeight (the map's W and H + 1) and
// TerrainGrid: vertex (x, y) of the file at cell (x + 1, y + 1), every cell outside the map 0. A ground byte
// other than "1" to "5" repeats the kind of the vertex read before it; the first vertex then is Sand.
void ReadMapHead(World& world, const mapfile::MapFile& map);

// A file whose ground holds no vertex of a known kind is no map to play on.
bool HoldsGround(const mapfile::MapFile& map);

// PlayerCount and the start cells from the "900" object lines. A start point of a player number outside 1
// to 6 or off the map is passed over; PlayerCount counts the others but stays within 6. Returns the player
// of the last start point taken, 0 when there is none.
int32_t ReadStartPoints(World& world, const mapfile::MapFile& map);

}  // namespace play

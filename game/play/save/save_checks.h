// What a save game's records and values must hold to enter a world.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/play/world/records.h"
#include "game/play/world/world.h"

namespace play {

// Whether a record may live in a world: its owner is a player, its numbers index the item tables, its
// cells lie on the grid, its picture size is one a picture can have and its maximum hit points are not
// negative.
bool KeepsBuilding(const BuildingRecord& b);
bool KeepsUnit(const UnitRecord& u);
bool KeepsShot(const ShotRecord& s);
bool KeepsDecoration(const DecorationRecord& d);

// MapWidth and MapHeight of maps the editor makes: its 40 to 160 plus one.
bool IsSavedMapSize(int32_t size);
bool IsMissionLine(std::string_view line);

}  // namespace play

// The add routines of the world lists. Each links the new record in after the list's current element
// (first when there is none) and makes it current. Units and buildings are given as records, written with
// designated initializers; the small records take one argument per field, in record order. Where a caller
// is to pass whole numbers, it rounds them itself (rt::Round).
#pragma once

#include <cstdint>
#include <string>

#include "game/play/world/world.h"

namespace play {

// Width and Height come from the picture Type, whatever the record holds, and TrackLaid starts at 0. A tower
// (1050 < Type < 1060) stands at its cell centre: X, Y, DestX, DestY get + 0.5.
void AddUnit(World& world, UnitRecord unit);

// Width and Height come from the picture Type, whatever the record holds.
void AddBuilding(World& world, BuildingRecord building);

void AddShot(World& world, int32_t shooterId, float kind, int32_t generation, int32_t owner, float x, float y,
             float direction, float speed, float damage, float repairPower, float lifetime);
void AddEffect(World& world, int32_t sprite, float size, float x, float y, float speed, float direction,
               float alpha);
void AddFloorPlate(World& world, int32_t number, int32_t sprite, int32_t tileX, int32_t tileY);
void AddDecoration(World& world, int32_t sprite, int32_t tileX, int32_t tileY, int32_t angle);
void AddSandstorm(World& world, float x, float y, float direction, int32_t reserved);
void AddOrderMarker(World& world, int32_t sprite, float tileX, float tileY, int32_t targetId);
void AddPathCacheEntry(World& world, int32_t startX, int32_t startY, int32_t targetX, int32_t targetY,
                       std::string path);
// A new ticker line goes to the end, 20 below the last line but at least at 200.
void AddInfoMessage(World& world, std::string text);

}  // namespace play

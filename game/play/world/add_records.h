// The add routines of the world lists. Each takes one argument per field, in record order, links the
// new record in after the list's current element (first when there is none) and makes it current.
// Where a caller is to pass whole numbers, it rounds them itself (rt::Round).
#pragma once

#include <cstdint>
#include <string>

#include "game/play/world/world.h"

namespace play {

// Every field but TrackLaid (which starts at 0). width and height are ignored: they come from the
// picture Type. A tower (1050 < Type < 1060) stands at its cell centre: X, Y, DestX, DestY get + 0.5.
void AddUnit(World& world, float id, float type, int32_t width, int32_t height, int32_t unitClass,
             int32_t owner, float hp, float maxHp, float x, float y, int32_t pushCount, float heading,
             float turnVelocity, float turnRate, float speed, float maxSpeed, float targetId, float destX,
             float destY, float selection, int32_t weapon, float range, float shotSpeed, float reloadTimer,
             float reloadTime, float collectPower, float damage, float repairPower, int32_t cargo,
             int32_t stance, float waypointX, float waypointY, int32_t playerOrder, std::string path,
             int32_t lifeState, float trackX, float trackY, float trackHeading, int32_t group);

// Record order but for currentItem, which comes before queue. width and height come from the picture Type.
void AddBuilding(World& world, int32_t id, int32_t type, int32_t width, int32_t height, int32_t owner,
                 float hp, float maxHp, float progress, float progressTotal, float tileX, float tileY,
                 int32_t selection, int32_t currentItem, std::string queue, float itemTimeLeft,
                 float itemTimeTotal, int32_t energy, float rallyX, float rallyY, int32_t stance,
                 int32_t lifeState, int32_t spriteVariant);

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

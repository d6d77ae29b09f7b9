#include "game/play/world/add_records.h"

#include <algorithm>
#include <utility>

#include "game/play/world/item_ids.h"
#include "runtime/core/numbers.h"

namespace play {

void AddUnit(World& world, float id, float type, int32_t /*width*/, int32_t /*height*/, int32_t unitClass,
             int32_t owner, float hp, float maxHp, float x, float y, int32_t pushCount, float heading,
             float turnVelocity, float turnRate, float speed, float maxSpeed, float targetId, float destX,
             float destY, float selection, int32_t weapon, float range, float shotSpeed, float reloadTimer,
             float reloadTime, float collectPower, float damage, float repairPower, int32_t cargo,
             int32_t stance, float waypointX, float waypointY, int32_t playerOrder, std::string path,
             int32_t lifeState, float trackX, float trackY, float trackHeading, int32_t group) {
    PictureSize picture = world.PictureSizes.Get(rt::Round(type));
    if (IsTowerType(type)) {
        x += 0.5f;
        y += 0.5f;
        destX += 0.5f;
        destY += 0.5f;
    }
    world.Units.Add(UnitRecord{.Id = id,
                               .Type = type,
                               .Width = picture.Width,
                               .Height = picture.Height,
                               .Class = unitClass,
                               .Owner = owner,
                               .Hp = hp,
                               .MaxHp = maxHp,
                               .X = x,
                               .Y = y,
                               .PushCount = pushCount,
                               .Heading = heading,
                               .TurnVelocity = turnVelocity,
                               .TurnRate = turnRate,
                               .Speed = speed,
                               .MaxSpeed = maxSpeed,
                               .TargetId = targetId,
                               .DestX = destX,
                               .DestY = destY,
                               .Selection = selection,
                               .Weapon = weapon,
                               .Range = range,
                               .ShotSpeed = shotSpeed,
                               .ReloadTimer = reloadTimer,
                               .ReloadTime = reloadTime,
                               .CollectPower = collectPower,
                               .Damage = damage,
                               .RepairPower = repairPower,
                               .Cargo = cargo,
                               .Stance = stance,
                               .WaypointX = waypointX,
                               .WaypointY = waypointY,
                               .PlayerOrder = playerOrder,
                               .Path = std::move(path),
                               .LifeState = lifeState,
                               .TrackX = trackX,
                               .TrackY = trackY,
                               .TrackHeading = trackHeading,
                               .TrackLaid = 0,
                               .Group = group});
}

void AddBuilding(World& world, int32_t id, int32_t type, int32_t /*width*/, int32_t /*height*/, int32_t owner,
                 float hp, float maxHp, float progress, float progressTotal, float tileX, float tileY,
                 int32_t selection, int32_t currentItem, std::string queue, float itemTimeLeft,
                 float itemTimeTotal, int32_t energy, float rallyX, float rallyY, int32_t stance,
                 int32_t lifeState, int32_t spriteVariant) {
    PictureSize picture = world.PictureSizes.Get(type);
    world.Buildings.Add(BuildingRecord{.Id = id,
                                       .Type = type,
                                       .Width = picture.Width,
                                       .Height = picture.Height,
                                       .Owner = owner,
                                       .Hp = hp,
                                       .MaxHp = maxHp,
                                       .Progress = progress,
                                       .ProgressTotal = progressTotal,
                                       .TileX = tileX,
                                       .TileY = tileY,
                                       .Selection = selection,
                                       .Queue = std::move(queue),
                                       .CurrentItem = currentItem,
                                       .ItemTimeLeft = itemTimeLeft,
                                       .ItemTimeTotal = itemTimeTotal,
                                       .Energy = energy,
                                       .RallyX = rallyX,
                                       .RallyY = rallyY,
                                       .Stance = stance,
                                       .LifeState = lifeState,
                                       .SpriteVariant = spriteVariant});
}

void AddShot(World& world, int32_t shooterId, float kind, int32_t generation, int32_t owner, float x, float y,
             float direction, float speed, float damage, float repairPower, float lifetime) {
    world.Shots.Add(ShotRecord{shooterId, kind, generation, owner, x, y, direction, speed, damage,
                               repairPower, lifetime});
}

void AddEffect(World& world, int32_t sprite, float size, float x, float y, float speed, float direction,
               float alpha) {
    world.Effects.Add(EffectRecord{sprite, size, x, y, speed, direction, alpha});
}

void AddFloorPlate(World& world, int32_t number, int32_t sprite, int32_t tileX, int32_t tileY) {
    world.FloorPlates.Add(FloorPlateRecord{number, sprite, tileX, tileY});
}

void AddDecoration(World& world, int32_t sprite, int32_t tileX, int32_t tileY, int32_t angle) {
    world.Decorations.Add(DecorationRecord{sprite, tileX, tileY, angle});
}

void AddSandstorm(World& world, float x, float y, float direction, int32_t reserved) {
    world.Sandstorms.Add(SandstormRecord{x, y, direction, reserved});
}

void AddOrderMarker(World& world, int32_t sprite, float tileX, float tileY, int32_t targetId) {
    world.OrderMarkers.Add(OrderMarkerRecord{sprite, tileX, tileY, targetId});
}

void AddPathCacheEntry(World& world, int32_t startX, int32_t startY, int32_t targetX, int32_t targetY,
                       std::string path) {
    world.PathCache.Add(PathCacheEntry{startX, startY, targetX, targetY, std::move(path)});
}

void AddInfoMessage(World& world, std::string text) {
    // Walking to the end leaves the last line current, so the add appends.
    float lastY = world.InfoMessages.Last() ? world.InfoMessages.Current().Y : 0.0f;
    world.InfoMessages.Add(InfoMessageRecord{std::move(text), std::max(lastY + 20.0f, 200.0f)});
}

}  // namespace play

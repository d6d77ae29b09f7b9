#include "game/play/world/add_records.h"

#include <algorithm>
#include <utility>

#include "game/play/world/item_ids.h"
#include "runtime/core/numbers.h"

namespace play {

void AddUnit(World& world, UnitRecord unit) {
    const PictureSize picture = world.PictureSizes.Get(rt::Round(unit.Type));
    unit.Width = picture.Width;
    unit.Height = picture.Height;
    unit.TrackLaid = 0;
    if (IsTowerType(unit.Type)) {
        unit.X += 0.5f;
        unit.Y += 0.5f;
        unit.DestX += 0.5f;
        unit.DestY += 0.5f;
    }
    world.Units.Add(std::move(unit));
}

void AddBuilding(World& world, BuildingRecord building) {
    const PictureSize picture = world.PictureSizes.Get(building.Type);
    building.Width = picture.Width;
    building.Height = picture.Height;
    world.Buildings.Add(std::move(building));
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

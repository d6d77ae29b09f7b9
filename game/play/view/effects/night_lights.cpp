#include "game/play/view/effects/night_lights.h"

#include <span>

#include "game/assets/pictures.h"
#include "game/play/rules/fog/fog_tests.h"
#include "game/play/world/item_ids.h"
#include "game/play/world/players.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kLightAlpha = 0;  // under the lights' blend the colour alone brightens
constexpr int32_t kFirstLitBuilding = 1100;

// A cone sized 2 x Radius square, turned by Turn from the heading, its centre Radius ahead of the unit
// along the heading + Ahead.
struct Cone {
    float Radius;
    float Turn;
    float Ahead;
};

constexpr Cone kInfantryCones[] = {{64, 0, 1}};
constexpr Cone kTowerCones[] = {{128, 0, 1}};
constexpr Cone kVehicleCones[] = {{128, -10, -9}, {128, 10, 11}};

std::span<const Cone> ConesOf(float type) {
    if (IsInfantryType(type)) return kInfantryCones;
    if (IsTowerType(type)) return kTowerCones;
    return kVehicleCones;
}

bool HasEnergy(const World& world, int32_t owner) {
    const PlayerRecord* player = FindPlayer(world, owner);
    return player != nullptr && player->Energy > 0;
}

// One axis of a cone's top-left corner: unit is the unit's world pixel with the camera added.
int32_t ConeCorner(float unit, float radius, float along, float zoomScale) {
    return rt::Round(static_cast<float>(rt::Round(unit - radius)) * zoomScale) +
           rt::Round(along * radius * zoomScale);
}

void DrawUnitLights(game::Session& game) {
    World& world = *game.World;
    rt::Screen& screen = *game.Screen;
    const float zoomScale = game.Display.ZoomScale;
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
        const UnitRecord& u = world.Units.Current();
        if (u.LifeState != 0 || !IsVisible3x3(world, game.Settings, rt::Round(u.X), rt::Round(u.Y)) ||
            !HasEnergy(world, u.Owner))
            continue;
        const float ux = static_cast<float>(rt::Round(u.X * 32)) + game.Camera.CameraX;
        const float uy = static_cast<float>(rt::Round(u.Y * 32)) + game.Camera.CameraY;
        const float h = u.Heading;
        for (const Cone& cone : ConesOf(u.Type)) {
            const float a = h + cone.Ahead;
            const int32_t side = rt::Round(2 * cone.Radius * zoomScale);
            screen.SetSprite3DSize(game::kNightCone, side, side);
            screen.SetSprite3DRotation(game::kNightCone, rt::Round(h + cone.Turn));
            screen.DrawSprite3D(game::kNightCone, ConeCorner(ux, cone.Radius, rt::CosDeg(a), zoomScale),
                                ConeCorner(uy, cone.Radius, rt::SinDeg(a), zoomScale), kLightAlpha);
        }
    }
}

// One axis of a building light's top-left corner: a drawn building is half its picture, so its centre lies
// a quarter of the picture from its top-left cell.
int32_t BuildingLightCorner(float tile, float camera, int32_t quarter, int32_t width, float zoomScale) {
    const float corner = static_cast<float>(rt::Round(tile * 32)) + camera + static_cast<float>(quarter) -
                         static_cast<float>(width);
    return rt::Round(static_cast<float>(rt::Round(corner)) * zoomScale);
}

void DrawBuildingLights(game::Session& game) {
    World& world = *game.World;
    rt::Screen& screen = *game.Screen;
    const float zoomScale = game.Display.ZoomScale;
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
        const BuildingRecord& b = world.Buildings.Current();
        if (b.LifeState != 0 || b.Type < kFirstLitBuilding ||
            !IsVisible3x3(world, game.Settings, rt::Round(b.TileX), rt::Round(b.TileY)) ||
            !HasEnergy(world, b.Owner))
            continue;
        const int32_t side = rt::Round(static_cast<float>(b.Width) * 2 * zoomScale);
        screen.SetSprite3DSize(game::kNightLight, side, side);
        screen.DrawSprite3D(game::kNightLight,
                            BuildingLightCorner(b.TileX, game.Camera.CameraX, rt::Half(rt::Half(b.Width)),
                                                b.Width, zoomScale),
                            BuildingLightCorner(b.TileY, game.Camera.CameraY, rt::Half(rt::Half(b.Height)),
                                                b.Width, zoomScale),
                            kLightAlpha);
    }
}

}  // namespace

void DrawNightLights(game::Session& game) {
    DrawUnitLights(game);
    DrawBuildingLights(game);
}

}  // namespace play

#include "game/play/rules/harvest/harvesting.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "game/play/rules/units/unit_hunters.h"
#include "game/play/rules/units/unit_stops.h"
#include "game/play/world/grid.h"
#include "game/play/world/item_ids.h"
#include "game/play/world/players.h"
#include "game/play/world/terrain_kinds.h"
#include "runtime/core/numbers.h"
#include "runtime/core/record_list.h"

namespace play {
namespace {

constexpr int32_t kPayPerLoad = 100;
constexpr int32_t kResearchBonus = 20;  // per load, with the improved incinerator
constexpr float kPlantSmoke = 40;
// The sand-spice tile set: kSandSpiceSet + the mask of the corners that are sand.
constexpr int32_t kSandSpiceSet = 4600;
constexpr int32_t kAllSand = 15;
constexpr int32_t kFirstPlainSpice = 4631;
constexpr int32_t kLastPlainSpice = 4634;
constexpr int32_t kFirstPlainSand = 4421;

bool IsAtWork(const UnitRecord& unit) {
    return unit.Type == kHarvesterType && unit.Stance == kStanceRoutine;
}

bool IsSpice(const World& world, int32_t x, int32_t y) {
    return IsInsideGrid(x, y) && world.TerrainGrid(x, y) == SpiceColour;
}

int32_t PixelDistance(const UnitRecord& unit, float x, float y) {
    const float dx = unit.X * 32 - x;
    const float dy = unit.Y * 32 - y;
    return rt::Round(rt::SqrtF(dx * dx + dy * dy));
}

// The nearest spice vertex by its plates; the earlier plate wins a tie.
std::optional<int32_t> NearestSpice(const World& world, const UnitRecord& unit) {
    std::optional<int32_t> number;
    int32_t best = std::numeric_limits<int32_t>::max();
    world.FloorPlates.ForEachConst([&](const FloorPlateRecord& p) {
        if (!IsSpice(world, p.TileX, p.TileY)) return;
        const int32_t d =
            PixelDistance(unit, static_cast<float>(p.TileX * 32 + 16), static_cast<float>(p.TileY * 32 + 16));
        if (d < best) {
            best = d;
            number = p.Number;
        }
    });
    return number;
}

std::optional<int32_t> NearestPlant(const World& world, const UnitRecord& unit) {
    std::optional<int32_t> id;
    int32_t best = std::numeric_limits<int32_t>::max();
    world.Buildings.ForEachConst([&](const BuildingRecord& b) {
        if (b.LifeState < 0 || b.Type != kIncinerator || b.Owner != unit.Owner ||
            b.Progress != b.ProgressTotal)
            return;
        const int32_t d = PixelDistance(unit, b.TileX * 32 + static_cast<float>(b.Width) / 4,
                                        b.TileY * 32 + static_cast<float>(b.Height) / 4);
        if (d < best) {
            best = d;
            id = b.Id;
        }
    });
    return id;
}

// Only plates of plain spice or of the sand-spice set carry corner masks; the other sets keep their tiles.
void MarkSandCorner(FloorPlateRecord& plate, int32_t bit) {
    if (plate.Sprite >= kFirstPlainSpice && plate.Sprite <= kLastPlainSpice) plate.Sprite = kSandSpiceSet;
    if (plate.Sprite < kSandSpiceSet || plate.Sprite > kSandSpiceSet + kAllSand) return;
    plate.Sprite = kSandSpiceSet + ((plate.Sprite - kSandSpiceSet) | bit);
}

// The four cells around the vertex (x, y) see it as their bottom-right, bottom-left, top-left and top-right
// corner.
void TurnPlatesToSand(World& world, int32_t x, int32_t y) {
    for (bool ok = world.FloorPlates.First(); ok; ok = world.FloorPlates.Next()) {
        FloorPlateRecord& q = world.FloorPlates.Current();
        const int32_t dx = q.TileX - x;
        const int32_t dy = q.TileY - y;
        if (dx == -1 && dy == -1) MarkSandCorner(q, 4);
        if (dx == 0 && dy == -1) MarkSandCorner(q, 8);
        if (dx == 0 && dy == 0) MarkSandCorner(q, 1);
        if (dx == -1 && dy == 0) MarkSandCorner(q, 2);
        if (q.Sprite == kSandSpiceSet + kAllSand) q.Sprite = kFirstPlainSand + rt::Random(3);
    }
}

// The first plate of the vertex (x, y) while the vertex is spice.
const FloorPlateRecord* SpicePlateAt(const World& world, int32_t x, int32_t y) {
    if (!IsSpice(world, x, y)) return nullptr;
    const FloorPlateRecord* found = nullptr;
    world.FloorPlates.ForEachConst([&](const FloorPlateRecord& p) {
        if (found == nullptr && p.TileX == x && p.TileY == y) found = &p;
    });
    return found;
}

// Ids are unique in a sound world; every unit bearing the shooter's id is served, as the other walks do.
template <class F>
void ForEachUnitWithId(World& world, int32_t id, F f) {
    rt::KeepCurrent<UnitRecord> keep(world.Units);
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
        if (world.Units.Current().Id == static_cast<float>(id)) f(world.Units.Current());
    }
}

// A full harvester's unloading shot is a harvest shot too, but only a shot of a harvester that still
// collects takes spice: the other would load a full harvester and pay nothing.
bool ShooterCollects(World& world, const ShotRecord& shot) {
    bool collects = false;
    ForEachUnitWithId(world, shot.ShooterId, [&](const UnitRecord& u) {
        collects = collects || (u.Type == kHarvesterType && u.Cargo >= 0);
    });
    return collects;
}

}  // namespace

void SeekWork(World& world, UnitRecord& unit) {
    if (!IsAtWork(unit)) return;
    if (unit.Cargo >= 0 && rt::Round(unit.TargetId) == -1) {
        if (std::optional<int32_t> number = NearestSpice(world, unit))
            unit.TargetId = static_cast<float>(*number);
    } else if (unit.Cargo < 0 && rt::Round(unit.TargetId) != 0) {
        if (std::optional<int32_t> id = NearestPlant(world, unit)) unit.TargetId = static_cast<float>(*id);
    }
}

void TakeSpice(World& world, Feedback& feedback, ShotRecord& shot) {
    const int32_t x = rt::Floor(shot.X / 32 + 0.5);
    const int32_t y = rt::Floor(shot.Y / 32 + 0.5);
    const FloorPlateRecord* plate = SpicePlateAt(world, x, y);
    if (plate == nullptr || !ShooterCollects(world, shot)) return;
    const auto number = static_cast<float>(plate->Number);
    shot.Lifetime = 0;
    TurnPlatesToSand(world, x, y);
    feedback.RadarGround(x, y, SandColour);
    world.TerrainGrid(x, y) = SandColour;
    ForEachUnitWithId(world, shot.ShooterId, [](UnitRecord& harvester) {
        // A saved load count may stand at the top of its range.
        if (harvester.Cargo < std::numeric_limits<int32_t>::max()) harvester.Cargo += 1;
        ReleaseUnit(harvester);
    });
    {
        rt::KeepCurrent<UnitRecord> keep(world.Units);
        for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
            UnitRecord& u = world.Units.Current();
            if (u.Cargo >= kFullCargo) u.Cargo = -u.Cargo;
        }
    }
    ReleaseHunters(world, number);
}

void UnloadSpice(World& world, const ShotRecord& shot, BuildingRecord& plant) {
    ForEachUnitWithId(world, shot.ShooterId, [&](UnitRecord& harvester) {
        if (harvester.Type != kHarvesterType || harvester.Cargo >= 0) return;
        harvester.Cargo += 1;
        if (PlayerRecord* owner = FindPlayer(world, harvester.Owner)) {
            const int64_t pay = kPayPerLoad + int64_t{kResearchBonus} * owner->Research734;
            // Money and counters read from maps and saves may stand anywhere in their range.
            rt::AddSaturated(owner->Money, pay);
            rt::AddSaturated(owner->Harvested, pay);
        }
        plant.ItemTimeLeft = kPlantSmoke;
        ReleaseUnit(harvester);
    });
}

}  // namespace play

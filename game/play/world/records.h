// The records of the world lists. Fields stand in declared order; f32 fields are float, i32 int32_t.
#pragma once

#include <cstdint>
#include <string>

namespace play {

// A unit's control group: 1 to 9, or none.
inline constexpr int32_t kNoGroup = -1;
inline constexpr int32_t kFirstGroup = 1;
inline constexpr int32_t kLastGroup = 9;

constexpr bool IsGroupNumber(int32_t group) {
    return group >= kFirstGroup && group <= kLastGroup;
}
// A group read from outside: anything but a group number is none.
constexpr int32_t GroupOrNone(int32_t group) {
    return IsGroupNumber(group) ? group : kNoGroup;
}

// The Stance of a unit or a building (for a factory, the stance its units start with), in the order of the
// stance buttons.
inline constexpr int32_t kStancePassive = 0;
inline constexpr int32_t kStanceHolding = 1;  // aggressive without pursuit
inline constexpr int32_t kStanceHunting = 2;  // aggressive with pursuit
inline constexpr int32_t kStanceRoutine = 3;  // work vehicles go about their work

// A unit in play; a finished guard tower is a unit too. Positions are cells, a cell's centre at +0.5.
struct UnitRecord {
    float Id = 0;  // ObjectId
    float Type = 0;
    int32_t Width = 0;  // of the picture Type when added
    int32_t Height = 0;
    int32_t Class = 0;
    int32_t Owner = 0;
    float Hp = 0;
    float MaxHp = 0;
    float X = 0;
    float Y = 0;
    int32_t PushCount = 0;
    float Heading = 0;
    float TurnVelocity = 0;
    float TurnRate = 0;
    float Speed = 0;
    float MaxSpeed = 0;
    float TargetId = 0;  // -1 none, 0 a move order, else an ObjectId or a floor plate's Number
    float DestX = 0;
    float DestY = 0;
    float Selection = 0;
    int32_t Weapon = 0;
    float Range = 0;
    float ShotSpeed = 0;
    float ReloadTimer = 0;
    float ReloadTime = 0;
    float CollectPower = 0;
    float Damage = 0;
    float RepairPower = 0;
    int32_t Cargo = 0;
    int32_t Stance = 0;
    float WaypointX = 0;
    float WaypointY = 0;
    int32_t PlayerOrder = 0;
    std::string Path{};  // two characters per waypoint: x + 35, y + 35
    int32_t LifeState = 0;
    float TrackX = 0;
    float TrackY = 0;
    float TrackHeading = 0;
    int32_t TrackLaid = 0;
    int32_t Group = 0;  // kNoGroup or a group number; 0, a bare record's, is no group but draws the digit 0
    bool operator==(const UnitRecord&) const = default;
};

// A building, a wall piece or a guard tower under construction; TileX, TileY is the top-left cell.
struct BuildingRecord {
    int32_t Id = 0;
    int32_t Type = 0;
    int32_t Width = 0;  // of the picture Type when added; the footprint is Width / 64 cells wide
    int32_t Height = 0;
    int32_t Owner = 0;
    float Hp = 0;
    float MaxHp = 0;
    float Progress = 0;
    float ProgressTotal = 0;
    float TileX = 0;
    float TileY = 0;
    int32_t Selection = 0;
    std::string Queue{};  // 10-character entries
    int32_t CurrentItem = 0;
    float ItemTimeLeft = 0;
    float ItemTimeTotal = 0;
    int32_t Energy = 0;
    float RallyX = 0;
    float RallyY = 0;
    int32_t Stance = 0;
    int32_t LifeState = 0;
    int32_t SpriteVariant = 0;
    bool operator==(const BuildingRecord&) const = default;
};

// A projectile or tool hit in flight; positions in world pixels.
struct ShotRecord {
    int32_t ShooterId = 0;
    float Kind = 0;  // 3000 + weapon
    int32_t Generation = 0;
    int32_t Owner = 0;
    float X = 0;
    float Y = 0;
    float Direction = 0;
    float Speed = 0;
    float Damage = 0;
    float RepairPower = 0;
    float Lifetime = 0;
    bool operator==(const ShotRecord&) const = default;
};

struct EffectRecord {
    int32_t Sprite = 0;
    float Size = 0;
    float X = 0;
    float Y = 0;
    float Speed = 0;
    float Direction = 0;
    float Alpha = 0;
};

struct FloorPlateRecord {
    int32_t Number = 0;
    int32_t Sprite = 0;
    int32_t TileX = 0;
    int32_t TileY = 0;
};

struct DecorationRecord {
    int32_t Sprite = 0;
    int32_t TileX = 0;
    int32_t TileY = 0;
    int32_t Angle = 0;
    bool operator==(const DecorationRecord&) const = default;
};

struct SandstormRecord {
    float X = 0;
    float Y = 0;
    float Direction = 0;
    int32_t Reserved = 0;
    bool operator==(const SandstormRecord&) const = default;
};

struct OrderMarkerRecord {
    int32_t Sprite = 0;
    float TileX = 0;
    float TileY = 0;
    int32_t TargetId = 0;
};

struct PathCacheEntry {
    int32_t StartX = 0;
    int32_t StartY = 0;
    int32_t TargetX = 0;
    int32_t TargetY = 0;
    std::string Path;
};

struct InfoMessageRecord {
    std::string Text;
    float Y = 0;  // design-space line
};

}  // namespace play

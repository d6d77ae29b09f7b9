// How the effects that are not ground marks move, fade and end, once per frame, on screen or not: fire,
// smoke, chimney smoke, storm dust and weapon impacts, and at which angle the walk draws each.
#pragma once

#include <cstdint>
#include <optional>

#include "game/play/world/world.h"

namespace play {

// Moves and fades one effect by its kind at the game speed; false when it has ended. Ground marks and kinds
// of no one's are left as they are and go on.
bool AdvanceEffect(const World& world, EffectRecord& e, float gameSpeed);

// The rotation at which the effect walk draws the effect, or nothing when the walk does not draw it: fire
// shows only as glow, ground marks belong to the ground pass. Smoke turns by the product of its
// coordinates, dust against the spin angle, impacts along their direction.
std::optional<int32_t> WalkRotation(const EffectRecord& e, int32_t spinAngle);

// Fire particles turn by the product of their coordinates in the glow pass.
bool IsFireEffect(const EffectRecord& e);
int32_t CoordinateRotation(const EffectRecord& e);

}  // namespace play

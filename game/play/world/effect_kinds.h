// The kinds of the effects that units and buildings leave: an effect's Sprite.
#pragma once

#include <cstdint>

namespace play {

inline constexpr int32_t kDebrisEffect = 19;
inline constexpr int32_t kBloodEffect = 20;
inline constexpr int32_t kFireEffect = 21;
inline constexpr int32_t kSmokeEffect = 22;
inline constexpr int32_t kChimneySmokeEffect = 24;
inline constexpr int32_t kRepairSparkEffect = 1422;

}  // namespace play

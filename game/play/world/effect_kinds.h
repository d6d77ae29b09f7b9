// The kinds of the effects that units, buildings, storms and shots leave: an effect's Sprite.
#pragma once

#include <cstdint>

namespace play {

inline constexpr int32_t kDebrisEffect = 19;
inline constexpr int32_t kBloodEffect = 20;
inline constexpr int32_t kFireEffect = 21;
inline constexpr int32_t kSmokeEffect = 22;
inline constexpr int32_t kChimneySmokeEffect = 24;
inline constexpr int32_t kRepairSparkEffect = 1422;
// Storm k of the list blows dust of kind 30 + k.
inline constexpr int32_t kFirstStormDust = 31;
inline constexpr int32_t kLastStormDust = 33;
// A shot of weapon w leaves an impact of kind 3100 + w.
inline constexpr int32_t kFirstImpactEffect = 3101;
inline constexpr int32_t kLastImpactEffect = 3106;

}  // namespace play

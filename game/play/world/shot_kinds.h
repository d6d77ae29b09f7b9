// The kinds of shots: 3000 + the weapon for weapons 1 to 7, then the tools of building, repair and harvest.
#pragma once

#include <cstdint>

namespace play {

inline constexpr int32_t kFirstShotKind = 3000;  // + the weapon's number
inline constexpr float kPlasmaShot = 3005;
inline constexpr float kCaptureShot = 3007;
inline constexpr float kFirstToolShot = 3010;  // kinds below are weapons
inline constexpr float kHammerShot = 3011;
inline constexpr float kCollectShot = 3012;

}  // namespace play

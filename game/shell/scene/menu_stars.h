// The thirty stars behind the menus: each shows a small flickering core and now and then twinkles, growing,
// spinning and fading in and out.
#pragma once

#include <cstdint>

#include "game/assets/pictures.h"
#include "game/shell/scene/menu_layout.h"
#include "game/shell/scene/sand_grains.h"
#include "runtime/media/screen.h"

namespace shell {

inline constexpr int32_t kStarCount = 30;
// A star's Value: kStarIdle, or -220 to 220 while it twinkles; its Timer is the spin factor, -2 to 2.
inline constexpr int32_t kStarIdle = -230;

// Empties the list and scatters the stars, away from the globe in the middle and from the sun's corner.
void PlaceMenuStars(SandGrainList& stars, const MenuLayout& layout);

// One frame of the stars, in list order; spinAngle turns the twinkling ones.
void DrawMenuStars(rt::Screen& screen, SandGrainList& stars, int32_t spinAngle);

}  // namespace shell

// The two screen sizes the menu scene is tested at.
#pragma once

#include <cstdint>
#include <ostream>

#include "game/shell/scene/menu_layout.h"

namespace shell::testing {

struct MenuSize {
    MenuLayout Layout;
    int32_t GlobeRadius;  // Round(-240 x ScreenScale)
};

inline void PrintTo(const MenuSize& size, std::ostream* out) {
    *out << size.Layout.ScreenWidth << "x" << size.Layout.ScreenHeight;
}

inline constexpr MenuSize kSize1024{{1024, 768, 1.0f}, -240};
inline constexpr MenuSize kSize800{{800, 600, 0.78125f}, -188};  // -187.5 rounds to even

}  // namespace shell::testing

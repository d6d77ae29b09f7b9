// The item chosen from the build buttons and waiting to be placed.
#pragma once

#include <cstdint>

namespace game {

inline constexpr int32_t kNoItem = 900;

struct BuildChoice {
    int32_t BuildItem = kNoItem;
};

}  // namespace game

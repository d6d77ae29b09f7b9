// The pictures of the statistics graphs and the height of their time axis, which the diagram window shows.
#pragma once
#include "game/assets/pictures.h"

#include <cstdint>

namespace game {

struct GraphPictures {
    // The y of the time axis in both pictures; both are Round(GraphHeight + 20) high.
    float GraphHeight = 0.0f;
};

}  // namespace game

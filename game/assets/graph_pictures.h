// The pictures of the statistics graphs and the height of their time axis, which the diagram window shows.
#pragma once

#include <cstdint>

namespace game {

inline constexpr int32_t kGraphImage = 9901;   // the curves, as wide as the history needs
inline constexpr int32_t kGraphLegend = 9902;  // the fixed axes and labels, black transparent

struct GraphPictures {
    // The y of the time axis in both pictures; both are Round(GraphHeight + 20) high.
    float GraphHeight = 0.0f;
};

}  // namespace game

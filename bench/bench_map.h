// The largest map for the benchmarks of the running game: 160 x 160 cells, two start points, and tanks of
// both players on cells drawn from one seed.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "mapfile/map_file.h"

namespace bench {

inline constexpr int32_t kMapSide = 160;

inline mapfile::MapFile LargestMap() {
    mapfile::MapFile map = mapfile::NewMap(kMapSide, kMapSide);
    map.TaskText = {"Leistung"};
    map.BackgroundText = {""};
    map.Script = {""};
    map.Objects = {{"900", "80", "80", "1", ""}, {"900", "20", "20", "2", ""}};
    return map;
}

// Every other tank belongs to player 1.
inline void AddTanks(mapfile::MapFile& map, int64_t tanks) {
    std::mt19937 rng(3);
    std::uniform_int_distribution<int32_t> cell(2, kMapSide - 2);
    for (int64_t i = 0; i < tanks; ++i) {
        const int32_t x = cell(rng);
        const int32_t y = cell(rng);
        map.Objects.push_back({"2402", std::to_string(x), std::to_string(y), i % 2 == 0 ? "1" : "2", ""});
    }
}

}  // namespace bench

// The cells of the menu globe: where each slice of the globe texture lies on the sphere.
#pragma once

#include <cstdint>

#include "runtime/core/record_list.h"

namespace shell {

struct MenuParticleRecord {
    int32_t Column = 0;
    int32_t Row = 0;
    float Longitude = 0.0f;  // degrees
    float Latitude = 0.0f;   // degrees
};

using MenuParticleList = rt::RecordList<MenuParticleRecord>;

inline void AddMenuParticle(MenuParticleList& particles, int32_t column, int32_t row, float longitude,
                            float latitude) {
    particles.Add({column, row, longitude, latitude});
}

}  // namespace shell

// The grains of sand of the intro; the menu reuses the list for its stars.
#pragma once

#include <cstdint>

#include "runtime/core/record_list.h"

namespace shell {

struct SandGrainRecord {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Value = 0;
    int32_t Timer = 0;
};

using SandGrainList = rt::RecordList<SandGrainRecord>;

inline void AddSandGrain(SandGrainList& grains, int32_t x, int32_t y, int32_t value, int32_t timer) {
    grains.Add({x, y, value, timer});
}

}  // namespace shell

// Counts every allocation of the test binary that links allocation_counter.cpp, so a test can show that a
// frame allocates nothing.
#pragma once

#include <cstdint>

namespace rt::testing {

int64_t AllocationsSoFar();

}  // namespace rt::testing

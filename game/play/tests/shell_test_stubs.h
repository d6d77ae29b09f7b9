// Test stubs of the loading screen and the shadow loader, which the start-up code provides in the program.
// They record their calls instead of drawing and loading.
#pragma once

#include <cstdint>
#include <vector>

namespace play::testing {

struct ShellStubCalls {
    std::vector<int32_t> LoadingPercents;  // every DrawLoadingScreen, in order
    std::vector<int32_t> ShadowHours;      // the world's Hour at every LoadShadowsForHour
};

// The calls since the last reset.
ShellStubCalls& StubCalls();
inline void ResetStubCalls() {
    StubCalls() = {};
}

}  // namespace play::testing

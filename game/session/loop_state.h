// The game loop's own counters, which live for the whole run: a map load resets only GameFrame.
#pragma once

#include <cstdint>

namespace game {

inline constexpr int32_t kSpinStep = 5;  // degrees SpinAngle turns a frame

struct LoopState {
    int32_t FogPhase = 0;        // 0 to 4; the fog updates when it is 0
    int32_t GameStarted = 0;     // 1 from the first loop head on
    int32_t StatsCountdown = 0;  // frames to the next statistics sample, counted up to 0
    int32_t SpinAngle = 0;       // degrees, + 5 a frame: below 360 in the game, the menus wrap it at 36000
    int32_t GameFrame = 0;       // frames since the last map load, the current one included
    int32_t KiState = 0;         // the computer players' shared state: 0 act, 1 wait, 2 no site found
};

}  // namespace game

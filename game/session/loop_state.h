// The game loop's own counters, which live for the whole run: a map load resets only GameFrame.
#pragma once

#include <cstdint>

namespace game {

struct LoopState {
    int32_t FogPhase = 0;        // 0 to 4; the fog updates when it is 0
    int32_t GameStarted = 0;     // 1 from the first loop head on
    int32_t StatsCountdown = 0;  // frames to the next statistics sample, counted up to 0
    int32_t SpinAngle = 0;       // degrees below 360, + 5 a frame
    int32_t GameOver = 0;        // 1 when the loop left because the game has ended
    int32_t GameFrame = 0;       // frames since the last map load, the current one included
};

}  // namespace game

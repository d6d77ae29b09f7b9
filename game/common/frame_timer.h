// The frame timer behind the frames-per-second figure: it averages over the last 20 to 39 frames, older
// frames weighing less after each halving.
#pragma once

#include <cstdint>

namespace game {

struct FrameTimer {
    int32_t FrameCount = 0;  // frames in the current window
    int32_t FrameMsSum = 0;  // milliseconds those frames took
    uint32_t LastTick = 0;   // the millisecond count at the previous tick
};

// The end of start-up: the window starts with one frame at this count.
void StartFrameTimer(FrameTimer& timer, uint32_t now);
// Once per frame, with the millisecond count (read from rt::Millisecs when not given).
void FrameTick(FrameTimer& timer, uint32_t now);
void FrameTick(FrameTimer& timer);
// 0 while no millisecond has passed since the timer started.
int32_t FramesPerSecond(const FrameTimer& timer);

}  // namespace game

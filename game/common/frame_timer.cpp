#include "game/common/frame_timer.h"

#include <algorithm>
#include <limits>

#include "runtime/core/clock.h"
#include "runtime/core/numbers.h"

namespace game {

void StartFrameTimer(FrameTimer& timer, uint32_t now) {
    timer.FrameCount = 1;
    timer.LastTick = now;
}

void FrameTick(FrameTimer& timer, uint32_t now) {
    timer.FrameCount += 1;
    // The count wraps after 49.7 days; the unsigned difference stays right across the wrap. A very long
    // stall saturates the sum rather than overflowing it.
    int64_t sum = int64_t{timer.FrameMsSum} + (now - timer.LastTick);
    timer.FrameMsSum = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
    timer.LastTick = now;
    if (timer.FrameCount >= 40) {
        timer.FrameCount = 20;
        timer.FrameMsSum /= 2;
    }
}

void FrameTick(FrameTimer& timer) {
    FrameTick(timer, rt::Millisecs());
}

int32_t FramesPerSecond(const FrameTimer& timer) {
    if (timer.FrameMsSum <= 0) return 0;
    return rt::Round(static_cast<double>(timer.FrameCount) * 1000.0 / timer.FrameMsSum);
}

}  // namespace game

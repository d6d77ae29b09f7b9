/*
 * Gives the program one millisecond count, taken either from the steady clock or, in fast mode,
 * from a counter that only Wait and ClockOnFlip move. The mode is looked up on each call. Frame
 * pacing works on the steady clock and is skipped in fast mode.
 */
#include "runtime/core/clock.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "runtime/core/harness.h"

namespace rt {
namespace {

using SteadyClock = std::chrono::steady_clock;

const SteadyClock::time_point& Start() {
    static const SteadyClock::time_point start = SteadyClock::now();
    return start;
}

std::atomic<uint32_t> virtualMs{0};
int32_t frameRate = 0;
SteadyClock::time_point lastPaced;

uint32_t RealMs() {
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - Start()).count());
}

}  // namespace

uint32_t Millisecs() {
    return harness::Get().fast ? virtualMs.load() : RealMs();
}

void Wait(int32_t ms) {
    if (ms <= 0) return;
    if (harness::Get().fast) {
        virtualMs += static_cast<uint32_t>(ms);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The network threads poll too; letting them move the virtual clock would make FAST runs depend on timing.
void PollWait(int32_t ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void ClockOnFlip() {
    if (harness::Get().fast) virtualMs += 25;
}

void SetFrameRate(int32_t fps) {
    frameRate = fps;
}

void PaceFrame() {
    if (frameRate <= 0 || harness::Get().fast) return;
    auto period = std::chrono::microseconds(1000000 / frameRate);
    auto now = SteadyClock::now();
    auto due = lastPaced + period;
    if (now < due) {
        std::this_thread::sleep_until(due);
        // Keeping the due time rather than the time of waking stops small oversleeps from adding
        // up. A frame that comes late starts afresh from now instead, so no rush of short frames
        // follows.
        lastPaced = due;
    } else {
        lastPaced = now;
    }
}

}  // namespace rt

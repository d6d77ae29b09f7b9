// The millisecond clock and the main thread's fixed waits. Under ZORVAK_FAST the clock is virtual: it
// advances 25 ms per screen flip and by the length of each skipped wait.
#pragma once

#include <cstdint>

namespace rt {

// Milliseconds since the program started (wraps like a 32-bit system count).
uint32_t Millisecs();
// A fixed wait of the main thread (frame rate, 7, 30, 100, 1000 ms): returns at once under ZORVAK_FAST.
void Wait(int32_t ms);
// A wait for a network thread's flag: always real time, so the other thread can run; it never moves the
// virtual clock.
void PollWait(int32_t ms);
// Called by the screen after each flip: advances the virtual clock (harness::CountFlip counts the flip).
void ClockOnFlip();

// Frame pacing: Flip waits until 1000 / fps ms have passed since the previous paced flip.
void SetFrameRate(int32_t fps);
void PaceFrame();

}  // namespace rt

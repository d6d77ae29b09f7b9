// The one way out of every program.
#pragma once

#include <cstdint>

namespace rt {

// Writes "exit CODE" to the trace and ends the process with that code. Other threads end with it, and
// destructors of static objects do not run (they could pull state from under threads still running), so a
// program releases its screen, sound and windows before it calls this. A second call while the first is
// under way (another thread) waits for the end; a call from inside the first ends at once.
[[noreturn]] void EndProcess(int32_t code);

}  // namespace rt

/*
 * Ends the process exactly once: an atomic flag picks the first caller, which traces, flushes and
 * exits, while other threads that call later sleep until the process is gone.
 */
#include "runtime/core/program_end.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "runtime/core/harness.h"

namespace rt {
namespace {

std::atomic<bool> ending{false};
thread_local bool endingHere = false;

}  // namespace

void EndProcess(int32_t code) {
    if (ending.exchange(true)) {
        // A nested call on the ending thread must not sleep, or the first call would never finish.
        if (endingHere) std::_Exit(code);
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    endingHere = true;
    harness::Trace({"exit", std::to_string(code)});
    // _Exit flushes no streams, so buffered output would be lost without these calls.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace rt

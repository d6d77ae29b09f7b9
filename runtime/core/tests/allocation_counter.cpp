#include "runtime/core/tests/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int64_t> allocations{0};

}  // namespace

// Kept out of line: inlined into its callers, the pairing of new with free trips the compiler's check of
// matching allocation functions.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace rt::testing {

int64_t AllocationsSoFar() {
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace rt::testing

/*
 * Replaces the global operator new and delete with malloc and free, counting the calls to new per
 * thread.
 */
#include "tools/bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t s_count = 0;
}

size_t QuillfenGames::VeltrimPlok::AllocationCount() {
    return s_count;
}

void* operator new(size_t size) {
    ++s_count;
    // malloc(0) may return null, which would throw here.
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

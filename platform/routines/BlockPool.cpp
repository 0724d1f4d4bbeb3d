/*
 * Recycles freed memory through linked lists, one per thread and size step, before turning to the
 * heap. Allocate and Free work out the list from the size alone, so both must be given the same
 * one. Under AddressSanitizer a spare block stays poisoned from Push to Pop, so that a use after
 * Free is reported.
 */
#include "platform/routines/BlockPool.h"

#include <array>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELTRIMPLOK_POISONS_BLOCKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VELTRIMPLOK_POISONS_BLOCKS 1
#endif

#ifdef VELTRIMPLOK_POISONS_BLOCKS
#include <sanitizer/asan_interface.h>
#define POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define POISON(block, size) ((void)(block), (void)(size))
#define UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace QuillfenGames::BlockPool {
namespace {

constexpr size_t Step = 64;
constexpr size_t Largest = 4096;

// The link lies in the spare block itself, so the lists need no memory of their own.
struct FreeBlock {
    FreeBlock* Next;
};

/// A list of spare blocks for each size.
class Spares {
public:
    Spares() = default;
    Spares(const Spares&) = delete;
    Spares& operator=(const Spares&) = delete;

    ~Spares() {
        for (size_t kind = 0; kind < _lists.size(); ++kind) {
            while (FreeBlock* block = Pop(kind))
                ::operator delete(block);
        }
    }

    FreeBlock* Pop(size_t kind) {
        FreeBlock* block = _lists[kind];
        if (!block)
            return nullptr;
        // Must come before Next is read, since the link lies in the poisoned block.
        UNPOISON(block, (kind + 1) * Step);
        _lists[kind] = block->Next;
        --_count;
        return block;
    }

    void Push(size_t kind, void* memory) {
        auto* block = static_cast<FreeBlock*>(memory);
        block->Next = _lists[kind];
        _lists[kind] = block;
        ++_count;
        POISON(block, (kind + 1) * Step);
    }

    size_t Count() const { return _count; }

private:
    std::array<FreeBlock*, Largest / Step> _lists{};
    size_t _count = 0;
};

thread_local Spares t_spares;

size_t KindOf(size_t size) {
    // Sizes 1 to 64 give 0, 65 gives 1 and 4096 gives 63, the last list. Size 0 counts as 1, or
    // the subtraction would wrap around.
    return (std::max(size, size_t{1}) - 1) / Step;
}

} // namespace

void* Allocate(size_t size) {
    if (size > Largest)
        return ::operator new(size);
    const size_t kind = KindOf(size);
    if (FreeBlock* block = t_spares.Pop(kind))
        return block;
    // Takes the whole step, 128 bytes for a request of 70, so that the block fits any later
    // request of its kind.
    return ::operator new((kind + 1) * Step);
}

void Free(void* block, size_t size) noexcept {
    if (!block)
        return;
    if (size > Largest)
        ::operator delete(block);
    else
        t_spares.Push(KindOf(size), block);
}

size_t SpareBlocks() {
    return t_spares.Count();
}

} // namespace QuillfenGames::BlockPool

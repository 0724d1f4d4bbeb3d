#pragma once

#include <cstddef>

namespace QuillfenGames::BlockPool {

/// Memory for the short-lived things that the game's events start, such as routines and tweens: a freed block is kept
/// for the next one of its size, so that once an event has run, running it again takes nothing from the heap. Blocks
/// are sized in steps of 64 bytes; a larger one than 4 KiB comes from the heap each time. Each thread has its own.
void* Allocate(size_t size);
/// `size` is the one it was allocated with.
void Free(void* block, size_t size) noexcept;

/// The blocks kept for reuse on this thread.
size_t SpareBlocks();

} // namespace QuillfenGames::BlockPool

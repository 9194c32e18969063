// Where nodes and components live. A battle holds tens of thousands of them and visits most every frame, so
// they are packed into large, 2 MiB-aligned chunks that the kernel may back with huge pages, away from the
// strings and buffers of the general heap: the frame then walks a few dense pages instead of thousands of
// scattered ones. Blocks are kept in size classes of 16 bytes, each class in 64 KiB spans of its own, and an
// object takes its class's free block of the lowest address: objects of a type lie side by side, and the
// next battle's crowd fills the pages the last one left instead of scattering over its holes. Chunks are
// never returned, for a battle's pools reach their size within the first run and keep it.
//
// Objects belong to the main thread, as their id table does, so the arena takes no lock. Under the address
// sanitizer every object comes from the general heap instead, so that a use after free is still reported.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ember::object_arena {

void* Allocate(std::size_t size);
void Free(void* block, std::size_t size) noexcept;

// Blocks the arena itself handed out since the start (not those it passed on to the general heap): a count
// of heap allocations adds these to the general heap's.
std::uint64_t Allocations();
// Bytes of chunk memory reserved so far (0 under the sanitizer).
std::size_t ReservedBytes();

}  // namespace ember::object_arena

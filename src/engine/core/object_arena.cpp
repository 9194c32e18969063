#include "engine/core/object_arena.h"

#include <sys/mman.h>

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define EMBER_OBJECTS_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define EMBER_OBJECTS_ON_HEAP 1
#endif
#endif

namespace ember::object_arena {

namespace {

constexpr std::size_t kGrain = 16;                    // every block's alignment and the step between classes
constexpr std::size_t kLargestBlock = 4096;           // bigger objects are rare and come from the heap
constexpr std::size_t kChunk = std::size_t{2} << 20;  // one huge page
constexpr std::size_t kClasses = kLargestBlock / kGrain;
constexpr std::size_t kSpan = std::size_t{64} << 10;  // what a class takes from a chunk at a time

struct FreeBlock {
  FreeBlock* next;
};

// The untouched rest of a piece of memory.
struct Space {
  std::byte* cursor = nullptr;
  std::byte* end = nullptr;
  std::size_t Left() const { return static_cast<std::size_t>(end - cursor); }
};

struct Arena {
  std::array<FreeBlock*, kClasses + 1> free{};  // by size / kGrain, rounded up
  std::array<Space, kClasses + 1> spans{};      // each class's current span
  Space chunk;                                  // the newest chunk, where spans are cut
  std::size_t reserved = 0;
  std::uint64_t allocations = 0;
};

// Never destroyed: objects that outlive the other statics still give their blocks back here.
Arena& TheArena() {
  static auto* arena = new Arena;
  return *arena;
}

// A fresh chunk on a 2 MiB boundary, so that the kernel can give it one huge page.
void NewChunk(Arena& arena) {
  void* mapped = mmap(nullptr, 2 * kChunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  auto* raw = static_cast<std::byte*>(mapped);
  const auto address = reinterpret_cast<std::uintptr_t>(raw);
  std::byte* base = raw + ((kChunk - address % kChunk) % kChunk);
  if (base > raw) munmap(raw, static_cast<std::size_t>(base - raw));
  if (std::byte* tail = base + kChunk; tail < raw + 2 * kChunk)
    munmap(tail, static_cast<std::size_t>(raw + 2 * kChunk - tail));
  madvise(base, kChunk, MADV_HUGEPAGE);  // a hint: where the kernel declines, the chunk is still dense
  arena.chunk = {base, base + kChunk};
  arena.reserved += kChunk;
}

// A class's blocks are cut from spans of its own, so that the objects of one type lie side by side and a
// system that visits them all in turn reads memory in order.
Space NewSpan(Arena& arena) {
  if (arena.chunk.Left() < kSpan) NewChunk(arena);
  Space span{arena.chunk.cursor, arena.chunk.cursor + kSpan};
  arena.chunk.cursor += kSpan;
  return span;
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* Allocate(std::size_t size) {
#ifdef EMBER_OBJECTS_ON_HEAP
  return ::operator new(size);
#else
  if (size > kLargestBlock) return ::operator new(size);
  Arena& arena = TheArena();
  ++arena.allocations;
  const std::size_t kind = ClassOf(size);
  if (FreeBlock* block = arena.free[kind]) {
    arena.free[kind] = block->next;
    return block;
  }
  const std::size_t bytes = kind * kGrain;
  Space& span = arena.spans[kind];
  if (span.Left() < bytes) span = NewSpan(arena);
  void* block = span.cursor;
  span.cursor += bytes;
  return block;
#endif
}

void Free(void* block, std::size_t size) noexcept {
  if (!block) return;
#ifdef EMBER_OBJECTS_ON_HEAP
  ::operator delete(block, size);
#else
  if (size > kLargestBlock) return ::operator delete(block, size);
  Arena& arena = TheArena();
  const std::size_t kind = ClassOf(size);
  arena.free[kind] = ::new (block) FreeBlock{arena.free[kind]};
#endif
}

std::uint64_t Allocations() { return TheArena().allocations; }

std::size_t ReservedBytes() { return TheArena().reserved; }

}  // namespace ember::object_arena

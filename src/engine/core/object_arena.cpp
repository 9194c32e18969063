#include "engine/core/object_arena.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define EMBER_OBJECTS_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define EMBER_OBJECTS_ON_HEAP 1
#endif
#endif

namespace ember::object_arena {

#ifdef EMBER_OBJECTS_ON_HEAP

void* Allocate(std::size_t size) { return ::operator new(size); }
void Free(void* block, std::size_t size) noexcept { ::operator delete(block, size); }
std::uint64_t Allocations() { return 0; }
std::size_t ReservedBytes() { return 0; }

#else

namespace {

constexpr std::size_t kGrain = 16;                    // every block's alignment and the step between classes
constexpr std::size_t kLargestBlock = 4096;           // bigger objects are rare and come from the heap
constexpr std::size_t kChunk = std::size_t{2} << 20;  // one huge page
constexpr std::size_t kSpan = std::size_t{64} << 10;  // what a class takes from a chunk at a time
constexpr std::size_t kClasses = kLargestBlock / kGrain;
constexpr std::size_t kWords = kSpan / kGrain / 64;  // a span's free-block bits

// A span of one size class, its blocks marked free or taken in bits kept beside it (the blocks stay dense).
struct Span {
  std::byte* base = nullptr;
  std::size_t block = 0;       // bytes; 0 while the span belongs to no class yet
  std::size_t free = 0;        // blocks
  std::size_t order = 0;       // its place among its class's spans, by address
  std::size_t first_word = 0;  // no free bit lies before it
  std::array<std::uint64_t, kWords> bits{};

  void Open(std::size_t bytes) {
    block = bytes;
    free = kSpan / bytes;
    first_word = 0;
    for (std::size_t i = 0; i < free; ++i) bits[i / 64] |= std::uint64_t{1} << (i % 64);
  }
  // The free block of the lowest address.
  void* Take() {
    while (bits[first_word] == 0) ++first_word;
    const std::size_t bit = static_cast<std::size_t>(std::countr_zero(bits[first_word]));
    bits[first_word] &= bits[first_word] - 1;
    --free;
    return base + (first_word * 64 + bit) * block;
  }
  void Give(const std::byte* at) {
    const std::size_t index = static_cast<std::size_t>(at - base) / block;
    bits[index / 64] |= std::uint64_t{1} << (index % 64);
    first_word = std::min(first_word, index / 64);
    ++free;
  }
};

struct Chunk {
  std::array<Span, kChunk / kSpan> spans;
  std::size_t opened = 0;  // spans given to a class so far
};

// A class takes its blocks from its span of the lowest address that has a free one, and there from the
// lowest free block: after a battle's crowd has gone, the next one fills the same pages in order instead of
// scattering over the holes its predecessor left.
struct Class {
  std::vector<Span*> spans;         // by address
  std::vector<std::uint64_t> room;  // a bit for each of them with a free block

  void MarkRoom(const Span& span, bool has_room) {
    std::uint64_t& word = room[span.order / 64];
    const std::uint64_t bit = std::uint64_t{1} << (span.order % 64);
    word = has_room ? word | bit : word & ~bit;
  }
  Span* Lowest() const {
    for (std::size_t w = 0; w < room.size(); ++w) {
      if (room[w]) return spans[w * 64 + static_cast<std::size_t>(std::countr_zero(room[w]))];
    }
    return nullptr;
  }
  void Add(Span& span) {
    spans.insert(std::upper_bound(spans.begin(), spans.end(), &span,
                                  [](const Span* a, const Span* b) { return a->base < b->base; }),
                 &span);
    room.assign((spans.size() + 63) / 64, 0);
    for (std::size_t i = 0; i < spans.size(); ++i) {
      spans[i]->order = i;
      MarkRoom(*spans[i], spans[i]->free > 0);
    }
  }
};

struct Arena {
  std::array<Class, kClasses + 1> classes{};                          // by size / kGrain, rounded up
  std::unordered_map<std::uintptr_t, std::unique_ptr<Chunk>> chunks;  // by base address
  Chunk* newest = nullptr;
  std::size_t reserved = 0;
  std::uint64_t allocations = 0;
};

// Never destroyed: objects that outlive the other statics still give their blocks back here.
Arena& TheArena() {
  static auto* arena = new Arena;
  return *arena;
}

// A fresh chunk on a 2 MiB boundary, so that the kernel can give it one huge page.
Chunk& NewChunk(Arena& arena) {
  void* mapped = mmap(nullptr, 2 * kChunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  auto* raw = static_cast<std::byte*>(mapped);
  const auto address = reinterpret_cast<std::uintptr_t>(raw);
  std::byte* base = raw + ((kChunk - address % kChunk) % kChunk);
  if (base > raw) munmap(raw, static_cast<std::size_t>(base - raw));
  if (std::byte* tail = base + kChunk; tail < raw + 2 * kChunk)
    munmap(tail, static_cast<std::size_t>(raw + 2 * kChunk - tail));
  madvise(base, kChunk, MADV_HUGEPAGE);  // a hint: where the kernel declines, the chunk is still dense
  auto chunk = std::make_unique<Chunk>();
  for (std::size_t i = 0; i < chunk->spans.size(); ++i) chunk->spans[i].base = base + i * kSpan;
  arena.newest = chunk.get();
  arena.reserved += kChunk;
  return *arena.chunks.emplace(reinterpret_cast<std::uintptr_t>(base), std::move(chunk)).first->second;
}

Span& NewSpan(Arena& arena, Class& kind, std::size_t bytes) {
  Chunk* chunk = arena.newest;
  if (!chunk || chunk->opened == chunk->spans.size()) chunk = &NewChunk(arena);
  Span& span = chunk->spans[chunk->opened++];
  span.Open(bytes);
  kind.Add(span);
  return span;
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* Allocate(std::size_t size) {
  if (size > kLargestBlock) return ::operator new(size);
  Arena& arena = TheArena();
  Class& kind = arena.classes[ClassOf(size)];
  Span* span = kind.Lowest();
  if (!span) span = &NewSpan(arena, kind, ClassOf(size) * kGrain);
  void* block = span->Take();
  if (span->free == 0) kind.MarkRoom(*span, false);
  ++arena.allocations;
  return block;
}

void Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size > kLargestBlock) return ::operator delete(block, size);
  Arena& arena = TheArena();
  const auto address = reinterpret_cast<std::uintptr_t>(block);
  Chunk& chunk = *arena.chunks.find(address - address % kChunk)->second;
  Span& span = chunk.spans[address % kChunk / kSpan];
  span.Give(static_cast<const std::byte*>(block));
  if (span.free == 1) arena.classes[ClassOf(size)].MarkRoom(span, true);
}

std::uint64_t Allocations() { return TheArena().allocations; }

std::size_t ReservedBytes() { return TheArena().reserved; }

#endif

}  // namespace ember::object_arena

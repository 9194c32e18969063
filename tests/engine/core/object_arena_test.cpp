#include "engine/core/object_arena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/object.h"

namespace ember {
namespace {

struct Probe : Object {
  char payload[100] = {};
};

bool Aligned(const void* block) { return reinterpret_cast<std::uintptr_t>(block) % 16 == 0; }

// A freed block serves the next object of its size class and no other; big objects pass to the heap.
TEST(ObjectArena, ReusesFreedBlocksWithinTheirSizeClass) {
  void* small = object_arena::Allocate(40);
  void* other = object_arena::Allocate(64);
  void* big = object_arena::Allocate(5000);
  if (object_arena::ReservedBytes() == 0) {
    object_arena::Free(small, 40), object_arena::Free(other, 64), object_arena::Free(big, 5000);
    GTEST_SKIP() << "under the address sanitizer every object comes from the heap";
  }
  EXPECT_TRUE(Aligned(small) && Aligned(other) && Aligned(big));
  EXPECT_NE(small, other);

  object_arena::Free(small, 40);
  void* wider = object_arena::Allocate(64);  // the next class: not the freed block
  EXPECT_NE(wider, small);
  void* same_class = object_arena::Allocate(33);
  EXPECT_EQ(same_class, small);

  for (auto [block, size] : {std::pair{same_class, 33}, {other, 64}, {wider, 64}, {big, 5000}})
    object_arena::Free(block, static_cast<std::size_t>(size));
}

// The lowest free block goes first, whichever was freed last: a new crowd packs into the oldest holes.
TEST(ObjectArena, FillsTheLowestFreeBlockFirst) {
  std::vector<void*> blocks;
  for (int i = 0; i < 6; ++i) blocks.push_back(object_arena::Allocate(200));
  if (object_arena::ReservedBytes() == 0) {
    for (void* block : blocks) object_arena::Free(block, 200);
    GTEST_SKIP() << "under the address sanitizer every object comes from the heap";
  }
  std::sort(blocks.begin(), blocks.end());
  object_arena::Free(blocks[1], 200);
  object_arena::Free(blocks[4], 200);  // freed last, but higher
  void* first = object_arena::Allocate(200);
  void* second = object_arena::Allocate(200);
  EXPECT_EQ(first, blocks[1]);
  EXPECT_EQ(second, blocks[4]);
  for (void* block : blocks) object_arena::Free(block, 200);
}

// `new` and `delete` of any object go through the arena, with the size of the object's own type.
TEST(ObjectArena, ObjectsComeFromIt) {
  const std::uint64_t before = object_arena::Allocations();
  auto* probe = new Probe;
  const void* block = probe;
  EXPECT_TRUE(Aligned(block));
  delete probe;
  if (object_arena::ReservedBytes() == 0) GTEST_SKIP() << "under the address sanitizer objects use the heap";
  EXPECT_EQ(object_arena::Allocations(), before + 1);
  void* again = object_arena::Allocate(sizeof(Probe));
  EXPECT_EQ(again, block);
  object_arena::Free(again, sizeof(Probe));
}

}  // namespace
}  // namespace ember

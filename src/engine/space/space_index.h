// A spatial index of item bounds, queried for the items intersecting a box: the enemies near a hero, the
// targets under a blast. Items are axis-aligned boxes in world units, each with the object it stands for and
// a layer bit mask.
//
// It is a uniform grid of square cells, hashed so the field has no edges; an item sits in every cell its box
// touches, and an item too big for that (more than kMaxCells cells) sits in one list that every query reads.
// Moving an item within the cells it already covers costs a box copy. Queries copy what they find into the
// caller's vector in insertion order, so a caller may insert, move or remove items while it walks the
// answer. Boxes must be finite with min <= max: anything else is refused with std::invalid_argument.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ember {

struct SpaceHandle {
  std::uint32_t index = 0;  // 0 is no item
  std::uint32_t generation = 0;
  explicit operator bool() const { return index != 0; }
  friend bool operator==(const SpaceHandle&, const SpaceHandle&) = default;
};

class SpaceIndex {
 public:
  static constexpr int kMaxCells = 64;

  // `cell_size` in world units. About the half-size of a typical query box measured best for unit-sized items
  // (see the space bench).
  explicit SpaceIndex(float cell_size = 4.0f);

  SpaceHandle Insert(ObjectId object, const Box& bounds, std::uint32_t layers = ~0u);
  void Move(SpaceHandle item, const Box& bounds);
  void SetLayers(SpaceHandle item, std::uint32_t layers);
  // Forgets the item; false when it was not there.
  bool Remove(SpaceHandle item);
  void Clear();

  bool Contains(SpaceHandle item) const;
  const Box& Bounds(SpaceHandle item) const;
  ObjectId ObjectOf(SpaceHandle item) const;
  std::size_t Count() const { return count_; }
  float CellSize() const { return cell_size_; }

  // Items whose bounds intersect `box` (touching edges count) and share a layer with `mask`, appended to
  // `out` in insertion order.
  void Query(const Box& box, std::vector<SpaceHandle>& out, std::uint32_t mask = ~0u) const;
  // Items whose bounds contain `point`.
  void QueryPoint(Vec2 point, std::vector<SpaceHandle>& out, std::uint32_t mask = ~0u) const;
  // Every item, in insertion order.
  void All(std::vector<SpaceHandle>& out) const;

 private:
  struct CellRange {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool Empty() const { return x1 < x0; }
    friend bool operator==(const CellRange&, const CellRange&) = default;
  };
  // What a query reads of an item, kept apart and dense so that a query stays in cache.
  struct Hot {
    Box bounds;
    std::uint32_t rank = 0;  // its place in ordered_
    std::uint32_t layers = 0;
    std::uint32_t generation = 1;
  };
  struct Item {
    ObjectId object;
    CellRange cells;  // empty when oversized or free
    bool live = false;
    bool oversized = false;
  };
  struct Cell {
    std::vector<std::uint32_t> slots;
  };
  struct Ordered {
    std::uint32_t slot;
    std::uint32_t generation;  // stale once that item left; dropped when the list is compacted
  };
  // Cell coordinates to cell numbers: open addressing, since lookups are most of a query's work.
  class CellTable {
   public:
    std::uint32_t Find(std::uint64_t key) const;  // kNone when absent
    std::uint32_t FindOrAdd(std::uint64_t key, std::uint32_t value);
    std::size_t Size() const { return size_; }
    static constexpr std::uint32_t kNone = ~0u;

   private:
    void Grow();
    std::vector<std::uint64_t> keys_;
    std::vector<std::uint32_t> values_;
    std::size_t size_ = 0;
  };

  std::uint32_t Checked(SpaceHandle handle) const;  // the slot
  CellRange RangeOf(const Box& box) const;
  void Place(std::uint32_t slot);
  void Unplace(std::uint32_t slot);
  Cell* FindCell(int x, int y);
  const Cell* FindCell(int x, int y) const;
  Cell& MakeCell(int x, int y);
  void Collect(const Box& box, std::uint32_t mask, std::vector<SpaceHandle>& out) const;
  void Compact();

  float cell_size_;
  float inverse_cell_;
  std::vector<Item> items_;  // slot 0 unused
  std::vector<Hot> hot_;     // by slot, beside items_
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> oversized_;
  CellTable cell_of_;
  std::vector<Cell> cells_;
  std::vector<Ordered> ordered_;  // every item in insertion order, and some that left
  std::size_t count_ = 0;
  // One bit per rank: a query sets the bits of what it finds and reads them back in order, which sorts
  // the answer and counts an item in many cells once, without a branch or a comparison.
  mutable std::vector<std::uint64_t> found_;
};

}  // namespace ember

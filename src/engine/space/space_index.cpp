/*
 * Finds the items whose bounds touch a box, using a hashed grid of square cells. An item's slot is
 * listed in every cell its bounds cover, or in one oversized list when they cover too many. Items
 * also have a rank, their position in ordered_, which follows insertion; a query marks one bit per
 * rank and reads the bits upwards, so answers come out without duplicates and in insertion order.
 * Removal leaves a stale entry in ordered_, told apart by its generation, until a later Insert
 * compacts the list. CellTable, at the end, maps a cell's key to its index in cells_.
 */
#include "engine/space/space_index.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <string>

namespace ember {

namespace {
// Cell coordinates stay well inside int so that ranges and their sizes never overflow.
constexpr float kFarthestCell = 1e8f;

// Floor, not truncation, keeps cells equal in size across zero: with cells of 2, -0.5 falls in
// cell -1. The clamp comes before the cast because converting a float outside int's range is
// undefined.
int CellCoord(float value, float inverse_cell) {
  return static_cast<int>(std::clamp(std::floor(value * inverse_cell), -kFarthestCell, kFarthestCell));
}

// Biased so that no key is the cell table's empty marker.
std::uint64_t CellKey(int x, int y) {
  // Adding the bias wraps negatives into the positive range: -1 becomes 0x3fffffff. Each half
  // stays well below 0xffffffff.
  constexpr std::uint32_t kBias = 1u << 30;
  return (std::uint64_t{static_cast<std::uint32_t>(x) + kBias} << 32) |
         (static_cast<std::uint32_t>(y) + kBias);
}

void CheckBox(const Box& box, const char* what) {
  // Finiteness goes first, as NaN would slip through the min > max comparisons. Equal min and max
  // are allowed, which is how a point is queried.
  if (!std::isfinite(box.min.x) || !std::isfinite(box.min.y) || !std::isfinite(box.max.x) ||
      !std::isfinite(box.max.y)) {
    throw std::invalid_argument(std::string("space index: ") + what + " must be finite numbers");
  }
  if (box.min.x > box.max.x || box.min.y > box.max.y) {
    throw std::invalid_argument(std::string("space index: ") + what + " needs min <= max");
  }
}

}  // namespace

// Slot 0 is a placeholder that is never handed out, so walks over the slots start at 1.
SpaceIndex::SpaceIndex(float cell_size)
    : cell_size_(cell_size), inverse_cell_(1.0f / cell_size), items_(1), hot_(1) {
  if (!(cell_size > 0) || !std::isfinite(cell_size)) {
    throw std::invalid_argument("space index: the cell size must be a positive number");
  }
}

SpaceHandle SpaceIndex::Insert(ObjectId object, const Box& bounds, std::uint32_t layers) {
  // Throws before anything changes, so a refused item leaves the index as it was.
  CheckBox(bounds, "an item's bounds");
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(items_.size());
    items_.emplace_back();
    hot_.emplace_back();
  }
  // Must run before the new rank is taken, as it renumbers ranks. With 100 live items it waits for
  // 264 entries, so its cost is spread over many inserts.
  if (ordered_.size() >= 2 * count_ + 64) Compact();
  Hot& hot = hot_[slot];
  hot.bounds = bounds;
  hot.layers = layers;
  hot.rank = static_cast<std::uint32_t>(ordered_.size());
  ordered_.push_back({slot, hot.generation});
  items_[slot].object = object;
  items_[slot].live = true;
  Place(slot);
  ++count_;
  return {slot, hot.generation};
}

// The item keeps its handle and rank, so moving never changes its place in the answers.
void SpaceIndex::Move(SpaceHandle handle, const Box& bounds) {
  CheckBox(bounds, "an item's bounds");
  std::uint32_t slot = Checked(handle);
  Item& item = items_[slot];
  CellRange range = RangeOf(bounds);
  // Written even when the cells stay the same, because queries test the exact bounds. Unplace does
  // not need the old ones: it goes by the recorded cells.
  hot_[slot].bounds = bounds;
  if (range.Empty() == item.oversized && range == item.cells) return;  // moved within the cells it covers
  Unplace(slot);
  Place(slot);
}

// Cells do not depend on layers, so nothing has to be placed again.
void SpaceIndex::SetLayers(SpaceHandle handle, std::uint32_t layers) {
  hot_[Checked(handle)].layers = layers;
}

bool SpaceIndex::Remove(SpaceHandle handle) {
  if (!Contains(handle)) return false;
  Unplace(handle.index);
  items_[handle.index].live = false;
  items_[handle.index].object = {};
  // Makes outstanding handles and the entry left in ordered_ stale, even after the slot is reused.
  ++hot_[handle.index].generation;
  free_.push_back(handle.index);
  --count_;
  return true;
}

void SpaceIndex::Clear() {
  for (std::uint32_t slot = 1; slot < items_.size(); ++slot) {
    // Going through Remove raises each generation, so handles from before the clear stay invalid.
    if (items_[slot].live) Remove({slot, hot_[slot].generation});
  }
}

bool SpaceIndex::Contains(SpaceHandle handle) const {
  return handle && handle.index < items_.size() && items_[handle.index].live &&
         hot_[handle.index].generation == handle.generation;
}

std::uint32_t SpaceIndex::Checked(SpaceHandle handle) const {
  if (!Contains(handle)) throw std::invalid_argument("space index: the item is not in this index");
  return handle.index;
}

const Box& SpaceIndex::Bounds(SpaceHandle handle) const { return hot_[Checked(handle)].bounds; }
ObjectId SpaceIndex::ObjectOf(SpaceHandle handle) const { return items_[Checked(handle)].object; }

// The cells the box covers, both ends included, or an empty range when there are more than
// kMaxCells. With cells of 2, a box from (0, 0) to (5, 3) covers x 0..2 and y 0..1, six cells.
SpaceIndex::CellRange SpaceIndex::RangeOf(const Box& box) const {
  CellRange range{CellCoord(box.min.x, inverse_cell_), CellCoord(box.min.y, inverse_cell_),
                  CellCoord(box.max.x, inverse_cell_), CellCoord(box.max.y, inverse_cell_)};
  // The product is taken in 64 bits: each side can reach about 2e8 cells, and their product would
  // overflow int.
  std::int64_t cells = std::int64_t{range.x1 - range.x0 + 1} * (range.y1 - range.y0 + 1);
  if (cells > kMaxCells) return {};  // oversized
  return range;
}

// Reads the bounds from hot_, so they must be stored first. The range is recorded in the item for
// Unplace to undo exactly.
void SpaceIndex::Place(std::uint32_t slot) {
  Item& item = items_[slot];
  item.cells = RangeOf(hot_[slot].bounds);
  item.oversized = item.cells.Empty();
  if (item.oversized) {
    oversized_.push_back(slot);
    return;
  }
  for (int y = item.cells.y0; y <= item.cells.y1; ++y) {
    for (int x = item.cells.x0; x <= item.cells.x1; ++x) MakeCell(x, y).slots.push_back(slot);
  }
}

void SpaceIndex::Unplace(std::uint32_t slot) {
  Item& item = items_[slot];
  if (item.oversized) {
    auto it = std::find(oversized_.begin(), oversized_.end(), slot);
    if (it != oversized_.end()) {
      *it = oversized_.back();
      oversized_.pop_back();
    }
  } else {
    for (int y = item.cells.y0; y <= item.cells.y1; ++y) {
      for (int x = item.cells.x0; x <= item.cells.x1; ++x) {
        Cell* cell = FindCell(x, y);
        if (!cell) continue;
        auto& slots = cell->slots;
        auto it = std::find(slots.begin(), slots.end(), slot);
        if (it == slots.end()) continue;
        *it = slots.back();  // cells keep no order: answers are sorted by rank
        slots.pop_back();
      }
    }
  }
  item.cells = {};
  item.oversized = false;
}

SpaceIndex::Cell* SpaceIndex::FindCell(int x, int y) {
  std::uint32_t at = cell_of_.Find(CellKey(x, y));
  return at == CellTable::kNone ? nullptr : &cells_[at];
}
const SpaceIndex::Cell* SpaceIndex::FindCell(int x, int y) const {
  std::uint32_t at = cell_of_.Find(CellKey(x, y));
  return at == CellTable::kNone ? nullptr : &cells_[at];
}

SpaceIndex::Cell& SpaceIndex::MakeCell(int x, int y) {
  // Empty cells are kept: an item that moves back and forth reuses them without allocating.
  std::uint32_t at = cell_of_.FindOrAdd(CellKey(x, y), static_cast<std::uint32_t>(cells_.size()));
  // FindOrAdd was offered the next free index; getting it back means the key is new and its cell
  // must be made.
  if (at == cells_.size()) cells_.emplace_back();
  return cells_[at];
}

void SpaceIndex::Collect(const Box& box, std::uint32_t mask, std::vector<SpaceHandle>& out) const {
  // One bit per rank. An item met in several cells sets the same bit again, which costs nothing to
  // undo.
  found_.assign((ordered_.size() + 63) / 64, 0);
  std::uint64_t* bits = found_.data();
  // Branch-free: whether an item is in is close to a coin toss, and a misprediction costs more than the test.
  auto mark = [&](std::uint32_t slot) {
    const Hot& hot = hot_[slot];
    std::uint64_t in =
        std::uint64_t{(hot.layers & mask) != 0} & std::uint64_t{hot.bounds.min.x <= box.max.x} &
        std::uint64_t{box.min.x <= hot.bounds.max.x} & std::uint64_t{hot.bounds.min.y <= box.max.y} &
        std::uint64_t{box.min.y <= hot.bounds.max.y};
    // Rank 70 sets bit 6 of word 1; the loop at the end turns that back into 1 * 64 + 6.
    bits[hot.rank >> 6] |= in << (hot.rank & 63);
  };
  // RangeOf would not do here: it gives an empty range for a large box, while a query still needs
  // the real extent.
  CellRange range{CellCoord(box.min.x, inverse_cell_), CellCoord(box.min.y, inverse_cell_),
                  CellCoord(box.max.x, inverse_cell_), CellCoord(box.max.y, inverse_cell_)};
  std::int64_t cells = std::int64_t{range.x1 - range.x0 + 1} * (range.y1 - range.y0 + 1);
  if (cells > static_cast<std::int64_t>(cell_of_.Size())) {
    // A box wider than the populated field: reading every item is cheaper than every cell.
    for (std::uint32_t slot = 1; slot < items_.size(); ++slot) {
      // A removed slot keeps its old bounds and rank, and that rank may by now belong to another
      // item, so dead slots must be left out.
      if (items_[slot].live && !items_[slot].oversized) mark(slot);
    }
  } else {
    for (int y = range.y0; y <= range.y1; ++y) {
      for (int x = range.x0; x <= range.x1; ++x) {
        if (const Cell* cell = FindCell(x, y)) {
          for (std::uint32_t slot : cell->slots) mark(slot);
        }
      }
    }
  }
  // Oversized items are in no cell, so every query tests them all.
  for (std::uint32_t slot : oversized_) mark(slot);
  for (std::size_t word = 0; word < found_.size(); ++word) {
    // Each turn takes the lowest set bit and then clears it, giving ascending ranks.
    for (std::uint64_t set = bits[word]; set; set &= set - 1) {
      const Ordered& item = ordered_[word * 64 + static_cast<std::size_t>(std::countr_zero(set))];
      out.push_back({item.slot, item.generation});
    }
  }
}

void SpaceIndex::Compact() {
  // Drops those that left and renumbers the rest, in the same order.
  std::size_t kept = 0;
  for (const Ordered& item : ordered_) {
    if (!Contains({item.slot, item.generation})) continue;
    // Rank and position must change together, since Collect finds an item's entry by its rank.
    // Cells hold slots, not ranks, and need no update.
    hot_[item.slot].rank = static_cast<std::uint32_t>(kept);
    ordered_[kept++] = item;
  }
  ordered_.resize(kept);
}

// Appends to `out` without clearing it. Only bounds are tested, with touching edges counted; an
// exact shape test is left to the caller.
void SpaceIndex::Query(const Box& box, std::vector<SpaceHandle>& out, std::uint32_t mask) const {
  CheckBox(box, "a query box");
  Collect(box, mask, out);
}

void SpaceIndex::QueryPoint(Vec2 point, std::vector<SpaceHandle>& out, std::uint32_t mask) const {
  Query(Box{point, point}, out, mask);
}

void SpaceIndex::All(std::vector<SpaceHandle>& out) const {
  for (const Ordered& item : ordered_) {
    if (Contains({item.slot, item.generation})) out.push_back({item.slot, item.generation});
  }
}

// ---- Cell table

namespace {
// A key no cell has: biased coordinates within +-1e8 never reach it.
constexpr std::uint64_t kEmptyKey = ~0ull;

std::size_t Mix(std::uint64_t key) {  // a full 64-bit finaliser: neighbouring cells land far apart
  key ^= key >> 33;
  key *= 0xff51afd7ed558ccdull;
  key ^= key >> 33;
  key *= 0xc4ceb9fe1a85ec53ull;
  key ^= key >> 33;
  return static_cast<std::size_t>(key);
}
}  // namespace

std::uint32_t SpaceIndex::CellTable::Find(std::uint64_t key) const {
  // An empty table has no entry to probe, and its mask would wrap around to all ones.
  if (keys_.empty()) return kNone;
  std::size_t mask = keys_.size() - 1;
  // Linear probing from the hashed position. The mask stands in for a modulo because the size is a
  // power of two, and the free half of the table guarantees the walk ends.
  for (std::size_t at = Mix(key) & mask;; at = (at + 1) & mask) {
    if (keys_[at] == key) return values_[at];
    if (keys_[at] == kEmptyKey) return kNone;
  }
}

// A key already present keeps its value and `value` is ignored.
std::uint32_t SpaceIndex::CellTable::FindOrAdd(std::uint64_t key, std::uint32_t value) {
  // A table of 64 takes 32 keys; the 33rd doubles it to 128. The first key makes the table.
  if ((size_ + 1) * 2 > keys_.size()) Grow();  // at most half full, so probes stay short
  std::size_t mask = keys_.size() - 1;
  for (std::size_t at = Mix(key) & mask;; at = (at + 1) & mask) {
    if (keys_[at] == key) return values_[at];
    if (keys_[at] == kEmptyKey) {
      keys_[at] = key;
      values_[at] = value;
      ++size_;
      return value;
    }
  }
}

void SpaceIndex::CellTable::Grow() {
  std::vector<std::uint64_t> keys(std::max<std::size_t>(64, keys_.size() * 2), kEmptyKey);
  std::vector<std::uint32_t> values(keys.size());
  std::size_t mask = keys.size() - 1;
  // Positions depend on the table's size, so each key is probed again; its value, the cell's
  // index, is carried over unchanged.
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == kEmptyKey) continue;
    std::size_t at = Mix(keys_[i]) & mask;
    while (keys[at] != kEmptyKey) at = (at + 1) & mask;
    keys[at] = keys_[i];
    values[at] = values_[i];
  }
  // Swapped in only once complete, so a failed allocation leaves the old table intact.
  keys_.swap(keys);
  values_.swap(values);
}

}  // namespace ember

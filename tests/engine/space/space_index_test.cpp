/*
 * Checks the spatial index against a plain list searched item by item, then its handling of bad
 * bounds, and last the cell lookup of the board grid. In the random test every insert, move and
 * removal is made both in the index and in the list, so the two must stay in step for the
 * comparison to mean anything. Results are compared in order as well as in content, because
 * queries promise insertion order.
 */
#include "engine/space/space_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/space/board_grid.h"

namespace ember {
namespace {

// What the index should hold for one item; the handle ties it to the index's own entry.
struct Model {
  SpaceHandle handle;
  Box bounds;
  std::uint32_t layers;
};

// Boxes lie around a field of 40 x 40 and are mostly up to 3 wide; the scaled ones reach 36 and
// cover many cells at any of the tested cell sizes.
Box RandomBox(std::mt19937& rng) {
  std::uniform_real_distribution<float> place(-20, 20);
  std::uniform_real_distribution<float> size(0, 3);
  std::uniform_int_distribution<int> big(0, 40);
  Vec2 min{place(rng), place(rng)};
  Vec2 extent{size(rng), size(rng)};
  if (big(rng) == 0) extent *= 12.0f;  // now and then one too big for the grid
  if (big(rng) == 1) extent = {0, 0};  // and a point
  return {min, min + extent};
}

std::vector<SpaceHandle> BruteForce(const std::vector<Model>& items, const Box& box, std::uint32_t mask) {
  std::vector<SpaceHandle> found;
  for (const Model& item : items) {  // kept in insertion order
    if ((item.layers & mask) && item.bounds.Overlaps(box)) found.push_back(item.handle);
  }
  return found;
}

TEST(SpaceIndex, QueriesMatchBruteForceInInsertionOrderWhileItemsMoveAndLeave) {
  for (float cell : {0.5f, 2.0f, 7.0f}) {
    SCOPED_TRACE(cell);
    // A fixed seed makes a failure repeatable, and starting it again for each cell size replays
    // the same actions on a different grid.
    std::mt19937 rng(1234);
    SpaceIndex index(cell);
    std::vector<Model> items;
    std::uniform_int_distribution<int> pick(0, 99);
    for (int round = 0; round < 2000; ++round) {
      int action = pick(rng);
      // Out of 100 rounds about 40 insert, 40 move, 10 remove and 10 query. An empty list forces
      // an insert, since the other branches pick an item by a remainder of its size.
      if (action < 40 || items.empty()) {
        Box bounds = RandomBox(rng);
        std::uint32_t layers = 1u << (pick(rng) % 3);
        items.push_back({index.Insert({}, bounds, layers), bounds, layers});
      } else if (action < 80) {
        Model& item = items[pick(rng) % items.size()];
        // Mostly small steps, as enemies walk; sometimes a jump across the field.
        Box moved = action < 70
                        ? Box{item.bounds.min + Vec2(0.1f, -0.2f), item.bounds.max + Vec2(0.1f, -0.2f)}
                        : RandomBox(rng);
        // The handle stays valid over a move, and the item keeps its place in the order however
        // far it jumps.
        index.Move(item.handle, moved);
        item.bounds = moved;
      } else if (action < 90) {
        std::size_t at = pick(rng) % items.size();
        EXPECT_TRUE(index.Remove(items[at].handle));
        EXPECT_FALSE(index.Remove(items[at].handle)) << "a removed handle is stale";
        // Erasing shifts the later items down and so keeps insertion order; swapping in the last
        // one would be quicker but would break the comparison.
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
      } else {
        Box box = RandomBox(rng);
        // Items sit on one of the layers 0, 1 or 2, and 0b101 leaves out layer 1.
        std::uint32_t mask = action < 95 ? ~0u : 0b101u;
        std::vector<SpaceHandle> found;
        index.Query(box, found, mask);
        ASSERT_EQ(found, BruteForce(items, box, mask)) << "round " << round;
        Vec2 point = box.Centre();
        found.clear();
        // Without a mask the point query covers all layers, hence ~0u on the other side, where the
        // point is a box of no size.
        index.QueryPoint(point, found);
        ASSERT_EQ(found, BruteForce(items, Box{point, point}, ~0u)) << "round " << round;
      }
    }
    EXPECT_EQ(index.Count(), items.size());
    std::vector<SpaceHandle> all;
    index.All(all);
    ASSERT_EQ(all.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(all[i], items[i].handle);
  }
}

TEST(SpaceIndex, RefusesBoundsThatAreNotNumbersOrInsideOut) {
  SpaceIndex index;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  SpaceHandle item = index.Insert({}, Box{{0, 0}, {1, 1}});
  std::vector<SpaceHandle> out;
  // One box for each reason to refuse: a NaN, an infinity, and a minimum of 2 beyond a maximum of
  // 1.
  for (const Box& bad : {Box{{nan, 0}, {1, 1}}, Box{{0, 0}, {inf, 1}}, Box{{2, 0}, {1, 1}}}) {
    EXPECT_THROW(index.Insert({}, bad), std::invalid_argument);
    EXPECT_THROW(index.Move(item, bad), std::invalid_argument);
    EXPECT_THROW(index.Query(bad, out), std::invalid_argument);
  }
  EXPECT_EQ(index.Bounds(item), (Box{{0, 0}, {1, 1}})) << "a refused move changes nothing";
  // Far but finite places work: cell numbers are clamped, not overflowed.
  SpaceHandle far = index.Insert({}, Box{{1e30f, -1e30f}, {1e30f, -1e30f}});
  index.Query(Box{{1e30f, -1e30f}, {1e30f, -1e30f}}, out);
  // The vector was not cleared after the refused queries, so this also shows that they added
  // nothing to it.
  EXPECT_EQ(out, (std::vector<SpaceHandle>{far}));
  index.Remove(item);
  EXPECT_THROW(index.Move(item, Box{}), std::invalid_argument);
  EXPECT_THROW(SpaceIndex(0.0f), std::invalid_argument);
}

TEST(BoardGrid, CellUnderAPointAndBack) {
  BoardGrid board{.origin = {-2, -3}, .cell_size = 1, .columns = 4, .rows = 2};
  struct Case {
    Vec2 point;
    std::optional<BoardCell> cell;
  };
  // The board spans x from -2 to 2 and y from -3 to -1. A point on an inner line belongs to the
  // cell on its upper side, so x = -1 is in column 1. The far edge still counts as the last cell:
  // (2, -1) gives (3, 1), while 2.01 is outside. NaN is in no cell.
  const Case cases[] = {
      {{-2, -3}, BoardCell{0, 0}},  {{-1.5f, -2.5f}, BoardCell{0, 0}}, {{-1, -3}, BoardCell{1, 0}},
      {{2, -1}, BoardCell{3, 1}},   {{1.9f, -1.1f}, BoardCell{3, 1}},  {{2.01f, -1}, std::nullopt},
      {{-2.01f, -3}, std::nullopt}, {{0, -0.9f}, std::nullopt},        {{std::nanf(""), 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.point.x << "," << c.point.y);
    EXPECT_EQ(board.CellAt(c.point), c.cell);
  }
  // -2 + 3.5 = 1.5 and -3 + 1.5 = -1.5.
  EXPECT_EQ(board.CellCentre({3, 1}), Vec2(1.5f, -1.5f));
}

}  // namespace
}  // namespace ember

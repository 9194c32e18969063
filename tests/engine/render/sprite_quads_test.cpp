/*
 * Checks the quads that nine-slice and filled sprites add to a draw list, by position, uv and
 * count. The tests draw the one sprite made by Panel, whose uneven borders and off-origin uv box
 * make a swapped side or a forgotten offset show up in the numbers. Corners 0 and 2 of a
 * rectangular quad are its bottom-left and top-right, and corners 1 and 3 its bottom-right and
 * top-left. Radial fills use the same quads as triangles, with the centre in corner 0.
 */
#include "engine/render/sprite_quads.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ember::render {
namespace {

// A 40 x 20 sprite in the page's uv box (0.5, 0.5)-(0.9, 0.7), borders left 10, bottom 4, right 6, top 8.
Sprite Panel() {
  Sprite s;
  s.texture = 9;
  s.uv = {{0.5f, 0.5f}, {0.9f, 0.7f}};
  s.size = {40, 20};
  s.slice = {10, 4, 6, 8};
  s.sliced = true;
  return s;
}

// Starts from a real corner, since a zero box would pull the origin into the bounds.
Box Bounds(const Quad& q) {
  Box b{q.corner[0], q.corner[0]};
  for (Vec2 c : q.corner) b = {glm::min(b.min, c), glm::max(b.max, c)};
  return b;
}

void ExpectNear(Vec2 a, Vec2 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
}

TEST(NineSlice, KeepsCornersAndStretchesTheRest) {
  DrawList list;
  Quad style;
  style.tint = {1, 0, 0, 1};
  style.key = {7, 3};
  AddNineSlice(list, Panel(), {{100, 200}, {300, 260}}, {}, style);
  ASSERT_EQ(list.Size(), 9u);
  // The borders keep their pixel sizes while the middle stretches: across, 100 + 10 = 110 and 300
  // - 6 = 294; up, 200 + 4 = 204 and 260 - 8 = 252.
  const float xs[] = {100, 110, 294, 300}, ys[] = {200, 204, 252, 260};
  // uv across: 0.5 + 0.4 * {0, 10/40, 34/40, 1}; down the page from the sprite's top, y up in the sprite.
  const float us[] = {0.5f, 0.6f, 0.84f, 0.9f}, vs[] = {0.7f, 0.66f, 0.58f, 0.5f};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Cells come row by row from the bottom, left to right within a row, so the index is row * 3
      // + col.
      const Quad& q = list.Quads()[row * 3 + col];
      std::string where = "row " + std::to_string(row) + " col " + std::to_string(col);
      ExpectNear(q.corner[0], {xs[col], ys[row]}, where);
      ExpectNear(q.corner[2], {xs[col + 1], ys[row + 1]}, where);
      ExpectNear(q.uv[0], {us[col], vs[row]}, where);
      ExpectNear(q.uv[2], {us[col + 1], vs[row + 1]}, where);
      EXPECT_EQ(q.texture, 9u);
      EXPECT_EQ(q.tint, style.tint);
      EXPECT_EQ(q.key, style.key);
    }
  }
}

TEST(NineSlice, ShrinksBordersThatDoNotFitAndDropsEmptyCells) {
  DrawList list;
  AddNineSlice(list, Panel(), {{0, 0}, {8, 24}}, {},
               Quad{});  // 8 wide for 16 of borders: the middle column goes
  // Borders of 10 and 6 in a width of 8 are halved to 5 and 3, which leaves the middle column no
  // width. The height of 24 still holds 4 + 8, so three rows of two cells remain.
  ASSERT_EQ(list.Size(), 6u);
  EXPECT_NEAR(Bounds(list.Quads()[0]).max.x, 5, 1e-4f);  // left border 10 at half
  EXPECT_NEAR(Bounds(list.Quads()[1]).min.x, 5, 1e-4f);
  for (const Quad& q : list.Quads()) EXPECT_LE(Bounds(q).max.x, 8 + 1e-4f);
}

TEST(NineSlice, FollowsTheTransform) {
  DrawList list;
  AddNineSlice(list, Panel(), {{0, 0}, {40, 20}}, Affine::Translate({5, 5}) * Affine::Scale({2, 2}), Quad{});
  // The last of the nine cells holds the top-right corner: 40 * 2 + 5 = 85 and 20 * 2 + 5 = 45,
  // scaled first and then moved.
  ExpectNear(list.Quads()[8].corner[2], {85, 45}, "top-right corner");
}

TEST(Filled, LinearFillsShowTheirShareFromTheirSide) {
  struct Case {
    FillMethod method;
    bool reverse;
    Box rect;  // of the 100 x 50 target
    Box uv;
  };
  // A quarter of the uv width is 0.4 / 4 = 0.1 and of its height 0.2 / 4 = 0.05. v grows down the
  // page, so a fill from the bottom shows the largest v, 0.65 to 0.7.
  const Case cases[] = {
      {FillMethod::Horizontal, false, {{0, 0}, {25, 50}}, {{0.5f, 0.5f}, {0.6f, 0.7f}}},
      {FillMethod::Horizontal, true, {{75, 0}, {100, 50}}, {{0.8f, 0.5f}, {0.9f, 0.7f}}},
      {FillMethod::Vertical, false, {{0, 0}, {100, 12.5f}}, {{0.5f, 0.65f}, {0.9f, 0.7f}}},
      {FillMethod::Vertical, true, {{0, 37.5f}, {100, 50}}, {{0.5f, 0.5f}, {0.9f, 0.55f}}},
  };
  for (const Case& c : cases) {
    DrawList list;
    AddFilled(list, Panel(), {{0, 0}, {100, 50}}, {}, {c.method, 0.25f, c.reverse}, Quad{});
    ASSERT_EQ(list.Size(), 1u);
    const Quad& q = list.Quads()[0];
    std::string what = std::to_string(static_cast<int>(c.method)) + (c.reverse ? " reversed" : "");
    ExpectNear(q.corner[0], c.rect.min, what);
    ExpectNear(q.corner[2], c.rect.max, what);
    ExpectNear(q.uv[3], c.uv.min, what);  // top-left
    ExpectNear(q.uv[1], c.uv.max, what);  // bottom-right
  }
  // A share of zero or less adds no quad at all, rather than one without area.
  DrawList none;
  AddFilled(none, Panel(), {{0, 0}, {100, 50}}, {}, {FillMethod::Horizontal, 0}, Quad{});
  AddFilled(none, Panel(), {{0, 0}, {100, 50}}, {}, {FillMethod::Radial, -1}, Quad{});
  EXPECT_EQ(none.Size(), 0u);
}

float Area(const Quad& q) {  // the triangle (centre, a, b) it stands for
  // Half the cross product of two edges from corner 0; corner 3 plays no part.
  Vec2 a = q.corner[1] - q.corner[0], b = q.corner[2] - q.corner[0];
  return std::abs(a.x * b.y - a.y * b.x) / 2;
}

TEST(Filled, RadialSweepsClockwiseFromTheTopByAngle) {
  const Box square{{-1, -1}, {1, 1}};
  struct Case {
    float amount;
    std::size_t triangles;
    float area;  // of the 4-unit square
  };
  // The sweep is cut at every 45 degrees, so a full turn takes 8 triangles. 0.0625 of a turn is
  // 22.5 degrees, and its triangle of height 1 has the area tan(22.5) / 2 = 0.20711. 0.3 is 108
  // degrees, cut into 45 + 45 + 18; its area of -1 skips the area check.
  const Case cases[] = {{1, 8, 4}, {0.5f, 4, 2}, {0.125f, 1, 0.5f}, {0.0625f, 1, 0.20711f}, {0.3f, 3, -1}};
  for (const Case& c : cases) {
    DrawList list;
    AddFilled(list, Panel(), square, {}, {FillMethod::Radial, c.amount}, Quad{});
    ASSERT_EQ(list.Size(), c.triangles) << c.amount;
    float area = 0;
    for (const Quad& q : list.Quads()) area += Area(q);
    if (c.area >= 0) EXPECT_NEAR(area, c.area, 1e-4f) << c.amount;
    ExpectNear(list.Quads()[0].corner[0], {0, 0}, "fan around the centre");
    ExpectNear(list.Quads()[0].corner[1], {0, 1}, "starts at the top");
  }
  // 0.3 of a turn ends at 108 degrees clockwise from the top: below the right edge's middle.
  DrawList list;
  AddFilled(list, Panel(), square, {}, {FillMethod::Radial, 0.3f}, Quad{});
  Vec2 end = list.Quads().back().corner[2];
  EXPECT_NEAR(end.x, 1, 1e-4f);
  // With x passed before y, atan2 measures the angle clockwise from the top instead of
  // anticlockwise from the right.
  EXPECT_NEAR(std::atan2(end.x, end.y), 108 * kDegToRad, 1e-4f);
  DrawList reversed;
  AddFilled(reversed, Panel(), square, {}, {FillMethod::Radial, 0.3f, true}, Quad{});
  // In the reversed fan the far end of the sweep is in corner 1, not corner 2.
  Vec2 mirrored = reversed.Quads().back().corner[1];
  ExpectNear(mirrored, {-end.x, end.y}, "anticlockwise mirrors it");
}

}  // namespace
}  // namespace ember::render

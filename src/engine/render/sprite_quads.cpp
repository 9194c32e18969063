/*
 * Cuts a sprite into quads over a target rectangle and appends them to a draw list. AddNineSlice
 * and AddFilled copy the caller's style quad, put the sprite's texture in it and work in
 * fractions, which UvAt turns into texture coordinates. Slices and linear fills go through AddPart
 * as rectangles, while radial fills set the quad corners themselves.
 */
#include "engine/render/sprite_quads.h"

#include <algorithm>
#include <cmath>

namespace ember::render {

namespace {

// Where a point of the rectangle falls in the sprite's uv box: (0, 0) is the rectangle's bottom-left.
Vec2 UvAt(const Sprite& sprite, Vec2 fraction) {
  // Fractions run upwards and v runs downwards, so y is flipped: in a box with v from 0.2 to 0.6,
  // a y of 0.25 gives 0.5.
  return {sprite.uv.min.x + (sprite.uv.max.x - sprite.uv.min.x) * fraction.x,
          sprite.uv.max.y - (sprite.uv.max.y - sprite.uv.min.y) * fraction.y};
}

void AddPart(DrawList& list, const Quad& style, const Affine& transform, const Box& rect, const Box& uv) {
  // MakeQuad gets only geometry and texture, so each style field is copied by hand; one added to
  // Quad has to be copied here as well.
  Quad q = MakeQuad(transform, rect, uv, style.texture);
  q.tint = style.tint;
  q.flash = style.flash;
  q.greyscale = style.greyscale;
  q.blend = style.blend;
  q.stencil = style.stencil;
  q.outside_mask = style.outside_mask;
  q.key = style.key;
  list.Add(q);
}

}  // namespace

void AddNineSlice(DrawList& list, const Sprite& sprite, const Box& rect, const Affine& transform,
                  const Quad& style) {
  Quad base = style;
  base.texture = sprite.texture;
  Vec2 size = rect.Size();
  float left = sprite.slice.x, bottom = sprite.slice.y, right = sprite.slice.z, top = sprite.slice.w;
  // Borders of 30 and 10 in a width of 20 give 0.5, so they become 15 and 5. The test for a sum
  // above zero keeps borderless sprites from dividing by zero.
  float shrink_x = left + right > size.x && left + right > 0 ? size.x / (left + right) : 1;
  float shrink_y = bottom + top > size.y && bottom + top > 0 ? size.y / (bottom + top) : 1;
  // Edges of the three columns and rows: in the target, and as fractions of the sprite.
  float xs[4] = {rect.min.x, rect.min.x + left * shrink_x, rect.max.x - right * shrink_x, rect.max.x};
  float ys[4] = {rect.min.y, rect.min.y + bottom * shrink_y, rect.max.y - top * shrink_y, rect.max.y};
  // Uses the unshrunk borders, so a shrunk border shows its whole picture squeezed, not cropped.
  // The sprite's size must not be zero.
  float us[4] = {0, left / sprite.size.x, 1 - right / sprite.size.x, 1};
  float vs[4] = {0, bottom / sprite.size.y, 1 - top / sprite.size.y, 1};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Skips columns and rows without area, as with a zero border or a centre squeezed out by
      // shrunk borders.
      if (xs[col + 1] - xs[col] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
      Box part{{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}};
      Vec2 uv_bl = UvAt(sprite, {us[col], vs[row]});
      Vec2 uv_tr = UvAt(sprite, {us[col + 1], vs[row + 1]});
      // The top edge has the smaller v, so the box's minimum takes its y from the top-right
      // corner.
      AddPart(list, base, transform, part, {{uv_bl.x, uv_tr.y}, {uv_tr.x, uv_bl.y}});
    }
  }
}

namespace {

void AddLinearFill(DrawList& list, const Sprite& sprite, const Box& rect, const Affine& transform,
                   const Fill& fill, const Quad& base) {
  float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  if (amount <= 0) return;
  // The same fractions cut both the rectangle and the sprite, so the picture is cropped, not
  // squashed. A horizontal amount of 0.25 shows x from 0 to 0.25, or from 0.75 to 1 in reverse.
  Vec2 from{0, 0}, to{1, 1};  // the shown part, as fractions of the rectangle
  bool horizontal = fill.method == FillMethod::Horizontal;
  float& lo = horizontal ? from.x : from.y;
  float& hi = horizontal ? to.x : to.y;
  if (fill.reverse) {
    lo = 1 - amount;
  } else {
    hi = amount;
  }
  Vec2 size = rect.Size();
  Box part{rect.min + size * from, rect.min + size * to};
  Vec2 uv_bl = UvAt(sprite, from), uv_tr = UvAt(sprite, to);
  AddPart(list, base, transform, part, {{uv_bl.x, uv_tr.y}, {uv_tr.x, uv_bl.y}});
}

void AddRadialFill(DrawList& list, const Sprite& sprite, const Box& rect, const Affine& transform,
                   const Fill& fill, const Quad& base) {
  float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  if (amount <= 0) return;
  // The outline as fractions of the rectangle, clockwise from the top middle, in eighths.
  static constexpr Vec2 kRim[9] = {{0.5f, 1}, {1, 1},    {1, 0.5f}, {1, 0},   {0.5f, 0},
                                   {0, 0},    {0, 0.5f}, {0, 1},    {0.5f, 1}};
  Vec2 size = rect.Size();
  auto point = [&](Vec2 f) { return transform.Apply(rect.min + size * f); };
  const Vec2 centre{0.5f, 0.5f};
  // An amount of 0.3 gives 2.4: two whole eighths, then a third cut at 0.4 of its angle.
  float sweep = amount * 8;  // eighths covered
  for (int i = 0; i < 8 && sweep > 0; ++i) {
    Vec2 a = kRim[i], b = kRim[i + 1];
    if (fill.reverse) {
      // Mirroring the outline left to right makes the same walk run anticlockwise.
      a = {1 - a.x, a.y};
      b = {1 - b.x, b.y};
    }
    if (sweep < 1) {
      // Along the edge by the angle, not by distance, so the sweep turns evenly.
      float angle_a = std::atan2(a.x - 0.5f, a.y - 0.5f), angle_b = std::atan2(b.x - 0.5f, b.y - 0.5f);
      // Angles are measured from straight up and jump at the bottom: going clockwise, 180 degrees
      // is followed by -135. A full turn is added to make that 225, so the interpolation takes the
      // short way.
      if (std::abs(angle_b - angle_a) > 3.14159265f) angle_b += angle_b < angle_a ? 6.2831853f : -6.2831853f;
      float angle = angle_a + (angle_b - angle_a) * sweep;
      Vec2 dir{std::sin(angle), std::cos(angle)};
      Vec2 edge = b - a;
      // Solve centre + dir * t = a + edge * s for s.
      float denom = dir.x * edge.y - dir.y * edge.x;
      // Half of the first eighth is 22.5 degrees and gives s = 0.41 along the edge, not 0.5.
      float s = denom == 0 ? sweep : ((a.x - 0.5f) * dir.y - (a.y - 0.5f) * dir.x) / denom;
      b = a + edge * std::clamp(s, 0.0f, 1.0f);
    }
    sweep -= 1;
    Quad q = base;
    q.texture = sprite.texture;
    q.corner[0] = point(centre);
    // Swapped in reverse so the corners keep the same winding as a clockwise fill.
    q.corner[1] = point(fill.reverse ? b : a);
    q.corner[2] = point(fill.reverse ? a : b);
    // Repeating the corner leaves the quad's second triangle without area, so only the first one
    // draws.
    q.corner[3] = q.corner[2];
    q.uv[0] = UvAt(sprite, centre);
    q.uv[1] = UvAt(sprite, fill.reverse ? b : a);
    q.uv[2] = UvAt(sprite, fill.reverse ? a : b);
    q.uv[3] = q.uv[2];
    list.Add(q);
  }
}

}  // namespace

void AddFilled(DrawList& list, const Sprite& sprite, const Box& rect, const Affine& transform,
               const Fill& fill, const Quad& style) {
  Quad base = style;
  base.texture = sprite.texture;
  if (fill.method == FillMethod::Radial) {
    AddRadialFill(list, sprite, rect, transform, fill, base);
  } else {
    AddLinearFill(list, sprite, rect, transform, fill, base);
  }
}

}  // namespace ember::render

// The small value types UI templates write as words and numbers: anchor presets ("top-right",
// "stretch-top"), alignments of a layout group's children ("middle-left"), and insets for margins and
// padding ("36", "40 24", "40 24 40 60"). Each reads from a template attribute with a message that names the
// file, the line and the words there are.
#pragma once

#include <cstdint>

#include "engine/core/codec.h"
#include "engine/core/math.h"

namespace ember::ui {

// Where a rectangle hangs in its parent. The nine points pin one corner, edge middle or the centre; the
// stretch ones follow the parent's width (stretch-top, -middle, -bottom), its height (stretch-left, -centre,
// -right) or both (stretch).
enum class Anchor : std::uint8_t {
  None,
  TopLeft,
  Top,
  TopRight,
  Left,
  Centre,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
  Stretch,
  StretchTop,
  StretchMiddle,
  StretchBottom,
  StretchLeft,
  StretchCentre,
  StretchRight,
};

// The anchor rectangle (min, max) and default pivot of a preset, in fractions of the parent, y up.
struct AnchorFrame {
  Vec2 min{0.5f, 0.5f};
  Vec2 max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
};
AnchorFrame FrameOf(Anchor anchor);

// "fill=parent": the rectangle covers its parent (less its margin).
enum class FillMode : std::uint8_t { None, Parent };

// Where a block of children sits in a layout group's content box.
enum class Alignment : std::uint8_t {
  TopLeft,
  Top,
  TopRight,
  Left,
  Centre,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};
// The alignment as fractions: (0, 1) is top-left, (0.5, 0.5) the centre.
Vec2 FractionOf(Alignment alignment);

// Distances from a box's edges, in reference pixels. Written "A" (all four), "H V" (left and right, bottom
// and top) or "L T R B".
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  Box Inside(const Box& box) const { return {box.min + Vec2(left, bottom), box.max - Vec2(right, top)}; }
  friend bool operator==(const Insets&, const Insets&) = default;
};

}  // namespace ember::ui

namespace ember {
template <>
const Codec& CodecOf<ui::Anchor>();
template <>
const Codec& CodecOf<ui::FillMode>();
template <>
const Codec& CodecOf<ui::Alignment>();
template <>
const Codec& CodecOf<ui::Insets>();
}  // namespace ember

// Quads for the UI's sprite shapes: a nine-slice stretched to a rectangle with its borders kept, and images
// filled part way (bars, cooldowns, timers). Each appends to a draw list with a template quad's tint, blend,
// key and mask.
#pragma once

#include "engine/render/atlas.h"

namespace ember::render {

// Corners stay their size, edges stretch one way, the centre both. A rectangle smaller than the borders
// shrinks them in proportion, so opposite borders never cross.
void AddNineSlice(DrawList& list, const Sprite& sprite, const Box& rect, const Affine& transform,
                  const Quad& style);

enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial };

struct Fill {
  FillMethod method = FillMethod::Horizontal;
  float amount = 1;      // 0 .. 1
  bool reverse = false;  // horizontal from the right, vertical from the top, radial anticlockwise
};

// The sprite drawn over `rect`, showing `fill.amount` of it. Radial fill sweeps from the top around the
// centre; it comes as up to eight triangles (quads with two equal corners).
void AddFilled(DrawList& list, const Sprite& sprite, const Box& rect, const Affine& transform,
               const Fill& fill, const Quad& style);

}  // namespace ember::render

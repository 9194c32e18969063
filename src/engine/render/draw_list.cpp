/*
 * Empties the frame's lists, records mask ops by their place among the quads, and builds quads
 * from transformed rectangles.
 */
#include "engine/render/draw_list.h"

namespace ember::render {

void DrawList::Clear() {
  quads_.clear();
  masks_.clear();
  spans_.clear();
}

void DrawList::Mask(MaskOp op, const Quad& shape, SortKey key) {
  // The current size is the index the next quad will get; Add compares against it to start a new
  // span after an op.
  MaskEntry& entry = masks_.emplace_back(MaskEntry{quads_.size(), op, shape});
  entry.shape.key = key;
}

Quad MakeQuad(const Affine& transform, const Box& rect, const Box& uv, TextureId texture, Color tint) {
  Quad q;
  q.corner[0] = transform.Apply(rect.min);
  q.corner[1] = transform.Apply({rect.max.x, rect.min.y});
  q.corner[2] = transform.Apply(rect.max);
  q.corner[3] = transform.Apply({rect.min.x, rect.max.y});
  // Corners start at the bottom-left with y up, but uv.min is the top-left texel corner, so v is
  // swapped.
  q.uv[0] = {uv.min.x, uv.max.y};
  q.uv[1] = uv.max;
  q.uv[2] = {uv.max.x, uv.min.y};
  q.uv[3] = uv.min;
  q.texture = texture;
  q.tint = tint;
  return q;
}

}  // namespace ember::render

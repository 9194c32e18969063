// What the game hands the renderer each frame: textured quads with a sort key. The renderer sorts them
// (stable, by key), cuts them into as few draw calls as texture, blend and mask changes allow, and draws.
// Everything visible goes through here: sprites, rig parts, glyphs, particles, trails and UI images.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace ember::render {

using TextureId = std::uint32_t;  // 0 is "no texture": a flat white quad

enum class Blend : std::uint8_t { Alpha, Additive, Multiply };

// Sort key: layer first (sorting layers of the world, then canvases of the UI), then order within the layer.
// Equal keys keep submission order, so a UI tree drawn depth-first stays in tree order.
struct SortKey {
  std::int32_t layer = 0;
  std::int32_t order = 0;
  friend bool operator==(const SortKey&, const SortKey&) = default;
  friend auto operator<=>(const SortKey&, const SortKey&) = default;
};

// One quad. Corners are in the space of the camera it is drawn with, counter-clockwise from bottom-left.
struct Quad {
  Vec2 corner[4];
  Vec2 uv[4];                    // texel space 0..1, origin top-left of the page
  Color tint = Color::White();   // multiplies the texel
  Color flash = Color::Clear();  // mixed over the texel by flash.a (hit flashes)
  float greyscale = 0;           // 0 colour .. 1 grey (locked things)
  TextureId texture = 0;
  Blend blend = Blend::Alpha;
  std::uint16_t stencil = 0;  // mask depth this quad is clipped to; 0 is unmasked
  // Drawn where its innermost mask hides what it clips (inside the masks around that one), not where it
  // shows.
  bool outside_mask = false;
  SortKey key;
};

// Masks: a mask writes its shape into the stencil at depth N+1; quads with stencil N+1 draw only inside it
// (or, for an inverse mask, only outside it), and always inside the masks around it. The ops sort by their
// key with the quads, keeping submission order among equal keys. A shape's texels below half alpha are not
// part of it. Quads with stencil 0 ignore masks.
enum class MaskOp : std::uint8_t { Push, PushInverse, Pop };

class DrawList {
 public:
  void Clear();
  void Add(const Quad& quad) {
    // A quad joins the span before it when it has that span's key and no mask op came between them.
    if (spans_.empty() || quads_.back().key != quad.key ||
        (!masks_.empty() && masks_.back().before == quads_.size())) {
      spans_.push_back({static_cast<std::uint32_t>(quads_.size()), 0});
    }
    ++spans_.back().count;
    quads_.push_back(quad);
  }
  // Push and PushInverse start a mask with `shape`; Pop ends the innermost one and its shape is not used
  // (the push's shape is taken away again).
  void Mask(MaskOp op, const Quad& shape, SortKey key);
  void PopMask(SortKey key) { Mask(MaskOp::Pop, Quad{}, key); }
  std::size_t Size() const { return quads_.size(); }
  const std::vector<Quad>& Quads() const { return quads_; }

  struct MaskEntry {
    std::size_t before;  // index of the quad the op precedes
    MaskOp op;
    Quad shape;  // its key is the op's key
  };
  const std::vector<MaskEntry>& Masks() const { return masks_; }

  // Quads added one after another with one key and no mask op between them, in the order added: a figure's
  // parts make one. A stable sort by key keeps each together, so the batch sorts these, not every quad.
  struct Span {
    std::uint32_t first;
    std::uint32_t count;
  };
  const std::vector<Span>& Spans() const { return spans_; }

 private:
  std::vector<Quad> quads_;
  std::vector<MaskEntry> masks_;
  std::vector<Span> spans_;
};

// A quad for an upright sprite: `rect` in local space, transformed by `transform`, uv from the atlas rect
// (uv.min is the top-left texel corner, uv.max the bottom-right).
Quad MakeQuad(const Affine& transform, const Box& rect, const Box& uv, TextureId texture,
              Color tint = Color::White());

}  // namespace ember::render

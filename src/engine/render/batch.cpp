#include "engine/render/batch.h"

#include <algorithm>
#include <stdexcept>

namespace ember::render {

namespace {

constexpr std::size_t kMaxMaskDepth = 255;  // an 8-bit stencil

std::uint32_t Byte(float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

std::uint32_t PackFlash(const Color& c) {
  return Byte(c.r) | (Byte(c.g) << 8) | (Byte(c.b) << 16) | (Byte(c.a) << 24);
}

struct Before {
  bool operator()(const auto& l, const auto& r) const {
    return l.key != r.key ? l.key < r.key : l.sequence < r.sequence;
  }
};

// How far back a run looks for an earlier one of its kind: enough for a crowd, bounded for a pathological
// list of runs that all overlap.
constexpr std::size_t kMostOverlapTests = 512;

Box BoundsOf(const Quad& quad) {
  Box box{quad.corner[0], quad.corner[0]};
  for (int i = 1; i < 4; ++i) {
    box.min = {std::min(box.min.x, quad.corner[i].x), std::min(box.min.y, quad.corner[i].y)};
    box.max = {std::max(box.max.x, quad.corner[i].x), std::max(box.max.y, quad.corner[i].y)};
  }
  return box;
}

// Touching counts: a shared edge may share a pixel.
bool Meet(const Box& a, const Box& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// Whether any of `boxes` meets `box`, the newest first. Eight at a time with no branch among them, so that
// the compiler can test them side by side.
bool AnyMeets(const std::vector<Box>& boxes, const Box& box) {
  std::size_t i = boxes.size();
  for (; i >= 8; i -= 8) {
    bool any = false;
    for (std::size_t k = i - 8; k < i; ++k) {
      const Box& b = boxes[k];
      any |=
          (b.min.x <= box.max.x) & (box.min.x <= b.max.x) & (b.min.y <= box.max.y) & (box.min.y <= b.max.y);
    }
    if (any) return true;
  }
  while (i > 0) {
    if (Meet(boxes[--i], box)) return true;
  }
  return false;
}

Box Union(const Box& a, const Box& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

std::uint64_t Pack(const SortKey& key) {
  auto biased = [](std::int32_t v) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v) ^ 0x80000000u);
  };
  return (biased(key.layer) << 32) | biased(key.order);
}

}  // namespace

void Batch::Build(const DrawList& list) {
  vertices_.clear();
  commands_.clear();
  open_.clear();
  Order(list);
  for (std::size_t from = 0; from < items_.size();) {
    std::size_t to = from;
    while (to < items_.size() && !items_[to].mask) ++to;
    if (to - from > 1) GatherRuns(list, from, to);
    from = to + 1;
  }
  for (const Item& item : items_) {
    if (item.mask) {
      AddMask(list.Masks()[item.index]);
    } else {
      AddQuad(list.Quads()[item.index]);
    }
  }
  while (!open_.empty()) Pop({});
  ShareTextures();
}

// The list's spans are sorted, not its quads: a span's quads share a key and follow one another, so a stable
// sort of the quads would keep each span whole and in place among its equals. Sequence numbers make the order
// total, so an unstable sort gives the stable result without the buffer a stable sort allocates; a list that
// is already in order (the UI's, as a rule) is not sorted at all.
void Batch::Order(const DrawList& list) {
  segments_.clear();
  const auto& quads = list.Quads();
  const auto& masks = list.Masks();
  std::uint32_t sequence = 0;
  std::size_t m = 0;
  auto masks_before = [&](std::size_t quad) {
    for (; m < masks.size() && masks[m].before <= quad; ++m) {
      segments_.push_back({Pack(masks[m].shape.key), sequence++, static_cast<std::uint32_t>(m), 1, true});
    }
  };
  for (const DrawList::Span& span : list.Spans()) {
    masks_before(span.first);
    segments_.push_back({Pack(quads[span.first].key), sequence++, span.first, span.count, false});
  }
  masks_before(quads.size());
  if (!std::is_sorted(segments_.begin(), segments_.end(), Before{})) {
    std::sort(segments_.begin(), segments_.end(), Before{});
  }
  items_.clear();
  for (const Segment& segment : segments_) {
    for (std::uint32_t k = 0; k < segment.count; ++k) items_.push_back({segment.first + k, segment.mask});
  }
}

void Batch::GatherRuns(const DrawList& list, std::size_t from, std::size_t to) {
  const auto& quads = list.Quads();
  runs_.clear();
  gathers_.clear();
  for (std::size_t i = from; i < to;) {
    const Quad& head = quads[items_[i].index];
    Run run{static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i), BoundsOf(head), -1};
    std::size_t j = i + 1;
    // A run keeps to one place: a quad elsewhere (the next figure) starts a run of its own, free to move.
    for (; j < to; ++j) {
      const Quad& next = quads[items_[j].index];
      if (next.texture != head.texture || next.blend != head.blend || next.stencil != head.stencil) break;
      const Box bounds = BoundsOf(next);
      if (!Meet(run.bounds, bounds)) break;
      run.bounds = Union(run.bounds, bounds);
    }
    run.last = static_cast<std::uint32_t>(j - 1);
    i = j;
    const auto index = static_cast<std::int32_t>(runs_.size());
    runs_.push_back(run);
    // Back over the draws so far, as far as nothing in them overlaps the run: the earliest of its kind
    // found takes it. The look stops at the first draw of its kind, since none before it could take the run.
    // Each run of a draw on the way whose box meets this run's is tested, kMostOverlapTests in all: a draw
    // with more runs than the tests left is taken as overlapping without a look.
    auto same_kind = [&head](const Gather& gather) {
      return gather.texture == head.texture && gather.blend == head.blend && gather.stencil == head.stencil;
    };
    std::size_t earliest = 0;
    while (earliest < gathers_.size() && !same_kind(gathers_[earliest])) ++earliest;
    std::size_t tests = 0;
    std::int32_t target = -1;
    for (std::size_t g = gathers_.size(); g-- > earliest;) {
      const Gather& gather = gathers_[g];
      if (same_kind(gather)) target = static_cast<std::int32_t>(g);
      if (g == earliest) break;
      if (!Meet(gather.bounds, run.bounds)) continue;
      const std::vector<Box>& boxes = run_boxes_[g];
      if (boxes.size() > kMostOverlapTests - tests) break;
      tests += boxes.size();
      if (AnyMeets(boxes, run.bounds)) break;
    }
    if (target < 0) {
      const std::size_t g = gathers_.size();
      gathers_.push_back({head.texture, head.blend, head.stencil, run.bounds, index, index});
      if (run_boxes_.size() <= g) run_boxes_.emplace_back();
      run_boxes_[g].assign(1, run.bounds);
    } else {
      Gather& gather = gathers_[static_cast<std::size_t>(target)];
      runs_[gather.tail].next = index;
      gather.tail = index;
      gather.bounds = Union(gather.bounds, run.bounds);
      run_boxes_[static_cast<std::size_t>(target)].push_back(run.bounds);
    }
  }
  if (gathers_.size() == runs_.size()) return;  // nothing moved
  gathered_.clear();
  for (const Gather& gather : gathers_) {
    for (std::int32_t r = gather.head; r >= 0; r = runs_[r].next) {
      for (std::uint32_t k = runs_[r].first; k <= runs_[r].last; ++k) gathered_.push_back(items_[k]);
    }
  }
  std::copy(gathered_.begin(), gathered_.end(), items_.begin() + static_cast<std::ptrdiff_t>(from));
}

void Batch::AddQuad(const Quad& quad) {
  std::uint32_t index = WriteQuad(quad);
  if (!commands_.empty()) {
    DrawCommand& last = commands_.back();
    if (last.kind == DrawCommand::Draw && last.textures[0] == quad.texture && last.blend == quad.blend &&
        last.stencil == quad.stencil && last.outside_mask == quad.outside_mask &&
        last.first_quad + last.quad_count == index) {
      ++last.quad_count;
      return;
    }
  }
  DrawCommand& command = commands_.emplace_back();
  command.blend = quad.blend;
  command.stencil = quad.stencil;
  command.outside_mask = quad.outside_mask && quad.stencil > 0;
  command.textures[0] = quad.texture;
  command.first_quad = index;
  command.quad_count = 1;
}

// A mask at depth N+1 turns the stencil under its shape from N to N+1; its pop turns it back. An inverse mask
// raises the whole view from N to N+1 and lowers the shape back to N, so N+1 is left outside the shape only.
void Batch::AddMask(const DrawList::MaskEntry& entry) {
  const Quad& shape = entry.shape;
  if (entry.op == MaskOp::Pop) {
    Pop(shape.key);
    return;
  }
  if (open_.size() >= kMaxMaskDepth) {
    throw std::runtime_error("draw list: masks nested deeper than " + std::to_string(kMaxMaskDepth));
  }
  auto depth = static_cast<std::uint16_t>(open_.size());
  if (entry.op == MaskOp::Push) {
    std::uint32_t quad = WriteQuad(shape);
    AddStencil(DrawCommand::StencilIncrement, depth, quad, shape.texture, false);
    open_.push_back({quad, shape.texture, false});
  } else {
    std::uint32_t fill = WriteFill();
    AddStencil(DrawCommand::StencilIncrement, depth, fill, 0, true);
    std::uint32_t quad = WriteQuad(shape);
    AddStencil(DrawCommand::StencilDecrement, depth + 1, quad, shape.texture, false);
    open_.push_back({fill, 0, true});
  }
}

void Batch::Pop(const SortKey& key) {
  if (open_.empty()) {
    throw std::runtime_error("draw list: mask pop at layer " + std::to_string(key.layer) + " order " +
                             std::to_string(key.order) + ": expected a mask push before it");
  }
  OpenMask mask = open_.back();
  open_.pop_back();
  auto depth = static_cast<std::uint16_t>(open_.size() + 1);
  AddStencil(DrawCommand::StencilDecrement, depth, mask.quad, mask.texture, mask.inverse);
}

std::uint32_t Batch::WriteQuad(const Quad& quad) {
  auto index = static_cast<std::uint32_t>(vertices_.size() / 4);
  // Most quads are untinted and unflashed; packing those is a constant.
  std::uint32_t tint = quad.tint == Color::White() ? 0xffffffffu : quad.tint.PackRgba8();
  std::uint32_t flash = quad.flash.a == 0 ? 0u : PackFlash(quad.flash);
  std::uint32_t extra = Byte(quad.greyscale);
  // Appended, not resized and then written: a resize clears every vertex first. All four at once, so the
  // buffer's room is checked once a quad.
  const Vertex corners[4] = {{quad.corner[0], quad.uv[0], tint, flash, extra},
                             {quad.corner[1], quad.uv[1], tint, flash, extra},
                             {quad.corner[2], quad.uv[2], tint, flash, extra},
                             {quad.corner[3], quad.uv[3], tint, flash, extra}};
  vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
  return index;
}

std::uint32_t Batch::WriteFill() {
  Quad fill;
  fill.corner[0] = {-1, -1};
  fill.corner[1] = {1, -1};
  fill.corner[2] = {1, 1};
  fill.corner[3] = {-1, 1};
  return WriteQuad(fill);
}

void Batch::AddStencil(DrawCommand::Kind kind, std::uint16_t value, std::uint32_t quad, TextureId texture,
                       bool clip) {
  DrawCommand& command = commands_.emplace_back();
  command.kind = kind;
  command.clip_space = clip;
  command.stencil = value;
  command.textures[0] = texture;
  command.first_quad = quad;
  command.quad_count = 1;
}

// Each draw so far has one texture and its quads follow the previous draw's; a draw joins the one before it
// when they differ in texture alone and the texture is bound there already or a slot is free.
void Batch::ShareTextures() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    const DrawCommand command = commands_[i];
    if (kept > 0) {
      DrawCommand& last = commands_[kept - 1];
      const bool joinable = last.kind == DrawCommand::Draw && command.kind == DrawCommand::Draw &&
                            last.blend == command.blend && last.stencil == command.stencil &&
                            last.outside_mask == command.outside_mask &&
                            last.clip_space == command.clip_space &&
                            last.first_quad + last.quad_count == command.first_quad;
      if (joinable) {
        const auto bound = last.textures.begin() + last.texture_count;
        std::size_t slot = static_cast<std::size_t>(
            std::find(last.textures.begin(), bound, command.textures[0]) - last.textures.begin());
        if (slot == last.texture_count && slot < kTextureSlots)
          last.textures[last.texture_count++] = command.textures[0];
        if (slot < kTextureSlots) {
          if (slot > 0) {
            const std::uint32_t mark = static_cast<std::uint32_t>(slot) << 8;
            for (std::size_t v = command.first_quad * 4u; v < (command.first_quad + command.quad_count) * 4u;
                 ++v)
              vertices_[v].extra = (vertices_[v].extra & ~0xff00u) | mark;
          }
          last.quad_count += command.quad_count;
          continue;
        }
      }
    }
    commands_[kept++] = command;
  }
  commands_.resize(kept);
}

}  // namespace ember::render

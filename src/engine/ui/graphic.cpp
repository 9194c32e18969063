/*
 * Turns images into quads on the context's draw list. Emit finds the sprite, adjusts the box, then
 * takes the first path that applies: tiled, filled, nine-slice or plain. The paths share the tint,
 * sort key and mask settings that Style derives from the DrawContext. Sprite lookups are kept
 * until the name or the UI system's atlas generation changes.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite_quads.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_system.h"

namespace ember::ui {

void Graphic::DescribeMore(TypeInfo& info) { info.companions.push_back(&TypeOf<Rect>()); }

// The node must hold a Rect, which DescribeMore lists as a companion; the pointer is dereferenced
// unchecked.
Rect& Graphic::GetRect() const { return *GetNode().GetComponent<Rect>(); }

bool Graphic::Hits(Vec2 local) const { return GetRect().LocalRect().Contains(local); }

render::Quad Graphic::Style(const DrawContext& context, Color tint) const {
  render::Quad style;
  // The context's alpha multiplies the tint's own: 0.8 under 0.5 draws at 0.4.
  style.tint = tint.WithAlpha(tint.a * context.alpha);
  style.key = context.key;
  style.stencil = context.stencil;
  style.outside_mask = ShowsOutsideMask() && context.stencil > 0;
  return style;
}

// ---- Image

void Image::Awake() {
  if (!Engine::Exists()) return;
  Rect& rect = GetRect();
  bool fixed = rect.anchor_min == rect.anchor_max;
  // A size already set is kept; only a zero size is filled in from the sprite.
  if (fixed && rect.size == Vec2(0, 0) && !sprite.empty()) SetNativeSize();
}

void Image::SetSprite(std::string name) {
  if (name == sprite) return;
  sprite = std::move(name);
  // Lets a new name that is missing be logged once in its turn.
  reported_ = false;
}

const render::Sprite* Image::FindSprite() const {
  if (sprite.empty() || !Engine::Exists()) return nullptr;
  UiSystem& system = Engine::Current().Service<UiSystem>();
  // Comparing the name also notices a `sprite` field written without SetSprite, and the generation
  // keeps a pointer from outliving a change of atlases. A null result is kept too, so a missing
  // name is not searched for on each draw.
  if (found_name_ != sprite || found_generation_ != system.AtlasGeneration()) {
    found_ = system.FindSprite(sprite);
    found_name_ = sprite;
    found_generation_ = system.AtlasGeneration();
  }
  return found_;
}

void Image::SetNativeSize() {
  if (const render::Sprite* found = FindSprite()) GetRect().size = found->size;
}

void Image::Emit(DrawContext& context) {
  Rect& rect = GetRect();
  Box box = rect.LocalRect();
  if (box.Size().x <= 0 || box.Size().y <= 0) return;
  const Affine& world = GetNode().WorldTransform();
  render::Quad style = Style(context, color);
  style.greyscale = greyscale ? 1.0f : 0.0f;
  const render::Sprite* found = FindSprite();
  if (!found) {
    if (!sprite.empty()) {
      if (!reported_)
        LogError("Image on " + GetNode().Path() + ": no sprite '" + sprite + "' in the atlases");
      // A name that is not found draws nothing and is logged once, while an empty name goes on to
      // draw a plain tinted rectangle.
      reported_ = true;
      return;
    }
    render::Quad quad = render::MakeQuad(world, box, {{0, 0}, {1, 1}}, 0, style.tint);
    quad.key = style.key;
    quad.stencil = style.stencil;
    quad.outside_mask = style.outside_mask;
    context.list->Add(quad);
    return;
  }
  if (preserve_aspect && found->size.x > 0 && found->size.y > 0) {
    // The smaller ratio fits the whole sprite: 50x50 in a 200x100 box scales by 2 to a centred
    // 100x100. The later paths work on this reduced box.
    float scale = std::min(box.Size().x / found->size.x, box.Size().y / found->size.y);
    box = Box::Around(box.Centre(), found->size * scale);
  }
  // Any uv window other than the full sprite wins over fill and slicing, which are then ignored.
  if (uv_offset != Vec2(0, 0) || uv_size != Vec2(1, 1)) {
    EmitTiled(context, *found, box, style);
  } else if (fill_method != ImageFill::None) {
    render::Fill fill;
    fill.method = fill_method == ImageFill::Horizontal ? render::FillMethod::Horizontal
                  : fill_method == ImageFill::Vertical ? render::FillMethod::Vertical
                                                       : render::FillMethod::Radial;
    fill.amount = std::clamp(fill_amount, 0.0f, 1.0f);
    fill.reverse = fill_reverse;
    render::AddFilled(*context.list, *found, box, world, fill, style);
  } else if (sliced && found->sliced) {
    render::AddNineSlice(*context.list, *found, box, world, style);
  } else {
    Box uv = found->uv;
    if (cover && found->size.x > 0 && found->size.y > 0) {
      // Scaled to cover the rectangle, the sprite spills over on one axis: show only the share that fits.
      const float scale = std::max(box.Size().x / found->size.x, box.Size().y / found->size.y);
      const Vec2 shown = glm::min(Vec2(1, 1), box.Size() / (found->size * scale));
      // A 100x100 sprite covering a 200x100 box scales by 2, so half its height is shown and a
      // quarter of the uv span is trimmed from each end.
      const Vec2 trim = (uv.max - uv.min) * (Vec2(1, 1) - shown) * 0.5f;
      uv = Box{uv.min + trim, uv.max - trim};
    }
    render::Quad quad = render::MakeQuad(world, box, uv, found->texture, style.tint);
    // MakeQuad receives only the tint, so the other style fields are copied by hand; a field added
    // to Style must be copied here and in EmitTiled as well.
    quad.key = style.key;
    quad.stencil = style.stencil;
    quad.outside_mask = style.outside_mask;
    quad.greyscale = style.greyscale;
    context.list->Add(quad);
  }
}

void Image::EmitTiled(DrawContext& context, const render::Sprite& found, const Box& box,
                      const render::Quad& style) {
  // The piece positions below divide by uv_size.
  if (uv_size.x <= 0 || uv_size.y <= 0) return;
  // One quad for each repeat of the sprite that the shown part touches, each cut to the part.
  constexpr float kMostRepeats = 64;
  // The cap bounds the number of quads one image can add, however large uv_size is.
  const Vec2 from = uv_offset, to = uv_offset + glm::min(uv_size, Vec2(kMostRepeats, kMostRepeats));
  const Affine& world = GetNode().WorldTransform();
  const Vec2 uv_span = found.uv.max - found.uv.min;
  // Flooring starts at the repeat that contains the offset, negative ones included: -0.25 starts
  // in repeat -1. On one axis, offset 0.5 with size 2 gives pieces 0.5 to 1, 1 to 2 and 2 to 2.5,
  // which take 25%, 50% and 25% of the box.
  for (float ty = std::floor(from.y); ty < to.y; ++ty) {
    for (float tx = std::floor(from.x); tx < to.x; ++tx) {
      const Vec2 lo = glm::max(from, Vec2(tx, ty)), hi = glm::min(to, Vec2(tx + 1, ty + 1));
      if (hi.x <= lo.x || hi.y <= lo.y) continue;
      const Box piece{box.min + (lo - from) / uv_size * box.Size(),
                      box.min + (hi - from) / uv_size * box.Size()};
      const Vec2 in_tile_lo = lo - Vec2(tx, ty), in_tile_hi = hi - Vec2(tx, ty);
      // Positions within a repeat are mapped into the sprite's own uv range, so repeating never
      // samples outside the sprite's part of the texture.
      const Box uv{found.uv.min + in_tile_lo * uv_span, found.uv.min + in_tile_hi * uv_span};
      render::Quad quad = render::MakeQuad(world, piece, uv, found.texture, style.tint);
      quad.key = style.key;
      quad.stencil = style.stencil;
      quad.outside_mask = style.outside_mask;
      quad.greyscale = style.greyscale;
      context.list->Add(quad);
    }
  }
}

}  // namespace ember::ui

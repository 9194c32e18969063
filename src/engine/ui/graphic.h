// Graphics are what a UI node shows: a Graphic draws into its node's rectangle in the draw phase and, when
// it is a raycast target, is what a tap can land on. Image shows a sprite of an atlas (or a flat colour when
// it names none): stretched, nine-sliced when the sprite has borders, filled part way for bars and timers,
// or fitted keeping its aspect; greyscale for locked things.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/type_info.h"
#include "engine/data/enum.h"
#include "engine/render/draw_list.h"

namespace ember::render {
struct Sprite;
}

namespace ember::ui {

class Rect;
class UiSystem;

// Where and how the draw phase wants quads: the list, the canvas's sort key, the mask depth and the alpha of
// the canvas groups above.
struct DrawContext {
  render::DrawList* list = nullptr;
  render::SortKey key;
  std::uint16_t stencil = 0;
  float alpha = 1;
  UiSystem* system = nullptr;
};

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycast_target = true;

  virtual void Emit(DrawContext& context) = 0;
  // Whether a point in the node's own space lands on this graphic: its rectangle, by default.
  virtual bool Hits(Vec2 local) const;
  // Whether it shows (and takes taps) only where its innermost mask hides, instead of where it shows.
  virtual bool ShowsOutsideMask() const { return false; }
  Rect& GetRect() const;

  // The quad style shared by a graphic's quads: tint with the groups' alpha, key and mask depth.
  render::Quad Style(const DrawContext& context, Color tint) const;

  static void DescribeMore(TypeInfo& info);
  DESCRIBE(Graphic, Component, color, raycast_target)
};

EMBER_ENUM(ImageFill, None, Horizontal, Vertical, Radial);

class Image : public Graphic {
 public:
  std::string sprite;  // "ID" in the UI atlas, "ATLAS:ID" in another, "" for a flat colour
  bool sliced = true;  // nine-slice when the sprite has borders
  ImageFill fill_method = ImageFill::None;
  float fill_amount = 1;
  bool fill_reverse = false;
  bool preserve_aspect = false;
  // Fills the rectangle keeping the sprite's shape, the middle of it shown and what spills over cut off: a
  // picture drawn for another shape (a whole battlefield as a banner) without being squashed.
  bool cover = false;
  bool greyscale = false;
  // The part of the sprite shown, in sprite widths and heights: (0, 0) and (1, 1) show it once. Any other
  // rectangle shows that part of the sprite repeated without end, which is how a background scrolls.
  Vec2 uv_offset{0, 0};
  Vec2 uv_size{1, 1};

  void SetSprite(std::string name);
  // The sprite found for `sprite`, or null (none named, or not in the atlases).
  const render::Sprite* FindSprite() const;
  // Sizes the rectangle to the sprite's own size.
  void SetNativeSize();

  void Emit(DrawContext& context) override;

 protected:
  void Awake() override;

 private:
  mutable const render::Sprite* found_ = nullptr;
  mutable std::string found_name_;
  mutable std::uint32_t found_generation_ = 0;
  mutable bool reported_ = false;

  void EmitTiled(DrawContext& context, const render::Sprite& found, const Box& box,
                 const render::Quad& style);

  DESCRIBE(Image, Graphic, sprite, sliced, fill_method, fill_amount, fill_reverse, preserve_aspect, cover,
           greyscale, uv_offset, uv_size)
};

}  // namespace ember::ui

namespace ember::ui {

// An Image turned inside out by the mask around it: it shows, and takes taps, only where that mask hides
// its other children, and still inside the masks further out. Under a mask shaped like a hole it is the dim
// cover around the hole; with no mask above it is a plain Image.
class ImageCustomMask final : public Image {
 public:
  bool ShowsOutsideMask() const override { return true; }
  DESCRIBE(ImageCustomMask, Image)
};

// Catches taps over its rectangle and draws nothing: the empty ground of a scroll view, a modal's backdrop.
class HitArea final : public Graphic {
 public:
  void Emit(DrawContext&) override {}
  DESCRIBE(HitArea, Graphic)
};

}  // namespace ember::ui

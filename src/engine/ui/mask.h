// A Mask clips what is below it in the tree to a shape: its node's Image sprite where it has one (a rounded
// panel clips rounded), else its rectangle. Taps on clipped-away parts miss too. An inverse mask shows its
// children only outside the shape, which may be another node's (`hole`): the tutorial's spotlight is a dark
// overlay under an inverse mask whose hole sits on the button to press, and taps inside the hole pass
// through the overlay to the button beneath.
#pragma once

#include "engine/core/component.h"
#include "engine/core/type_info.h"

namespace ember::render {
class DrawList;
struct Quad;
struct SortKey;
}  // namespace ember::render

namespace ember::ui {

class Rect;

class Mask final : public Component {
 public:
  bool inverse = false;
  bool show_graphic = true;  // whether the mask node's own Image is drawn as well as used as the shape
  Ref<Rect> hole;            // the shape of an inverse mask, when not this node's

  // Whether a point in UI space is inside the shape.
  bool ShapeContains(Vec2 ui_point) const;
  // Whether what the mask clips may be seen (and tapped) at a point in UI space.
  bool Passes(Vec2 ui_point) const { return ShapeContains(ui_point) != inverse; }
  // The stencil shape quad in UI space.
  render::Quad ShapeQuad() const;
  // The node whose rectangle is the shape.
  const Node& ShapeNode() const;

  static void DescribeMore(TypeInfo& info);
  DESCRIBE(Mask, Component, inverse, show_graphic)
};

}  // namespace ember::ui

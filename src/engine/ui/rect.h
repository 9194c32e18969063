// Rect is the layout rectangle of a UI node: where the node sits in its parent's rectangle and how large it
// is, in UI reference pixels with y up. Anchors are fractions of the parent's rectangle (min and max: equal
// pins a point, apart stretches with the parent); the pivot is the fraction of this rectangle that sits at
// the anchor point plus `offset`, and is the node's origin, so scale and rotation turn about it. On a
// stretched axis `size` is added to the anchors' span (0 follows the parent exactly).
//
// Templates write shorthands that the rectangle takes when it wakes: anchor="top-right" (a preset, which also
// moves the pivot there unless pivot is given), fill="parent", margin="36" (insets from the parent's edges on
// stretched axes, and away from the pinned edge on the others), size="860 900". The layout phase computes
// rectangles top-down and sets node positions, so a UI node is moved with `offset`, not `position`; scale
// and rotation stay free for tweens.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/type_info.h"
#include "engine/ui/ui_types.h"

namespace ember::ui {

// One rectangle of a parent in the parent's local space: its centre-less local box and the position of its
// pivot. The layout functions are free so that tests and layout groups can reach them.
struct Placement {
  Vec2 position{0, 0};  // the pivot, in the parent's local space
  Box local;            // the rectangle around the pivot, in the node's own space
};
Placement Place(const Box& parent, Vec2 anchor_min, Vec2 anchor_max, Vec2 pivot, Vec2 offset, Vec2 size);

class Rect final : public Component {
 public:
  // Shorthands, consumed when the rectangle wakes.
  Anchor anchor = Anchor::None;
  FillMode fill = FillMode::None;
  Insets margin;
  // The rectangle itself.
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  std::optional<Vec2> pivot;  // unset: the anchor preset's, else the centre
  Vec2 offset{0, 0};
  Vec2 size{0, 0};
  // A layout group above leaves this one where its own anchors put it.
  bool ignore_layout = false;

  // Applies anchor, fill and margin now (they are cleared); Awake does it for templates.
  void ApplyShorthands();
  void SetAnchor(Anchor preset);
  void Fill(const Insets& inset = {});
  Vec2 PivotOrCentre() const { return pivot.value_or(Vec2(0.5f, 0.5f)); }

  // The rectangle as the last layout left it, in the node's own space (around its origin, the pivot).
  const Box& LocalRect() const { return local_; }
  Vec2 Size() const { return local_.Size(); }
  // Between UI space (reference pixels of the whole UI rectangle, y up) and this node's own space.
  Vec2 UiToLocal(Vec2 ui_point) const;
  Vec2 LocalToUi(Vec2 local_point) const;
  bool ContainsUi(Vec2 ui_point) const { return local_.Contains(UiToLocal(ui_point)); }
  // Bounds of the four corners in UI space.
  Box UiBounds() const;

  // Lays out this rectangle's canvas now, so that sizes and positions are right before the frame's layout
  // phase (after building a screen in code, before measuring it).
  void Rebuild();

  // For the layout pass: computes this rectangle inside `parent` (the parent's rect in its own space) and
  // moves the node. `Place` puts it at a box chosen by a layout group instead.
  void Resolve(const Box& parent);
  void PlaceAt(const Box& box_in_parent);
  void SetLocal(const Box& local) { local_ = local; }

 protected:
  void Awake() override;

 private:
  Box local_;

  DESCRIBE(Rect, Component, anchor, fill, margin, anchor_min, anchor_max, pivot, offset, size, ignore_layout)
};

// The middle of a node's rectangle in UI space, wherever its pivot sits; a node without one, its origin.
Vec2 CentreOf(const Node& node);

}  // namespace ember::ui

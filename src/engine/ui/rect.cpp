/*
 * Turns anchors, pivot, offset and size into a node position and a local box whose origin is the
 * pivot. Shorthands are folded into those basic fields on Awake, so Resolve only has to deal with
 * one form. Resolve places from the parent's box and PlaceAt from a box that is already decided;
 * both write the same `local_` and node position, so the last call wins.
 */
#include "engine/ui/rect.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace ember::ui {

// With a parent from 0 to 100, anchors 0 and 1, size -20, pivot 0.5 and no offset, the extent is
// 80, the position 50 and the local box runs from -40 to 40. A negative extent is held at zero.
Placement Place(const Box& parent, Vec2 anchor_min, Vec2 anchor_max, Vec2 pivot, Vec2 offset, Vec2 size) {
  Vec2 span = parent.Size();
  Vec2 a_min = parent.min + span * anchor_min;
  Vec2 a_max = parent.min + span * anchor_max;
  Vec2 extent = glm::max(a_max - a_min + size, Vec2(0, 0));
  Placement placement;
  placement.position = a_min + (a_max - a_min) * pivot + offset;
  placement.local = {-pivot * extent, (Vec2(1, 1) - pivot) * extent};
  return placement;
}

void Rect::Awake() { ApplyShorthands(); }

void Rect::SetAnchor(Anchor preset) {
  if (preset == Anchor::None) return;
  AnchorFrame frame = FrameOf(preset);
  anchor_min = frame.min;
  anchor_max = frame.max;
  // A pivot that was set explicitly wins over the preset's.
  if (!pivot) pivot = frame.pivot;
}

void Rect::Fill(const Insets& inset) {
  anchor_min = {0, 0};
  anchor_max = {1, 1};
  Vec2 p = PivotOrCentre();
  Vec2 low(inset.left, inset.bottom), high(-inset.right, -inset.top);
  size = high - low;
  // With left 10, right 30 and pivot 0.5, size is -40 and offset -10, so a parent from 0 to 100 is
  // filled from 10 to 70.
  offset = low + (high - low) * p;
}

void Rect::ApplyShorthands() {
  if (fill == FillMode::Parent) {
    Fill(margin);
    // Fill has used the margin, so it is emptied before the margin step below can apply it twice.
    margin = {};
  }
  SetAnchor(anchor);
  if (!margin.Empty()) {
    // Stretched axes shrink by the insets; pinned ones move away from the edge they are pinned to.
    Vec2 p = PivotOrCentre();
    Vec2 low(margin.left, margin.bottom), high(margin.right, margin.top);
    // An axis pinned strictly between the edges has no edge to move from and ignores the margin.
    for (int axis = 0; axis < 2; ++axis) {
      if (anchor_min[axis] != anchor_max[axis]) {
        size[axis] -= low[axis] + high[axis];
        offset[axis] += low[axis] - (low[axis] + high[axis]) * p[axis];
      } else if (anchor_min[axis] <= 0) {
        offset[axis] += low[axis];
      } else if (anchor_min[axis] >= 1) {
        offset[axis] -= high[axis];
      }
    }
  }
  // Clearing the shorthands makes a repeated call harmless: margins are added to size and offset
  // and would otherwise pile up.
  anchor = Anchor::None;
  fill = FillMode::None;
  margin = {};
}

void Rect::Resolve(const Box& parent) {
  Placement placement = Place(parent, anchor_min, anchor_max, PivotOrCentre(), offset, size);
  local_ = placement.local;
  if (GetNode().Position() != placement.position) GetNode().SetPosition(placement.position);
}

void Rect::PlaceAt(const Box& box) {
  Vec2 p = PivotOrCentre();
  Vec2 extent = box.Size();
  local_ = {-p * extent, (Vec2(1, 1) - p) * extent};
  Vec2 position = box.min + extent * p;
  if (GetNode().Position() != position) GetNode().SetPosition(position);
}

Vec2 Rect::UiToLocal(Vec2 ui_point) const { return GetNode().WorldTransform().Inverse().Apply(ui_point); }
Vec2 Rect::LocalToUi(Vec2 local_point) const { return GetNode().WorldTransform().Apply(local_point); }

Vec2 CentreOf(const Node& node) {
  const Rect* rect = node.GetComponent<Rect>();
  return rect ? rect->LocalToUi(rect->LocalRect().Centre()) : node.WorldPosition();
}

// All four corners are needed, since under rotation any of them can be the outermost.
Box Rect::UiBounds() const {
  const Affine& world = GetNode().WorldTransform();
  Vec2 a = world.Apply(local_.min), b = world.Apply(local_.max);
  Vec2 c = world.Apply({local_.min.x, local_.max.y}), d = world.Apply({local_.max.x, local_.min.y});
  return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

void Rect::Rebuild() {
  if (!Engine::Exists()) return;
  Engine::Current().Service<UiSystem>().LayoutTreeOf(GetNode());
}

}  // namespace ember::ui

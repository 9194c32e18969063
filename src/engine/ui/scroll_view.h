// A ScrollView shows part of a larger `content` through its own rectangle, clipped by a mask: drag to
// move it, fling to let it glide (inertia, slowing by deceleration_rate each second), pull past an end to
// stretch and let go to spring back (elasticity, seconds; 0 clamps hard), or turn the wheel. The content
// hangs from the view's top-left; the scroll position is how far it has moved from there, in reference
// pixels (right and down are positive).
#pragma once

#include "engine/core/event.h"
#include "engine/ui/ui_input.h"

namespace ember::ui {

class Rect;

class ScrollView : public PointerTarget {
 public:
  Ref<Rect> content;  // what scrolls; a child of the view
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float deceleration_rate = 0.135f;  // velocity kept after one second of gliding
  float elasticity = 0.1f;           // seconds to spring back from past an end
  Event<Vec2> onScrolled;

  Rect& Content() const;
  Vec2 Position() const { return position_; }
  Vec2 Velocity() const { return velocity_; }
  // How far it can scroll on each axis: the content's size beyond the view's, never negative.
  Vec2 MaxPosition() const;
  Vec2 ViewSize() const;
  void SetPosition(Vec2 position);
  // 0 at the start (top, left) to 1 at the end, per axis.
  Vec2 NormalizedPosition() const;
  void ScrollTo(Vec2 normalized);
  // Scrolls so that a node inside the content is in view (its top first when it is taller than the view).
  void ScrollToShow(const Node& node);
  void StopMovement() { velocity_ = {0, 0}; }
  bool Dragging() const { return dragging_; }

  bool OnPointerDown(const PointerEvent&) override;
  bool OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  bool OnScroll(const PointerEvent& event) override;

  static void DescribeMore(TypeInfo& info);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  Vec2 Clamped(Vec2 p) const;
  Vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
  void Apply();
  // Hangs the content from the top-left, once for each content it is given.
  void Prepare();

  Ref<Rect> prepared_;
  Vec2 position_{0, 0};
  Vec2 velocity_{0, 0};
  Vec2 spring_velocity_{0, 0};
  Vec2 origin_{0, 0};  // the content's offset at position 0
  Vec2 drag_start_position_{0, 0};
  Vec2 drag_start_pointer_{0, 0};
  Vec2 last_drag_position_{0, 0};
  bool dragging_ = false;

  DESCRIBE(ScrollView, PointerTarget, content, horizontal, vertical, inertia, deceleration_rate, elasticity,
           onScrolled)
};

}  // namespace ember::ui

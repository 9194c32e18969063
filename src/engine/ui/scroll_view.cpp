/*
 * Turns drags, wheel steps and position requests into the offset of the content's rectangle. Input
 * handlers and LateUpdate change position_, and Apply alone writes it to the content and raises
 * onScrolled. Prepare must have pinned the content to the top-left first, since origin_ is the
 * offset that position 0 stands for. While a drag lasts, LateUpdate only measures velocity;
 * afterwards it springs back or glides, each axis on its own.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect.h"

namespace ember::ui {

namespace {

// How far content pulled `over` past an end shows, for a view `view` long: less and less as it is pulled.
float RubberBand(float over, float view) {
  if (view <= 0) return 0;
  // Approaches `view` but never reaches it: with a view of 400, a pull of 100 shows as about 48.
  // The sign of `over` is kept, so both ends behave alike.
  return (1 - 1 / (std::abs(over) * 0.55f / view + 1)) * view * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward `target` that takes about `smooth` seconds.
float SmoothDamp(float current, float target, float& velocity, float smooth, float dt) {
  float omega = 2 / std::max(smooth, 0.0001f);
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  return target + (change + temp) * decay;
}

}  // namespace

void ScrollView::DescribeMore(TypeInfo& info) {
  info.companions.push_back(&TypeOf<Mask>());
  info.companions.push_back(&TypeOf<HitArea>());
}

Rect& ScrollView::Content() const { return *content; }

void ScrollView::Awake() { Prepare(); }

void ScrollView::Prepare() {
  Rect* found = content.Get();
  // Runs once per content: a second run would take the scrolled offset as origin_ and shift the
  // content for good.
  if (!found || prepared_ == content) return;
  prepared_ = content;
  Rect& rect = *found;
  // The content hangs from the top-left; a content that stretches across keeps doing so. Its shorthands
  // are taken now, under the new pivot: a preset applied when the content wakes after the view would
  // otherwise pin it again where the preset says, with the pivot moved away from that point.
  rect.pivot = Vec2(0, 1);
  rect.ApplyShorthands();
  rect.anchor_min.y = rect.anchor_max.y = 1;
  if (rect.anchor_min.x == rect.anchor_max.x) rect.anchor_min.x = rect.anchor_max.x = 0;
  origin_ = rect.offset;
}

Vec2 ScrollView::ViewSize() const { return GetComponent<Rect>()->Size(); }

Vec2 ScrollView::MaxPosition() const {
  if (!content) return {0, 0};
  // The limit may be asked for before Awake or after `content` is replaced, so the content is
  // pinned here too. Both sizes are those of the last layout.
  const_cast<ScrollView*>(this)->Prepare();
  return glm::max(content->Size() - ViewSize(), Vec2(0, 0)) * Axes();
}

Vec2 ScrollView::Clamped(Vec2 p) const { return glm::clamp(p * Axes(), Vec2(0, 0), MaxPosition()); }

// Never leaves the content past an end, and cancels any glide or spring so that the next
// LateUpdate does not carry it away.
void ScrollView::SetPosition(Vec2 position) {
  position_ = Clamped(position);
  velocity_ = spring_velocity_ = {0, 0};
  Apply();
}

Vec2 ScrollView::NormalizedPosition() const {
  Vec2 max = MaxPosition();
  return {max.x > 0 ? position_.x / max.x : 0, max.y > 0 ? position_.y / max.y : 0};
}

void ScrollView::ScrollTo(Vec2 normalized) {
  SetPosition(glm::clamp(normalized, 0.0f, 1.0f) * MaxPosition());
}

void ScrollView::ScrollToShow(const Node& node) {
  const Rect* target = node.GetComponent<Rect>();
  if (!target || !content) return;
  Box view = GetComponent<Rect>()->UiBounds();
  Box box = target->UiBounds();
  Vec2 p = position_;
  if (vertical) {
    // UI space has y up while the position grows downward. A node that sticks out above, or is
    // taller than the view, is aligned by its top; one below is aligned by its bottom: a bottom
    // edge at 150 under a view edge at 200 adds 50.
    if (box.max.y > view.max.y || box.Size().y > view.Size().y) {
      p.y -= box.max.y - view.max.y;
    } else if (box.min.y < view.min.y) {
      p.y += view.min.y - box.min.y;
    }
  }
  if (horizontal) {
    if (box.min.x < view.min.x || box.Size().x > view.Size().x) {
      p.x -= view.min.x - box.min.x;
    } else if (box.max.x > view.max.x) {
      p.x += box.max.x - view.max.x;
    }
  }
  SetPosition(p);
}

bool ScrollView::OnPointerDown(const PointerEvent&) {
  velocity_ = spring_velocity_ = {0, 0};  // a finger on a gliding list stops it
  return false;
}

bool ScrollView::OnDragBegin(const PointerEvent& event) {
  if (!(horizontal || vertical) || !GroupsInteractable()) return false;
  dragging_ = true;
  drag_start_position_ = last_drag_position_ = position_;
  drag_start_pointer_ = event.press_position;  // the content keeps under the finger from the press on
  velocity_ = spring_velocity_ = {0, 0};
  return true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  Vec2 moved = event.position - drag_start_pointer_;
  // Measured from the press rather than the last event, so errors do not add up. Moving the
  // pointer right lowers x, while moving it up raises y, as the content follows the pointer.
  Vec2 target = (drag_start_position_ + Vec2(-moved.x, moved.y)) * Axes();
  Vec2 max = MaxPosition(), view = ViewSize();
  for (int axis = 0; axis < 2; ++axis) {
    float edge = std::clamp(target[axis], 0.0f, max[axis]);
    target[axis] = elasticity > 0 ? edge + RubberBand(target[axis] - edge, view[axis]) : edge;
  }
  position_ = target;
  Apply();
}

void ScrollView::OnDragEnd(const PointerEvent&) { dragging_ = false; }

bool ScrollView::OnScroll(const PointerEvent& event) {
  if (!(horizontal || vertical)) return false;
  float step = Engine::Current().Service<UiInput>().wheel_step;
  Vec2 p = position_;
  if (vertical) {
    p.y -= event.wheel.y * step;
  } else {
    // A view that scrolls only sideways takes the ordinary vertical wheel as well.
    p.x -= (event.wheel.y + event.wheel.x) * step;
  }
  if (vertical && horizontal) p.x += event.wheel.x * step;
  SetPosition(p);
  return true;
}

void ScrollView::LateUpdate() {
  float dt = static_cast<float>(Time().unscaled_delta);
  if (dt <= 0 || !content) return;
  if (dragging_) {
    Vec2 now = (position_ - last_drag_position_) / dt;
    // Blends toward the latest speed, by 20% in a frame of 0.02 s, so one jerky frame does not
    // decide the fling and holding still before release lets the speed fade.
    velocity_ += (now - velocity_) * std::min(dt * 10, 1.0f);
    last_drag_position_ = position_;
    return;
  }
  Vec2 max = MaxPosition();
  Vec2 p = position_;
  for (int axis = 0; axis < 2; ++axis) {
    if (Axes()[axis] == 0) continue;
    float edge = std::clamp(p[axis], 0.0f, max[axis]);
    // Past an end the spring replaces the glide. It approaches the edge ever more slowly, so the
    // last half pixel is snapped.
    if (p[axis] != edge && elasticity > 0) {
      p[axis] = SmoothDamp(p[axis], edge, spring_velocity_[axis], elasticity, dt);
      if (std::abs(p[axis] - edge) < 0.5f) p[axis] = edge, spring_velocity_[axis] = 0;
      velocity_[axis] = 0;
    } else if (p[axis] != edge) {
      p[axis] = edge;
      velocity_[axis] = 0;
    } else if (inertia && velocity_[axis] != 0) {
      p[axis] += velocity_[axis] * dt;
      // The power makes the slowdown independent of frame rate: at 0.135, two steps of 0.5 s each
      // keep about 0.367, together 0.135.
      velocity_[axis] *= std::pow(deceleration_rate, dt);
      if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
      // With elasticity the glide may run past the end, and the spring takes over next frame.
      if (elasticity <= 0) p[axis] = std::clamp(p[axis], 0.0f, max[axis]);
    } else {
      velocity_[axis] = 0;
    }
  }
  if (p != position_) {
    position_ = p;
    Apply();
  }
}

void ScrollView::Apply() {
  if (!content) return;
  Prepare();
  Vec2 offset = origin_ + Vec2(-position_.x, position_.y);
  // An unchanged offset ends here, so listeners hear only of real moves.
  if (content->offset == offset) return;
  content->offset = offset;
  onScrolled.Invoke(position_);
}

}  // namespace ember::ui

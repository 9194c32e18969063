/*
 * Maps a pointer position to a value and the value to the anchors of a bar and a knob. Presses and
 * drags go through SetFromPointer to SetValue, which limits, stores, shows and announces the
 * value; LateUpdate shows it again, so direct writes to the fields also appear. BarFill does the
 * showing half alone.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace ember::ui {

void Slider::DescribeMore(TypeInfo& info) {
  info.fields.push_back(detail::MakeField<&Slider::bar>("bar", /*optional=*/true));
  info.fields.push_back(detail::MakeField<&Slider::knob>("knob", /*optional=*/true));
}

float Slider::Fraction() const {
  float range = max_value - min_value;
  return range > 0 ? std::clamp((value - min_value) / range, 0.0f, 1.0f) : 0.0f;
}

void Slider::SetValue(float v, bool quietly) {
  // NaN and infinities leave the old value, since clamp would let NaN through.
  if (!std::isfinite(v)) return;
  float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
  v = std::clamp(v, lo, hi);
  if (whole_numbers) v = std::nearbyint(v);
  bool changed = v != value;
  value = v;
  ShowValue();
  if (changed && !quietly) onChanged.Invoke(value);
}

bool Slider::OnPointerDown(const PointerEvent& event) {
  if (!interactable || !GroupsInteractable()) return true;
  SetFromPointer(event.position);
  return true;
}

void Slider::SetFromPointer(Vec2 ui_point) {
  const Rect* rect = GetComponent<Rect>();
  Box box = rect->LocalRect();
  float width = box.Size().x;
  if (width <= 0) return;
  // Local x counts from the pivot, so the left edge is subtracted. On a range of 0 to 10, a press
  // 50 into a width of 200 gives 2.5.
  float t = std::clamp((rect->UiToLocal(ui_point).x - box.min.x) / width, 0.0f, 1.0f);
  SetValue(min_value + t * (max_value - min_value));
}

void Slider::ShowValue() {
  float t = Fraction();
  if (Rect* shown = bar.Get()) {
    auto* image = shown->GetComponent<Image>();
    if (image && image->fill_method != ImageFill::None) {
      image->fill_amount = t;
    } else {
      // Only the right anchor moves; the left one stays as the template set it.
      shown->anchor_max.x = t;
    }
  }
  if (Rect* handle = knob.Get()) handle->anchor_min.x = handle->anchor_max.x = t;
}

}  // namespace ember::ui

namespace ember::ui {

void BarFill::Show() {
  Rect* shown = bar.Get();
  if (!shown) return;
  float t = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
  shown->anchor_min.x = 0;
  shown->anchor_max.x = t;
  // An empty bar is switched off rather than drawn at zero width.
  shown->GetNode().SetActive(t > 0);
}

}  // namespace ember::ui

// A Slider picks a number between min_value and max_value by pressing or dragging along its rectangle
// (volume, a count to buy). `bar` shows the value (its Image fills part way when it is a
// filled image, else its right anchor follows), `knob` the handle that moves along.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/ui_input.h"

namespace ember::ui {

class Rect;

class Slider final : public PointerTarget {
 public:
  Ref<Rect> bar;   // optional
  Ref<Rect> knob;  // optional
  float value = 0;
  float min_value = 0;
  float max_value = 1;
  bool whole_numbers = false;
  bool interactable = true;
  Event<float> onChanged;

  float Value() const { return value; }
  void SetValue(float v, bool quietly = false);
  // The value as a fraction 0..1 of the range.
  float Fraction() const;

  bool OnPointerDown(const PointerEvent& event) override;
  bool OnDragBegin(const PointerEvent&) override { return interactable && GroupsInteractable(); }
  void OnDrag(const PointerEvent& event) override { SetFromPointer(event.position); }

  static void DescribeMore(TypeInfo& info);

 protected:
  void Awake() override { SetValue(value, true); }
  void LateUpdate() override { ShowValue(); }

 private:
  void SetFromPointer(Vec2 ui_point);
  void ShowValue();

  DESCRIBE(Slider, PointerTarget, value, min_value, max_value, whole_numbers, interactable, onChanged)
};

}  // namespace ember::ui

namespace ember::ui {

// A bar that shows a fraction (health, progress, experience): its `bar` child's right anchor follows
// `value`, so a nine-sliced bar keeps its rounded ends at any length.
class BarFill final : public Component {
 public:
  float value = 1;  // 0..1
  Ref<Rect> bar;

  void SetValue(float fraction) { value = fraction; }

 protected:
  void Awake() override { Show(); }
  void LateUpdate() override { Show(); }

 private:
  void Show();

  DESCRIBE(BarFill, Component, value, bar)
};

}  // namespace ember::ui

// A Toggle is an on/off switch (a setting, a tab): a click flips it and raises onChanged. Its look is its
// Image's sprite for each state and, optionally, a node shown only when on (a tick). Toggles under the same
// ToggleGroup act as tabs: turning one on turns the others off, and the one that is on stays on unless the
// group allows none.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/ui_input.h"

namespace ember::ui {

class ToggleGroup;

class Toggle final : public PointerTarget {
 public:
  bool is_on = false;
  bool interactable = true;
  std::string on_sprite;  // the node's Image shows these; "" leaves it
  std::string off_sprite;
  Ref<Node> on_mark;  // optional: shown only when on
  Event<bool> onChanged;

  bool IsOn() const { return is_on; }
  // Sets the state; raises onChanged when it changes (unless quietly) and tells the group.
  void SetOn(bool on, bool quietly = false);
  ToggleGroup* Group() const;

  bool OnPointerDown(const PointerEvent&) override { return true; }
  void OnClick(const PointerEvent&) override;

  static void DescribeMore(TypeInfo& info);

 protected:
  void Awake() override { ShowLook(); }

 private:
  void ShowLook();

  DESCRIBE(Toggle, PointerTarget, is_on, interactable, on_sprite, off_sprite, onChanged)
};

// Holds the toggles below it in the tree as one choice.
class ToggleGroup final : public Component {
 public:
  bool allow_none = false;

  // The toggle that is on, or null.
  Toggle* Current() const;
  // Turns the others off after `chosen` turned on.
  void Chose(Toggle& chosen);

  DESCRIBE(ToggleGroup, Component, allow_none)
};

}  // namespace ember::ui

// A Button is something to tap: it squashes while pressed and springs back, changes its look when pressed
// or disabled, and on a click (released inside, not dragged away) raises onClick, which templates bind to a
// method by name (onClick="Close"). Every click of any button is also announced on Button::Clicks(), with
// the button's sound, for the game's audio to play; the engine itself plays nothing.
#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "engine/core/event.h"
#include "engine/ui/ui_input.h"

namespace ember::ui {

class Image;

class Button final : public PointerTarget {
 public:
  Ref<Image> graphic;  // optional: the image whose look changes, when not the node's own
  Event<> onClick;
  bool interactable = true;
  std::string sound = "click";  // "" clicks silently
  // Looks: the Image on the node (or `graphic`) takes these; an empty sprite keeps the one it has.
  std::string pressed_sprite;
  std::string disabled_sprite;
  Color pressed_tint = Color{0.88f, 0.88f, 0.88f, 1};
  bool grey_when_disabled = true;
  // Shows the disabled look but still takes taps: for an action the player cannot afford yet, whose tap
  // tells what is missing.
  bool look_off = false;
  float squash = 0.92f;  // scale while pressed; 1 does not move

  bool IsInteractable() const { return interactable && GroupsInteractable(); }
  void SetInteractable(bool on) { interactable = on; }
  void SetLookOff(bool on) { look_off = on; }
  bool IsPressed() const { return pressed_; }
  // Clicks from code, as a tap would (does nothing when not interactable).
  void Click();

  // Every button's clicks, with its sound: the audio service listens here.
  static Event<const std::string&>& Clicks();

  bool OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;

  static void DescribeMore(TypeInfo& info);

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void ShowLook();
  Image* LookImage() const;

  bool pressed_ = false;
  int shown_ = -1;  // the look last shown: 0 normal, 1 pressed, 2 disabled
  std::string normal_sprite_;
  Color normal_color_;
  Vec2 rest_scale_{1, 1};
  Tween squash_tween_;

  DESCRIBE(Button, PointerTarget, onClick, interactable, sound, pressed_sprite, disabled_sprite, pressed_tint,
           grey_when_disabled, squash, look_off)
};

}  // namespace ember::ui

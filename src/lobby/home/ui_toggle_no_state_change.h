// A switch whose tap does not flip it: the tap only tells its owner, who decides what it means and sets the
// state itself (the main menu's double speed opens its dialog). Its look follows the state as a Toggle's
// does: the node's Image shows on_sprite or off_sprite, and on_mark shows only while on.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/ui/ui_input.h"

namespace emberwall {

class UIToggleNoStateChange : public ember::ui::PointerTarget {
 public:
  bool isOn = false;
  bool interactable = true;
  std::string on_sprite;
  std::string off_sprite;
  ember::Ref<ember::Node> on_mark;
  ember::Event<> onToggleClicked;

  bool IsOn() const { return isOn; }
  // Sets the state and its look; raises nothing.
  void SetIsOn(bool on);
  ember::ListenerId AddListener(ember::Lifetime owner, std::function<void()> action);
  void RemoveListener(ember::ListenerId id) { onToggleClicked.Remove(id); }

  bool OnPointerDown(const ember::ui::PointerEvent&) override { return true; }
  void OnClick(const ember::ui::PointerEvent&) override;
  // What a tap does, for callers without a pointer event.
  void Click();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIToggleNoStateChange, ember::ui::PointerTarget, isOn, interactable, on_sprite, off_sprite)

 protected:
  void Awake() override { ShowLook(); }

 private:
  void ShowLook();
};

}  // namespace emberwall

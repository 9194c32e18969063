// A shortcut button of a result screen that leaves the run towards a place in the lobby (the fortress wall,
// the legion...): pressing it sets where the lobby opens and leaves through the screen's own way out, so the
// run's rewards are paid first. Its red dot tells the player there is something to do there.
#pragma once

#include "engine/async/task.h"
#include "foundation/game_enums.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace ember::ui {
class Button;
}  // namespace ember::ui

namespace emberwall {

class UINotification;
class UtilityFeedback;

class UINavigation final : public CachedBehaviour {
 public:
  ENavigation navigation = ENavigation::None;
  ember::Ref<ember::ui::Button> btnNav;
  ember::Ref<UINotification> noti;
  ember::Ref<UtilityFeedback> fbAppear;

  UINotification* Notification() const;
  // Sets the lobby's destination, then leaves through the result screen that holds the button.
  void SetNavigate();
  // Plays the appear feedback and waits a moment, so that a row of buttons pops in one by one.
  ember::Task<void> ShowNavigation();
  void DisableButton();

 private:
  void Start() override;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UINavigation, CachedBehaviour, navigation)
};

}  // namespace emberwall

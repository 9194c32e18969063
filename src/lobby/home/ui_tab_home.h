// One bottom tab of the home screen: locked until its feature opens (with the level or chapter that opens
// it, and a notice that says why on a tap), selected or not, widening while it is chosen, with the red dot
// of the look it shows.
#pragma once

#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/data/enum.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "presentation/widgets/notifiable.h"

namespace ember::anim {
class Animator;
class Feedback;
}  // namespace ember::anim

namespace emberwall {

struct FeatureUnlockEvent;
class UINotification;
enum class ENotificationType : int;

// The home tabs; each value is the EFeatureUnlock of the same feature.
EMBER_ENUM(EFeature, All = -1, None = 0, Artifact = 1, Legion = 2, Shop = 4, Lobby = 6, FortressWall = 10)

class CanvasHome;

class UITabHome : public ember::Component, public INotifiable {
 public:
  EFeature feature = EFeature::None;
  bool isLocked = false;
  ember::Ref<ember::ui::Button> btnSelect;
  ember::Ref<ember::ui::Button> btnLocked;  // over the lock: a tap says why the tab does not open
  ember::Ref<ember::Node> goSelect;
  ember::Ref<ember::Node> goDeselect;
  ember::Ref<ember::Node> goIconDeselect;
  ember::Ref<ember::Node> tfIconSelect;
  ember::Ref<ember::Node> goLock;
  ember::Ref<UINotification> uiNotificationSelect;
  ember::Ref<UINotification> uiNotificationDeSelect;
  ember::Ref<ember::ui::Label> txtUnlockLevel;
  ember::Ref<ember::ui::Label> txtUnlockChapter;
  ember::Ref<ember::anim::Feedback> fbUnlock;
  // The tab's share of the bar's width, against the other tabs' (the home screen hands the widths out).
  float flexibleWidth = 1;
  float defaultFlexibleWidth = 1;
  float selectFlexibleWidth = 1.5f;
  float animDuration = 0.2f;  // seconds

  // Reads the lock from the save; called when the home screen sets its tabs up.
  void Setup();
  void OnSelectTab();
  // A tap on the locked tab: a notice that the campaign or play opens it, or that it is still to come.
  void OnClickLocked();
  void SelectTab();
  void DeSelectTab();
  bool IsSelected() const { return _isSelected; }
  // The red dot of the look shown; nothing while the tab is locked.
  void CheckNotification(ENotificationType type) override;
  void HideNotification() override;
  bool HasNotification() const override { return _hasNotification; }
  // The tab's own feature has just opened: the lock goes and the tab can be chosen.
  void OnBusEvent(FeatureUnlockEvent event);

  void OnEnable() override;
  void OnDisable() override;

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UITabHome, ember::Component, feature, btnSelect, goSelect, goDeselect, goLock, txtUnlockLevel,
           txtUnlockChapter, defaultFlexibleWidth, selectFlexibleWidth, animDuration)

 private:
  void TweenWidth(ember::Tween& tween, float to);
  void ShowDotOfLook();

  bool _isSelected = false;
  bool _hasNotification = false;
  bool wired_ = false;
  ember::Tween _tweenSelect;
  ember::Tween _tweenDeselect;
  ember::ListenerId unlock_listener_;
};

// Restarts the tab bar's animation from its beginning each time the bar shows.
class UITabHomeAnimationController : public ember::Component {
 public:
  ember::Ref<ember::anim::Animator> animator;

  void OnEnable() override;

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UITabHomeAnimationController, ember::Component)
};

}  // namespace emberwall

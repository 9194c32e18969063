// The main menu's column of feature buttons beside the play area, each shown once its feature opens: the
// quests (with a red dot while a quest, milestone or achievement can be claimed), the three login calendars
// (a dot while the day, or on the seven-day one a milestone, waits), the enemy codex (a dot while a discovery
// or a kill step waits), the bag and the lucky wheel (a dot while a spin is paid for or a free or ad sale
// waits).
#pragma once

#include <functional>
#include <memory>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "presentation/cached_behaviour.h"

namespace emberwall {

struct FeatureUnlockEvent;
struct NotifySignal;
class UINotification;

class UIMainMenuFeature : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Button> btnBag;
  ember::Ref<ember::Node> goBag;
  ember::Ref<ember::ui::Button> btnQuest;
  ember::Ref<ember::Node> goQuest;
  ember::Ref<UINotification> questNotification;
  ember::Ref<ember::ui::Button> btnDaily7;
  ember::Ref<ember::Node> goDaily7;
  ember::Ref<UINotification> daily7Notification;
  ember::Ref<ember::ui::Button> btnDaily3;
  ember::Ref<ember::Node> goDaily3;
  ember::Ref<UINotification> daily3Notification;
  ember::Ref<ember::ui::Button> btnDaily28;
  ember::Ref<ember::Node> goDaily28;
  ember::Ref<UINotification> daily28Notification;
  ember::Ref<ember::ui::Button> btnEnemyCodex;
  ember::Ref<ember::Node> goEnemyCodex;
  ember::Ref<UINotification> codexNotification;
  ember::Ref<ember::ui::Image> imgRightBackground;
  ember::Ref<ember::ui::Button> btnLuckyWheel;
  ember::Ref<ember::Node> goLuckyWheel;
  ember::Ref<UINotification> luckyWheelNotification;

  // Wires the buttons once, then reads every gate; called by the main menu's set-up.
  void Setup();
  void RefreshNotifications();
  void ApplyFeatureGates();
  static bool AnyUnlockedRight();
  void OnClickOpenInventory();
  void OnClickOpenQuest();
  void OnClickOpenDaily7();
  void OnClickOpenDaily3();
  void OnClickOpenDaily28();
  void OnClickOpenEnemyCodex();
  void OnClickOpenLuckyWheel();
  void OnBusEvent(FeatureUnlockEvent event);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIMainMenuFeature, CachedBehaviour)

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool _isSetup = false;
  ember::ListenerId unlock_listener_;
  std::shared_ptr<const std::function<void(NotifySignal)>> notify_handle_;
};

}  // namespace emberwall

// The hero info screen's level tab: the level ("MAX" at the top), attack with the next level's gain, attack
// speed, the next level's price and the button that pays it; a button opens the panel of all nine values.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/feedback.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "lobby/legion/ui_game_resource_require.h"
#include "presentation/widgets/ui_notification.h"
#include "presentation/widgets/ui_view.h"

namespace emberwall {

class CanvasHeroInfo;
class UIHeroAbilityGroup;
class UIResetHeroLevel;
class UIStatsInfo;

class UIUpgradeLevelHero : public UIViewOf<std::string> {
 public:
  ember::Ref<ember::ui::Label> txtLevel;
  ember::Ref<ember::ui::Label> txtAtk;
  ember::Ref<ember::ui::Label> txtAtkSpeed;
  ember::Ref<ember::ui::Button> btnUpgrade;
  ember::Ref<ember::Node> goGameResourceRequires;
  std::vector<ember::Ref<UIGameResourceRequire>> uiGameResourceRequires;
  ember::Ref<ember::Node> goEnough;
  ember::Ref<ember::Node> goNotEnough;
  ember::Ref<UINotification> uiNotification;
  ember::Ref<ember::anim::Feedback> fbUpgrade;
  ember::Ref<UIHeroAbilityGroup> uiHeroAbilityGroup;
  ember::Ref<ember::ui::Button> btnReset;  // shown for an owned hero above level 1
  ember::Ref<UIResetHeroLevel> uiResetHeroLevel;
  ember::Ref<ember::ui::Button> btnShowStats;
  ember::Ref<UIStatsInfo> uiStatsInfo;

  void SetOwner(CanvasHeroInfo* owner);
  void Initialization() override;
  void Refresh() override;
  void OnClickUpgrade();
  bool IsHeroUnlocked() const;
  int GetCurrentLevel() const;
  int GetCurrentStar() const;
  bool IsMaxLevel() const;
  // The item of the next level's price that the level-up button names: its essence, else its first item;
  // none without a price.
  GameResourcePtr GetDisplayUpgradeResource() const {
    return DisplayUpgradeResourceOf(resource_upgrade_require_);
  }
  static GameResourcePtr DisplayUpgradeResourceOf(const GameResourceList& price);
  void OnResetHeroLevelCompleted(const std::string& hero_id);

  static void DescribeMore(ember::TypeInfo& info);

  DESCRIBE(UIUpgradeLevelHero, UIView, txtLevel, txtAtk, txtAtkSpeed, btnUpgrade, goGameResourceRequires,
           uiGameResourceRequires, goEnough, goNotEnough, uiNotification, fbUpgrade)

 private:
  ember::Ref<CanvasHeroInfo> owner_;
  GameResourceList resource_upgrade_require_;
};

}  // namespace emberwall

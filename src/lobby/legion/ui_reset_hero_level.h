// The level reset panel of a hero: its level now and the level it goes back to, everything its level
// upgrades cost (which comes back), and one button per way of paying: free while the free reset is left,
// else the currency one, and the ad one always.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/hero_level_reset_global_data_config.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "presentation/widgets/localize_string_event.h"
#include "presentation/widgets/ui_game_resource.h"
#include "presentation/widgets/ui_view.h"

namespace emberwall {

class UIHeroLevelResetOption : public ember::Component {
 public:
  ember::Ref<ember::ui::Label> txtClaimCount;
  ember::Ref<ember::ui::Label> txtCostAmount;
  ember::Ref<ember::ui::Image> imgFrame;
  ember::Ref<ember::Node> goAds;
  ember::Ref<ember::ui::Button> btnReset;

  void Setup(const std::string& hero_id, EHeroLevelResetMethod method,
             std::function<void(EHeroLevelResetMethod)> on_click);
  void Refresh();
  void RefreshStatus();
  EHeroLevelResetMethod Method() const { return method_; }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIHeroLevelResetOption, ember::Component)

 protected:
  void Awake() override;

 private:
  void RefreshClaimCount();
  void RefreshCost();

  std::string hero_id_;
  EHeroLevelResetMethod method_ = EHeroLevelResetMethod::Free;
  std::function<void(EHeroLevelResetMethod)> on_click_;
  ember::ListenerId cost_subscription_;
  std::shared_ptr<int> cost_token_;
};

class UIResetHeroLevel : public UIViewOf<std::string> {
 public:
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<UIHeroLevelResetOption> resetFreeOption;
  ember::Ref<UIHeroLevelResetOption> resetByAdsOption;
  ember::Ref<UIHeroLevelResetOption> resetByCurrencyOption;
  ember::Ref<LocalizeStringEvent> lseCurrentLevel;
  ember::Ref<LocalizeStringEvent> lseStartLevel;
  ember::Ref<UIGameResource> uiRewardPrefab;
  ember::Ref<ember::Node> tfRewardParent;
  std::function<void(const std::string&)> OnResetHeroLevelCompleted;

  void Initialization() override;
  void Refresh() override;
  void OnClickReset(EHeroLevelResetMethod method);
  std::size_t RewardCount() const { return ui_rewards_.size(); }

  DESCRIBE(UIResetHeroLevel, UIView, btnClose, resetFreeOption, resetByAdsOption, resetByCurrencyOption,
           lseCurrentLevel, lseStartLevel, uiRewardPrefab, tfRewardParent)

 private:
  void OnResetCompleted(const GameResourceList& rewards, EHeroLevelResetMethod method, int previous_level);

  std::vector<ember::Ref<UIGameResource>> ui_rewards_;
};

}  // namespace emberwall

// The lucky wheel screen's panels: the milestone strip (one item per milestone, connectors between them, and
// the spins left to the next), the sales panel (one row per sale entry, with the claims left today and a
// countdown to the daily restart of the limits), the rates panel (one row per cell with its chance) and the
// guide.
#pragma once

#include <string>
#include <vector>

#include "config/event_reward_entry.h"
#include "config/lw_new_global_data_config.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "presentation/widgets/localize_string_event.h"
#include "presentation/widgets/ui_game_resource.h"
#include "presentation/widgets/ui_view.h"

namespace emberwall {

class UIMilestoneItem : public UIViewOf<const LwMilestoneRewardData*> {
 public:
  ember::Ref<ember::Node> goClaimed;
  ember::Ref<ember::Node> goClaimable;
  ember::Ref<ember::Node> goLocked;
  ember::Ref<UIGameResource> uiReward;
  ember::Ref<ember::ui::Label> txtProgress;
  ember::Ref<ember::ui::Button> btnClaim;

  void Initialization() override;
  void Refresh() override;
  void OnClickClaim();

  DESCRIBE(UIMilestoneItem, UIView, goClaimed, goClaimable, goLocked, uiReward, txtProgress, btnClaim)
};

class UISpinMilestone : public UIViewOf<const std::vector<LwMilestoneRewardData>*> {
 public:
  ember::Ref<ember::Node> chainPrefab;
  ember::Ref<UIMilestoneItem> uiMilestoneItemPrefab;
  ember::Ref<ember::Node> tfContainer;
  ember::Ref<LocalizeStringEvent> lseDescription;

  void Initialization() override;
  void Refresh() override;
  // The smallest milestone above `spins`, or 0 when every one is reached.
  static int NextMilestone(const std::vector<LwMilestoneRewardData>& rows, int spins);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UISpinMilestone, UIView, uiMilestoneItemPrefab, lseDescription)

 private:
  ember::Node& Container() { return tfContainer ? *tfContainer : GetNode(); }
  std::vector<ember::Ref<ember::Node>> spawned_;
  bool description_wired_ = false;
};

class UISale : public UIViewOf<const EventRewardEntry*> {
 public:
  ember::Ref<ember::ui::Label> txtClaimCount;
  ember::Ref<ember::ui::Label> txtCostAmount;
  ember::Ref<ember::ui::Image> imgFrame;
  ember::Ref<ember::Node> goAds;
  ember::Ref<ember::ui::Button> btnClaim;
  ember::Ref<ember::Node> tfRewardsContainer;
  ember::Ref<UIGameResource> uiRewardPrefab;

  void Initialization() override;
  void SetData(const EventRewardEntry* entry) override;
  void Refresh() override;
  void RefreshClaimState();
  void OnClickClaim();
  // "Free", "$ 4.99", the price's glyph and amount, or nothing; `claims` left of `maxClaimCount` today.
  static std::string CostText(const EventRewardEntry& entry);
  static std::string ClaimCountText(const EventRewardEntry& entry, int claims);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UISale, UIView, txtClaimCount, txtCostAmount, goAds, btnClaim, uiRewardPrefab)

 private:
  std::vector<ember::Ref<ember::Node>> spawned_;
  std::shared_ptr<int> cost_listener_;  // owns the wallet listener of the price
};

class UISales : public UIViewOf<const std::vector<EventRewardEntry>*> {
 public:
  ember::Ref<ember::Node> tfContent;
  ember::Ref<UISale> uiSalePrefab;
  ember::Ref<ember::ui::Button> btnSubClose;
  ember::Ref<ember::ui::Label> textTimeLeft;

  using UIViewOf::Show;
  void Initialization() override;
  void Show(bool instant = false) override;
  void Hide(bool instant = false) override;
  void Refresh() override;
  // Writes the time to the next UTC midnight; true when the UTC day changed since the last write.
  bool RefreshTimeLeft();
  const std::vector<ember::Ref<UISale>>& Rows() const { return rows_; }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UISales, UIView, uiSalePrefab)

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void StartCountdown();
  void StopCountdown();

  std::vector<ember::Ref<UISale>> rows_;
  bool counting_ = false;
  float timer_ = 0;
  int countdown_day_index_ = -1;
};

class UIChanceReward : public UIViewOf<const LwCellRewardData*> {
 public:
  ember::Ref<UIGameResource> uiReward;
  ember::Ref<ember::ui::Label> txtChance;

  void Refresh() override;
  // "33.33%": at most two decimals.
  static std::string ChanceText(int weight, int total);

  DESCRIBE(UIChanceReward, UIView, uiReward, txtChance)
};

// The lucky wheel's rates.
class UIRewardPreview : public UIViewOf<const std::vector<LwCellRewardData>*> {
 public:
  ember::Ref<ember::ui::Button> btnSubClose;
  std::vector<ember::Ref<UIChanceReward>> uiChanceRewards;

  void Initialization() override;
  void Refresh() override;

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIRewardPreview, UIView, uiChanceRewards)
};

// The lucky wheel's guide: its texts are the template's.
class UISpinGuide : public UIView {
 public:
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnSubClose;

  void Initialization() override;

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UISpinGuide, UIView)
};

}  // namespace emberwall

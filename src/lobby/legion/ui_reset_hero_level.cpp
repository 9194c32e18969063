/*
 * Runs the panel that returns a hero to level 1 and refunds what its levels cost. Refresh shows
 * the current level, previews the refund and sets up three options: free, by ad and by currency. A
 * tapped option calls back into OnClickReset, which asks HeroLevelResetManager to do the reset; on
 * success OnResetCompleted shows the rewards, reports the reset, tells the owner and closes the
 * panel. Limits, prices and availability come from the manager, so the options keep only their
 * hero, method and callback.
 */
#include "lobby/legion/ui_reset_hero_level.h"

#include <fmt/format.h>

#include "config/global_data_config_loader.h"
#include "config/hero_upgrade_cost_global_data_config.h"
#include "config/sprite_global_data_config.h"
#include "config/table_enums.h"
#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "foundation/extension_text.h"
#include "foundation/localization.h"
#include "foundation/time_manager_utc.h"
#include "lobby/legion/hero_level_reset_manager.h"
#include "player/legion_queries.h"
#include "player/user_data_manager.h"
#include "player/user_hero_level_reset_data.h"
#include "player/user_resource.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/shown_resource.h"
#include "shell/game_event_analytics.h"

namespace emberwall {
namespace {

// Translates the reset method into the claim method that picks the frame sprite. The last return
// covers a value outside the enum.
ClaimMethod ClaimMethodOf(EHeroLevelResetMethod method) {
  switch (method) {
    case EHeroLevelResetMethod::Free: return ClaimMethod::Free;
    case EHeroLevelResetMethod::Ads: return ClaimMethod::WatchAd;
    case EHeroLevelResetMethod::Currency: return ClaimMethod::SpendCurrency;
  }
  return ClaimMethod::Free;
}

}  // namespace

// ---- One way of paying
// --------------------------------------------------------------------------------------

void UIHeroLevelResetOption::DescribeMore(ember::TypeInfo& info) {
  using O = UIHeroLevelResetOption;
  info.fields.push_back(ember::detail::MakeField<&O::txtClaimCount>("txtClaimCount", true));
  info.fields.push_back(ember::detail::MakeField<&O::txtCostAmount>("txtCostAmount", true));
  info.fields.push_back(ember::detail::MakeField<&O::imgFrame>("imgFrame", true));
  info.fields.push_back(ember::detail::MakeField<&O::goAds>("goAds", true));
  info.fields.push_back(ember::detail::MakeField<&O::btnReset>("btnReset", true));
}

void UIHeroLevelResetOption::Awake() {
  // A button not assigned is looked up on the option's own node. The handler reads on_click_ and
  // method_ at the time of the tap, so Setup can run again and again without adding another
  // listener.
  if (!btnReset) btnReset = GetNode().GetComponent<ember::ui::Button>();
  if (btnReset) {
    btnReset->onClick.Add(ember::Lifetime(*this), [this] {
      if (on_click_) on_click_(method_);
    });
  }
}

void UIHeroLevelResetOption::Setup(const std::string& hero_id, EHeroLevelResetMethod method,
                                   std::function<void(EHeroLevelResetMethod)> on_click) {
  hero_id_ = hero_id;
  method_ = method;
  on_click_ = std::move(on_click);
  // The subscription below lives as long as this token, so replacing it ends the one from the
  // previous Setup. Without that, each refresh of the panel would add another handler on the
  // balance.
  cost_token_ = std::make_shared<int>(0);  // drops the last cost subscription
  GameResourcePtr cost = HeroLevelResetManager::Ins().GetCurrencyCost();
  // Only the currency option follows a balance: when the held amount changes, RefreshStatus
  // updates the button and frame while the panel stays open.
  if (method_ == EHeroLevelResetMethod::Currency && cost && cost->GetResourceType() != EResourceType::None) {
    if (GameResourcePtr held = UserResource::GetResource(cost->GetResourceType()))
      held->Amount.Subscribe(ember::Lifetime(cost_token_), [this](const BigNumber&) { RefreshStatus(); });
  }
  Refresh();
}

void UIHeroLevelResetOption::Refresh() {
  RefreshClaimCount();
  RefreshCost();
  RefreshStatus();
}

void UIHeroLevelResetOption::RefreshClaimCount() {
  if (!txtClaimCount) return;
  HeroLevelResetManager& manager = HeroLevelResetManager::Ins();
  int max = manager.GetMaxResetCount(method_);
  // A negative maximum means no limit, so no count is shown.
  if (max < 0) {
    txtClaimCount->SetText("");
    return;
  }
  // With a maximum of 3 and 1 used the text is "2/3"; a count above the maximum gives 0 left, not
  // a negative number.
  int left = std::max(max - manager.GetResetCount(hero_id_, method_), 0);
  txtClaimCount->SetText(fmt::format("{}/{}", left, max));
}

void UIHeroLevelResetOption::RefreshCost() {
  if (goAds) goAds->SetActive(method_ == EHeroLevelResetMethod::Ads);
  if (!txtCostAmount) return;
  switch (method_) {
    case EHeroLevelResetMethod::Ads:
      txtCostAmount->SetText("");
      // The ad option has no price, so its label hides. The other cases switch the label back on,
      // since Setup may give the same option a different method.
      txtCostAmount->GetNode().SetActive(false);
      return;
    case EHeroLevelResetMethod::Free:
      txtCostAmount->GetNode().SetActive(true);
      txtCostAmount->SetText(ExtensionLocalization::GetString("BaseString", "UI_FREE", "Free"));
      return;
    case EHeroLevelResetMethod::Currency: {
      txtCostAmount->GetNode().SetActive(true);
      GameResourcePtr cost = HeroLevelResetManager::Ins().GetCurrencyCost();
      txtCostAmount->SetText(cost ? std::string(ToRichTextTag(cost->GetResourceType())) + " " +
                                        cost->GetAmount().ToStringUI()
                                  : std::string());
      return;
    }
  }
}

// CanReset decides both whether the button responds and which frame is drawn. The button is set
// before the sprite table is checked, so it stays correct even when the frame cannot be changed.
void UIHeroLevelResetOption::RefreshStatus() {
  bool available = HeroLevelResetManager::Ins().CanReset(hero_id_, method_);
  if (btnReset) btnReset->SetInteractable(available);
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const SpriteGlobalDataConfig* sprites = tables ? tables->SpriteConfig() : nullptr;
  if (!imgFrame || !sprites) return;
  const std::string& sprite = available ? sprites->GetClaimMethodEnoughSprite(ClaimMethodOf(method_))
                                        : sprites->GetClaimMethodNotEnoughSprite(ClaimMethodOf(method_));
  if (!sprite.empty()) imgFrame->SetSprite(sprite);
}

// ---- The panel
// ----------------------------------------------------------------------------------------------

void UIResetHeroLevel::Initialization() {
  UIView::Initialization();
  // Each localized string sends its finished text to the label on the same node. The handler holds
  // a Ref and checks it, because the string may update after the label is gone.
  for (const auto& lse : {lseCurrentLevel, lseStartLevel}) {
    auto* label = lse ? lse->GetNode().GetComponent<ember::ui::Label>() : nullptr;
    if (!label) continue;
    ember::Ref<ember::ui::Label> text(label);
    lse->OnUpdateString.Add(ember::Lifetime(*this), [text](const std::string& value) {
      if (text) text->SetText(value);
    });
  }
  if (btnClose) btnClose->onClick.Add(ember::Lifetime(*this), [this] { Hide(true); });
  if (TimeManagerUTC* clock = TimeManagerUTC::Find()) {
    clock->OnNewUtcDay(ember::Lifetime(*this), [this](DateTime) {
      // Only a panel active in the hierarchy reacts to the new day. The daily counts are reset
      // before the save and the redraw, so both carry the new day's counts.
      if (!GetNode().ActiveInHierarchy()) return;
      if (UserHeroLevelResetData* counts = HeroLevelResetManager::Ins().ResetData())
        counts->TryResetDailyCount();
      if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("OnNewUtcDay");
      if (IsShown()) Refresh();
    });
  }
}

void UIResetHeroLevel::Refresh() {
  if (uiData.empty()) return;
  LegionSaveDataPtr record = IsHeroOwned(uiData) ? HeroRecord(uiData) : nullptr;
  // Only the cells this panel made are destroyed; the reward prefab is not in the list and
  // survives.
  auto clear_rewards = [this] {
    for (const auto& cell : ui_rewards_) {
      if (cell) cell->GetNode().Destroy();
    }
    ui_rewards_.clear();
  };
  // A hero not owned has no level to refund, so the reward cells go and the rest of the panel
  // stays as it was.
  if (!record) {
    clear_rewards();
    return;
  }
  if (lseCurrentLevel) {
    // The arguments must be in place before RefreshString, which builds the text from them.
    lseCurrentLevel->SetArguments({std::to_string(record->level)});
    lseCurrentLevel->RefreshString();
  }
  if (lseStartLevel) {
    lseStartLevel->SetArguments({"1"});
    lseStartLevel->RefreshString();
  }
  if (uiRewardPrefab && tfRewardParent) {
    clear_rewards();
    // The prefab may sit inside the reward container itself, where it would show as an extra
    // reward; it is switched off and its clones are switched on.
    if (uiRewardPrefab->GetNode().IsDescendantOf(*tfRewardParent)) uiRewardPrefab->GetNode().SetActive(false);
    const HeroUpgradeCostGlobalDataConfig* costs = HeroUpgradeCosts();
    // The refund is worked out for the level the hero has now, so the preview must be rebuilt
    // whenever that level changes.
    GameResourceList refund =
        costs ? costs->GetHeroLevelRefundResources(uiData, record->level) : GameResourceList{};
    for (const GameResourcePtr& item : refund) {
      if (!item) continue;
      ember::Node& node = ember::Clone(uiRewardPrefab->GetNode(), *tfRewardParent);
      node.SetActive(true);
      if (auto* cell = node.GetComponent<UIGameResource>()) {
        cell->Setup(ShownResourceOf(*item));
        ui_rewards_.emplace_back(cell);
      }
    }
  }
  HeroLevelResetManager& manager = HeroLevelResetManager::Ins();
  int free_max = manager.GetMaxResetCount(EHeroLevelResetMethod::Free);
  // A negative maximum is unlimited and never used up. With a maximum of 1, the first free reset
  // makes this true: the free option hides and the currency option appears in its place, while the
  // ad option shows either way.
  bool free_used_up = free_max >= 0 && manager.GetResetCount(uiData, EHeroLevelResetMethod::Free) >= free_max;
  auto click = [this](EHeroLevelResetMethod method) { OnClickReset(method); };
  if (resetFreeOption) {
    resetFreeOption->Setup(uiData, EHeroLevelResetMethod::Free, click);
    resetFreeOption->GetNode().SetActive(!free_used_up);
  }
  if (resetByAdsOption) {
    resetByAdsOption->Setup(uiData, EHeroLevelResetMethod::Ads, click);
    resetByAdsOption->GetNode().SetActive(true);
  }
  if (resetByCurrencyOption) {
    resetByCurrencyOption->Setup(uiData, EHeroLevelResetMethod::Currency, click);
    resetByCurrencyOption->GetNode().SetActive(free_used_up);
  }
}

void UIResetHeroLevel::OnClickReset(EHeroLevelResetMethod method) {
  LegionSaveDataPtr record = IsHeroOwned(uiData) ? HeroRecord(uiData) : nullptr;
  // The level is read before the reset, because afterwards the record no longer holds it. It is 0
  // when the hero is not owned.
  int previous = record ? record->level : 0;
  HeroLevelResetManager& manager = HeroLevelResetManager::Ins();
  GameResourceList rewards;
  switch (method) {
    case EHeroLevelResetMethod::Free:
      // A refused reset returns false and leaves the panel open and unchanged.
      if (manager.TryResetFree(uiData, rewards)) OnResetCompleted(rewards, method, previous);
      return;
    case EHeroLevelResetMethod::Currency:
      if (manager.TryResetByCurrency(uiData, rewards)) OnResetCompleted(rewards, method, previous);
      return;
    case EHeroLevelResetMethod::Ads: {
      // The ad's result may arrive after the panel is destroyed, so the callback checks a Ref
      // before it touches the panel. The previous level is captured by value for the same delayed
      // call.
      ember::Ref<UIResetHeroLevel> self(this);
      manager.TryResetByAds(uiData, [self, previous](const GameResourceList& granted) {
        if (self) self->OnResetCompleted(granted, EHeroLevelResetMethod::Ads, previous);
      });
      return;
    }
  }
}

void UIResetHeroLevel::OnResetCompleted(const GameResourceList& rewards, EHeroLevelResetMethod method,
                                        int previous_level) {
  // An empty refund opens no recap screen.
  if (!rewards.empty()) {
    UIManager* screens = UIManager::Find();
    if (CanvasRewardRecap* recap = screens ? screens->OpenUI<CanvasRewardRecap>() : nullptr)
      recap->ShowRewardRecap(rewards);
  }
  // Resets from level 2 up are reported; level 1, and the 0 that stands for no record, are left
  // out.
  if (previous_level >= 2) {
    ember::platform::AnalyticsFields fields{{"hero_id", uiData},
                                            {"method", std::string(ember::EnumName(method))},
                                            {"previous_level", std::int64_t{previous_level}}};
    GameEventAnalytics::Track("hero_reset_level", fields);
  }
  // The callback gets a copy of the id, so the string stays valid even if the callback gives the
  // panel another hero.
  std::string hero = uiData;
  if (OnResetHeroLevelCompleted) OnResetHeroLevelCompleted(hero);
  // The redraw comes before hiding, so the panel already holds the new level and counts when it
  // closes.
  Refresh();
  Hide(true);
}

}  // namespace emberwall

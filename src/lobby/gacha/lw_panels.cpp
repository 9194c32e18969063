/*
 * Draws the wheel's side panels: milestones with claim buttons, sale rows, prize chances and the
 * guide. The row views hold pointers into the config lists and ask `LwManager` for spin counts and
 * claim states, so those lists must outlive them. A click claims through the manager, shows what
 * was granted and draws the row again. The milestone and sale lists destroy their cloned rows and
 * rebuild them on each refresh, while the preview reuses a fixed set. The sale list also keeps a
 * clock, started by `Show` and stopped by `Hide` or `OnDisable`, which redraws it when the UTC day
 * turns.
 */
#include "lobby/gacha/lw_panels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "config/global_data_config_loader.h"
#include "config/sprite_global_data_config.h"
#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "foundation/extension_text.h"
#include "foundation/localization.h"
#include "foundation/string_tables.h"
#include "foundation/time_helper.h"
#include "foundation/time_manager_utc.h"
#include "lobby/gacha/lw_manager.h"
#include "lobby/shop/store_price.h"
#include "player/lw_new_data.h"
#include "player/user_resource.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/localize_string_event.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_game_resource.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {

namespace {

void ShowRecap(const GameResourceList& granted) {
  UIManager* screens = UIManager::Find();
  if (CanvasRewardRecap* recap = screens ? screens->OpenUI<CanvasRewardRecap>() : nullptr)
    recap->ShowRewardRecap(granted);
}

// A switched-off template copied under `parent`, switched on; its component of type T.
template <typename T>
T* Spawn(const ember::Ref<T>& prefab, ember::Node& parent, std::vector<ember::Ref<ember::Node>>& spawned) {
  ember::Node& node = ember::Clone(prefab->GetNode(), parent);
  node.SetActive(true);
  // Recorded before the component is looked up, so `DestroyAll` also removes a copy that lacks T;
  // the caller then gets null.
  spawned.emplace_back(node);
  return node.GetComponent<T>();
}

void DestroyAll(std::vector<ember::Ref<ember::Node>>& spawned) {
  for (const auto& node : spawned)
    if (ember::Node* made = node.Get()) made->Destroy();
  spawned.clear();
}

// The handler keeps the view by reference, so it is tied to the view's lifetime; a missing button
// is left out.
void WireHide(const ember::Ref<ember::ui::Button>& button, UIView& view) {
  if (ember::ui::Button* shown = button.Get())
    shown->onClick.Add(ember::Lifetime(view), [&view] { view.Hide(); });
}

}  // namespace

// ---- Milestones

void UIMilestoneItem::Initialization() {
  UIView::Initialization();
  if (ember::ui::Button* button = btnClaim.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { OnClickClaim(); });
}

void UIMilestoneItem::Refresh() {
  const LwMilestoneRewardData* row = uiData;
  if (!row) return;
  if (UIGameResource* reward = uiReward.Get(); reward && row->resource)
    reward->Setup(ShownResourceOf(*row->resource));
  LwManager* manager = LwManager::Find();
  const int spins = manager ? manager->EventSpinCount() : 0;
  if (ember::ui::Label* progress = txtProgress.Get())
    progress->SetText(std::to_string(spins) + "/" + std::to_string(row->milestone));
  // Without a manager the status is None: none of the three marks is shown and the button stays
  // off.
  const ERewardStatus status =
      manager ? manager->GetMilestoneRewardStatus(row->milestone) : ERewardStatus::None;
  SetShown(goClaimed, status == ERewardStatus::Claimed);
  SetShown(goClaimable, status == ERewardStatus::Claimable);
  SetShown(goLocked, status == ERewardStatus::NotClaimable);
  if (ember::ui::Button* button = btnClaim.Get()) button->interactable = status == ERewardStatus::Claimable;
}

void UIMilestoneItem::OnClickClaim() {
  LwManager* manager = LwManager::Find();
  GameResourcePtr reward;
  if (!manager || !manager->TryClaimMilestoneReward(uiData, reward)) return;
  ShowRecap({reward});
  // A claim leaves the spin count as it is, so the other milestones need no redraw.
  Refresh();
}

void UISpinMilestone::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UISpinMilestone::chainPrefab>("chainPrefab", true));
  info.fields.push_back(MakeField<&UISpinMilestone::tfContainer>("tfContainer", true));
}

// Finds the lowest milestone strictly above the count, in whatever order the rows come, or 0 when
// all are reached. For 10, 30 and 50 it gives 50 at 30 spins and 0 at 50.
int UISpinMilestone::NextMilestone(const std::vector<LwMilestoneRewardData>& rows, int spins) {
  int next = 0;
  for (const LwMilestoneRewardData& row : rows)
    if (row.milestone > spins && (next == 0 || row.milestone < next)) next = row.milestone;
  return next;
}

void UISpinMilestone::Initialization() {
  UIView::Initialization();
  // Clears what the template left in the container, never the items a refresh has placed already.
  ember::Node& container = Container();
  // Goes from last to first, so a child that leaves the container does not shift those still to be
  // visited.
  for (std::size_t i = container.ChildCount(); i-- > 0;) {
    ember::Node& child = container.Child(i);
    const bool placed =
        std::any_of(spawned_.begin(), spawned_.end(),
                    [&](const ember::Ref<ember::Node>& made) { return made.Get() == &child; });
    if (!placed) child.Destroy();
  }
}

void UISpinMilestone::Refresh() {
  DestroyAll(spawned_);
  if (!uiData) return;
  LwManager* manager = LwManager::Find();
  const int spins = manager ? manager->EventSpinCount() : 0;
  if (LocalizeStringEvent* description = lseDescription.Get()) {
    // The label is hooked up once only, because `Refresh` can run many times on the same view.
    if (!description_wired_) {
      description_wired_ = true;
      description->ShowInOwnLabel(ember::Lifetime(*this));
    }
    const int next = NextMilestone(*uiData, spins);
    description->GetNode().SetActive(next > 0);
    if (next > 0) {
      // At 12 spins with the next milestone at 30, the text gets 18.
      description->SetArguments({std::to_string(next - spins)});
      description->RefreshString();
    }
  }
  if (!uiMilestoneItemPrefab) return;
  for (const LwMilestoneRewardData& row : *uiData) {
    // A chain goes ahead of each item but the first, so three rows make five nodes: item, chain,
    // item, chain, item.
    if (!spawned_.empty() && chainPrefab) {
      ember::Node& chain = ember::Clone(*chainPrefab, Container());
      chain.SetActive(true);
      spawned_.emplace_back(chain);
    }
    if (UIMilestoneItem* item = Spawn(uiMilestoneItemPrefab, Container(), spawned_)) {
      item->GetNode().SetName("milestone" + std::to_string(row.milestone));
      // The item keeps a pointer into the list, so the list must stay in place while the item is
      // shown.
      item->Show(&row, true);
    }
  }
}

// ---- Sales

void UISale::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UISale::imgFrame>("imgFrame", true));
  info.fields.push_back(MakeField<&UISale::tfRewardsContainer>("tfRewardsContainer", true));
}

void UISale::Initialization() {
  UIView::Initialization();
  if (ember::ui::Button* button = btnClaim.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { OnClickClaim(); });
}

// Shows the claims left over the limit: a limit of 3 gives "2/3" after one claim and "0/3" after
// three or more. A limit below 1 shows nothing.
std::string UISale::ClaimCountText(const EventRewardEntry& entry, int claims) {
  if (entry.maxClaimCount < 1) return {};
  return std::to_string(std::max(entry.maxClaimCount - claims, 0)) + "/" +
         std::to_string(entry.maxClaimCount);
}

std::string UISale::CostText(const EventRewardEntry& entry) {
  switch (entry.claimMethod) {
    case ClaimMethod::Free: return ExtensionLocalization::GetString("Shop", "Free", "Free");
    case ClaimMethod::IAP:
      return StorePriceText(entry.iapPrice, StringTables::Current().SelectedLocale().value_or("en"));
    case ClaimMethod::SpendCurrency:
      if (!entry.cost) return {};
      return std::string(ToRichTextTag(entry.cost->GetResourceType())) + " " +
             entry.cost->GetAmount().ToStringUI();
    default: return {};
  }
}

void UISale::SetData(const EventRewardEntry* entry) {
  uiData = entry;
  // A new token ends the subscription made for the previous entry, so a reused row does not react
  // to a currency it no longer costs.
  cost_listener_ = std::make_shared<int>(0);
  if (!entry || entry->claimMethod != ClaimMethod::SpendCurrency || !entry->cost ||
      entry->cost->IsType(EResourceType::None))
    return;
  if (GameResourcePtr held = UserResource::GetResource(entry->cost->GetResourceType()))
    held->Amount.Subscribe(ember::Lifetime(cost_listener_),
                           [this](const BigNumber&) { RefreshClaimState(); });
}

void UISale::Refresh() {
  DestroyAll(spawned_);
  const EventRewardEntry* entry = uiData;
  if (!entry) return;
  LwManager* manager = LwManager::Find();
  if (ember::ui::Label* count = txtClaimCount.Get())
    count->SetText(ClaimCountText(*entry, manager ? manager->GetEventRewardClaimCount(entry) : 0));
  const bool by_ad = entry->claimMethod == ClaimMethod::WatchAd;
  if (ember::ui::Label* cost = txtCostAmount.Get()) {
    cost->GetNode().SetActive(!by_ad);
    cost->SetText(by_ad ? std::string() : CostText(*entry));
  }
  SetShown(goAds, by_ad);
  RefreshClaimState();
  if (!uiRewardPrefab) return;
  ember::Node& parent = tfRewardsContainer ? *tfRewardsContainer : GetNode();
  for (const GameResourcePtr& reward : entry->rewards) {
    if (!reward) continue;
    if (UIGameResource* cell = Spawn(uiRewardPrefab, parent, spawned_)) cell->Setup(ShownResourceOf(*reward));
  }
}

// The light part of a refresh: button, ad mark and frame. A wallet change runs only this, so the
// reward cells are not rebuilt each time the currency moves.
void UISale::RefreshClaimState() {
  const EventRewardEntry* entry = uiData;
  if (!entry) return;
  LwManager* manager = LwManager::Find();
  // Affordability is tested for currency rows only; a store or ad row passes here and depends on
  // the claimer alone.
  const bool affordable = entry->claimMethod != ClaimMethod::SpendCurrency || !entry->cost ||
                          UserResource::IsEnoughResource(entry->cost);
  const bool claimable = !manager || manager->CanClaimEventReward(entry);
  if (ember::ui::Button* button = btnClaim.Get()) button->interactable = affordable && claimable;
  SetShown(goAds, entry->claimMethod == ClaimMethod::WatchAd);
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const SpriteGlobalDataConfig* sprites = tables ? tables->SpriteConfig() : nullptr;
  if (ember::ui::Image* frame = imgFrame.Get(); frame && sprites) {
    const std::string& sprite = affordable && claimable
                                    ? sprites->GetClaimMethodEnoughSprite(entry->claimMethod)
                                    : sprites->GetClaimMethodNotEnoughSprite(entry->claimMethod);
    if (!sprite.empty()) frame->SetSprite(sprite);
  }
}

void UISale::OnClickClaim() {
  LwManager* manager = LwManager::Find();
  if (!manager || !uiData) return;
  // The answer may come after the list has destroyed this row, so the callback holds a reference
  // and tests it. The recap is shown either way.
  ember::Ref<UISale> self(this);
  const bool started = manager->TryClaimEventReward(uiData, [self](const GameResourceList& granted) {
    ShowRecap(granted);
    if (UISale* row = self.Get()) row->Refresh();
  });
  if (!started) Refresh();
}

void UISales::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UISales::tfContent>("tfContent", true));
  info.fields.push_back(MakeField<&UISales::btnSubClose>("btnSubClose", true));
  info.fields.push_back(MakeField<&UISales::textTimeLeft>("textTimeLeft", true));
}

void UISales::Initialization() {
  UIView::Initialization();
  WireHide(btnSubClose, *this);
  if (LwManager* manager = LwManager::Find())
    manager->EventRewardClaimCountsReset.Add(ember::Lifetime(*this), [this] {
      if (IsShown()) Refresh();
    });
}

void UISales::Show(bool instant) {
  UIViewOf::Show(instant);
  StartCountdown();
}

void UISales::Hide(bool instant) {
  StopCountdown();
  UIViewOf::Hide(instant);
}

// Covers a list that is switched off without `Hide`; stopping twice changes nothing.
void UISales::OnDisable() {
  StopCountdown();
  UIViewOf::OnDisable();
}

void UISales::StartCountdown() {
  counting_ = true;
  timer_ = 0;
  // Today is noted at once, so the first tick is not taken for a new day.
  countdown_day_index_ = TimeManagerUTC::ToDayIndexUtc();
}

void UISales::StopCountdown() {
  counting_ = false;
  // -1 stands for no day noted, which `RefreshTimeLeft` does not report as a change.
  countdown_day_index_ = -1;
}

// Once a second of real time, while shown: the time to the limits' restart, and at midnight the rows again.
void UISales::Update() {
  if (!counting_) return;
  // Unscaled time, so a change of the game's time scale does not slow or speed the countdown.
  timer_ += static_cast<float>(Time().unscaled_delta);
  if (timer_ < 1) return;
  // What is over a second is dropped: 0.6 and 0.6 add up to 1.2, and the count starts again at 0.
  timer_ = 0;
  if (!RefreshTimeLeft()) return;
  LwManager* manager = LwManager::Find();
  // A reset raises the manager's event, which redraws the rows; one done elsewhere first does not.
  if (!manager || !manager->TryResetEventRewardClaimCountsForNewUtcDay()) Refresh();
}

// Writes the time left and tells whether the day has changed since the last look. The new day is
// stored before the answer, so a change is reported once: going from 100 to 101 gives true, and
// the next look at 101 gives false.
bool UISales::RefreshTimeLeft() {
  ember::ui::Label* label = textTimeLeft.Get();
  if (!label) return false;
  const int today = TimeManagerUTC::ToDayIndexUtc();
  const int previous = countdown_day_index_;
  countdown_day_index_ = today;
  TimeSpan left = TimeManagerUTC::UntilNextDay();
  if (left.ticks < 0) left = {};
  label->SetText(TimeHelperUtc::FormatCountdown(left));
  return today != previous && previous >= 0;
}

void UISales::Refresh() {
  for (const auto& row : rows_)
    if (UISale* made = row.Get()) made->GetNode().Destroy();
  rows_.clear();
  if (!uiData) return;
  ember::Node& parent = tfContent ? *tfContent : GetNode();
  if (uiSalePrefab) {
    std::vector<ember::Ref<ember::Node>> made;
    for (const EventRewardEntry& entry : *uiData) {
      UISale* row = Spawn(uiSalePrefab, parent, made);
      if (!row) continue;
      row->GetNode().SetName(entry.id);
      // The row keeps a pointer to the entry, which must stay valid as long as the row does; a
      // claim passes it on to the manager.
      row->Show(&entry, true);
      rows_.emplace_back(*row);
    }
  }
  RefreshTimeLeft();
}

// ---- Rates

std::string UIChanceReward::ChanceText(int weight, int total) {
  // A total below 1 gives 0 instead of a division by zero, and a negative weight counts as 0. The
  // factor 100.0 makes the division one of doubles, so 1 of 3 gives 33.33.
  const double chance = total < 1 ? 0.0 : std::max(weight, 0) * 100.0 / total;
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", std::round(chance * 100.0) / 100.0);
  std::string shown = text;
  // At most two decimals: 33.33, 12.5, 20.
  while (shown.back() == '0') shown.pop_back();
  if (shown.back() == '.') shown.pop_back();
  return shown + "%";
}

void UIChanceReward::Refresh() {
  const LwCellRewardData* cell = uiData;
  if (!cell) return;
  if (UIGameResource* reward = uiReward.Get(); reward && cell->resource)
    reward->Setup(ShownResourceOf(*cell->resource));
  const LWNewGlobalDataConfig* config = LwManager::DataConfig();
  if (ember::ui::Label* chance = txtChance.Get())
    chance->SetText(ChanceText(cell->weight, config ? config->GetTotalWeight() : 0));
}

void UIRewardPreview::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIRewardPreview::btnSubClose>("btnSubClose", true));
}

void UIRewardPreview::Initialization() {
  UIView::Initialization();
  WireHide(btnSubClose, *this);
}

void UIRewardPreview::Refresh() {
  // An empty list leaves the rows as they were.
  if (!uiData || uiData->empty()) return;
  for (std::size_t i = 0; i < uiChanceRewards.size(); ++i) {
    UIChanceReward* row = uiChanceRewards[i].Get();
    if (!row) continue;
    // With five rows and three cells, the first three rows are shown and the last two hidden;
    // cells beyond the rows are not shown.
    if (i < uiData->size())
      row->Show(&(*uiData)[i]);
    else
      row->Hide(true);
  }
}

// ---- Guide

void UISpinGuide::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UISpinGuide::btnClose>("btnClose", true));
  info.fields.push_back(MakeField<&UISpinGuide::btnSubClose>("btnSubClose", true));
}

// Both buttons do the same: they hide the guide.
void UISpinGuide::Initialization() {
  UIView::Initialization();
  WireHide(btnClose, *this);
  WireHide(btnSubClose, *this);
}

}  // namespace emberwall

/*
 * Draws one login pass as a shop view and turns its two buttons into a purchase and a claim.
 * SetData stores the entry and looks up its pass data; Refresh then reads the current state from
 * LoginPassManager and EventPackageManager and pushes it into the buttons, the counter and the
 * period items. A click starts an operation, and its outcome reaches the widgets through another
 * Refresh. While enabled, the view also redraws an active pass when a new UTC day begins.
 */
#include "lobby/shop/ui_login_pass_package.h"

#include <fmt/format.h>

#include "engine/core/node.h"
#include "foundation/localization.h"
#include "foundation/text_arguments.h"
#include "lobby/shop/event_package.h"
#include "lobby/shop/login_pass_manager.h"
#include "lobby/shop/offer_packages.h"
#include "player/user_login_service.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_game_resource.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {

namespace {

constexpr std::string_view kTable = "Offers";

std::string Text(std::string_view key, std::string_view english) {
  return ExtensionLocalization::GetString(kTable, key, english);
}

}  // namespace

// ---- One period

void UILoginPassDailyItem::Awake() {
  if (LocalizeStringEvent* day = txtDayLse.Get()) day->ShowInOwnLabel(ember::Lifetime(*this));
}

// Claimed and Claimable are settled by the status alone; otherwise the wording depends on how far
// the period lies from the current one. A daily period 5 seen on day 2 gives d = 3, which reads
// "Claim in 3 days" in English.
std::string UILoginPassDailyItem::StatusText(int period, int currentDay, ERewardStatus status,
                                             LoginPassClaimType claimType, LoginPassClaimMode claimMode) {
  const bool weekly = claimType == LoginPassClaimType::Weekly;
  const bool once = claimType == LoginPassClaimType::OneTime;
  switch (status) {
    case ERewardStatus::Claimed: return {};
    case ERewardStatus::Claimable:
      if (weekly) return Text("LoginPassClaimThisWeek", STR_STATUS_THIS_WEEK);
      if (once) return Text("LoginPassClaimNow", STR_STATUS_NOW);
      return Text("LoginPassClaimToday", STR_STATUS_TODAY);
    default: break;
  }
  const int d = period - currentDay;
  // Under CurrentOnly a period that has gone by can't be caught up: period 2 seen on day 4 gives d
  // = -2 and reads as missed.
  if (d < 0 && claimMode == LoginPassClaimMode::CurrentOnly)
    return Text("LoginPassMissed", STR_STATUS_MISSED);
  // The current period of a pass not bought yet: its reward comes the day the pass is bought.
  if (d == 0) {
    if (weekly) return Text("LoginPassClaimThisWeek", STR_STATUS_THIS_WEEK);
    if (once) return Text("LoginPassClaimNow", STR_STATUS_NOW);
    return Text("LoginPassClaimToday", STR_STATUS_TODAY);
  }
  if (d == 1) {
    if (weekly) return Text("LoginPassClaimNextWeek", STR_STATUS_NEXT_WEEK);
    if (once) return Text("LoginPassClaimNow", STR_STATUS_NOW);
    return Text("LoginPassClaimTomorrow", STR_STATUS_TOMORROW);
  }
  // Plural words are enough for an upcoming period, because a distance of 1 has already returned
  // above.
  const std::string unit = weekly ? Text("LoginPassUnitWeeks", "weeks")
                           : once ? Text("LoginPassUnitClaims", "claims")
                                  : Text("LoginPassUnitDays", "days");
  return FillArguments(Text("LoginPassClaimIn", "Claim in {0} {1}"), {std::to_string(d), unit});
}

void UILoginPassDailyItem::Setup(const LoginPassDailyReward* reward, int currentDay, ERewardStatus status,
                                 LoginPassClaimType claimType, LoginPassClaimMode claimMode) {
  // A null reward leaves the item exactly as it was last drawn; hiding it is up to the caller.
  if (!reward) return;
  if (LocalizeStringEvent* day = txtDayLse.Get()) {
    day->SetArguments({std::to_string(reward->period)});
    day->RefreshString();
  }
  // Walks the cells, not the rewards, so that cells left from a longer row are switched off: with
  // three cells and two rewards the third is hidden. A null reward hides its cell too.
  for (std::size_t i = 0; i < uiGameResources.size(); ++i) {
    UIGameResource* cell = uiGameResources[i].Get();
    if (!cell) continue;
    const bool shown = i < reward->rewards.size() && reward->rewards[i];
    cell->GetNode().SetActive(shown);
    if (shown) cell->Setup(ShownResourceOf(*reward->rewards[i]));
  }
  const bool claimed = status == ERewardStatus::Claimed;
  const bool claimable = status == ERewardStatus::Claimable;
  // The claimable mark stays on after the claim, together with the claimed mark and the tick, so
  // goClaimable and goNotClaimable are exact opposites.
  SetShown(goClaimable, claimed || claimable);
  SetShown(goClaimed, claimed);
  SetShown(goTick, claimed);
  SetShown(goNotClaimable, !claimed && !claimable);
  // Follows the status, not the period number: a current period that can't be claimed doesn't get
  // this mark.
  SetShown(goCurrentDay, claimable);
  if (ember::ui::Label* text = txtStatus.Get()) {
    // A claimed period has an empty status text, so the label is hidden and its old text left
    // alone.
    text->GetNode().SetActive(!claimed);
    if (!claimed) text->SetText(StatusText(reward->period, currentDay, status, claimType, claimMode));
  }
}

// ---- The package

void UILoginPassPackage::Initialization() {
  UIViewOf<const EventPackageEntry*>::Initialization();
  ember::Lifetime life(*this);
  if (btnPurchase) btnPurchase->onClick.Add(life, [this] { OnClickPurchase(); });
  if (btnClaim) btnClaim->onClick.Add(life, [this] { OnClickClaim(); });
}

void UILoginPassPackage::OnEnable() {
  UIViewOf<const EventPackageEntry*>::OnEnable();
  // The listener is bound to this token and not to the view, because the view outlives a disable:
  // bound to the view, each new enable would add one more listener. OnDisable drops the token to
  // end it.
  day_token_ = std::make_shared<int>(0);
  UserLoginService::OnNewUtcDay(ember::Lifetime(day_token_), [this](DateTime) {
    if (LoginPassManager::IsActive(_data)) Refresh();
  });
}

void UILoginPassPackage::OnDisable() {
  day_token_.reset();
  UIViewOf<const EventPackageEntry*>::OnDisable();
}

// Both the entry and the pass data must be in place before Refresh, which reads them together. The
// price is written here and nowhere else, so a price that changes later needs another SetData.
void UILoginPassPackage::SetData(const EventPackageEntry* entry) {
  UIViewOf<const EventPackageEntry*>::SetData(entry);
  _eventPackageEntry = entry;
  _data = LoginPassManager::GetData(entry);
  if (ember::ui::Label* price = txtPrice.Get())
    price->SetText(entry ? PackagePriceText(entry) : std::string());
  // A hidden view isn't redrawn now; Show does it before the view appears.
  if (IsShown()) Refresh();
}

void UILoginPassPackage::Show(bool instant) {
  Refresh();
  UIViewOf<const EventPackageEntry*>::Show(instant);
}

void UILoginPassPackage::Refresh() {
  if (!_data) {
    // Nothing to sell: neither button may act on another pass.
    if (btnPurchase) btnPurchase->SetInteractable(false);
    // Returning early also keeps the code below free to use the pass data without further null
    // checks.
    if (btnClaim) btnClaim->GetNode().SetActive(false);
    for (const auto& item : dailyItems) {
      if (item) item->GetNode().SetActive(false);
    }
    return;
  }
  // An active pass swaps the purchase button for the claim button, so at most one of them is
  // visible from here on.
  const bool active = LoginPassManager::IsActive(_data);
  EventPackageManager* packages = EventPackageManager::Find();
  // Without an entry, a manager or the manager's consent, the purchase button of an inactive pass
  // stays visible but can't be pressed.
  const bool sellable = _eventPackageEntry && packages && packages->CanActivatePackage(_eventPackageEntry);
  if (btnPurchase) {
    btnPurchase->GetNode().SetActive(!active);
    btnPurchase->SetInteractable(sellable);
  }
  if (btnClaim) {
    btnClaim->GetNode().SetActive(active);
    btnClaim->SetInteractable(LoginPassManager::CanClaim(_data));
  }
  const int current = LoginPassManager::GetCurrentDay(_data);
  // Day 3 of seven reward rows reads "3/7"; a pass without rows shows the bare number, avoiding
  // "3/0".
  const auto total = static_cast<int>(_data->dailyRewards.size());
  if (ember::ui::Label* day = txtDay.Get())
    day->SetText(total > 0 ? fmt::format("{}/{}", current, total) : std::to_string(current));
  for (std::size_t i = 0; i < dailyItems.size(); ++i) {
    UILoginPassDailyItem* item = dailyItems[i].Get();
    if (!item) continue;
    const bool shown = i < _data->dailyRewards.size();
    item->GetNode().SetActive(shown);
    if (!shown) continue;
    // Rows fill the items by position, but the status is asked for by the row's own period number,
    // so the two numberings need not match.
    const LoginPassDailyReward& row = _data->dailyRewards[i];
    item->Setup(&row, current, LoginPassManager::GetDayStatus(_data, row.period), _data->claimType,
                _data->claimMode);
  }
}

void UILoginPassPackage::OnClickPurchase() {
  EventPackageManager* packages = EventPackageManager::Find();
  if (!_eventPackageEntry || !packages) return;
  // The callback holds a Ref instead of a bare pointer to the view, so it can still run after the
  // view is gone and then does nothing.
  ember::Ref<UILoginPassPackage> self(*this);
  const bool started = packages->TryActivatePackage(_eventPackageEntry, [self] {
    if (UILoginPassPackage* live = self.Get()) live->Refresh();
  });
  // A refused start won't bring a redraw through the callback, so the buttons are brought up to
  // date here.
  if (!started) Refresh();
}

void UILoginPassPackage::OnClickClaim() {
  if (!_data) return;
  ember::Ref<UILoginPassPackage> self(*this);
  // The recap of granted rewards opens even if this view has gone by then; only the redraw depends
  // on the view being alive.
  const bool claimed = LoginPassManager::TryClaim(_data, [self](const GameResourceList& granted) {
    UIManager* screens = UIManager::Find();
    if (CanvasRewardRecap* recap = screens ? screens->OpenUI<CanvasRewardRecap>() : nullptr)
      recap->ShowRewardRecap(granted);
    if (UILoginPassPackage* live = self.Get()) live->Refresh();
  });
  if (!claimed) Refresh();
}

}  // namespace emberwall

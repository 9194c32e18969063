/*
 * Works out what a membership sells and holds, and draws it in two places: a full screen with
 * purchase and claim buttons, and the cards of a sector. Both keep a MembershipState, which picks
 * one login pass per claim type from the packages and looks up the saved records again at each
 * question, so activity is not cached. Setup has to run before a refresh has anything to show. A
 * tap on a card opens the screen for its type, and the card's watch on that screen brings the
 * result back to the sector.
 */
#include "lobby/shop/canvas_membership_offer.h"

#include <algorithm>

#include "config/global_data_config_loader.h"
#include "config/package_reward_datas_config.h"
#include "engine/async/waits.h"
#include "foundation/string_tables.h"
#include "foundation/time_helper.h"
#include "foundation/time_manager_utc.h"
#include "lobby/shop/event_package.h"
#include "lobby/shop/login_pass_manager.h"
#include "lobby/shop/offer_packages.h"
#include "lobby/shop/store_price.h"
#include "player/user_data.h"
#include "player/user_login_pass_data.h"
#include "player/user_login_service.h"
#include "player/user_privilege_pack_data.h"
#include "player/user_resource.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

int Today() { return TimeManagerUTC::ToDayIndexUtc(); }

// The text is written only when the label is shown, so a hidden label keeps its old text.
void ShowLabel(const ember::Ref<ember::ui::Label>& label, bool shown, const std::string& text = {}) {
  if (ember::ui::Label* live = label.Get()) {
    live->GetNode().SetActive(shown);
    if (shown) live->SetText(text);
  }
}

const UserLoginPass* Record(const LoginPassData* pass) { return LoginPassManager::GetPass(pass); }

// A negative expiry day means no end, but only on a pass that was activated: activated on day 100
// with expiry -1 is permanent, while a negative activation day is not, whatever the expiry.
bool IsPermanent(const UserLoginPass* pass) {
  return pass && pass->activatedDayIndex >= 0 && pass->expireDayIndex < 0;
}

}  // namespace

// ---- What a membership holds

void MembershipState::Setup(const std::vector<EventPackageEntry>* packages) {
  // The list is kept by pointer, not copied, so it must outlive this state. The slots are emptied
  // before the early return, so a setup without packages or tables leaves no pass from an earlier
  // one.
  packages_ = packages;
  daily_ = weekly_ = one_time_ = nullptr;
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const PackageRewardDatasConfig* passes = tables ? tables->PackageRewardDatasConfig() : nullptr;
  if (!packages || !passes) return;
  for (const EventPackageEntry& package : *packages) {
    for (const PackageEntryPtr& entry : package.packageEntries) {
      if (!dynamic_cast<const PackageLoginPassEntry*>(entry.get())) continue;
      const LoginPassData* pass = passes->GetDataById(entry->targetId);
      if (!pass) continue;
      // The slot is a reference to one of the three members, so the assignment below fills that
      // member. A claim type other than Weekly or OneTime falls to daily_, and the first pass
      // found for a slot keeps it.
      const LoginPassData*& slot = pass->claimType == LoginPassClaimType::Weekly    ? weekly_
                                   : pass->claimType == LoginPassClaimType::OneTime ? one_time_
                                                                                    : daily_;
      if (!slot) slot = pass;
    }
  }
}

// Walks the packages in their listed order and returns the first pack that is active today, so
// that order decides which of several active packs sets the remaining time.
const UserPrivilegePack* MembershipState::FirstActivePrivilegePack() const {
  UserData* save = UserResource::Data();
  if (!packages_ || !save || !save->PrivilegePackData) return nullptr;
  const int today = Today();
  for (const EventPackageEntry& package : *packages_) {
    for (const PackageEntryPtr& entry : package.packageEntries) {
      if (!dynamic_cast<const PackagePrivilegePackEntry*>(entry.get())) continue;
      auto pack = save->PrivilegePackData->GetPack(entry->targetId);
      if (pack && !pack->id.empty() && pack->IsActive(today)) return pack.get();
    }
  }
  return nullptr;
}

const UserLoginPass* MembershipState::FirstActiveLoginPass() const {
  const int today = Today();
  // The order matters when several passes are active: the daily one answers before the weekly, and
  // the weekly before the one-time.
  for (const LoginPassData* pass : {daily_, weekly_, one_time_}) {
    if (const UserLoginPass* record = Record(pass); record && record->IsActive(today)) return record;
  }
  return nullptr;
}

bool MembershipState::IsPermanentActive() const {
  const UserPrivilegePack* pack = FirstActivePrivilegePack();
  // Either kind is enough: an open-ended privilege pack or an open-ended login pass makes the
  // whole membership permanent.
  return (pack && pack->IsPermanent()) || IsPermanent(FirstActiveLoginPass());
}

bool MembershipState::IsActive() const { return FirstActivePrivilegePack() || FirstActiveLoginPass(); }

// Time left until the membership ends, or an empty span when it is inactive, permanent or already
// over. An active privilege pack that has not expired is asked first, and a login pass counts only
// without one.
TimeSpan MembershipState::RemainingTime() const {
  if (!IsActive() || IsPermanentActive()) return {};
  const int today = Today();
  int expire = -1;
  if (const UserPrivilegePack* pack = FirstActivePrivilegePack(); pack && pack->expireDayIndex >= today)
    expire = pack->expireDayIndex;
  else if (const UserLoginPass* pass = FirstActiveLoginPass())
    expire = std::max(-1, pass->expireDayIndex);
  if (expire < 0) return {};
  // The expiry day itself still belongs to the membership, so the count runs to the start of the
  // next day. With expiry on day 105 and today 103, that is the rest of today plus days 104 and
  // 105.
  const TimeSpan left = TimeManagerUTC::TimeUntilUtc(TimeManagerUTC::FromDayIndexUtc(expire + 1));
  return left.ticks > 0 ? left : TimeSpan{};
}

bool MembershipState::AnyPurchasable() const {
  if (!packages_) return false;
  return std::any_of(packages_->begin(), packages_->end(), [](const EventPackageEntry& package) {
    return EventPackageManager::Ins().CanActivatePackage(&package);
  });
}

bool MembershipState::TryGetLowestPrice(float& price) const {
  bool found = false;
  if (!packages_) return false;
  for (const EventPackageEntry& package : *packages_) {
    if (package.claimMethod != ClaimMethod::IAP || (found && package.iapPrice >= price)) continue;
    price = package.iapPrice;
    found = true;
  }
  return found;
}

ERewardStatus MembershipState::GetRewardStatus(const LoginPassData* pass) {
  if (!pass) return ERewardStatus::Lock;
  const UserLoginPass* record = Record(pass);
  // Tested before activity, so a one-time reward that was taken still reads as claimed after its
  // pass has ended, instead of falling back to locked.
  if (pass->claimType == LoginPassClaimType::OneTime && record && record->HasClaimedOnce())
    return ERewardStatus::Claimed;
  if (LoginPassManager::IsActive(pass))
    return LoginPassManager::GetDayStatus(pass, LoginPassManager::GetCurrentPeriod(pass));
  return ERewardStatus::Lock;
}

// Shows the first reward of the pass's display row, or hides the cell when there is none. The
// result says whether something is shown, which the screen uses to show or hide the header above
// it.
bool MembershipState::ShowReward(UIRewardStatusGameResource* cell, const LoginPassData* pass) {
  if (!cell) return false;
  const LoginPassDailyReward* row = LoginPassManager::GetDisplayReward(pass);
  const GameResourcePtr item = row && !row->rewards.empty() ? row->rewards.front() : nullptr;
  cell->GetNode().SetActive(item != nullptr);
  if (item) cell->SetData(ShownResourceOf(*item), GetRewardStatus(pass));
  return item != nullptr;
}

// Pairs cells and rewards by index, all with the same status. With 5 cells and 3 rewards, the last
// two cells are hidden; rewards beyond the number of cells are not drawn. True means at least one
// cell is filled.
bool MembershipState::ShowWeekly(const std::vector<ember::Ref<UIRewardStatusGameResource>>& cells,
                                 const LoginPassData* pass) {
  const LoginPassDailyReward* row = LoginPassManager::GetDisplayReward(pass);
  const ERewardStatus status = GetRewardStatus(pass);
  bool any = false;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    UIRewardStatusGameResource* cell = cells[i].Get();
    if (!cell) continue;
    const GameResourcePtr item = row && i < row->rewards.size() ? row->rewards[i] : nullptr;
    cell->GetNode().SetActive(item != nullptr);
    if (item) cell->SetData(ShownResourceOf(*item), status);
    any |= item != nullptr;
  }
  return any;
}

bool IsMembershipOffer(EIAPType type) {
  return type == EIAPType::RemoveAdsMember || type == EIAPType::GrowthUpMembership ||
         type == EIAPType::ReconMembership || type == EIAPType::HappyMondayMembership;
}

CanvasMembershipOffer* OpenMembershipScreen(EIAPType type) {
  UIManager* screens = UIManager::Find();
  const std::vector<EventPackageEntry>* packages = OfferPackagesConfig::PackagesOf(type);
  // Checked before the switch, so no screen is opened for a type that has no packages.
  if (!screens || !packages) return nullptr;
  CanvasMembershipOffer* screen = nullptr;
  switch (type) {
    case EIAPType::RemoveAdsMember: screen = screens->OpenUI<CanvasRemoveAdsMember>(); break;
    case EIAPType::GrowthUpMembership: screen = screens->OpenUI<CanvasGrowthUpMembership>(); break;
    case EIAPType::ReconMembership: screen = screens->OpenUI<CanvasReconMembership>(); break;
    case EIAPType::HappyMondayMembership: screen = screens->OpenUI<CanvasHappyMondayMembership>(); break;
    default: return nullptr;
  }
  if (screen) screen->SetupOffer(packages);
  return screen;
}

// ---- The membership screen

void CanvasMembershipOffer::OnInit() {
  CanvasOfferScreen::OnInit();
  ember::Lifetime life(*this);
  if (btnClose) btnClose->onClick.Add(life, [this] { CloseDirectly(); });
  for (std::size_t i = 0; i < btnPurchasePacks.size(); ++i) {
    // The index is captured by value and names the package too: button i buys package i of the
    // list.
    if (ember::ui::Button* button = btnPurchasePacks[i].Get())
      button->onClick.Add(life, [this, i] { OnClickPurchase(i); });
  }
  if (btnClaim) btnClaim->onClick.Add(life, [this] { OnClickClaim(); });
  UserLoginService::OnNewUtcDay(life, [this](DateTime) {
    // A hidden screen skips the new day, since Open refreshes it anyway.
    if (GetNode().ActiveInHierarchy()) Refresh();
  });
}

void CanvasMembershipOffer::Open() {
  CanvasOfferScreen::Open();
  Refresh();
}

void CanvasMembershipOffer::SetupOffer(const std::vector<EventPackageEntry>* packages) {
  state_.Setup(packages);
  Refresh();
}

void CanvasMembershipOffer::Refresh() {
  const std::vector<EventPackageEntry>* packages = state_.Packages();
  // Open refreshes too, and SetupOffer comes after the screen is opened, so the list may still be
  // null. A count of 0 then hides all purchase buttons and blanks the prices.
  const std::size_t count = packages ? packages->size() : 0;
  // A permanent membership has nothing left to extend, so the purchase group goes; a timed one
  // keeps it.
  SetShown(goButtonsPurchase, !state_.IsPermanentActive());
  for (std::size_t i = 0; i < btnPurchasePacks.size(); ++i) {
    ember::ui::Button* button = btnPurchasePacks[i].Get();
    if (!button) continue;
    button->GetNode().SetActive(i < count);
    if (i < count) button->SetInteractable(EventPackageManager::Ins().CanActivatePackage(&(*packages)[i]));
  }
  for (std::size_t i = 0; i < txtPrices.size(); ++i) {
    if (ember::ui::Label* price = txtPrices[i].Get())
      price->SetText(i < count ? PackagePriceText(&(*packages)[i]) : "");
  }
  SetShown(goDailyHeader, MembershipState::ShowReward(uiDailyReward.Get(), state_.Daily()));
  SetShown(goOnceHeader, MembershipState::ShowReward(uiOneTimeReward.Get(), state_.OneTime()));
  SetShown(goWeeklyHeader, MembershipState::ShowWeekly(uiWeeklyRewards, state_.Weekly()));
  bool active = false;
  bool claimable = false;
  for (const LoginPassData* pass : {state_.Daily(), state_.Weekly(), state_.OneTime()}) {
    // The claim button is visible while at least one pass is active and can be pressed only when
    // one has something to claim. On a day already claimed it therefore stays in view, switched
    // off.
    active |= LoginPassManager::IsActive(pass);
    claimable |= LoginPassManager::CanClaim(pass);
  }
  if (ember::ui::Button* claim = btnClaim.Get()) {
    claim->GetNode().SetActive(active);
    claim->SetInteractable(claimable);
  }
  RefreshMembershipTime();
}

void CanvasMembershipOffer::RefreshMembershipTime() {
  const bool permanent = state_.IsPermanentActive();
  const bool active = permanent || state_.IsActive();
  SetShown(goActive, active);
  SetShown(goPermanent, permanent);
  // Empty for a permanent membership, so the countdown is hidden beside the permanent mark.
  const TimeSpan left = state_.RemainingTime();
  ShowLabel(txtRemainTime, left.ticks > 0, TimeHelperUtc::FormatCountdown(left));
}

void CanvasMembershipOffer::OnClickPurchase(std::size_t index) {
  const std::vector<EventPackageEntry>* packages = state_.Packages();
  if (!packages || index >= packages->size()) return;
  // The purchase may finish after the screen has gone, so the callback goes through a ref. It sets
  // the state up again from the same packages and redraws.
  ember::Ref<CanvasMembershipOffer> self(this);
  const bool started = EventPackageManager::Ins().TryActivatePackage(&(*packages)[index], [self] {
    if (CanvasMembershipOffer* live = self.Get()) live->SetupOffer(live->state_.Packages());
  });
  // Nothing was started, so the callback cannot be counted on; the redraw brings the buttons back
  // in line with what can be bought now.
  if (!started) Refresh();
}

void CanvasMembershipOffer::OnClickClaim() {
  GameResourceList all;
  bool claimed = false;
  for (const LoginPassData* pass : {state_.Daily(), state_.Weekly(), state_.OneTime()}) {
    if (!pass) continue;
    // The lambda writes into the local list, so it relies on TryClaim calling it before returning.
    // Gathering the rewards of all passes lets one recap show them together.
    claimed |= LoginPassManager::TryClaim(pass, [&all](const GameResourceList& granted) {
      all.insert(all.end(), granted.begin(), granted.end());
    });
  }
  UIManager* screens = UIManager::Find();
  if (claimed && !all.empty() && screens) {
    if (CanvasRewardRecap* recap = screens->OpenUI<CanvasRewardRecap>()) recap->ShowRewardRecap(all);
  }
  Refresh();
}

// ---- A card of the sector

void UIMembershipOffer::Awake() {
  CachedBehaviour::Awake();
  ember::Lifetime life(*this);
  if (btnOpenOffer) btnOpenOffer->onClick.Add(life, [this] { OnClickOpenOffer(); });
  UserLoginService::OnNewUtcDay(life, [this](DateTime) {
    if (GetNode().ActiveInHierarchy()) Refresh();
  });
}

void UIMembershipOffer::Setup(const std::vector<EventPackageEntry>* packages) {
  state_.Setup(packages);
  Refresh();
}

void UIMembershipOffer::Refresh() {
  if (btnOpenOffer)
    btnOpenOffer->SetInteractable(IsMembershipOffer(iapType) &&
                                  (state_.AnyPurchasable() || state_.IsActive()));
  float lowest = 0;
  if (ember::ui::Label* price = txtLowestPrice.Get())
    price->SetText(state_.TryGetLowestPrice(lowest)
                       ? StorePriceText(lowest, StringTables::Current().SelectedLocale().value_or("en"))
                       : "");
  MembershipState::ShowReward(uiDailyReward.Get(), state_.Daily());
  MembershipState::ShowReward(uiOneTimeReward.Get(), state_.OneTime());
  MembershipState::ShowWeekly(uiWeeklyRewards, state_.Weekly());
  RefreshState();
}

// The part of the card that changes with time alone, kept apart from Refresh so that Update can
// run it without redrawing prices and rewards. The price label goes as soon as the membership is
// active, the purchase group only when it is permanent.
void UIMembershipOffer::RefreshState() {
  const bool permanent = state_.IsPermanentActive();
  const bool active = permanent || state_.IsActive();
  SetShown(goButtonsPurchase, !permanent);
  SetShown(goActive, active);
  SetShown(goPermanent, permanent);
  if (ember::ui::Label* price = txtLowestPrice.Get()) price->GetNode().SetActive(!active);
  const TimeSpan left = state_.RemainingTime();
  ShowLabel(txtRemainTime, left.ticks > 0, TimeHelperUtc::FormatCountdown(left));
}

void UIMembershipOffer::Update() {
  // An expiry at midnight shows without any event.
  RefreshState();
}

void UIMembershipOffer::OnClickOpenOffer() {
  if (!IsMembershipOffer(iapType)) return;
  CanvasMembershipOffer* screen = OpenMembershipScreen(iapType);
  if (!screen) {
    Refresh();
    return;
  }
  // Remembered before the player can act on the screen. When the watch fires, a card that was
  // inactive then and still is has nothing new to show and skips the refresh.
  was_active_before_open_ = state_.IsActive();
  opened_.Watch(*screen, ember::Lifetime(*this), [this] {
    if (!state_.IsActive() && !was_active_before_open_) return;
    // The whole sector is refreshed where there is one, because a purchase or an expiry can change
    // which cards are shown, and even whether the sector is.
    if (auto* sector = GetNode().GetComponentInParent<UIBundleMembershipOfferSector>())
      sector->Refresh();
    else
      Refresh();
  });
}

void UIMembershipOffer::OnDestroy() {
  opened_.Forget();
  CachedBehaviour::OnDestroy();
}

// ---- The sector

ember::Task<> UIBundleMembershipOfferSector::SetupSync() {
  bool any = false;
  for (const ember::Ref<UIMembershipOffer>& card : uiBundles) {
    UIMembershipOffer* live = card.Get();
    if (!live) continue;
    const std::vector<EventPackageEntry>* packages =
        IsMembershipOffer(live->iapType) ? OfferPackagesConfig::PackagesOf(live->iapType) : nullptr;
    // Called with null packages as well, which empties the card's old state. It must come before
    // the State() questions below, which answer from what it sets.
    live->Setup(packages);
    const bool shown = packages && (live->State().AnyPurchasable() || live->State().IsActive());
    live->GetNode().SetActive(shown);
    any |= shown;
  }
  // With no card left to show, the sector hides itself too.
  GetNode().SetActive(any);
  // The cards and the sector are settled before this point, so the wait only adds a frame for
  // whoever awaits the task.
  co_await ember::NextFrame();
}

void UIBundleMembershipOfferSector::Refresh() { SetupSync(); }

}  // namespace emberwall

/*
 * Keeps the lobby's top bar in step with the player's save. Opening redraws the amounts and ties
 * the profile block to the save; initialisation subscribes each entry's text to its wallet amount,
 * and Update rewrites the energy countdown. Texts find their entry by named field first and list
 * second, while visibility runs over the list alone. After initialisation, and after a screen's
 * choice of entries, the icon positions are handed to the screen that flies rewards. The save may
 * be absent, so its lookups are tested for null at each use.
 */
#include "lobby/home/canvas_resource.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/game_resource.h"
#include "config/global_data_config_loader.h"
#include "config/user_profile_global_data_config.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "foundation/error_reporting.h"
#include "foundation/time_helper.h"
#include "foundation/time_manager_utc.h"
#include "lobby/home/canvas_home.h"
#include "lobby/home/canvas_settings.h"
#include "lobby/profile/canvas_user_profile.h"
#include "lobby/shop/canvas_get_energy.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_iap_data.h"
#include "player/user_profile_data.h"
#include "player/user_resource.h"
#include "player/user_resource_data.h"
#include "presentation/screens/canvas_busting_resource.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

void UIHomeResource::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIHomeResource::imgIcon>("imgIcon", true));
  info.fields.push_back(ember::detail::MakeField<&UIHomeResource::btnResource>("btnResource", true));
}

void UIHomeResource::SetTextAmount(std::string text) {
  if (txtAmount) txtAmount->SetText(std::move(text));
}

void UIHomeResource::SetButtonListener(std::function<void()> action) {
  if (!btnResource) return;
  // Clearing first makes the call repeatable: a second action replaces the first instead of both
  // running on one tap. The listener is bound to this entry's lifetime, and an entry without a
  // button drops the action.
  btnResource->onClick.Clear();
  btnResource->onClick.Add(ember::Lifetime(*this), std::move(action));
}

ember::Vec2 UIHomeResource::Icon() const { return imgIcon ? imgIcon->WorldPosition() : WorldPosition(); }

// ---- The profile block

void UIUserProfileInfo::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UIUserProfileInfo::txtLevel>("txtLevel", true));
  info.fields.push_back(MakeField<&UIUserProfileInfo::imgAvatar>("imgAvatar", true));
  info.fields.push_back(MakeField<&UIUserProfileInfo::animatedBar>("animatedBar", true));
  info.fields.push_back(MakeField<&UIUserProfileInfo::txtXp>("txtXp", true));
}

namespace {

// Walks from the manager through the save to its profile part and yields null as soon as one link
// is absent. The pointer is borrowed: the save keeps ownership, so callers fetch it anew instead
// of storing it.
UserProfileData* Profile() {
  UserDataManager* manager = UserDataManager::Find();
  UserData* data = manager ? manager->GetUserData() : nullptr;
  return data ? data->ProfileData.get() : nullptr;
}

}  // namespace

void UIUserProfileInfo::Setup() {
  // A fresh token is made before the profile is looked up, so the previous subscriptions end even
  // when there is no profile to follow. The int itself is never read; its lifetime is what counts.
  subscriptions_ = std::make_shared<int>(0);
  UserProfileData* profile = Profile();
  if (!profile) return;
  const ember::Lifetime life(subscriptions_);
  profile->selectedAvatarId.Subscribe(life, [this](const std::string& id) { UpdateAvatar(id); });
  profile->currentExp.Subscribe(life, [this](int exp) { UpdateXp(exp); });
  profile->level.Subscribe(life, [this](int level) { UpdateLevel(level); });
}

void UIUserProfileInfo::OnDestroy() { subscriptions_.reset(); }

void UIUserProfileInfo::UpdateLevel(int level) {
  if (txtLevel) txtLevel->SetText(std::to_string(level));
  UserProfileData* profile = Profile();
  // A change of level also changes the experience required, so the bar is worked out again with
  // the current experience, or 0 without a profile.
  UpdateXpProgress(profile ? profile->currentExp.Value() : 0, level);
}

void UIUserProfileInfo::UpdateXp(int exp) {
  UserProfileData* profile = Profile();
  UpdateXpProgress(exp, profile ? profile->GetLevel() : 1);
}

void UIUserProfileInfo::UpdateXpProgress(int exp, int level) {
  if (!animatedBar) return;
  GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find();
  const UserProfileGlobalDataConfig* table = loader ? loader->UserProfileConfig() : nullptr;
  // Without a table the requirement is 0, which is treated below like a level that needs nothing
  // more: the bar stands full and the count is given 0 and 0.
  const int xpRequire = table ? table->GetXpRequire(level) : 0;
  // Keeps the count within the requirement: 25,000 of 20,000 shows as 20,000 with a full bar,
  // while 12,345 gives about 0.62. The inner max matters because std::clamp needs an upper bound
  // no lower than its lower one, which a negative requirement would break.
  const int shown = std::clamp(exp, 0, std::max(xpRequire, 0));
  const float to = xpRequire > 0 ? static_cast<float>(shown) / static_cast<float>(xpRequire) : 1.0f;
  // The running slide must stop before a new one starts, or both would write shown_fraction_. That
  // field holds the last value drawn, so a slide cut short at 0.4 continues from 0.4 to a higher
  // target.
  bar_tween_.Kill();
  // A level just reached starts its bar from empty, not from the last level's fill.
  if (to < shown_fraction_) shown_fraction_ = 0;
  // A bar that is hidden, or has no slide time, takes its value at once. During a slide each
  // fraction is recorded as it is drawn, so the next change starts from what was shown.
  if (barSeconds > 0 && GetNode().ActiveInHierarchy()) {
    bar_tween_ =
        ember::TweenFloat(ember::Lifetime(*this), shown_fraction_, to, barSeconds, [this](float value) {
          shown_fraction_ = value;
          if (animatedBar) animatedBar->SetValue(value);
        });
  } else {
    shown_fraction_ = to;
    animatedBar->SetValue(to);
  }
  UpdateXpText(shown, xpRequire);
}

void UIUserProfileInfo::UpdateXpText(int exp, int xpRequire) {
  if (txtXp) txtXp->SetText(FormatXpProgress(exp, xpRequire));
}

void UIUserProfileInfo::UpdateAvatar(const std::string& id) {
  GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find();
  const UserProfileGlobalDataConfig* avatars = loader ? loader->UserProfileConfig() : nullptr;
  if (imgAvatar && avatars) imgAvatar->SetSprite(avatars->GetAvatarById(id));
}

// ---- The bar

void CanvasResource::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&CanvasResource::uiHomeResourceEnergy>("uiHomeResourceEnergy", true));
  info.fields.push_back(MakeField<&CanvasResource::uiHomeResourceGem>("uiHomeResourceGem", true));
  info.fields.push_back(MakeField<&CanvasResource::uiHomeResourceGold>("uiHomeResourceGold", true));
  info.fields.push_back(
      MakeField<&CanvasResource::uiHomeResourceDevilStone>("uiHomeResourceDevilStone", true));
  info.fields.push_back(
      MakeField<&CanvasResource::uiHomeResourceBloodStone>("uiHomeResourceBloodStone", true));
  info.fields.push_back(
      MakeField<&CanvasResource::uiHomeResourceBloodTicket>("uiHomeResourceBloodTicket", true));
  info.fields.push_back(MakeField<&CanvasResource::uiHomeResourceScroll>("uiHomeResourceScroll", true));
  info.fields.push_back(MakeField<&CanvasResource::uiHomeResourceCompass>("uiHomeResourceCompass", true));
  info.fields.push_back(MakeField<&CanvasResource::uiHomeResourcePotion>("uiHomeResourcePotion", true));
  info.fields.push_back(MakeField<&CanvasResource::uiHomeResourceBigPotion>("uiHomeResourceBigPotion", true));
  info.fields.push_back(MakeField<&CanvasResource::tfContainer>("tfContainer", true));
  info.fields.push_back(
      MakeField<&CanvasResource::goCountdownRestoreEnergy>("goCountdownRestoreEnergy", true));
  info.fields.push_back(
      MakeField<&CanvasResource::txtCountdownRestoreEnergy>("txtCountdownRestoreEnergy", true));
  info.fields.push_back(MakeField<&CanvasResource::btnSetting>("btnSetting", true));
  info.fields.push_back(MakeField<&CanvasResource::btnProfile>("btnProfile", true));
  info.fields.push_back(MakeField<&CanvasResource::uiUserProfileInfo>("uiUserProfileInfo", true));
  info.methods.push_back(EMBER_METHOD(CanvasResource, OnClickProfile));
  info.methods.push_back(EMBER_METHOD(CanvasResource, OnClickOpenProfile));
  info.methods.push_back(EMBER_METHOD(CanvasResource, OnClickOpenSettings));
}

namespace {

UserResourceData* Wallet() {
  UserDataManager* manager = UserDataManager::Find();
  UserData* data = manager ? manager->GetUserData() : nullptr;
  return data ? data->ResourceData.get() : nullptr;
}

UserIAPData* Purchases() {
  UserDataManager* manager = UserDataManager::Find();
  UserData* data = manager ? manager->GetUserData() : nullptr;
  return data ? data->IAPData.get() : nullptr;
}

// The shop's sector behind an entry's shortcut; the gold one keeps the screens in front open.
void OpenShop(EShopSectorType sector, bool closeOthers) {
  UIManager* screens = UIManager::Find();
  if (!screens) return;
  if (closeOthers) screens->CloseForOpenShop();
  if (CanvasHome* home = screens->IsLoaded<CanvasHome>() ? screens->GetUI<CanvasHome>() : nullptr)
    home->OpenTabShop(sector);
}

}  // namespace

int CanvasResource::MaxEnergy() const {
  const UserResourceData* wallet = Wallet();
  return wallet ? wallet->maxEnergy : 0;
}

void CanvasResource::Open() {
  UICanvas::Open();
  Refresh();
  // The profile block is set up here and again in OnInit; Setup replaces its own earlier
  // subscriptions, so updates do not double.
  if (uiUserProfileInfo) uiUserProfileInfo->Setup();
}

// The template holds every entry, more than the row has room for: the first frames of the lobby, and the
// pop-ups that come before any tab is chosen, must not show them all.
void CanvasResource::Awake() {
  UICanvas::Awake();
  // A choice made before Awake is kept. The default goes through the same method, so chosen_ is
  // true afterwards in either case.
  if (!chosen_) SetVisibleResourceType(CanvasHome::VisibleResourcesMainMenu(), true);
}

void CanvasResource::OnInit() {
  UICanvas::OnInit();
  if (uiUserProfileInfo) uiUserProfileInfo->Setup();
  // Must run once per bar: FollowWallet subscribes without ending earlier subscriptions, so a
  // second run would write each text twice per change.
  FollowWallet();
  WireShortcuts();
  Refresh();
  if (tfContainer) {
    // The row is laid out before RegisterRewardTargets reads the icon positions, which could
    // otherwise be those of an older layout.
    if (auto* row = tfContainer->GetComponent<ember::ui::Rect>()) row->Rebuild();
  }
  // From here on a change of visible entries also renews the reward targets; before this point
  // SetVisibleResourceType leaves that to the call below.
  initialized_ = true;
  RegisterRewardTargets();
  FollowPremium(true);
}

// Each entry's text follows its amount for as long as the bar lives.
void CanvasResource::FollowWallet() {
  const ember::Lifetime life(*this);
  using Show = void (CanvasResource::*)(const BigNumber&);
  // Pairs each wallet type with the method that writes it, so one loop can subscribe them all.
  // Energy has its own kind of update because its text carries the maximum and it drives the
  // countdown. A new resource needs a pair here, an update method and, for a named field, a case
  // in NamedEntry.
  const std::pair<EResourceType, Show> follows[] = {
      {EResourceType::Gem, &CanvasResource::UpdateTextGem},
      {EResourceType::Energy, &CanvasResource::UpdateEnergy},
      {EResourceType::Gold, &CanvasResource::UpdateTextGold},
      {EResourceType::DevilStone, &CanvasResource::UpdateTextDevilStone},
      {EResourceType::BloodStone, &CanvasResource::UpdateTextBloodStone},
      {EResourceType::BloodTicket, &CanvasResource::UpdateTextBloodTicket},
      {EResourceType::Scroll, &CanvasResource::UpdateTextScroll},
      {EResourceType::Compass, &CanvasResource::UpdateTextCompass},
      {EResourceType::Potion, &CanvasResource::UpdateTextPotion},
      {EResourceType::BigPotion, &CanvasResource::UpdateTextBigPotion}};
  UserResourceData* wallet = Wallet();
  if (!wallet) return;
  for (auto [type, update] : follows) {
    // The handler copies the member pointer, as the loop variable is gone by the time an amount
    // changes. The wallet's record is used without a null test, so each type listed must have one.
    wallet->GetGameResource(type)->Amount.Subscribe(
        life, [this, update](const BigNumber& amount) { (this->*update)(amount); });
  }
}

// The shortcuts to more: the energy refill and the shop's sectors. The template shows the plus of the
// resources the shop sells.
void CanvasResource::WireShortcuts() {
  if (UIHomeResource* energy = uiHomeResourceEnergy.Get()) {
    energy->SetButtonListener([] {
      if (UIManager* screens = UIManager::Find(); screens && screens->HasScreen<CanvasGetEnergy>())
        screens->OpenUI<CanvasGetEnergy>();
    });
  }
  if (UIHomeResource* gem = uiHomeResourceGem.Get())
    gem->SetButtonListener([] { OpenShop(EShopSectorType::GemBundle, true); });
  if (UIHomeResource* devil = uiHomeResourceDevilStone.Get())
    devil->SetButtonListener([] { OpenShop(EShopSectorType::MythicBundle, true); });
  if (UIHomeResource* gold = uiHomeResourceGold.Get())
    gold->SetButtonListener([] { OpenShop(EShopSectorType::GoldBundle, false); });
  if (UIHomeResource* scroll = uiHomeResourceScroll.Get())
    scroll->SetButtonListener([] { OpenShop(EShopSectorType::DailyItem, true); });
  if (btnSetting) btnSetting->onClick.Add(ember::Lifetime(*this), [this] { OnClickOpenSettings(); });
}

// The end of the premium privilege lowers the energy's maximum.
void CanvasResource::FollowPremium(bool follow) {
  UserIAPData* purchases = Purchases();
  if (!purchases) return;
  // Removing the old listener first leaves one at most, however often following is switched on.
  // The id is then blanked, so CleanUp followed by OnDestroy does not remove the same id twice.
  purchases->OnPremiumEnd.Remove(premium_end_);
  premium_end_ = {};
  if (follow)
    premium_end_ = purchases->OnPremiumEnd.Add(ember::Lifetime(*this), [this] { RefreshEnergyDisplay(); });
}

void CanvasResource::CleanUp() {
  FollowPremium(false);
  UICanvas::CleanUp();
}

void CanvasResource::OnDestroy() {
  FollowPremium(false);
  UICanvas::OnDestroy();
}

void CanvasResource::RegisterRewardTargets() {
  UIManager* screens = UIManager::Find();
  CanvasBustingResource* flights = screens && screens->HasScreen<CanvasBustingResource>()
                                       ? screens->GetUI<CanvasBustingResource>()
                                       : nullptr;
  if (!flights) return;
  // Layout comes first so that Icon returns current positions. Hidden entries are registered as
  // well, and a repeated call hands over the new position for each type.
  if (auto* rect = GetNode().GetComponent<ember::ui::Rect>()) rect->Rebuild();
  for (const auto& entry : uiHomeResources) {
    if (entry && entry->resourceType != EResourceType::Scroll)
      flights->SetupDictionary(entry->resourceType, entry->Icon());
  }
}

void CanvasResource::OnClickOpenProfile() { UIManager::Ins().OpenUI<CanvasUserProfile>(); }

void CanvasResource::OnClickOpenSettings() { UIManager::Ins().OpenUI<CanvasSettings>(); }

void CanvasResource::SetVisibleResourceType(const std::vector<EResourceType>& resourceTypes,
                                            bool isVisibleAvatar) {
  ErrorReportingService::WatchCrashCandidate(
      "CanvasResource.SetVisibleResourceType",
      isVisibleAvatar ? "Updating home resource visibility" : "Updating feature resource visibility");
  chosen_ = true;
  // Each listed entry is switched on or off, so the call replaces the earlier choice instead of
  // adding to it: {Gem, Gold} hides energy, and an empty list hides them all. Types with no entry
  // are ignored.
  for (const auto& entry : uiHomeResources) {
    if (!entry) continue;
    const bool shown =
        std::find(resourceTypes.begin(), resourceTypes.end(), entry->resourceType) != resourceTypes.end();
    entry->GetNode().SetActive(shown);
  }
  if (uiUserProfileInfo) uiUserProfileInfo->GetNode().SetActive(isVisibleAvatar);
  // The row closes up around the entries shown: reward icons fly to where they now stand.
  if (initialized_) RegisterRewardTargets();
}

void CanvasResource::SetVisibleResourcesExceptType(EResourceType exceptType) {
  for (const auto& entry : uiHomeResources) {
    if (entry) entry->GetNode().SetActive(entry->resourceType != exceptType);
  }
}

UIHomeResource* CanvasResource::Entry(EResourceType type) const {
  // The named field wins over the list. An empty field and a type without a field both come back
  // null and go on to the search below.
  if (UIHomeResource* named = NamedEntry(type)) return named;
  // A bar built without the named entries still shows its list.
  for (const auto& entry : uiHomeResources) {
    if (entry && entry->resourceType == type) return entry.Get();
  }
  return nullptr;
}

UIHomeResource* CanvasResource::NamedEntry(EResourceType type) const {
  switch (type) {
    case EResourceType::Energy: return uiHomeResourceEnergy.Get();
    case EResourceType::Gem: return uiHomeResourceGem.Get();
    case EResourceType::Gold: return uiHomeResourceGold.Get();
    case EResourceType::DevilStone: return uiHomeResourceDevilStone.Get();
    case EResourceType::BloodStone: return uiHomeResourceBloodStone.Get();
    case EResourceType::BloodTicket: return uiHomeResourceBloodTicket.Get();
    case EResourceType::Scroll: return uiHomeResourceScroll.Get();
    case EResourceType::Compass: return uiHomeResourceCompass.Get();
    case EResourceType::Potion: return uiHomeResourcePotion.Get();
    case EResourceType::BigPotion: return uiHomeResourceBigPotion.Get();
    default: return nullptr;
  }
}

void CanvasResource::UpdateText(EResourceType type, const BigNumber& amount) {
  if (UIHomeResource* entry = Entry(type)) entry->SetTextAmount(amount.ToStringUI());
}

void CanvasResource::UpdateTextGem(const BigNumber& amount) { UpdateText(EResourceType::Gem, amount); }
void CanvasResource::UpdateTextGold(const BigNumber& amount) { UpdateText(EResourceType::Gold, amount); }
void CanvasResource::UpdateTextDevilStone(const BigNumber& amount) {
  UpdateText(EResourceType::DevilStone, amount);
}
void CanvasResource::UpdateTextBloodStone(const BigNumber& amount) {
  UpdateText(EResourceType::BloodStone, amount);
}
void CanvasResource::UpdateTextBloodTicket(const BigNumber& amount) {
  UpdateText(EResourceType::BloodTicket, amount);
}
void CanvasResource::UpdateTextScroll(const BigNumber& amount) { UpdateText(EResourceType::Scroll, amount); }
void CanvasResource::UpdateTextCompass(const BigNumber& amount) {
  UpdateText(EResourceType::Compass, amount);
}
void CanvasResource::UpdateTextPotion(const BigNumber& amount) { UpdateText(EResourceType::Potion, amount); }
void CanvasResource::UpdateTextBigPotion(const BigNumber& amount) {
  UpdateText(EResourceType::BigPotion, amount);
}

void CanvasResource::UpdateEnergy(const BigNumber& amount) {
  // The restore state decides, not a comparison of the amount with the maximum. Switching the node
  // also steers Update, which rewrites the time just while that node is active.
  const bool restoring = !UserResource::IsFullyRestoreEnergy();
  if (goCountdownRestoreEnergy) goCountdownRestoreEnergy->SetActive(restoring);
  if (UIHomeResource* entry = Entry(EResourceType::Energy))
    entry->SetTextAmount(amount.ToStringUI() + "/" + std::to_string(MaxEnergy()));
  if (restoring) UpdateDisplayTime();
}

void CanvasResource::RefreshEnergyDisplay() {
  // Needed when the maximum changes but the amount does not, as at the end of premium: the
  // subscription to the amount would not report that.
  if (UserResourceData* wallet = Wallet())
    UpdateEnergy(wallet->GetGameResource(EResourceType::Energy)->GetAmount());
}

void CanvasResource::UpdateDisplayTime() {
  const UserResourceData* wallet = Wallet();
  if (!wallet || !txtCountdownRestoreEnergy) return;
  // The remainder is derived from the stored UTC end time on each call, so no counter has to be
  // kept here.
  txtCountdownRestoreEnergy->SetText(
      TimeHelperUtc::FormatCountdown(TimeManagerUTC::TimeUntilUtc(wallet->energyRestoreEndUTC)));
}

void CanvasResource::Refresh() {
  UserResourceData* wallet = Wallet();
  if (!wallet) return;
  for (const auto& entry : uiHomeResources) {
    // Energy is left out because UpdateText would write a bare 12 where 12/30 belongs;
    // RefreshEnergyDisplay draws it together with its countdown.
    if (entry && entry->resourceType != EResourceType::Energy)
      UpdateText(entry->resourceType, wallet->GetGameResource(entry->resourceType)->GetAmount());
  }
  RefreshEnergyDisplay();
}

void CanvasResource::Update() {
  // ActiveSelf reads the flag that UpdateEnergy sets, so the text is not rebuilt every frame once
  // UpdateEnergy has found the energy full.
  if (goCountdownRestoreEnergy && goCountdownRestoreEnergy->ActiveSelf()) UpdateDisplayTime();
}

}  // namespace emberwall

/*
 * Puts an offer's packages on a popup's packs and tabs, prices them, and carries purchases, claims
 * and hero previews on to the recap or preview screen. An offer enters through SetupOffer, which
 * keeps its pointer; on the tabbed screens SetupPacks then hands out the entries by index and
 * ShowPack(0) selects the first tab. Entries are held as pointers into the offer's vectors, so
 * those must outlive their use here and not be reallocated. A purchase or claim goes through a
 * manager, whose callback opens the recap and then refreshes the pack or closes the screen.
 */
#include "lobby/shop/canvas_offers.h"

#include <fmt/format.h>

#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_rig_global_data_config.h"
#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "foundation/localization.h"
#include "foundation/string_tables.h"
#include "foundation/text_arguments.h"
#include "foundation/time_helper.h"
#include "foundation/time_manager_utc.h"
#include "lobby/home/canvas_home.h"
#include "lobby/shop/event_package.h"
#include "lobby/shop/iap_3_level_manager.h"
#include "lobby/shop/iap_offer_unlock_manager.h"
#include "lobby/shop/login_pass_manager.h"
#include "lobby/shop/offer_packages.h"
#include "lobby/shop/store_price.h"
#include "lobby/shop/ui_login_pass_package.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_game_resource.h"

namespace emberwall {

namespace {
// Seconds between two rewrites of the countdown text: at 60 frames a second, about every fifteenth
// frame.
constexpr float kTimerInterval = 0.25f;

std::string PriceText(const EventRewardEntry* entry) {
  if (!entry) return {};
  return StorePriceText(entry->iapPrice, StringTables::Current().SelectedLocale().value_or("en"));
}

// Hands pack i the offer's entry i, or none past its entries, so that a pack never sells what the offer
// shown before left in it; prices the tabs, and shows the tabs that have a pack to show.
template <typename Entry, typename Pack>
std::vector<const Entry*> SetupPacks(const std::vector<Entry>* entries,
                                     const std::vector<ember::Ref<Pack>>& packs,
                                     const std::vector<ember::Ref<ember::ui::Label>>& prices,
                                     const std::vector<ember::Ref<ember::ui::Button>>& tabs,
                                     std::string (*price_text)(const Entry*)) {
  const std::size_t count = entries ? entries->size() : 0;
  // Null past the last entry. With 2 entries and 3 packs, the third pack receives null, the third
  // price is emptied and the third tab is hidden.
  auto at = [&](std::size_t i) -> const Entry* { return i < count ? &(*entries)[i] : nullptr; };
  std::vector<const Entry*> shown;
  for (std::size_t i = 0; i < packs.size(); ++i) {
    // One slot per pack, null ones included, so that an index into the result is also the pack's
    // index.
    shown.push_back(at(i));
    if (Pack* pack = packs[i].Get()) pack->SetData(at(i));
  }
  for (std::size_t i = 0; i < prices.size(); ++i) {
    if (ember::ui::Label* price = prices[i].Get()) price->SetText(at(i) ? price_text(at(i)) : std::string());
  }
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (ember::ui::Button* tab = tabs[i].Get()) tab->GetNode().SetActive(i < count && i < packs.size());
  }
  return shown;
}

// Switches on the pack of the chosen tab alone and lights its tab. The glow lies on the tab's face under
// its price: a tab's own row of text comes from the button it is made of, so the glow, added to it, would
// otherwise be drawn over the price and wash it out.
template <typename Pack>
void ShowTab(const std::vector<ember::Ref<Pack>>& packs,
             const std::vector<ember::Ref<ember::ui::Button>>& tabs, int index) {
  for (std::size_t i = 0; i < packs.size(); ++i) {
    if (Pack* pack = packs[i].Get()) pack->GetNode().SetActive(static_cast<int>(i) == index);
  }
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (ember::Node* lit = tabs[i] ? tabs[i]->GetNode().Find("lit") : nullptr) {
      // Index 0 puts the glow before its siblings. Find may return a node deeper down, where the
      // index would reorder another parent's children, hence the check of the parent.
      if (lit->Parent() == &tabs[i]->GetNode()) lit->SetSiblingIndex(0);
      lit->SetActive(static_cast<int>(i) == index);
    }
  }
}

// The value badge: its text, and the badge hidden without one.
void ShowValue(ember::ui::Label* value, float amount) {
  if (!value) return;
  const std::string text = CanvasBaseIAP3Level::ValueText(amount);
  value->SetText(text);
  if (ember::Node* badge = value->GetNode().Parent()) badge->SetActive(!text.empty());
}

void SetChapterText(ember::ui::Label* label, int chapter, std::string_view key, std::string_view english) {
  if (!label) return;
  // The number takes the place of {0}: for chapter 12 the English text begins "Stage 12".
  label->SetText(
      FillArguments(ExtensionLocalization::GetString("Offers", key, english), {std::to_string(chapter)}));
}
}  // namespace

// ---- Bases

void BaseIapPopUpCanvas::CloseDirectly() {
  UICanvas::CloseDirectly();
  // Raised after the base has closed the screen, so listeners run when that work is done.
  OnClickClose.Invoke();
}

void CanvasBaseIAPOffer::OnInit() {
  BaseIapPopUpCanvas::OnInit();
  if (ember::ui::Button* button = btnClose.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { CloseDirectly(); });
}

void CanvasBaseIAPOffer::SetupOffer(const IAPOfferUnlockDataConfig* offer) {
  // Stored before the hook runs, so a screen's own set-up can already read offer_.
  offer_ = offer;
  OnOfferSetup(offer);
}

// ---- A pack

void UIIAP::Awake() {
  CachedBehaviour::Awake();
  if (ember::ui::Button* button = btnPurchase.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { OnClickPurchase(); });
}

void UIIAP::SetData(const EventRewardEntry* entry) {
  // Null is a valid entry: it empties the price, and Refresh then hides the button and the
  // sold-out mark and leaves the reward cells cleared.
  entry_ = entry;
  if (ember::ui::Label* price = txtPrice.Get()) price->SetText(PriceText(entry_));
  Refresh();
}

void UIIAP::Refresh() {
  // Cleared before anything else, so a pack that is refreshed or given another entry does not keep
  // its old cells.
  cells_.Clear();
  const bool can_buy = entry_ && IAP3LevelManager::CanClaimEventReward(entry_);
  if (ember::ui::Button* button = btnPurchase.Get()) {
    // Three cases: no entry hides the button; an entry that can be bought shows it enabled; one
    // that cannot hides it, or leaves it visible but disabled when the pack has no sold-out mark.
    button->GetNode().SetActive(entry_ && (can_buy || !goSoldOut));  // the sold-out mark takes its place
    button->interactable = can_buy;
  }
  if (ember::Node* sold_out = goSoldOut.Get()) sold_out->SetActive(entry_ && !can_buy);
  if (entry_) cells_.Show(entry_->rewards, uiRewardPrefab, tfRewards.Get());
}

void UIIAP::OnClickPurchase() {
  IAP3LevelManager* manager = IAP3LevelManager::Find();
  if (!entry_ || !manager) return;
  // The callback may run after this pack is destroyed, so it holds a Ref and checks it before
  // refreshing. The recap opens either way, as the rewards have been granted by then.
  ember::Ref<UIIAP> self(this);
  const bool started = manager->TryClaimEventReward(entry_, [self](const GameResourceList& granted) {
    UIManager* screens = UIManager::Find();
    if (CanvasRewardRecap* recap = screens ? screens->OpenUI<CanvasRewardRecap>() : nullptr)
      recap->ShowRewardRecap(granted);
    if (self) self->Refresh();
  });
  // When no purchase starts, the pack is redrawn at once so that its button follows the current
  // claim state.
  if (!started) Refresh();
}

// ---- Three-pack screens

void CanvasBaseIAP3Level::OnInit() {
  CanvasBaseIAPOffer::OnInit();
  // Tabs and packs are paired by index. A tab beyond the last pack gets no handler, and SetupPacks
  // hides it.
  for (std::size_t i = 0; i < listButton.size() && i < listPack.size(); ++i) {
    if (ember::ui::Button* tab = listButton[i].Get())
      tab->onClick.Add(ember::Lifetime(*this), [this, i] { ShowPack(static_cast<int>(i)); });
  }
}

const BaseIAP3LevelDataConfig* CanvasBaseIAP3Level::GetDataConfig(
    const IAPOfferUnlockDataConfig* offer) const {
  return offer ? offer->GetOfferData<BaseIAP3LevelDataConfig>() : nullptr;
}

void CanvasBaseIAP3Level::SetupOffer(const IAPOfferUnlockDataConfig* offer) {
  offer_ = offer;
  OnOfferSetup(offer);
  // The timer is set up even when the offer carries no three-level data; the packs are then
  // emptied through a null entry list.
  SetupTimer(offer);
  const BaseIAP3LevelDataConfig* data = GetDataConfig(offer);
  SetupStats(data ? &data->eventRewardEntries : nullptr);
}

void CanvasBaseIAP3Level::SetupTimer(const IAPOfferUnlockDataConfig* offer) {
  timer_ = 0;
  // Dropped first, so an offer without a limit cannot go on counting down to the previous offer's
  // end. Update does nothing while it is empty.
  end_utc_.reset();
  const bool limited = offer && offer->HasDurationLimit();
  if (ember::Node* timer = goTimer.Get()) timer->SetActive(limited);
  if (!limited || !txtTime) return;
  DateTime end;
  // The unlock manager's window end comes first. Without one, the full duration is counted from
  // this moment: 1.5 hours gives an end 5400 seconds from now.
  if (!IAPOfferUnlockManager::TryGetWindowEnd(*offer, end))
    end = TimeManagerUTC::UtcNow().Add(TimeSpan::FromSeconds(offer->durationHours * 3600.0));
  end_utc_ = end;
  // Written at once, since Update would leave the label unchanged for the first interval.
  UpdateTimerText();
}

void CanvasBaseIAP3Level::Update() {
  if (!offer_ || !offer_->HasDurationLimit() || !end_utc_) return;
  // Frame times add up until the interval is reached, then the count restarts from zero.
  timer_ += DeltaTime();
  if (timer_ < kTimerInterval) return;
  timer_ = 0;
  UpdateTimerText();
}

void CanvasBaseIAP3Level::UpdateTimerText() {
  ember::ui::Label* label = txtTime.Get();
  if (!label || !end_utc_) return;
  TimeSpan remaining = *end_utc_ - TimeManagerUTC::UtcNow();
  // Past the end the difference turns negative, so it is held at zero and the label stays at a
  // finished countdown.
  if (remaining.ticks < 0) remaining = {};
  label->SetText(TimeHelperUtc::FormatCountdown(remaining));
}

void CanvasBaseIAP3Level::SetupStats(const std::vector<EventRewardEntry>* entries) {
  pack_entries_ = SetupPacks(entries, listPack, txtPrices, listButton, PriceText);
  // A new offer starts on its first tab, whichever one was chosen before.
  ShowPack(0);
}

const EventRewardEntry* CanvasBaseIAP3Level::GetPackEntry(int index) const {
  // Null has two sources: an index outside the packs, and a pack for which the offer has no entry.
  return index >= 0 && index < static_cast<int>(pack_entries_.size()) ? pack_entries_[index] : nullptr;
}

std::string CanvasBaseIAP3Level::ValueText(const EventRewardEntry* entry) {
  return ValueText(entry ? entry->value : 0.0f);
}

std::string CanvasBaseIAP3Level::ValueText(float value) {
  // Written as a negated comparison so that NaN gives an empty text too, as zero and negative
  // values do. ShowValue hides the badge on an empty text.
  if (!(value > 0)) return {};
  // Two decimals are always written, so the trimming of zeros stops at the point at the latest.
  // 12.5 becomes "12.50" and then "12.5%"; 250 becomes "250.00", then "250." and finally "250%",
  // keeping the zero before the point.
  std::string number = fmt::format("{:.2f}", value);
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  return number + "%";
}

void CanvasBaseIAP3Level::ShowPack(int index) {
  // An index out of range changes nothing: the pack already showing stays.
  if (index < 0 || index >= PackCount()) return;
  shown_ = index;
  ShowTab(listPack, listButton, index);
  const EventRewardEntry* entry = GetPackEntry(index);
  // A pack without an entry counts as value 0, which hides the badge.
  ShowValue(txtValue.Get(), entry ? entry->value : 0.0f);
}

// ---- The screens' own set-ups

void CanvasChapterOffer::OnOfferSetup(const IAPOfferUnlockDataConfig* offer) {
  if (!offer) return;
  // The picture is replaced only when the offer's data names a sprite; otherwise the one already
  // there stays.
  if (const auto* data = offer->GetOfferData<IAPOfferChapterCompleteRewardDataConfig>();
      data && chapterImage && !data->sprIcon.empty())
    chapterImage->SetSprite(data->sprIcon);
  const auto* condition = dynamic_cast<const IAPOfferChapterCompleteConditionDataConfig*>(offer->Condition());
  SetChapterText(lseChapter.Get(), condition ? condition->GetChapter() : 0, "ChapterCleared",
                 "Stage {0} cleared! Gear up for what comes next.");
}

void CanvasChapterRescueOffer::OnOfferSetup(const IAPOfferUnlockDataConfig* offer) {
  const auto* condition =
      offer ? dynamic_cast<const IAPOfferChapterRescueConditionDataConfig*>(offer->Condition()) : nullptr;
  // Without a rescue condition the label keeps the text it has.
  if (condition)
    SetChapterText(lseChapter.Get(), condition->GetChapter(), "ChapterNumber",
                   "Stage {0} holds firm? Break through with these.");
}

// ---- The new mythic offer

void CanvasNewMythicOffer::OnInit() {
  CanvasBaseIAPOffer::OnInit();
  ember::Lifetime life(*this);
  for (std::size_t i = 0; i < listButton.size() && i < listPack.size(); ++i) {
    if (ember::ui::Button* tab = listButton[i].Get())
      tab->onClick.Add(life, [this, i] { ShowPack(static_cast<int>(i)); });
  }
  if (btnPreview) btnPreview->onClick.Add(life, [this] { OpenMythicPreview(previewHeroId); });
}

void CanvasNewMythicOffer::SetupOffer(const IAPOfferUnlockDataConfig* offer) {
  CanvasBaseIAPOffer::SetupOffer(offer);
  // The packages come from the unlock manager, not from three-level data as on the other tabbed
  // screens, and they are priced by PackagePriceText.
  SetupStats(IAPOfferUnlockManager::PackagesOf(offer));
}

void CanvasNewMythicOffer::SetupStats(const std::vector<EventPackageEntry>* entries) {
  _packEntries = SetupPacks(entries, listPack, txtPrices, listButton, PackagePriceText);
  ShowPack(0);
}

const EventPackageEntry* CanvasNewMythicOffer::GetPackEntry(int index) const {
  return index >= 0 && index < static_cast<int>(_packEntries.size()) ? _packEntries[index] : nullptr;
}

void CanvasNewMythicOffer::ShowPack(int index) {
  if (index < 0 || index >= PackCount()) return;
  shown_ = index;
  ShowTab(listPack, listButton, index);
  // Runs after ShowTab has switched the pack's node on. The direct index relies on PackCount()
  // being no larger than listPack.
  if (UILoginPassPackage* pack = listPack[index].Get()) pack->Show(false);
  const EventPackageEntry* entry = GetPackEntry(index);
  ShowValue(txtValue.Get(), entry ? entry->value : 0.0f);
}

// ---- The first-purchase offer

void CanvasFirstPurchase::OnInit() {
  CanvasBaseIAPOffer::OnInit();
  ember::Lifetime life(*this);
  if (btnSubClose) btnSubClose->onClick.Add(life, [this] { CloseDirectly(); });
  if (btnShopNow) btnShopNow->onClick.Add(life, [this] { OnClickRedirectToShop(); });
  if (btnClaim) btnClaim->onClick.Add(life, [this] { OnClickClaimReward(); });
  if (btnPreview) btnPreview->onClick.Add(life, [this] { OnClickPreview(); });
}

void CanvasFirstPurchase::Open() {
  CanvasBaseIAPOffer::Open();
  // The pass may have been bought or claimed since the screen last showed, so each opening reads
  // its state again.
  Refresh();
}

const EventPackageEntry* CanvasFirstPurchase::GetPackageEntry() const {
  // Looked up on each call rather than kept, so the buttons, rewards, preview and claim all follow
  // the current offer_.
  return IAPOfferUnlockManager::GetFirstPurchasePackageEntry(offer_);
}

void CanvasFirstPurchase::Refresh() {
  RefreshRewards();
  const EventPackageEntry* entry = GetPackageEntry();
  // Before the pass is active, the shop button shows and the claim button is hidden. Once it is
  // active they swap, and after the claim the claim button stays visible but cannot be pressed.
  const bool active = LoginPassManager::IsActive(entry);
  if (btnClaim) {
    btnClaim->GetNode().SetActive(active);
    btnClaim->SetInteractable(active && !LoginPassManager::HasClaimed(entry));
  }
  if (btnShopNow) btnShopNow->GetNode().SetActive(!active);
  if (btnPreview) btnPreview->GetNode().SetActive(!GetPreviewHeroId().empty());
}

void CanvasFirstPurchase::RefreshRewards() {
  const GameResourceList rewards = LoginPassManager::GetRewards(GetPackageEntry());
  for (std::size_t i = 0; i < spawnedRewards.size(); ++i) {
    UIGameResource* cell = spawnedRewards[i].Get();
    if (!cell) continue;
    // The cells are a fixed set: those without a reward, or with a null one, are hidden, and
    // rewards beyond the last cell are not shown.
    const bool shown = i < rewards.size() && rewards[i];
    cell->GetNode().SetActive(shown);
    if (shown) cell->Setup(ShownResourceOf(*rewards[i]));
  }
}

std::string CanvasFirstPurchase::GetPreviewHeroId() const {
  // The first hero or hero piece in list order wins, so a piece listed before a hero decides the
  // preview. An empty id means neither was found, and Refresh then hides the preview button.
  for (const GameResourcePtr& reward : LoginPassManager::GetRewards(GetPackageEntry())) {
    if (const auto* hero = dynamic_cast<const GameResourceHero*>(reward.get())) return hero->HeroId.Value();
    if (const auto* piece = dynamic_cast<const GameResourceHeroPiece*>(reward.get()))
      return piece->HeroId.Value();
  }
  return {};
}

void CanvasFirstPurchase::OnClickClaimReward() {
  // The screen may be gone when the claim completes, so the callback closes it only if the Ref
  // still finds it. The recap is opened before that close.
  ember::Ref<CanvasFirstPurchase> self(*this);
  const bool claimed = LoginPassManager::TryClaim(GetPackageEntry(), [self](const GameResourceList& granted) {
    UIManager* screens = UIManager::Find();
    if (CanvasRewardRecap* recap = screens ? screens->OpenUI<CanvasRewardRecap>() : nullptr)
      recap->ShowRewardRecap(granted);
    if (CanvasFirstPurchase* live = self.Get()) live->CloseDirectly();
  });
  // A refused claim leaves the screen open and brings its buttons back in line with the pass's
  // state.
  if (!claimed) Refresh();
}

void CanvasFirstPurchase::OnClickRedirectToShop() {
  // Closed first, which also tells the OnClickClose listeners before the shop tab opens. If the
  // home screen is not found, closing is all that happens.
  CloseDirectly();
  if (UIManager* screens = UIManager::Find()) {
    if (CanvasHome* home = screens->GetUI<CanvasHome>()) home->OpenTabShop(EShopSectorType::None);
  }
}

void CanvasFirstPurchase::OnClickPreview() { OpenMythicPreview(GetPreviewHeroId()); }

// ---- The mythic preview

void OpenMythicPreview(const std::string& heroId) {
  // Callers pass their id unchecked, so a screen with no hero set simply opens nothing.
  if (heroId.empty()) return;
  UIManager* screens = UIManager::Find();
  if (CanvasMythicPreview* preview = screens ? screens->OpenUI<CanvasMythicPreview>() : nullptr)
    preview->PlayMythicPreview(heroId);
}

void CanvasMythicPreview::OnInit() {
  UICanvas::OnInit();
  ember::Lifetime life(*this);
  for (const auto& close : {btnClose, btnSubClose}) {
    if (ember::ui::Button* button = close.Get()) button->onClick.Add(life, [this] { CloseDirectly(); });
  }
}

void CanvasMythicPreview::PlayMythicPreview(const std::string& heroId) {
  hero_ = heroId;
  // Set before the rig is checked, so the name appears even when the skeleton cannot be shown.
  if (txtName) txtName->SetText(HeroBasicStatGlobalDataConfig::GetHeroNameById(heroId));
  ember::ui::SkeletonGraphic* rig = rigHero.Get();
  const HeroRigGlobalDataConfig* rigs = GlobalDataConfigLoader::Ins().HeroRigConfig();
  if (!rig || !rigs) return;
  // StopMythicPreview switches this node off, so each new preview has to switch it on again.
  rig->GetNode().SetActive(true);
  rig->SetRig(rigs->GetSkeletonDataAsset(heroId));
  rig->Play("idle", true);
}

void CanvasMythicPreview::StopMythicPreview() {
  if (ember::ui::SkeletonGraphic* rig = rigHero.Get()) rig->GetNode().SetActive(false);
}

void CanvasMythicPreview::OnDisable() {
  // Covers a screen that is disabled without going through CloseDirectly. When both run, the
  // second stop only switches off a node that is already off.
  StopMythicPreview();
  UICanvas::OnDisable();
}

void CanvasMythicPreview::CloseDirectly() {
  StopMythicPreview();
  UICanvas::CloseDirectly();
}

}  // namespace emberwall

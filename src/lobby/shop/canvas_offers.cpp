#include "lobby/shop/canvas_offers.h"

#include <fmt/format.h>

#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "foundation/localization.h"
#include "foundation/string_tables.h"
#include "foundation/time_helper.h"
#include "lobby/shop/iap_3_level_manager.h"
#include "lobby/shop/iap_offer_unlock_manager.h"
#include "lobby/shop/store_price.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_game_resource.h"
#include "shell/time_manager_utc.h"

namespace emberwall {

namespace {
constexpr float kTimerInterval = 0.25f;

std::string PriceText(const EventRewardEntry* entry) {
  if (!entry) return {};
  return StorePriceText(entry->iapPrice, StringTables::Current().SelectedLocale().value_or("en"));
}

void SetChapterText(ember::ui::Label* label, int chapter) {
  if (!label) return;
  std::string text = ExtensionLocalization::GetString("Offers", "ChapterNumber", "Stage {0}");
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(chapter));
  label->SetText(text);
}
}  // namespace

// ---- Bases

void BaseIapPopUpCanvas::CloseDirectly() {
  UICanvas::CloseDirectly();
  OnClickClose.Invoke();
}

void CanvasBaseIAPOffer::OnInit() {
  BaseIapPopUpCanvas::OnInit();
  if (ember::ui::Button* button = btnClose.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { CloseDirectly(); });
}

void CanvasBaseIAPOffer::SetupOffer(const IAPOfferUnlockDataConfig* offer) {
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
  entry_ = entry;
  if (ember::ui::Label* price = txtPrice.Get()) price->SetText(PriceText(entry_));
  Refresh();
}

void UIIAP::Refresh() {
  for (const auto& cell : cells_)
    if (ember::Node* node = cell.Get()) node->Destroy();
  cells_.clear();
  const bool can_buy = entry_ && IAP3LevelManager::CanClaimEventReward(entry_);
  if (ember::ui::Button* button = btnPurchase.Get()) {
    button->GetNode().SetActive(entry_ != nullptr);
    button->interactable = can_buy;
  }
  if (ember::Node* sold_out = goSoldOut.Get()) sold_out->SetActive(entry_ && !can_buy);
  if (!entry_ || !tfRewards || !uiRewardPrefab) return;
  for (const GameResourcePtr& reward : entry_->rewards) {
    if (!reward || reward->IsType(EResourceType::None)) continue;
    ember::Node& node = ember::Clone(*uiRewardPrefab, *tfRewards);
    node.SetActive(true);
    if (UIGameResource* cell = node.GetComponent<UIGameResource>()) cell->Setup(ShownResourceOf(*reward));
    cells_.emplace_back(node);
  }
}

void UIIAP::OnClickPurchase() {
  IAP3LevelManager* manager = IAP3LevelManager::Find();
  if (!entry_ || !manager) return;
  ember::Ref<UIIAP> self(this);
  const bool started = manager->TryClaimEventReward(entry_, [self](const GameResourceList& granted) {
    UIManager* screens = UIManager::Find();
    if (CanvasRewardRecap* recap = screens ? screens->OpenUI<CanvasRewardRecap>() : nullptr)
      recap->ShowRewardRecap(granted);
    if (self) self->Refresh();
  });
  if (!started) Refresh();
}

// ---- Three-pack screens

void CanvasBaseIAP3Level::OnInit() {
  CanvasBaseIAPOffer::OnInit();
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
  SetupTimer(offer);
  const BaseIAP3LevelDataConfig* data = GetDataConfig(offer);
  SetupStats(data ? &data->eventRewardEntries : nullptr);
}

void CanvasBaseIAP3Level::SetupTimer(const IAPOfferUnlockDataConfig* offer) {
  timer_ = 0;
  end_utc_.reset();
  const bool limited = offer && offer->HasDurationLimit();
  if (ember::Node* timer = goTimer.Get()) timer->SetActive(limited);
  if (!limited || !txtTime) return;
  DateTime end;
  if (!IAPOfferUnlockManager::TryGetWindowEnd(*offer, end))
    end = TimeManagerUTC::UtcNow().Add(TimeSpan::FromSeconds(offer->durationHours * 3600.0));
  end_utc_ = end;
  UpdateTimerText();
}

void CanvasBaseIAP3Level::Update() {
  if (!offer_ || !offer_->HasDurationLimit() || !end_utc_) return;
  timer_ += DeltaTime();
  if (timer_ < kTimerInterval) return;
  timer_ = 0;
  UpdateTimerText();
}

void CanvasBaseIAP3Level::UpdateTimerText() {
  ember::ui::Label* label = txtTime.Get();
  if (!label || !end_utc_) return;
  TimeSpan remaining = *end_utc_ - TimeManagerUTC::UtcNow();
  if (remaining.ticks < 0) remaining = {};
  label->SetText(TimeHelperUtc::FormatCountdown(remaining));
}

void CanvasBaseIAP3Level::SetupStats(const std::vector<EventRewardEntry>* entries) {
  pack_entries_.clear();
  const std::size_t count = entries ? entries->size() : 0;
  for (std::size_t i = 0; i < listPack.size(); ++i) {
    const EventRewardEntry* entry = i < count ? &(*entries)[i] : nullptr;
    pack_entries_.push_back(entry);
    // A pack with no entry is cleared, so that it never sells the pack of the offer shown before.
    if (UIIAP* pack = listPack[i].Get()) pack->SetData(entry);
  }
  for (std::size_t i = 0; i < txtPrices.size(); ++i) {
    if (ember::ui::Label* price = txtPrices[i].Get())
      price->SetText(PriceText(i < count ? &(*entries)[i] : nullptr));
  }
  for (std::size_t i = 0; i < listButton.size(); ++i) {
    if (ember::ui::Button* tab = listButton[i].Get())
      tab->GetNode().SetActive(i < count && i < listPack.size());
  }
  ShowPack(0);
}

const EventRewardEntry* CanvasBaseIAP3Level::GetPackEntry(int index) const {
  return index >= 0 && index < static_cast<int>(pack_entries_.size()) ? pack_entries_[index] : nullptr;
}

std::string CanvasBaseIAP3Level::ValueText(const EventRewardEntry* entry) {
  if (!entry || !(entry->value > 0)) return {};
  std::string number = fmt::format("{:.2f}", entry->value);
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  return number + "%";
}

void CanvasBaseIAP3Level::ShowPack(int index) {
  if (index < 0 || index >= PackCount()) return;
  shown_ = index;
  for (int i = 0; i < PackCount(); ++i) {
    if (UIIAP* pack = listPack[i].Get()) pack->GetNode().SetActive(i == index);
  }
  for (std::size_t i = 0; i < listButton.size(); ++i) {
    if (ember::Node* lit = listButton[i] ? listButton[i]->GetNode().Find("lit") : nullptr)
      lit->SetActive(static_cast<int>(i) == index);
  }
  if (ember::ui::Label* value = txtValue.Get()) {
    const std::string text = ValueText(GetPackEntry(index));
    value->SetText(text);
    if (ember::Node* badge = value->GetNode().Parent()) badge->SetActive(!text.empty());
  }
}

// ---- The screens' own set-ups

void CanvasChapterOffer::OnOfferSetup(const IAPOfferUnlockDataConfig* offer) {
  if (!offer) return;
  if (const auto* data = offer->GetOfferData<IAPOfferChapterCompleteRewardDataConfig>();
      data && chapterImage && !data->sprIcon.empty())
    chapterImage->SetSprite(data->sprIcon);
  const auto* condition = dynamic_cast<const IAPOfferChapterCompleteConditionDataConfig*>(offer->Condition());
  SetChapterText(lseChapter.Get(), condition ? condition->GetChapter() : 0);
}

void CanvasChapterRescueOffer::OnOfferSetup(const IAPOfferUnlockDataConfig* offer) {
  const auto* condition =
      offer ? dynamic_cast<const IAPOfferChapterRescueConditionDataConfig*>(offer->Condition()) : nullptr;
  if (condition) SetChapterText(lseChapter.Get(), condition->GetChapter());
}

}  // namespace emberwall

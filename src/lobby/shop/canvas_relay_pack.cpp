/*
 * Builds the offer's steps into a winding path of cards and keeps each card in step with the
 * claims and the wallet. The screen loads its config into RelayPackManager and hands the manager's
 * entries to the chain, which destroys its old cards and clones one for each entry. Cards keep no
 * claim state: they ask the manager for it on every update. A completed claim opens the reward
 * recap and shows the whole chain again, so a card can be destroyed by its own click.
 */
#include "lobby/shop/canvas_relay_pack.h"

#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "foundation/extension_text.h"
#include "foundation/localization.h"
#include "foundation/string_tables.h"
#include "foundation/time_helper.h"
#include "foundation/time_manager_utc.h"
#include "lobby/shop/iap_offer_unlock_manager.h"
#include "lobby/shop/relay_pack_manager.h"
#include "lobby/shop/store_price.h"
#include "player/user_resource.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_game_resource.h"

namespace emberwall {

// ---- A card

void UIRelayPack::Awake() {
  CachedBehaviour::Awake();
  if (ember::ui::Button* button = btnClaim.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { OnClickClaim(); });
}

// With five entries the arrows run Right, Down, Left, Down, None. Odd indexes end a row and point
// down; even ones point along it, rightwards in rows 0, 2 and so on, leftwards in the rows
// between. The last entry is tested first because nothing follows it, wherever it stands in its
// row. This must agree with CreationOrder, which puts the cards where the arrows lead.
ERelayDirection UIRelayPack::DirectionOf(int index, int count) {
  if (index >= count - 1) return ERelayDirection::None;
  const bool even_row = (index / 2) % 2 == 0;
  if (index % 2 == 1) return ERelayDirection::Down;
  return even_row ? ERelayDirection::Right : ERelayDirection::Left;
}

// Shows the claims left, not those made: a limit of 3 with 1 claim gives "2/3". Claims beyond the
// limit still read as 0 left, and an entry with no positive limit gets no text.
std::string UIRelayPack::ClaimCountText(const EventRewardEntry& entry, int claims) {
  if (entry.maxClaimCount < 1) return {};
  return std::to_string(std::max(0, entry.maxClaimCount - claims)) + "/" +
         std::to_string(entry.maxClaimCount);
}

void UIRelayPack::SetData(const EventRewardEntry* entry) {
  entry_ = entry;
  Refresh();
}

void UIRelayPack::SetSelected(bool selected) {
  if (ember::Node* node = goSelected.Get()) node->SetActive(selected);
}

void UIRelayPack::SetDirection(ERelayDirection direction) {
  if (ember::Node* node = goDirRight.Get()) node->SetActive(direction == ERelayDirection::Right);
  if (ember::Node* node = goDirLeft.Get()) node->SetActive(direction == ERelayDirection::Left);
  if (ember::Node* node = goDirDown.Get()) node->SetActive(direction == ERelayDirection::Down);
}

void UIRelayPack::Refresh() {
  // Cleared before the null check, so a card given no entry keeps no rewards from its last one.
  cells_.Clear();
  if (!entry_) return;
  RelayPackManager* manager = RelayPackManager::Find();
  const int claims = manager ? manager->GetClaimCount(entry_) : 0;
  if (ember::ui::Label* count = txtClaimCount.Get()) count->SetText(ClaimCountText(*entry_, claims));
  const bool by_ad = entry_->claimMethod == ClaimMethod::WatchAd;
  if (ember::Node* ads = goAds.Get()) ads->SetActive(by_ad);
  if (ember::ui::Label* cost = txtCostAmount.Get()) {
    cost->GetNode().SetActive(!by_ad);
    if (entry_->claimMethod == ClaimMethod::Free) {
      cost->SetText(ExtensionLocalization::GetString("Shop", "Free", "Free"));
    } else if (entry_->claimMethod == ClaimMethod::IAP) {
      cost->SetText(
          StorePriceText(entry_->iapPrice, StringTables::Current().SelectedLocale().value_or("en")));
    } else if (entry_->claimMethod == ClaimMethod::SpendCurrency && entry_->cost) {
      cost->SetText(std::string(ToRichTextTag(entry_->cost->GetResourceType())) + " " +
                    entry_->cost->GetAmount().ToStringUI());
    } else {
      // Reached by an ad step, whose label is hidden anyway, and by a currency step that has no
      // cost set.
      cost->SetText("");
    }
  }
  // Sets the claimed mark and the button at once instead of leaving them stale until the next
  // frame.
  Update();
  cells_.Show(entry_->rewards, uiRewardPrefab, tfRewardsContainer.Get());
}

// The claim state follows the wallet: a price the player reaches opens the button without a reopening.
void UIRelayPack::Update() {
  if (!entry_) return;
  RelayPackManager* manager = RelayPackManager::Find();
  const int claims = manager ? manager->GetClaimCount(entry_) : 0;
  // A limit below 1 counts as one claim here, so such a step is claimed after its first claim
  // although its count text is empty.
  const bool claimed = claims >= std::max(entry_->maxClaimCount, 1);
  // Only a currency step with a cost is checked against the wallet; the other claim methods pass.
  const bool affordable = entry_->claimMethod != ClaimMethod::SpendCurrency || !entry_->cost ||
                          UserResource::IsEnoughResource(entry_->cost);
  // Without a manager the claim count is 0 and this is false, so the button shows but can't be
  // pressed.
  const bool claimable = manager && manager->CanClaim(entry_);
  if (ember::Node* mark = goClaimed.Get()) mark->SetActive(claimed);
  if (ember::ui::Button* button = btnClaim.Get()) {
    button->GetNode().SetActive(!claimed);
    button->interactable = claimable && affordable && !claimed;
  }
}

void UIRelayPack::OnClickClaim() {
  RelayPackManager* manager = RelayPackManager::Find();
  if (!entry_ || !manager) return;
  // The callback may run after this card is destroyed, so it holds a ref that it can test instead
  // of using `this`.
  ember::Ref<UIRelayPack> self(this);
  manager->TryClaim(entry_, [self](const GameResourceList& granted) {
    UIManager* screens = UIManager::Find();
    if (CanvasRewardRecap* recap = screens ? screens->OpenUI<CanvasRewardRecap>() : nullptr)
      recap->ShowRewardRecap(granted);
    // The chain is rebuilt: the next step becomes current. This card goes with the rebuild.
    UIRelayPacks* chain = self ? self->GetNode().GetComponentInParent<UIRelayPacks>() : nullptr;
    // The chain is reached through the card, so if the card is already gone the recap still opens
    // but nothing is rebuilt from here.
    if (chain && RelayPackManager::Find()) chain->Show(RelayPackManager::Find()->GetEntries());
  });
  // A claim that completed at once rebuilt the chain, this card included.
  if (self && !GetNode().IsDestroying()) Refresh();
}

// ---- The chain

std::vector<int> UIRelayPacks::CreationOrder(int count) {
  // Five entries give 0, 1, 3, 2, 4: odd rows are swapped so that the path turns back on itself.
  // The bounds checks drop the missing partner of a last row with one entry.
  std::vector<int> order;
  for (int row = 0; 2 * row < count; ++row) {
    int first = 2 * row;
    int second = 2 * row + 1;
    if (row % 2 == 1) std::swap(first, second);
    if (first < count) order.push_back(first);
    if (second < count) order.push_back(second);
  }
  return order;
}

// Each card keeps a pointer into `entries`, so that vector must stay alive and unmoved for as long
// as the cards are shown. The old cards go first, which means a missing prefab leaves the chain
// empty.
void UIRelayPacks::Show(const std::vector<EventRewardEntry>& entries) {
  for (const auto& card : cards_)
    if (UIRelayPack* shown = card.Get()) shown->GetNode().Destroy();
  cards_.clear();
  ember::Node* parent = tfContent ? tfContent.Get() : &GetNode();
  if (!uiRelayPackPrefab) return;
  RelayPackManager* manager = RelayPackManager::Find();
  const EventRewardEntry* current = manager ? manager->TryGetCurrent() : nullptr;
  const int count = static_cast<int>(entries.size());
  for (int index : CreationOrder(count)) {
    const EventRewardEntry& entry = entries[index];
    ember::Node& node = ember::Clone(*uiRelayPackPrefab, *parent);
    // The name carries the entry's index, which differs from the creation order in odd rows.
    node.SetName("step" + std::to_string(index));
    node.SetActive(true);
    UIRelayPack* card = node.GetComponent<UIRelayPack>();
    if (!card) continue;
    card->SetDirection(UIRelayPack::DirectionOf(index, count));
    card->SetData(&entry);
    // Matching by id as well as by address marks the right step even when the manager returns an
    // equal entry held elsewhere.
    card->SetSelected(current && (current == &entry || current->id == entry.id));
    cards_.emplace_back(*card);
  }
}

// ---- The screen

void CanvasRelayPack::OnOfferSetup(const IAPOfferUnlockDataConfig* offer) {
  config_ = offer ? offer->GetOfferData<RelayPackOfferDataConfig>() : nullptr;
  ShowRelayPack();
}

void CanvasRelayPack::ShowRelayPack() {
  RelayPackManager* manager = RelayPackManager::Find();
  if (!config_ || !manager) return;
  // Must come before GetEntries, so that the chain is built from this offer's entries.
  manager->LoadData(config_);
  if (UIRelayPacks* chain = uiRelayPacks.Get()) chain->Show(manager->GetEntries());
  timer_ = 0;
  // Written straight away, as Update would otherwise leave the old text for a quarter of a second.
  WriteCountdown();
}

void CanvasRelayPack::Update() {
  if (!txtTime) return;
  timer_ += DeltaTime();
  // Limits the rewrite to about four times a second, which is enough for a countdown.
  if (timer_ < 0.25f) return;
  timer_ = 0;
  WriteCountdown();
}

void CanvasRelayPack::WriteCountdown() {
  ember::ui::Label* label = txtTime.Get();
  if (!label) return;
  DateTime end;
  // Stays zero when there is no offer or no window end, so those cases show an empty label just as
  // an expired window does.
  TimeSpan remaining{};
  if (offer_ && IAPOfferUnlockManager::TryGetWindowEnd(*offer_, end))
    remaining = end - TimeManagerUTC::UtcNow();
  label->SetText(remaining.ticks > 0 ? TimeHelperUtc::FormatCountdown(remaining) : "");
}

}  // namespace emberwall

/*
 * Keeps the run's card pool, draws random offers from it, activates picked cards and rations the
 * rerolls of an offer. Awake fills the refresh counters and the pool; draws then filter the pool
 * by tier and by whether a card is valid at that moment. Picked effects that are not instant are
 * held in one list, which the type queries read and listeners receive. Rerolls work through
 * refreshStage, which names the counter in use and is recomputed after each one is spent.
 */
#include "battle/run/in_game_card_manager.h"

#include <algorithm>

#include "battle/flow/game_manager.h"
#include "battle/flow/modes/blood_path_manager.h"
#include "battle/ui/canvas_unlock_card.h"
#include "config/global_data_config_loader.h"
#include "foundation/extension_random.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"

namespace emberwall {
namespace {

const InGameCardGlobalDataConfig* CardTable() { return GlobalDataConfigLoader::Ins().InGameCardConfig(); }

// Rows count as the same card when their ids match, even if the pointers differ; the first one
// added stays and null rows are dropped.
void AddUnique(InGameCardManager::CardList& list, const InGameCardDataConfig* row) {
  if (!row) return;
  if (std::any_of(list.begin(), list.end(), [&](const auto* card) { return card->id == row->id; })) return;
  list.push_back(row);
}

// Null if the manager, the user data or the campaign data is absent, so callers must test it.
const UserCampaignData* Campaign() {
  UserDataManager* manager = UserDataManager::Find();
  UserData* data = manager ? manager->GetUserData() : nullptr;
  return data ? data->CampaignData.get() : nullptr;
}

}  // namespace

void InGameCardManager::Awake() {
  refreshStage = ERefreshPriority::Free;
  // Ends by recomputing refreshStage from the counters, so the Free set above is just a starting
  // value.
  SetupRefresh();
  SetupCardAvailable();
}

void InGameCardManager::SetupBloodPath() {
  // The result overwrites its own input, so a second call would apply the stat to an already
  // adjusted cost.
  cardRefreshCost = BloodPathManager::Ins().ApplyIntStat(EStatKey::RerollCardCost, cardRefreshCost);
}

CanvasUnlockCard* InGameCardManager::OpenCampaignUnlockCardCanvasIfNeeded() {
  // This test has to come before SetupCardAvailable, which clears the flag and would let the
  // screen open again.
  if (_didOpenCampaignUnlockCardCanvas || !GameManager::Ins().IsGameMode(EGamePlayMode::Campaign))
    return nullptr;
  SetupCardAvailable();
  if (_campaignUnlockCards.empty()) return nullptr;
  CanvasUnlockCard* screen = CanvasUnlockCard::OpenScreen();
  if (!screen) return nullptr;
  // If the screen does not accept the cards it is closed and the flag stays false, so a later call
  // can try again.
  if (!screen->SetupCards(_campaignUnlockCards)) {
    screen->CloseDirectly();
    return nullptr;
  }
  // Set just on success, and after the rebuild above, which resets it.
  _didOpenCampaignUnlockCardCanvas = true;
  return screen;
}

void InGameCardManager::SetupCardAvailable() {
  // Everything is rebuilt from scratch, so calling this again does not leave stale cards. The
  // lists hold bare pointers to config rows and do not own them, so the rows must outlive the
  // lists.
  _availableCard.clear();
  _campaignUnlockCards.clear();
  _didOpenCampaignUnlockCardCanvas = false;
  const InGameCardGlobalDataConfig* table = CardTable();
  if (!table) return;
  // Base cards go in first; an unlock that names one of them again adds nothing.
  for (const auto* row : table->GetCardDataConfigsByIds(table->baseCard)) AddUnique(_availableCard, row);
  const UserCampaignData* campaign = Campaign();
  for (const auto& unlock : table->cardUnlockConditionDataConfigs) {
    if (!unlock.conditionData) continue;
    CardList rows = table->GetCardDataConfigsByIds(unlock.cardsUnlock);
    if (unlock.conditionData->IsSatisfied()) {
      for (const auto* row : rows) AddUnique(_availableCard, row);
    }
    // This is tested apart from IsSatisfied: the first test feeds the drawable pool, this one the
    // cards shown on the unlock screen. Conditions of other types can widen the pool but add
    // nothing to that screen.
    const auto* reach =
        dynamic_cast<const ReachChapterUnlockCardConditionDataConfig*>(unlock.conditionData.get());
    if (reach && campaign && campaign->IsNewlyChapter(reach->chapterId, reach->subChapterId)) {
      for (const auto* row : rows) AddUnique(_campaignUnlockCards, row);
    }
  }
}

InGameCardManager::CardList InGameCardManager::DrawFrom(CardList candidates, int amount) {
  // Replaces the candidates kept from the previous draw, so _validCards reflects just the latest
  // one.
  _validCards = std::move(candidates);
  return GetRandomUniqueElements(_validCards, amount);
}

InGameCardManager::CardList InGameCardManager::GetRandomCardsByTier(HeroTier tier, int amount) {
  // An ordinary draw is the tutorial draw with an empty blacklist, so both share one filter.
  return GetRandomCardsByTierTutorial(tier, amount, {});
}

InGameCardManager::CardList InGameCardManager::GetRandomCardsByTierTutorial(
    HeroTier tier, int amount, const std::vector<std::string>& blacklist) {
  CardList candidates;
  for (const auto* row : _availableCard) {
    // Validity is asked at each draw and not stored in the pool, because it depends on the current
    // state of the run.
    if (row->cardTier != tier || !IsValidCardDataConfig(*row)) continue;
    if (std::find(blacklist.begin(), blacklist.end(), row->id) != blacklist.end()) continue;
    candidates.push_back(row);
  }
  return DrawFrom(std::move(candidates), amount);
}

InGameCardManager::CardList InGameCardManager::GetRandomCardSameTierExcept(const CardList& configs,
                                                                           int amount) {
  const InGameCardDataConfig* reference = nullptr;
  std::vector<std::string> excluded;
  for (const auto* row : configs) {
    if (!row) continue;
    // The first non-null row alone sets the tier, while the ids of later rows are excluded
    // whatever their tier. For null, Epic A and Rare B, the draw is among Epic cards other than A.
    if (!reference) reference = row;
    if (!row->id.empty()) excluded.push_back(row->id);
  }
  // Without a single non-null row there is no tier to match, so the result is empty.
  if (!reference) return {};
  CardList candidates;
  for (const auto* row : _availableCard) {
    if (row->cardTier != reference->cardTier || !IsValidCardDataConfig(*row)) continue;
    if (std::find(excluded.begin(), excluded.end(), row->id) != excluded.end()) continue;
    candidates.push_back(row);
  }
  return DrawFrom(std::move(candidates), amount);
}

InGameCardManager::CardList InGameCardManager::GetCardByIds(const std::vector<std::string>& cardIds) const {
  const InGameCardGlobalDataConfig* table = CardTable();
  // A plain lookup by id: neither the unlocked pool nor the effect's validity is consulted.
  return table ? table->GetCardDataConfigsByIds(cardIds) : CardList{};
}

void InGameCardManager::ActivateCard(const std::shared_ptr<InGameCardEffect>& effect) {
  if (!effect) return;
  // Instant effects act once and are not recorded, so HasCardType and GetCardValueByCardType do
  // not see them.
  if (effect->EffectType() == EInGameCardEffectType::Instant) {
    effect->Active();
    return;
  }
  auto held = std::find_if(_activeCards.begin(), _activeCards.end(),
                           [&](const auto& active) { return active->Id() == effect->Id(); });
  // A repeated card raises the amount of the entry already held, and the new effect object is not
  // stored. An amount below 1 counts as 1, so holding 2 and picking one with amount 0 gives 3.
  if (held != _activeCards.end()) {
    (*held)->SetAmount((*held)->Amount() + std::max(effect->Amount(), 1));
  } else {
    effect->SetAmount(std::max(effect->Amount(), 1));
    _activeCards.push_back(effect);
    // Ascending by tier, stable, then reversed: the highest tier first, the latest pick first within a tier.
    const InGameCardGlobalDataConfig* table = CardTable();
    // Without a table all cards compare as Common, and the sort leaves their order alone before
    // the reversal.
    auto tier_of = [&](const std::shared_ptr<InGameCardEffect>& card) {
      return table ? table->GetTierById(card->Id(), HeroTier::Common) : HeroTier::Common;
    };
    std::stable_sort(_activeCards.begin(), _activeCards.end(),
                     [&](const auto& a, const auto& b) { return tier_of(a) < tier_of(b); });
    std::reverse(_activeCards.begin(), _activeCards.end());
  }
  // Listeners are told before Active runs, so they see the updated list while this pick's effect
  // has yet to act.
  OnCardBuffUpdated.Invoke(_activeCards);
  // Runs on the newly picked effect even when its card was stacked, so each pick acts in its own
  // right.
  effect->Active();
}

bool InGameCardManager::HasCardType(EInGameCardType type) const {
  return std::any_of(_activeCards.begin(), _activeCards.end(),
                     [&](const auto& card) { return card->CardType() == type; });
}

float InGameCardManager::GetCardValueByCardType(EInGameCardType type) const {
  // Stops cards without a type from being summed up as if None were a real kind.
  if (type == EInGameCardType::None) return 0;
  float sum = 0;
  for (const auto& card : _activeCards) {
    if (card->CardType() == type) sum += card->Value();
  }
  return sum;
}

void InGameCardManager::SetupRefresh() {
  if (const InGameCardGlobalDataConfig* table = CardTable()) {
    // Any negative limit is normalised to -1, which means unlimited: -5 becomes -1, while 0 stays
    // 0 and allows none.
    _maxNumberOfFreeRefreshes = table->maxNumberOfFreeRefreshes < 0 ? -1 : table->maxNumberOfFreeRefreshes;
    _maxNumberOfADRefreshes = table->maxNumberOfADRefreshes < 0 ? -1 : table->maxNumberOfADRefreshes;
  } else {
    // Without a table the run gets one free and one ad refresh.
    _maxNumberOfFreeRefreshes = 1;
    _maxNumberOfADRefreshes = 1;
  }
  _numberOfFreeRefreshes = _maxNumberOfFreeRefreshes;
  _numberOfCoinRefreshes = _maxNumberOfCoinRefreshes;
  _numberOfADRefreshes = _maxNumberOfADRefreshes;
  // Has to follow the counters, since the stage is derived from them.
  ResetRefreshStage();
}

void InGameCardManager::ResetRefreshStage() {
  // Comparing with zero, not testing for a positive number, lets -1 count as available. With one
  // free and one ad refresh the stage goes Free, Ads, None; with unlimited free ones it stays
  // Free.
  if (_numberOfFreeRefreshes != 0) {
    refreshStage = ERefreshPriority::Free;
  } else if (_numberOfADRefreshes != 0) {
    refreshStage = ERefreshPriority::Ads;
  } else {
    refreshStage = ERefreshPriority::None;
  }
}

// Can return -1 for an unlimited stage, so callers must not treat the result as a plain count.
int InGameCardManager::RefreshCountRemaining() const {
  switch (refreshStage) {
    case ERefreshPriority::Free: return _numberOfFreeRefreshes;
    case ERefreshPriority::Coin: return _numberOfCoinRefreshes;
    case ERefreshPriority::Ads: return _numberOfADRefreshes;
    default: return 0;
  }
}

int InGameCardManager::RefreshCountMax() const {
  switch (refreshStage) {
    case ERefreshPriority::Free: return _maxNumberOfFreeRefreshes;
    case ERefreshPriority::Coin: return _maxNumberOfCoinRefreshes;
    case ERefreshPriority::Ads: return _maxNumberOfADRefreshes;
    default: return 0;
  }
}

bool InGameCardManager::IsEnoughCoinToRefresh() const {
  // Uses the same cost that ConsumeRefresh takes, so the check and the charge agree.
  return UserResource::IsInGameEnoughResource(EInGameResourceType::Coin, BigNumber(cardRefreshCost));
}

bool InGameCardManager::CanRefresh() const {
  switch (refreshStage) {
    case ERefreshPriority::Free: return _numberOfFreeRefreshes != 0;
    case ERefreshPriority::Ads: return _numberOfADRefreshes != 0;
    // A coin refresh needs both a remaining use and enough coins; the other stages look just at
    // their counter.
    case ERefreshPriority::Coin: return _numberOfCoinRefreshes != 0 && IsEnoughCoinToRefresh();
    default: return false;
  }
}

void InGameCardManager::ConsumeRefresh() {
  // Everything below relies on this check: the counter in use is not zero, and for coins the cost
  // can be paid.
  if (!CanRefresh()) return;
  auto use = [](int& count) {
    // Leaves -1 untouched, so an unlimited counter does not run down, while 3 becomes 2.
    if (count > 0) --count;
  };
  switch (refreshStage) {
    case ERefreshPriority::Free: use(_numberOfFreeRefreshes); break;
    case ERefreshPriority::Ads: use(_numberOfADRefreshes); break;
    case ERefreshPriority::Coin:
      use(_numberOfCoinRefreshes);
      UserResource::ConsumeInGameResource(EInGameResourceType::Coin, BigNumber(cardRefreshCost));
      break;
    default: break;
  }
  // Moves on to the next kind of refresh as soon as the current one is used up.
  ResetRefreshStage();
}

}  // namespace emberwall

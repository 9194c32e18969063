/*
 * Looks up in-game cards by id and tier, works out which cards are available, and checks the card
 * lists. The lookups hand out pointers into the table, so these hold only while its vectors are
 * unchanged. GetAvailableCards ties the pieces together: it turns the base ids into cards, asks
 * each unlock's condition and adds the cards of those that hold. The chapter condition depends on
 * a query function that has to be set beforehand.
 */
#include "config/in_game_card_global_data_config.h"

#include "config/blood_path_global_data_config.h"
#include "config/global_data_config_reader.h"
#include "config/table_text.h"

namespace emberwall {

EMBER_TABLE(InGameCardConfig, InGameCardGlobalDataConfig, "InGameCardGlobalDataConfig", OnFirstUse, 0)

std::string InGameCardDataConfig::GetName() const { return TableText("InGameCardName", id); }
std::string InGameCardDataConfig::GetDescription() const { return TableText("InGameCardDescription", id); }

// Overwrites these four fields, so calling it again on an effect puts its amount back to 1.
void InGameCardEffect::Setup(const InGameCardDataConfig& config) {
  value = config.value;
  id = config.id;
  amount = 1;
  tier = config.tier;
}

// One query is shared by all chapter conditions and returned by reference so that a caller can
// assign it. The local static is built on the first call, which avoids any dependence on start-up
// order between source files.
std::function<bool(int, int)>& ReachChapterUnlockCardConditionDataConfig::HasReachChapter() {
  static std::function<bool(int, int)> query;
  return query;
}

bool ReachChapterUnlockCardConditionDataConfig::IsSatisfied() const {
  const auto& query = HasReachChapter();
  // Until a query is set the condition answers false; calling an empty std::function would throw.
  return query && query(chapterId, subChapterId);
}

const InGameCardDataConfig* InGameCardGlobalDataConfig::GetInGameCardDataConfigByID(
    const std::string& id) const {
  for (const auto& card : inGameCardDataConfigs) {
    if (card.id == id) return &card;
  }
  return nullptr;
}

HeroTier InGameCardGlobalDataConfig::GetTierById(const std::string& id, HeroTier default_tier) const {
  const InGameCardDataConfig* card = GetInGameCardDataConfigByID(id);
  return card ? card->cardTier : default_tier;
}

std::string InGameCardGlobalDataConfig::GetInGameCardSpriteByID(const std::string& id,
                                                                const std::string& default_sprite) const {
  const InGameCardDataConfig* card = GetInGameCardDataConfigByID(id);
  // The default covers an unknown id only: a known card with an empty sprIcon returns the empty
  // text.
  return card ? card->sprIcon : default_sprite;
}

std::vector<const InGameCardDataConfig*> InGameCardGlobalDataConfig::GetAllCardsDataConfigsByTier(
    ECardTier tier) const {
  std::vector<const InGameCardDataConfig*> cards;
  for (const auto& card : inGameCardDataConfigs) {
    if (card.tier == tier) cards.push_back(&card);
  }
  return cards;
}

// Compares cardTier, where the ECardTier overload compares tier: two separate fields, so the
// argument's type decides which grouping is used.
std::vector<const InGameCardDataConfig*> InGameCardGlobalDataConfig::GetAllCardsDataConfigsByTier(
    HeroTier tier) const {
  std::vector<const InGameCardDataConfig*> cards;
  for (const auto& card : inGameCardDataConfigs) {
    if (card.cardTier == tier) cards.push_back(&card);
  }
  return cards;
}

std::vector<const InGameCardDataConfig*> InGameCardGlobalDataConfig::GetUniqueCardsDataConfigsByTier(
    ECardTier tier, int amount) const {
  std::vector<const InGameCardDataConfig*> all = GetAllCardsDataConfigsByTier(tier);
  std::vector<const InGameCardDataConfig*> picked;
  for (std::size_t i : RandomUniqueIndexes(all.size(), amount)) picked.push_back(all[i]);
  return picked;
}

std::vector<const InGameCardDataConfig*> InGameCardGlobalDataConfig::GetAllCardsDataConfigsSameTierExcept(
    const InGameCardDataConfig& data, int amount) const {
  std::vector<const InGameCardDataConfig*> cards;
  for (const auto& card : inGameCardDataConfigs) {
    if (card.cardTier == data.cardTier && card.id != data.id) cards.push_back(&card);
  }
  return cards;
}

// Keeps the order and the repeats of ids and drops unknown ones: a, x, a with no card x gives card
// a twice.
std::vector<const InGameCardDataConfig*> InGameCardGlobalDataConfig::GetCardDataConfigsByIds(
    const std::vector<std::string>& ids) const {
  std::vector<const InGameCardDataConfig*> cards;
  for (const std::string& id : ids) {
    if (const InGameCardDataConfig* card = GetInGameCardDataConfigByID(id)) cards.push_back(card);
  }
  return cards;
}

std::vector<const InGameCardDataConfig*> InGameCardGlobalDataConfig::GetAllTowerCardsDataConfigsByTier(
    HeroTier tier) const {
  std::vector<const InGameCardDataConfig*> cards;
  for (const auto& card : infinityTowerCardDataConfig) {
    if (card.cardTier == tier) cards.push_back(&card);
  }
  return cards;
}

// Base cards come first, then those of each unlock in table order. A card named in both appears
// twice, and conditions are asked anew on each call.
std::vector<const InGameCardDataConfig*> InGameCardGlobalDataConfig::GetAvailableCards() const {
  std::vector<const InGameCardDataConfig*> cards = GetCardDataConfigsByIds(baseCard);
  for (const auto& unlock : cardUnlockConditionDataConfigs) {
    // An unlock without a condition stays locked, unlike an offer, where no condition means
    // unlocked.
    if (!unlock.conditionData || !unlock.conditionData->IsSatisfied()) continue;
    for (const auto* card : GetCardDataConfigsByIds(unlock.cardsUnlock)) cards.push_back(card);
  }
  return cards;
}

// Every card a run names exists, and a card id is used once.
TABLE_RULE(CardListsNameRealCards) {
  const auto* cards = tables.Get<InGameCardGlobalDataConfig>("InGameCardGlobalDataConfig");
  if (!cards) return;
  const char* file = "InGameCardGlobalDataConfig.json";
  // GetCardDataConfigsByIds drops an unknown id silently, so this report is where a mistyped one
  // shows.
  for (std::size_t i = 0; i < cards->baseCard.size(); ++i) {
    if (!cards->GetInGameCardDataConfigByID(cards->baseCard[i])) {
      report.Problem(file, "baseCard[" + std::to_string(i) + "]", "no card " + cards->baseCard[i]);
    }
  }
  for (std::size_t u = 0; u < cards->cardUnlockConditionDataConfigs.size(); ++u) {
    const auto& unlock = cards->cardUnlockConditionDataConfigs[u];
    std::string place = "cardUnlockConditionDataConfigs[" + std::to_string(u) + "]";
    if (!unlock.conditionData)
      report.Problem(file, place + ".conditionData", "an unlock names its condition");
    for (const std::string& id : unlock.cardsUnlock) {
      if (!cards->GetInGameCardDataConfigByID(id))
        report.Problem(file, place + ".cardsUnlock", "no card " + id);
    }
  }
  for (std::size_t i = 0; i < cards->inGameCardDataConfigs.size(); ++i) {
    std::string card_place = "inGameCardDataConfigs[" + std::to_string(i) + "].id";
    tables.RequireText(report, file, card_place, "InGameCardName", cards->inGameCardDataConfigs[i].id);
    tables.RequireText(report, file, card_place, "InGameCardDescription", cards->inGameCardDataConfigs[i].id);
    // Each row is compared with the rows before it, and each match is reported: ids a, b, a, a
    // give one problem for the third row and two for the fourth.
    for (std::size_t j = 0; j < i; ++j) {
      if (cards->inGameCardDataConfigs[j].id == cards->inGameCardDataConfigs[i].id) {
        report.Problem(file, "inGameCardDataConfigs[" + std::to_string(i) + "].id",
                       "a second card of one id");
      }
    }
  }
}

}  // namespace emberwall

// The run's cards: the cards of ordinary runs and of the tower, those available from a run's start and those
// that campaign progress adds, the wall-repair cap, the board counts two cards ask for, the refreshes and the
// tower's tier weights.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/global_data_config.h"
#include "config/shared_enums.h"
#include "config/table_enums.h"
#include "config/weighted_table.h"

namespace emberwall {

EMBER_ENUM(EInGameCardType, None = 0, SpinUpgrade = 1, MonsterEnhancementCommon = 2,
           MonsterEnhancementEpic = 3, MonsterEnhancementLegendary = 4, MonsterSummoningCommon = 5,
           MonsterSummoningEpic = 6, MonsterSummoningLegendary = 7, LuckySoul = 8, WallRepair = 9,
           MoreGift = 10, DarkTriad = 11, TeamFive = 12, MonsterSummoningRare = 13, ManaDrain = 14,
           CritDamage = 15)

EMBER_ENUM(EInGameCardEffectType, None = 0, Instant = 1, Stack = 2)

struct InGameCardDataConfig;

// What a picked card does, and whether it may be offered now. The run's modifiers derive one class per card
// kind; a card row may store one (with its value) so that offers leave out cards that could do nothing now,
// and a row without one is always valid. A picked card gets a fresh effect, set up from its row.
class InGameCardEffect : public ember::Record {
 public:
  InGameCardEffect() = default;
  explicit InGameCardEffect(EInGameCardType type) : cardType(type) {}

  // Copies the row's id, tier and value; the card is held once.
  virtual void Setup(const InGameCardDataConfig& config);
  virtual void Active() {}
  virtual void CheckActiveCondition() {}
  // Runs after the card screen has closed and the game has resumed, when Active asked for it.
  virtual void ActionEndSelect() {}
  virtual bool IsValid() const { return true; }
  virtual bool IsValid(const std::string& id) const { return true; }

  EInGameCardType CardType() const { return cardType; }
  ECardTier Tier() const { return tier; }
  EInGameCardEffectType EffectType() const { return effectType; }
  const std::string& Id() const { return id; }
  float Value() const { return value; }
  int Amount() const { return amount; }
  void SetAmount(int count) { amount = count; }

  std::string id;
  EInGameCardType cardType = EInGameCardType::None;
  EInGameCardEffectType effectType = EInGameCardEffectType::None;
  ECardTier tier = ECardTier::None;
  float value = 0;
  int amount = 0;  // how many times the card is held
  bool isActive = false;

  DESCRIBE(InGameCardEffect, void, value)
};

class CardUnlockConditionDataConfig : public ember::Record {
 public:
  virtual bool IsSatisfied() const = 0;
  virtual std::string GetDescription() const = 0;
  DESCRIBE(CardUnlockConditionDataConfig, void)
};

// Holds once the player's campaign has reached the chapter and sub-chapter.
class ReachChapterUnlockCardConditionDataConfig final : public CardUnlockConditionDataConfig {
 public:
  // The campaign progress that the save installs: has the player reached (chapter, sub-chapter)? Nothing
  // has been reached while none is installed.
  static std::function<bool(int chapter, int sub_chapter)>& HasReachChapter();

  bool IsSatisfied() const override;
  std::string GetDescription() const override { return {}; }

  int chapterId = 0;
  int subChapterId = 0;
  DESCRIBE(ReachChapterUnlockCardConditionDataConfig, CardUnlockConditionDataConfig, chapterId, subChapterId)
};

struct InGameCardDataConfig {
  static constexpr const char* STR_ID = "ID";
  static constexpr const char* STR_NAME = "Name";
  static constexpr const char* STR_TIER = "Tier";
  static constexpr const char* STR_TAG = "Tag";
  static constexpr const char* STR_DESCRIPTION = "Description";
  static constexpr const char* STR_VALUE = "Value";

  std::string id;
  std::string strName;
  ECardTier tier = ECardTier::None;
  HeroTier cardTier = HeroTier::Common;  // the tier of offers and display
  std::string strTag;
  std::string strDescription;
  float value = 0;
  std::string sprIcon;
  EInGameCardType type = EInGameCardType::None;
  std::shared_ptr<InGameCardEffect> inGameCardEffect;

  std::string GetName() const;         // "InGameCardName" by id
  std::string GetDescription() const;  // "InGameCardDescription" by id
  bool IsValidNow() const { return !inGameCardEffect || inGameCardEffect->IsValid(); }

  DESCRIBE(InGameCardDataConfig, void, id, strName, tier, cardTier, strTag, strDescription, value, sprIcon,
           type, inGameCardEffect)
};

struct IngameCardUnlockDataConfig {
  std::shared_ptr<CardUnlockConditionDataConfig> conditionData;
  std::vector<std::string> cardsUnlock;
  DESCRIBE(IngameCardUnlockDataConfig, void, conditionData, cardsUnlock)
};

class InGameCardGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "InGameCardGlobalDataConfig"; }

  const InGameCardDataConfig* GetInGameCardDataConfigByID(const std::string& id) const;
  const InGameCardDataConfig* GetCardDataConfigById(const std::string& card_id) const {
    return GetInGameCardDataConfigByID(card_id);
  }
  HeroTier GetTierById(const std::string& id, HeroTier default_tier) const;
  std::string GetInGameCardSpriteByID(const std::string& id, const std::string& default_sprite) const;
  std::vector<const InGameCardDataConfig*> GetAllCardsDataConfigsByTier(ECardTier tier) const;
  std::vector<const InGameCardDataConfig*> GetAllCardsDataConfigsByTier(HeroTier tier) const;
  // `amount` distinct random cards of the tier.
  std::vector<const InGameCardDataConfig*> GetUniqueCardsDataConfigsByTier(ECardTier tier, int amount) const;
  // Cards of the same cardTier with another id; `amount` is not used.
  std::vector<const InGameCardDataConfig*> GetAllCardsDataConfigsSameTierExcept(
      const InGameCardDataConfig& data, int amount) const;
  // In the order of the ids, unknown ids skipped.
  std::vector<const InGameCardDataConfig*> GetCardDataConfigsByIds(const std::vector<std::string>& ids) const;
  HeroTier GetRandomTowerCardTier() const { return infinityTowerCardProbability.GetRandomItem(); }
  std::vector<const InGameCardDataConfig*> GetAllTowerCardsDataConfigsByTier(HeroTier tier) const;
  // The run's cards: the base cards, then the cards of every unlock whose condition holds.
  std::vector<const InGameCardDataConfig*> GetAvailableCards() const;
  int MaxNumberOfFreeRefreshes() const { return maxNumberOfFreeRefreshes; }
  int MaxNumberOfADRefreshes() const { return maxNumberOfADRefreshes; }

  std::vector<InGameCardDataConfig> inGameCardDataConfigs;
  std::vector<InGameCardDataConfig> infinityTowerCardDataConfig;
  std::vector<std::string> baseCard;
  std::vector<IngameCardUnlockDataConfig> cardUnlockConditionDataConfigs;
  float cappingWallHpPercent = 0;
  int teamFiveRequiredLegendaryCount = 0;
  int darkTriadRequiredMythicCount = 0;
  int maxNumberOfFreeRefreshes = 1;
  int maxNumberOfADRefreshes = 3;
  WeightedTable<HeroTier> infinityTowerCardProbability;

  DESCRIBE(InGameCardGlobalDataConfig, void, inGameCardDataConfigs, infinityTowerCardDataConfig, baseCard,
           cardUnlockConditionDataConfigs, cappingWallHpPercent, teamFiveRequiredLegendaryCount,
           darkTriadRequiredMythicCount, maxNumberOfFreeRefreshes, maxNumberOfADRefreshes,
           infinityTowerCardProbability)
};

}  // namespace emberwall

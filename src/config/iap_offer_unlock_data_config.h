// An offer of the shop's offer rail: its id, priority (higher shows first), kind, time limit and the
// condition that unlocks it. Conditions read the player's progress through OfferUnlockFacts each time they
// are asked and answer false when there is no player data; an offer without a condition is always unlocked.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/event_reward_entry.h"
#include "engine/core/type_info.h"
#include "engine/data/enum.h"

namespace emberwall {

struct CampaignChapterLostSignal;

EMBER_ENUM(EIAPType, None = 0, LevelUpOfferPro = 1, Chapter = 2, KeyGacha = 3, ChapterRescue = 4,
           NewMythicOffer = 5, LevelUpOffer = 6, KeyGachaPro = 7, StarUpOffer = 8, PackRelay = 9,
           BattlePass = 10, FirstPurchase = 11, RemoveAdsMember = 12, GrowthUpMembership = 13,
           ReconMembership = 14, HappyMondayMembership = 15, MythicOffer = 16)

// What the conditions read of the save, so that they stay plain data.
class OfferUnlockFacts {
 public:
  struct HeroRecord {
    int level = 0;
    int star = 0;
  };
  virtual ~OfferUnlockFacts() = default;
  virtual std::vector<HeroRecord> Heroes() const = 0;
  virtual bool HasCampaign() const = 0;
  virtual bool IsChapterCompleted(int chapterId, int subChapterId) const = 0;
  virtual int LoseCount(int chapterId, int subChapterId) const = 0;
  // Today's counters of the activity section (by UTC day).
  virtual int DailyKeyGachaSpent() const = 0;
  virtual int DailyHeroLevelUpgradeCount() const = 0;
  virtual bool IsCompletedGamePlayTutorial() const = 0;  // both gameplay tutorials
  virtual bool IsCompletedGamePlayTutorial2() const = 0;
  virtual int PlayerLevel() const = 0;
};

class IAPOfferUnlockConditionDataConfig : public ember::Record {
 public:
  // False without player data.
  virtual bool IsSatisfied(const OfferUnlockFacts* player) const = 0;
  virtual std::string GetDescription() const = 0;

  DESCRIBE(IAPOfferUnlockConditionDataConfig, void)
};

class IAPOfferAnyHeroLevelConditionDataConfig final : public IAPOfferUnlockConditionDataConfig {
 public:
  int requiredLevel = 0;
  bool IsSatisfied(const OfferUnlockFacts* player) const override;
  std::string GetDescription() const override;
  DESCRIBE(IAPOfferAnyHeroLevelConditionDataConfig, IAPOfferUnlockConditionDataConfig, requiredLevel)
};

class IAPOfferChapterCompleteConditionDataConfig final : public IAPOfferUnlockConditionDataConfig {
 public:
  int chapterId = 0;
  int subChapterId = 0;
  bool IsSatisfied(const OfferUnlockFacts* player) const override;
  std::string GetDescription() const override;
  // The flat number of the sub-chapter, 0 for chapter 0.
  int GetChapter() const;
  DESCRIBE(IAPOfferChapterCompleteConditionDataConfig, IAPOfferUnlockConditionDataConfig, chapterId,
           subChapterId)
};

// Unlocked only by a lost run of its sub-chapter (the signal form), once it has been lost often enough and
// while it is not yet won.
class IAPOfferChapterRescueConditionDataConfig final : public IAPOfferUnlockConditionDataConfig {
 public:
  int chapterId = 0;
  int subChapterId = 1;
  int loseCount = 3;
  bool IsSatisfied(const OfferUnlockFacts* player) const override { return false; }
  bool IsSatisfied(const CampaignChapterLostSignal& signal, const OfferUnlockFacts* player) const;
  bool CanShowOffer(const OfferUnlockFacts* player) const;
  bool IsTargetChapter(int chapter, int subChapter) const {
    return chapter == chapterId && subChapter == subChapterId;
  }
  std::string GetDescription() const override;
  int GetChapter() const;
  DESCRIBE(IAPOfferChapterRescueConditionDataConfig, IAPOfferUnlockConditionDataConfig, chapterId,
           subChapterId, loseCount)
};

class IAPOfferDailyKeyGachaSpendConditionDataConfig final : public IAPOfferUnlockConditionDataConfig {
 public:
  int requiredKeySpend = 1;
  bool IsSatisfied(const OfferUnlockFacts* player) const override;
  std::string GetDescription() const override;
  DESCRIBE(IAPOfferDailyKeyGachaSpendConditionDataConfig, IAPOfferUnlockConditionDataConfig, requiredKeySpend)
};

class IAPOfferFirstHeroStarUpgradeConditionDataConfig final : public IAPOfferUnlockConditionDataConfig {
 public:
  bool IsSatisfied(const OfferUnlockFacts* player) const override;
  std::string GetDescription() const override { return "Upgrade any hero star once"; }
  DESCRIBE(IAPOfferFirstHeroStarUpgradeConditionDataConfig, IAPOfferUnlockConditionDataConfig)
};

class IAPOfferGameplayTutorial2CompleteConditionDataConfig final : public IAPOfferUnlockConditionDataConfig {
 public:
  bool IsSatisfied(const OfferUnlockFacts* player) const override {
    return player && player->IsCompletedGamePlayTutorial2();
  }
  std::string GetDescription() const override { return "Complete gameplay tutorial 2"; }
  DESCRIBE(IAPOfferGameplayTutorial2CompleteConditionDataConfig, IAPOfferUnlockConditionDataConfig)
};

// Levels gained over all heroes: each record counts level - 1.
class IAPOfferTotalHeroLevelConditionDataConfig final : public IAPOfferUnlockConditionDataConfig {
 public:
  int requiredTotalLevel = 50;
  bool IsSatisfied(const OfferUnlockFacts* player) const override;
  std::string GetDescription() const override;
  DESCRIBE(IAPOfferTotalHeroLevelConditionDataConfig, IAPOfferUnlockConditionDataConfig, requiredTotalLevel)
};

class IAPOfferTutorialCompleteConditionDataConfig final : public IAPOfferUnlockConditionDataConfig {
 public:
  bool IsSatisfied(const OfferUnlockFacts* player) const override {
    return player && player->IsCompletedGamePlayTutorial();
  }
  std::string GetDescription() const override { return "Tut complete"; }
  DESCRIBE(IAPOfferTutorialCompleteConditionDataConfig, IAPOfferUnlockConditionDataConfig)
};

// Nothing counts level upgrades yet, so with a positive requirement this never holds: no offer uses it.
class IAPOfferUpgradeHeroLevelDailyConditionDataConfig final : public IAPOfferUnlockConditionDataConfig {
 public:
  int requiredLevel = 50;
  bool IsSatisfied(const OfferUnlockFacts* player) const override {
    return player && player->DailyHeroLevelUpgradeCount() >= requiredLevel;
  }
  std::string GetDescription() const override;
  DESCRIBE(IAPOfferUpgradeHeroLevelDailyConditionDataConfig, IAPOfferUnlockConditionDataConfig, requiredLevel)
};

class IAPOfferUserLevelConditionDataConfig final : public IAPOfferUnlockConditionDataConfig {
 public:
  int requiredLevel = 0;
  bool IsSatisfied(const OfferUnlockFacts* player) const override {
    return player && player->PlayerLevel() >= requiredLevel;
  }
  std::string GetDescription() const override;
  DESCRIBE(IAPOfferUserLevelConditionDataConfig, IAPOfferUnlockConditionDataConfig, requiredLevel)
};

// What an offer sells; its kind must match the offer's `iapType` (a mismatch sells nothing).
class IAPOfferDataConfig : public ember::Record {
 public:
  virtual ~IAPOfferDataConfig() = default;
  DESCRIBE(IAPOfferDataConfig, void)
};

// One reward entry per pack of a three-pack offer, in the order of the screen's packs.
class BaseIAP3LevelDataConfig : public IAPOfferDataConfig {
 public:
  std::vector<EventRewardEntry> eventRewardEntries;
  DESCRIBE(BaseIAP3LevelDataConfig, IAPOfferDataConfig, eventRewardEntries)
};

class IAPOfferChapterCompleteRewardDataConfig final : public BaseIAP3LevelDataConfig {
 public:
  std::string sprIcon;
  DESCRIBE(IAPOfferChapterCompleteRewardDataConfig, BaseIAP3LevelDataConfig, sprIcon)
};

// The relay pack's chain, claimed in order.
class RelayPackOfferDataConfig final : public IAPOfferDataConfig {
 public:
  static constexpr std::string_view SheetLoadName = "RelayPackOfferDataConfig";
  const std::vector<EventRewardEntry>& ListIAPRelay() const { return listIAPRelay; }
  std::vector<EventRewardEntry> listIAPRelay;
  DESCRIBE(RelayPackOfferDataConfig, IAPOfferDataConfig, listIAPRelay)
};

struct IAPOfferUnlockDataConfig {
  std::string id;
  int priority = 0;
  EIAPType iapType = EIAPType::None;
  bool disableAutoShowPopup = false;
  bool isDailyReset = false;
  float durationHours = 0;  // above 0: available that long from when its window opens
  std::shared_ptr<IAPOfferUnlockConditionDataConfig> condition;
  std::shared_ptr<IAPOfferDataConfig> offerDataConfig;

  // The offer data when it is a T (or derives from it), else null.
  template <typename T>
  const T* GetOfferData() const {
    return dynamic_cast<const T*>(offerDataConfig.get());
  }
  const std::string& ID() const { return id; }
  int Priority() const { return priority; }
  EIAPType IAPType() const { return iapType; }
  bool IsDailyReset() const { return isDailyReset; }
  float DurationHours() const { return durationHours; }
  const IAPOfferUnlockConditionDataConfig* Condition() const { return condition.get(); }
  bool AutoShowPopup() const { return !disableAutoShowPopup; }
  bool HasDurationLimit() const { return durationHours > 0; }
  bool IsSatisfied(const OfferUnlockFacts* player) const {
    return !condition || condition->IsSatisfied(player);
  }

  DESCRIBE(IAPOfferUnlockDataConfig, void, id, priority, iapType, disableAutoShowPopup, isDailyReset,
           durationHours, condition, offerDataConfig)
};

}  // namespace emberwall

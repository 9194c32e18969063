// The lobby features that open as the player advances, and what opens them: one asset per feature names its
// icon and its condition; one without a condition is open at once. A feature that no asset names and that is
// not a starting feature stays locked.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/global_data_config.h"
#include "engine/core/type_info.h"
#include "engine/data/enum.h"

namespace emberwall {

EMBER_ENUM(EFeatureUnlock, None = 0, Artifact = 1, Legion = 2, Quest = 3, Shop = 4, DailyLogin = 5, Lobby = 6,
           WheelOfFortune = 7, X2Speed = 8, BattlePass = 9, FortressWall = 10, BloodPath = 11,
           Login03Days = 12, Login07Days = 13, Login28Days = 14, FirstPurchase = 15, BlizzardQueenBundle = 16,
           GoldenDwarfWarehouse = 17, SpellCasterArchives = 18, X3Energy = 19, BossRaid = 20,
           InfinityTower = 21, Recruit = 22, Vip30 = 23, WavePass = 24, WaveReward = 25, Recon = 26,
           CrownMission = 27, EnemyCodex = 28, Bag = 29)

// What a condition reads of the player: the save's answers, so that conditions stay plain data.
class FeatureUnlockFacts {
 public:
  virtual ~FeatureUnlockFacts() = default;
  virtual bool IsChapterCompleted(int chapterId, int subChapterId) const = 0;
  virtual int PlayerLevel() const = 0;
  virtual bool IsCompletedGamePlayTutorial1() const = 0;
  virtual bool IsCompletedGamePlayTutorial2() const = 0;
};

class FeatureUnlockConditionDataConfig : public ember::Record {
 public:
  virtual bool IsSatisfied(const FeatureUnlockFacts& player) const = 0;
  // No screen shows one yet.
  virtual std::string GetDescription() const { return {}; }

  DESCRIBE(FeatureUnlockConditionDataConfig, void)
};

class ChapterCompleteConditionDataConfig final : public FeatureUnlockConditionDataConfig {
 public:
  int chapterId = 0;
  int subChapterId = 0;
  bool IsSatisfied(const FeatureUnlockFacts& player) const override {
    return player.IsChapterCompleted(chapterId, subChapterId);
  }
  DESCRIBE(ChapterCompleteConditionDataConfig, FeatureUnlockConditionDataConfig, chapterId, subChapterId)
};

class LevelRequirementConditionDataConfig final : public FeatureUnlockConditionDataConfig {
 public:
  int requiredLevel = 0;
  bool IsSatisfied(const FeatureUnlockFacts& player) const override {
    return player.PlayerLevel() >= requiredLevel;
  }
  DESCRIBE(LevelRequirementConditionDataConfig, FeatureUnlockConditionDataConfig, requiredLevel)
};

// Both gameplay tutorials done.
class TutorialGameplayCompleteConditionDataConfig final : public FeatureUnlockConditionDataConfig {
 public:
  bool IsSatisfied(const FeatureUnlockFacts& player) const override {
    return player.IsCompletedGamePlayTutorial1() && player.IsCompletedGamePlayTutorial2();
  }
  DESCRIBE(TutorialGameplayCompleteConditionDataConfig, FeatureUnlockConditionDataConfig)
};

struct FeatureUnlockDataConfig {
  std::string name;     // the configuration's own name, for warnings
  std::string sprIcon;  // shown by the unlock pop-up
  EFeatureUnlock feature = EFeatureUnlock::None;
  std::shared_ptr<FeatureUnlockConditionDataConfig> condition;  // none: always satisfied

  bool IsSatisfied(const FeatureUnlockFacts& player) const {
    return !condition || condition->IsSatisfied(player);
  }

  DESCRIBE(FeatureUnlockDataConfig, void, name, sprIcon, feature, condition)
};

// Every unlock configuration of the lobby, in the order the game reads them. Several may name one feature:
// they are alternatives, and the first is the feature's representative.
class FeatureUnlockGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::vector<FeatureUnlockDataConfig> features;

  std::string_view SheetLoadName() const override { return "FeatureUnlockGlobalDataConfig"; }

  DESCRIBE(FeatureUnlockGlobalDataConfig, void, features)
};

}  // namespace emberwall

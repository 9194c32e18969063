// The boss raid: one raid boss a week, fought with heroes picked over selection rounds, paid by the share of
// its hit points destroyed. Holds the difficulty stages (numbered 1, 2, ...) with their damage-percent
// rewards, the weekly boss candidates (the first is a new week's boss), the weekly buff pool and elements,
// the selection rules, the health-bar colours and the raid bosses' stats and abilities.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/enemy_ability_unlock_global_data_config.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "config/global_data_config.h"
#include "config/sub_chapter_wave_data_config.h"
#include "config/table_enums.h"
#include "config/weighted_table.h"
#include "engine/core/math.h"

namespace emberwall {

struct BossRaidDifficultyStageRewardDataConfig {
  int hpPercent = 0;  // 0 to 100: share of the boss's hit points to destroy
  GameResourceList rewards;
  DESCRIBE(BossRaidDifficultyStageRewardDataConfig, void, hpPercent, rewards)
};

struct BossRaidDifficultyRewardDataConfig {
  int stage = 0;  // 0: the row's position stands for its number
  std::vector<BossRaidDifficultyStageRewardDataConfig> stageRewardDataConfigs;

  // The row with the smallest share above `highest_damage_percent` (first on ties); null when none.
  const BossRaidDifficultyStageRewardDataConfig* GetNextRewardDataConfig(int highest_damage_percent) const;
  // Rows with previous < hpPercent <= current, in row order.
  std::vector<const BossRaidDifficultyStageRewardDataConfig*> GetReachedRewardDataConfigs(
      int previous_damage_percent, int current_damage_percent) const;

  DESCRIBE(BossRaidDifficultyRewardDataConfig, void, stage, stageRewardDataConfigs)
};

struct BossRaidInfoDataConfig {
  std::string bossId;
  std::string goBg;
  std::string goSubBg;
  std::string sprBg;
  std::string sprIcon;
  std::string skeletonData;
  std::string description;
  DESCRIBE(BossRaidInfoDataConfig, void, bossId, goBg, goSubBg, sprBg, sprIcon, skeletonData, description)
};

class BossRaidBuffParams : public ember::Record {
 public:
  virtual std::string FormatDescription(const std::string& description) const { return description; }
  DESCRIBE(BossRaidBuffParams, void)
};

class FloatValueBossRaidBuffParams final : public BossRaidBuffParams {
 public:
  std::string FormatDescription(const std::string& description) const override;
  float value = 0;
  DESCRIBE(FloatValueBossRaidBuffParams, BossRaidBuffParams, value)
};

struct BossRaidBuffDataConfig {
  std::string id;
  std::string sprIcon;
  EBossRaidBuffEffectType buffEffectType = EBossRaidBuffEffectType::None;
  std::shared_ptr<BossRaidBuffParams> buffParams;
  DESCRIBE(BossRaidBuffDataConfig, void, id, sprIcon, buffEffectType, buffParams)
};

struct BossRaidStatusSpriteDataConfig {
  EBossRaidStatus status = EBossRaidStatus::Normal;
  std::string sprIcon;
  DESCRIBE(BossRaidStatusSpriteDataConfig, void, status, sprIcon)
};

struct InteruptionConfig {
  EAbilityKind abilityKind = EAbilityKind::NormalAttack;
  float value = 0;
  DESCRIBE(InteruptionConfig, void, abilityKind, value)
};

struct BossRaidEnemyBasicStatDataConfig {
  float maxInterruptionValue = 0;
  std::vector<InteruptionConfig> raidBossInteruptionConfigs;
  std::vector<EnemyBasicStatDataConfig> enemyBasicStatDataConfigs;

  const EnemyBasicStatDataConfig* GetEnemyBasicStatDataConfig(const std::string& id) const {
    return FindEnemyStat(enemyBasicStatDataConfigs, id);
  }
  // 0 for a kind without a row.
  float GetInteruptionValue(EAbilityKind ability_kind) const;

  DESCRIBE(BossRaidEnemyBasicStatDataConfig, void, maxInterruptionValue, raidBossInteruptionConfigs,
           enemyBasicStatDataConfigs)
};

struct BossRaidEnemyAbilityUnlockDataConfig {
  std::vector<EnemyUnlockDataConfig> enemyUnlockDataConfigs;
  std::vector<std::string> enemyActiveAbilities;

  const EnemyUnlockDataConfig* GetEnemyUnlockDataConfig(const std::string& enemy_id) const {
    return FindEnemyUnlock(enemyUnlockDataConfigs, enemy_id);
  }
  std::string GetEnemyActiveAbility(const std::string& id) const {
    return FindEnemyAbility(enemyActiveAbilities, id);
  }

  DESCRIBE(BossRaidEnemyAbilityUnlockDataConfig, void, enemyUnlockDataConfigs, enemyActiveAbilities)
};

class BossRaidGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "BossRaidGlobalDataConfig"; }

  int FreePlayPerDay() const { return freePlayPerDay; }
  int AdsPlayPerDay() const { return adsPlayPerDay; }
  int GetRandomMythicCanSummon() const { return mythicQuantityRates.GetRandomItem(); }
  // Uniform from the least to the most mythic candidates a round adds, both included.
  int GetRangeMythicSummonCountPerSelectionRound() const;
  int GetSummonLegionCountPerSelectionRound() const { return summonLegionCountPerSelectionRound; }
  // The stage row of that number: the first row whose number is it, else the row at that position. Null
  // when neither exists.
  const BossRaidDifficultyRewardDataConfig* GetRewardDataConfig(int selected_stage) const;
  const BossRaidDifficultyRewardDataConfig* GetNextRewardDataConfig(int selected_stage) const;
  const BossRaidDifficultyRewardDataConfig* GetPrevRewardDataConfig(int selected_stage) const;
  // A row's number: its stage, or its position when that is 0 (the first row stays 0).
  static int StageNumber(const BossRaidDifficultyRewardDataConfig& row, int position);
  ElementType GetRandomElementType() const;
  std::vector<std::string> GetRandomBuffIds() const;
  const BossRaidBuffDataConfig* GetBossRaidBuffDataConfigById(const std::string& id) const;
  // Null when `index` is outside the list.
  std::optional<std::string> GetBossId(int index) const;
  std::pair<std::string, std::string> GetBackground(const std::string& boss_id) const;
  std::optional<std::string> GetBackgroundSprite(const std::string& boss_id) const;
  const BossRaidInfoDataConfig* GetBossRaidInfoDataConfig(const std::string& id) const;
  // The colour of the health bar's layer for the stage; constant time, no allocation.
  ember::Color GetColorStage(int stage) const;
  std::optional<std::string> GetStatusSprite(EBossRaidStatus status) const;

  std::vector<BossRaidDifficultyRewardDataConfig> bossRaidDifficultyRewardDataConfigs;
  WeightedTable<int> mythicQuantityRates;
  std::vector<std::string> heroIds;
  int summonLegionCountPerSelectionRound = 0;
  int selectLegionPerSelectionRound = 0;
  int minMythicPerSelectionRound = 0;
  int maxMythicPerSelectionRound = 0;
  int selectionRoundCount = 0;
  int maxRefresh = 0;  // negative: no limit
  int freePlayPerDay = 3;
  int adsPlayPerDay = 3;
  BossRaidEnemyBasicStatDataConfig enemyBasicStat;
  BossRaidEnemyAbilityUnlockDataConfig enemyAbilityUnlock;
  std::vector<BossRaidInfoDataConfig> bossRaidInfoDataConfigs;
  std::vector<BossRaidBuffDataConfig> bossRaidBuffDataConfigs;
  std::vector<ElementType> availableElementTypes;
  int buffAmount = 0;
  std::vector<ember::Color> healthBarColors;
  std::vector<BossRaidStatusSpriteDataConfig> bossRaidStatusSpriteDataConfigs;
  int healthBarDistributionCount = 0;

 private:
  // Position of the stage row, or -1.
  int PositionOf(int selected_stage) const;

  DESCRIBE(BossRaidGlobalDataConfig, void, bossRaidDifficultyRewardDataConfigs, mythicQuantityRates, heroIds,
           summonLegionCountPerSelectionRound, selectLegionPerSelectionRound, minMythicPerSelectionRound,
           maxMythicPerSelectionRound, selectionRoundCount, maxRefresh, freePlayPerDay, adsPlayPerDay,
           enemyBasicStat, enemyAbilityUnlock, bossRaidInfoDataConfigs, bossRaidBuffDataConfigs,
           availableElementTypes, buffAmount, healthBarColors, bossRaidStatusSpriteDataConfigs,
           healthBarDistributionCount)
};

// The resource bosses' stats (the bosses of the gate modes), by enemy id.
class BossResourceEnemyBasicStatDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "BossResourceEnemyBasicStatDataConfig"; }
  const EnemyBasicStatDataConfig* GetEnemyBasicStatDataConfig(const std::string& id) const {
    return FindEnemyStat(enemyBasicStatDataConfigs, id);
  }

  std::vector<EnemyBasicStatDataConfig> enemyBasicStatDataConfigs;

  DESCRIBE(BossResourceEnemyBasicStatDataConfig, void, enemyBasicStatDataConfigs)
};

}  // namespace emberwall

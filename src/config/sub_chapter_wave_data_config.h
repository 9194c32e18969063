// The waves of one sub-chapter (or one tower floor, or one archive gate): each wave is a list of spawn
// profiles, spawned one after another, plus the buffs and debuffs the sub-chapter puts on the run. A level
// never hands the table's wave to its spawner: it takes Clone() and works on the copy.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/game_resource.h"
#include "config/modify_stat_data.h"
#include "config/shared_enums.h"

namespace emberwall {

EMBER_ENUM(EWaveProfileType, None = 0, First = 1, Normal = 2, Elite = 3, Boss = 4, BossWorld = 5)

EMBER_ENUM(EBossRaidBuffEffectType, None = 0, AttackDamage = 1, AttackSpeed = 2, CriticalChance = 3,
           CriticalDamageMul = 4, AbilityCooldownReduction = 5, MpRegen = 6, MaxMpReduction = 7)

class ChapterBuffParams : public ember::Record {
 public:
  virtual std::string FormatDescription(const std::string& description) const { return description; }
  DESCRIBE(ChapterBuffParams, void)
};

// Fills "{0}" with `value` and its signs, in the not-enough colour.
class FloatValueChapterBuffParams final : public ChapterBuffParams {
 public:
  std::string FormatDescription(const std::string& description) const override;
  float value = 0;
  DESCRIBE(FloatValueChapterBuffParams, ChapterBuffParams, value)
};

struct BuffDebuffDataConfig {
  std::string id;
  ElementType elementType = ElementType::None;
  std::string sprIcon;
  EBossRaidBuffEffectType buffEffectType = EBossRaidBuffEffectType::None;
  std::shared_ptr<ChapterBuffParams> buffParams;
  DESCRIBE(BuffDebuffDataConfig, void, id, elementType, sprIcon, buffEffectType, buffParams)
};

struct EnemySpawnProfileDataConfig {
  std::string id;  // enemy id; the part before the first "-" names the kind for texts
  std::string name;
  EnemyType type = EnemyType::None;
  EWaveProfileType waveProfileType = EWaveProfileType::None;
  float rate = 0;
  int amount = 0;
  std::vector<ModifyStatData> modifyStats;
  float dmgScale = 0;
  float hpScale = 0;  // percent; used when the four growth terms are all 0
  float aChapter = 0;
  float rChapter = 0;  // fraction
  float rWave = 0;     // fraction
  float mWave = 0;     // factor once per 5 waves; 1 for no step
  float speedScale = 0;
  float enemySpawnDelay = 0;  // seconds between two enemies
  float nextWaveDelay = 0;
  float timeToNextWaveProfile = 0;  // seconds until the next profile starts
  float bossLimitTime = 0;          // seconds; 0 or less: no limit

  // Boss, by profile or by enemy type; BossWorld does not count here.
  bool IsBossWave() const;
  bool IsBossWorldWave() const;
  int GetTotalEnemies() const { return amount; }
  EnemySpawnProfileDataConfig Clone() const { return *this; }
  // "EnemyName" by the enemy kind.
  std::string GetName() const;

  DESCRIBE(EnemySpawnProfileDataConfig, void, id, name, type, waveProfileType, rate, amount, modifyStats,
           dmgScale, hpScale, aChapter, rChapter, rWave, mWave, speedScale, enemySpawnDelay, nextWaveDelay,
           timeToNextWaveProfile, bossLimitTime)
};

// The text before the first "-", or the whole id.
std::string EnemyKindOf(const std::string& enemy_id);

struct EnemyWaveDataConfig {
  EnemyWaveDataConfig() = default;
  explicit EnemyWaveDataConfig(int wave_id) : id(wave_id) {}

  int id = 0;  // 1-based position in the sub-chapter
  EModeType modeType = EModeType::Normal;
  std::optional<std::vector<InGameResource>> waveRewards;
  std::vector<EnemySpawnProfileDataConfig> profileDataConfigs;

  // A copy of the wave and every profile; the reward list is copied (empty when the source has none).
  EnemyWaveDataConfig Clone() const;
  std::vector<std::string> GetEnemyIDs() const;
  std::vector<std::string> GetEnemyNames() const;
  // Empty when the wave has no profile.
  std::string GetFirstEnemyID() const;
  int GetTotalEnemies() const;
  // An index outside the list gives the first profile; null when there is none.
  const EnemySpawnProfileDataConfig* GetWaveProfileDataConfig(int index) const;
  // By identity: the very object at the last position.
  bool IsFinalWaveProfile(const EnemySpawnProfileDataConfig* profile) const;
  float GetTimeToNextWave() const;
  // The first boss-like profile's enemy kind; empty when none qualifies.
  std::optional<std::string> GetBossId() const;
  bool IsBossWave() const;

  DESCRIBE(EnemyWaveDataConfig, void, id, modeType, waveRewards, profileDataConfigs)
};

struct SubChapterWaveDataConfig {
  std::vector<EnemyWaveDataConfig> enemyWaveDataConfigs;
  std::vector<BuffDebuffDataConfig> buffDataConfigs;
  std::vector<BuffDebuffDataConfig> debuffDataConfigs;

  const std::vector<EnemyWaveDataConfig>& GetEnemyWaveDataConfigs() const { return enemyWaveDataConfigs; }
  const std::vector<BuffDebuffDataConfig>& GetBuffDataConfigs() const { return buffDataConfigs; }
  const std::vector<BuffDebuffDataConfig>& GetDeBuffDataConfigs() const { return debuffDataConfigs; }
  const BuffDebuffDataConfig* GetBuffDataConfigById(const std::string& id) const;
  const BuffDebuffDataConfig* GetDeBuffDataConfigById(const std::string& id) const;
  const EnemyWaveDataConfig* GetEnemyWaveDataConfig(int id) const;
  EModeType GetModeType(int wave_id) const;
  int GetTotalWaves() const { return static_cast<int>(enemyWaveDataConfigs.size()); }
  // The boss of the last wave; none when that wave has no boss.
  std::optional<std::string> GetFinalBossId() const;

  DESCRIBE(SubChapterWaveDataConfig, void, enemyWaveDataConfigs, buffDataConfigs, debuffDataConfigs)
};

struct CampaignWaveRewardDataConfig {
  int wave = 0;  // the wave whose clearing earns the reward
  GameResourceList rewards;
  DESCRIBE(CampaignWaveRewardDataConfig, void, wave, rewards)
};

// A sub-chapter's rewards by wave reached: a normal and a premium track.
struct SubChapterWaveRewardDataConfig {
  std::optional<std::vector<CampaignWaveRewardDataConfig>> rewards;
  std::optional<std::vector<CampaignWaveRewardDataConfig>> premiumRewards;

  // The track, or an empty list when it is unset (which stays unset).
  std::vector<CampaignWaveRewardDataConfig> Rewards() const {
    return rewards.value_or(std::vector<CampaignWaveRewardDataConfig>{});
  }
  std::vector<CampaignWaveRewardDataConfig> PremiumRewards() const {
    return premiumRewards.value_or(std::vector<CampaignWaveRewardDataConfig>{});
  }
  // Rows whose wave is in `ids`, in row order, each once.
  std::vector<const CampaignWaveRewardDataConfig*> GetCampaignWaveRewardDataConfigs(
      const std::vector<int>& ids) const;
  GameResourceList GetWaveRewards(const std::vector<int>& ids) const;
  std::vector<const CampaignWaveRewardDataConfig*> GetCampaignWavePremiumRewardDataConfigs(
      const std::vector<int>& ids) const;
  GameResourceList GetWavePremiumRewards(const std::vector<int>& ids) const;
  GameResourceList GetAllWavePremiumRewards() const;

  DESCRIBE(SubChapterWaveRewardDataConfig, void, rewards, premiumRewards)
};

// Wave-reward assets grouped by chapter, for authoring; no rule of the run reads it.
struct ChapterData {
  int chapterId = 0;
  std::vector<std::shared_ptr<SubChapterWaveRewardDataConfig>> subChapters;
  DESCRIBE(ChapterData, void, chapterId, subChapters)
};

struct ChapterWaveRewardDataConfig {
  std::vector<ChapterData> chapters;
  const std::vector<ChapterData>& Chapters() const { return chapters; }
  // The first chapter row's sub-chapters; an empty list when none.
  std::vector<std::shared_ptr<SubChapterWaveRewardDataConfig>> GetSubChapters(int chapter_id) const;
  // The normal rows of every sub-chapter of the chapter, in order.
  std::vector<CampaignWaveRewardDataConfig> GetAllRewards(int chapter_id) const;
  DESCRIBE(ChapterWaveRewardDataConfig, void, chapters)
};

}  // namespace emberwall

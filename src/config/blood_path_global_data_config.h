// The blood path: campaign sub-chapters replayed under random debuffs. Per chapter and sub-chapter it holds
// how many debuffs are drawn, the enemy hit-point bonus (a percent added: 130 is +130 %) and the first-clear
// rewards; beside them the debuffs themselves and the day's free and ad-paid plays.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/game_resource.h"
#include "config/global_data_config.h"

namespace emberwall {

EMBER_ENUM(EBloodPathDebuff, None = 0, PoorHumanity = 1, Overpopulation = 2, PricesEscalate = 3,
           LittleCapital = 4, LowBounty = 5, CheapPrice = 6, Impaired = 7, TheMist = 8, WanderingSoul = 9,
           ChainsOfHell = 10, Agility = 11, DrawCards = 12, TwinBosses = 13, GiantWave = 14, Revenge = 15,
           RushHour = 16, ExpensiveSoul = 17, SlotsLimit = 18, Overwhelming = 19, CardLockin = 20)

class BloodPathDebuffParams : public ember::Record {
 public:
  virtual std::string FormatDescription(const std::string& description) const { return description; }
  DESCRIBE(BloodPathDebuffParams, void)
};

class IntValueBloodPathDebuffParams final : public BloodPathDebuffParams {
 public:
  std::string FormatDescription(const std::string& description) const override;
  int value = 0;
  DESCRIBE(IntValueBloodPathDebuffParams, BloodPathDebuffParams, value)
};

class FloatValueBloodPathDebuffParams final : public BloodPathDebuffParams {
 public:
  std::string FormatDescription(const std::string& description) const override;
  float value = 0;
  DESCRIBE(FloatValueBloodPathDebuffParams, BloodPathDebuffParams, value)
};

struct BloodPathDebuffDataConfig {
  int id = 0;  // text key
  std::string sprIcon;
  EBloodPathDebuff debuffType = EBloodPathDebuff::None;
  std::shared_ptr<BloodPathDebuffParams> debuffParams;
  // "BloodPathDescription" by the id in decimal, through the parameters.
  std::string GetDescription() const;
  DESCRIBE(BloodPathDebuffDataConfig, void, id, sprIcon, debuffType, debuffParams)
};

struct BloodPathSubChapterDataConfig {
  int id = 0;  // the campaign sub-chapter it replays
  std::string sprIcon;
  int debuffCount = 0;
  std::optional<GameResourceList> firstRewards;
  float hpMultiplier = 130;  // percent added to the enemies' hit points
  DESCRIBE(BloodPathSubChapterDataConfig, void, id, sprIcon, debuffCount, firstRewards, hpMultiplier)
};

struct BloodPathChapterDataConfig {
  int id = 0;  // the campaign chapter it replays
  std::vector<BloodPathSubChapterDataConfig> subChapters;
  DESCRIBE(BloodPathChapterDataConfig, void, id, subChapters)
};

class BloodPathGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "BloodPathGlobalDataConfig"; }

  int FreePlayPerDay() const { return freePlayPerDay; }
  int AdsPlayPerDay() const { return adsPlayPerDay; }
  const BloodPathDebuffDataConfig* GetDebuffConfig(EBloodPathDebuff debuff) const;
  // `count` distinct debuff rows in random order.
  std::vector<const BloodPathDebuffDataConfig*> GetRandomDebuffConfigs(int count) const;
  // `debuff_count` distinct picks among the rows' debuff types.
  std::vector<EBloodPathDebuff> GetRandomUniqueDebuffs(int debuff_count) const;
  std::vector<std::string> GetBloodPathIcons() const;
  const BloodPathSubChapterDataConfig* GetBloodPathSubChapterDataConfig(int chapter_id,
                                                                        int sub_chapter_id) const;
  // The same list whether or not it is the first play; empty when the sub-chapter is missing.
  GameResourceList GetBloodPathSubChapterRewards(int chapter_id, int sub_chapter_id,
                                                 bool is_first_play) const;
  int GetDebuffCount(int chapter, int sub_chapter) const;
  float GetHpMultiplier(int chapter, int sub_chapter) const;

  std::vector<BloodPathDebuffDataConfig> bloodPathDebuffDataConfigs;
  std::vector<BloodPathChapterDataConfig> bloodPathChapterDataConfigs;
  float fogOffsetY = 0;
  int freePlayPerDay = 1;
  int adsPlayPerDay = 3;

  DESCRIBE(BloodPathGlobalDataConfig, void, bloodPathDebuffDataConfigs, bloodPathChapterDataConfigs,
           fogOffsetY, freePlayPerDay, adsPlayPerDay)
};

// `count` distinct positions below `size`, in draw order (all of them, shuffled, when count >= size).
std::vector<std::size_t> RandomUniqueIndexes(std::size_t size, int count);

}  // namespace emberwall

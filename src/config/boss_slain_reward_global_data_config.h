// What the board is offered when its heroes slay bosses during a run: a hero offer per boss count, and a
// resource offer for when the board can take no more heroes.
#pragma once

#include <vector>

#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "config/shared_enums.h"

namespace emberwall {

struct BossSlainRewardDataConfig {
  static constexpr const char* STR_BOSS_COUNT = "BossCount";
  static constexpr const char* STR_SLOT_MYTHIC_RECIPE_PRIORITY = "SlotMythicRecipePriority";
  static constexpr const char* STR_SLOT_MERGE_PRIORITY = "SlotMergePriority";
  static constexpr const char* STR_SLOT_GAMBLE = "SlotGamble";
  static constexpr const char* STR_SLOT_GAMBLE_CHANCE = "SlotGambleChance";

  int bossCount = 0;
  HeroTier slotMythicRecipePriority = HeroTier::Common;
  HeroTier slotMergePriority = HeroTier::Common;
  HeroTier slotGamble = HeroTier::Common;
  float slotGambleChance = 0;  // percent

  DESCRIBE(BossSlainRewardDataConfig, void, bossCount, slotMythicRecipePriority, slotMergePriority,
           slotGamble, slotGambleChance)
};

struct BossSlainResourceRewardDataConfig {
  int bossCount = 0;
  InGameResource slotMythicRecipePriority;
  InGameResource slotMergePriority;
  InGameResource slotGamble;
  float slotGambleChance = 0;  // percent

  DESCRIBE(BossSlainResourceRewardDataConfig, void, bossCount, slotMythicRecipePriority, slotMergePriority,
           slotGamble, slotGambleChance)
};

class BossSlainRewardGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "BossSlainRewardGlobalDataConfig"; }

  const BossSlainRewardDataConfig* GetBossSlainRewardDataConfigByBossCount(int boss_count) const;
  const BossSlainResourceRewardDataConfig* GetBossSlainRewardResourceDataConfigByBossCount(
      int boss_count) const;
  // Seconds the offer stays open; never below 0.
  float LimitedTimeDuration() const { return limitedTimeDuration > 0 ? limitedTimeDuration : 0; }

  std::vector<BossSlainRewardDataConfig> bossSlainRewardDataConfigs;
  std::vector<BossSlainResourceRewardDataConfig> bossSlainRewardResourceDataConfigs;
  float limitedTimeDuration = 0;

  DESCRIBE(BossSlainRewardGlobalDataConfig, void, bossSlainRewardDataConfigs,
           bossSlainRewardResourceDataConfigs, limitedTimeDuration)
};

}  // namespace emberwall

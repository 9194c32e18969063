// In-run quests: a target to reach during a run, its reward and its points. Declared for the run's quests;
// no file ships it yet.
#pragma once

#include <string>
#include <vector>

#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "config/quest_enums.h"

namespace emberwall {

EMBER_ENUM(EInGameQuestTarget, None = 0, SummonCommonHero = 1, SummonRareHero = 2, SummonEpicHero = 3,
           SummonLegendaryHero = 4, CollectCoin = 5, SlainBoss = 6, SlainGolem = 7, SellHero = 8,
           FailLuckySummon = 9, FailLuckyLegendary = 10)

struct InGameQuestDataConfig {
  int id = 0;
  EQuestCollectType type = EQuestCollectType::None;
  EInGameQuestTarget questTarget = EInGameQuestTarget::None;
  int targetAmount = 0;
  GameResourceList rewards;
  std::string description;
  int point = 0;
  const std::string& GetDescription() const { return description; }
  DESCRIBE(InGameQuestDataConfig, void, id, type, questTarget, targetAmount, rewards, description, point)
};

class InGameQuestGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "InGameQuestGlobalDataConfig"; }
  std::vector<InGameQuestDataConfig> inGameQuestDataConfigs;
  DESCRIBE(InGameQuestGlobalDataConfig, void, inGameQuestDataConfigs)
};

}  // namespace emberwall

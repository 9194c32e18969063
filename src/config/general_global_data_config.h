// The game's general settings: energy (cost of a run, cap, restore tick and the privileges' bonuses), the run
// speeds, the reward multipliers the lobby offers, the board's hero cap and the heroes a run may summon.
// Times are seconds unless the name says hours.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/global_data_config.h"
#include "engine/core/type_info.h"
#include "engine/data/enum.h"

namespace ember {
class Random;
}

namespace emberwall {

EMBER_ENUM(ELoadingTipType, None = 0, Tip = 1, Trick = 2, Story = 3)

struct LoadingTipDataConfig {
  static constexpr std::string_view STR_TIP = "Tip: ";
  static constexpr std::string_view STR_TRICK = "Trick: ";
  static constexpr std::string_view STR_STORY = "Story: ";

  ELoadingTipType tipType = ELoadingTipType::None;
  std::vector<std::string> dialogues;

  // A random dialogue behind its type's prefix; empty without dialogues.
  std::string GetRandomDialogue(ember::Random& random) const;

  DESCRIBE(LoadingTipDataConfig, void, tipType, dialogues)
};

class GeneralGlobalDataConfig final : public GlobalDataConfig {
 public:
  int energyConsumedPerPlay = 0;
  int timeRestoreEnergy = 0;
  int maxEnergy = 0;
  int energyRestorePerTick = 0;
  int privilegeMaxEnergyBonus = 20;
  int privilegeEnergyRestoreBonus = 2;
  int privilegeQuickReconAmountBonus = 2;
  float privilegeReconRewardBonusPercent = 20;
  float normalGameSpeed = 0;
  float defaultGamePlaySpeed = 0;
  float doubleGamePlaySpeed = 0;
  std::vector<float> availableRewardMultiplier;
  int timeRefreshShop = 0;
  int maxHeroCanSummon = 0;
  float commonHeroSellSummonPriceMultiplier = 0;
  std::vector<std::string> availableHeroIds;
  int nextTimeRefreshDailyLogin = 0;  // hours
  int returnLobbyInterstitialMinChapter = 0;
  std::vector<LoadingTipDataConfig> loadingTipDataConfigs;

  std::string_view SheetLoadName() const override { return "GeneralGlobalDataConfig"; }

  // A localised tip, trick or story behind its kind's name: "Trick: ...". Empty for None.
  static std::string GetRandomDialogue(ELoadingTipType type);
  static std::string GetRandomTipOrTrick();
  // The position of the multiplier, -1 when the lobby does not offer it.
  int GetRewardMultiplierIndex(float multiplier) const;

  DESCRIBE(GeneralGlobalDataConfig, void, energyConsumedPerPlay, timeRestoreEnergy, maxEnergy,
           energyRestorePerTick, privilegeMaxEnergyBonus, privilegeEnergyRestoreBonus,
           privilegeQuickReconAmountBonus, privilegeReconRewardBonusPercent, normalGameSpeed,
           defaultGamePlaySpeed, doubleGamePlaySpeed, availableRewardMultiplier, timeRefreshShop,
           maxHeroCanSummon, commonHeroSellSummonPriceMultiplier, availableHeroIds, nextTimeRefreshDailyLogin,
           returnLobbyInterstitialMinChapter, loadingTipDataConfigs)
};

}  // namespace emberwall

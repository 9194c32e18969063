// The recruit gacha's table: the tier rows a roll draws by weight, the mythic candidates that a mythic result
// chooses among (each hero against its own pieces, weighted by whether the player owns the hero), the costs
// of one and of ten recruits (a first choice and a second one), the daily free and ad recruits, and the two
// pity rules: a fixed reward on one roll number, and a forced mythic hero after a run of rolls without one.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "config/shared_enums.h"
#include "engine/core/type_info.h"
#include "foundation/big_number.h"

namespace emberwall {

struct RecruitReward {
  std::string id;  // the row's name, for authors
  HeroTier heroTier = HeroTier::Common;
  BigNumber amount = BigNumber(1);  // copies of the drawn hero
  int weight = 0;                   // a negative weight counts as 0

  DESCRIBE(RecruitReward, void, id, heroTier, amount, weight)
};

struct RecruitMythicHeroReward {
  std::string heroId;  // a row without one is skipped
  int lockedWeight = 0;
  int unlockedWeight = 0;
  int pieceLockedWeight = 0;
  int pieceUnlockedWeight = 0;
  int pieceAmount = 0;

  DESCRIBE(RecruitMythicHeroReward, void, heroId, lockedWeight, unlockedWeight, pieceLockedWeight,
           pieceUnlockedWeight, pieceAmount)
};

struct RecruitPity {
  // The first pity's roll number; the loop pity's run of rolls without a mythic (0 or less: never).
  int pityCount = 0;
  bool isRandom = false;
  std::shared_ptr<GameResourceHero> reward;  // the first pity's hero and copies
  BigNumber amount = BigNumber(1);           // the loop pity's copies of its mythic hero

  bool IsFixedReward() const { return !isRandom; }

  DESCRIBE(RecruitPity, void, pityCount, isRandom, reward, amount)
};

class RecruitRewardConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "RecruitRewardConfig"; }

  std::vector<RecruitReward> recruitRewards;
  std::vector<RecruitMythicHeroReward> mythicHeroRewards;
  GameResourcePtr resourceConsume;
  GameResourcePtr resourceConsumeConversion;
  GameResourcePtr resourceConsumeX10;
  GameResourcePtr resourceConsumeConversionX10;
  int recruitAdsInitial = 0;
  int recruitFreeInitial = 0;
  RecruitPity firstPity;
  RecruitPity loopPity;

  // The sum of the rows' weights, negative ones as 0.
  long long TotalWeight() const;
  // A row's share of the total in percent, as the rates screen shows it; 0 when the total is below 1.
  float RatePercent(const RecruitReward& row) const;

  DESCRIBE(RecruitRewardConfig, void, recruitRewards, mythicHeroRewards, resourceConsume,
           resourceConsumeConversion, resourceConsumeX10, resourceConsumeConversionX10, recruitAdsInitial,
           recruitFreeInitial, firstPity, loopPity)
};

}  // namespace emberwall

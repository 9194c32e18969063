// The wheel of fortune: a spin costs `price` of `resourceType` times the page's multiplier, lands on a slice,
// and fills stage experience; each stage pays its reward. An event lasts `resetTime` days, counted from
// midnight UTC of its first day when `alignToStartOfDayUtc` is set. Stages run from 1 to MaxStage().
#pragma once

#include <string_view>
#include <vector>

#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "engine/core/math.h"
#include "engine/core/type_info.h"
#include "engine/data/enum.h"

namespace emberwall {

EMBER_ENUM(ELwElementType, None = 0, More = 1, Bignumber = 2)

struct LuckyWheelElement {
  int id = 0;
  int value = 0;
  ember::Color colorPiece;
  ELwElementType eLwElementType = ELwElementType::None;

  // "LuckyWheelElement" by the slice's id.
  std::string GetDescription() const;

  DESCRIBE(LuckyWheelElement, void, id, value, colorPiece, eLwElementType)
};

struct WheelOfFortuneRewardDataConfig {
  int stage = 0;
  int value = 0;  // the experience that fills the stage
  GameResourcePtr reward;

  DESCRIBE(WheelOfFortuneRewardDataConfig, void, stage, value, reward)
};

class WheelOfFortuneGlobalDataConfig final : public GlobalDataConfig {
 public:
  EResourceType resourceType = EResourceType::FortuneToken;
  BigNumber price = BigNumber(50);
  float resetTime = 0;  // days
  bool alignToStartOfDayUtc = false;
  std::vector<int> scaleValue;  // page n uses entry n - 1
  std::vector<LuckyWheelElement> luckyWheelElements;
  std::vector<WheelOfFortuneRewardDataConfig> rewardDataConfigs;

  std::string_view SheetLoadName() const override { return "WheelOfFortuneGlobalDataConfig"; }

  int MaxStage() const { return static_cast<int>(rewardDataConfigs.size()); }
  // Null outside stages 1 to MaxStage().
  GameResourcePtr GetRewardByStage(int stage) const;
  // 0 outside stages 1 to MaxStage().
  int GetMaxExpStage(int stage) const;
  // The slice at position `id` (not its id field); null outside the wheel.
  const LuckyWheelElement* GetElementById(int id) const;

  DESCRIBE(WheelOfFortuneGlobalDataConfig, void, resourceType, price, resetTime, alignToStartOfDayUtc,
           scaleValue, luckyWheelElements, rewardDataConfigs)
};

}  // namespace emberwall

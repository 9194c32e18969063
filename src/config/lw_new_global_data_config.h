// The lucky wheel: a timed lobby event whose spins land on weighted cells, each spin counting towards
// milestones claimed once a period, beside a list of sale rows limited per UTC day. A period lasts
// `resetTime` days (counted from 00:00 UTC of its first day when `alignToStartOfDayUtc` is set); when it
// ends the player's wheel state starts again with the same table. The cells are drawn in the colours of
// LwCellTierGlobalConfig.
#pragma once

#include <string_view>
#include <vector>

#include "config/event_reward_entry.h"
#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "engine/core/math.h"
#include "engine/core/type_info.h"
#include "foundation/game_enums.h"

namespace emberwall {

// The display form of one cell: its place among `maxIndex` cells, its tier, its prize's icon and amount.
struct LwCellData {
  int index = 0;
  int maxIndex = 0;
  HeroTier tier = HeroTier::Common;
  std::string spriteIcon;
  int amount = 0;

  LwCellData() = default;
  LwCellData(int index_, int max_index, HeroTier tier_, std::string sprite_icon, int amount_)
      : index(index_),
        maxIndex(max_index),
        tier(tier_),
        spriteIcon(std::move(sprite_icon)),
        amount(amount_) {}
  friend bool operator==(const LwCellData&, const LwCellData&) = default;

  DESCRIBE(LwCellData, void, index, maxIndex, tier, spriteIcon, amount)
};

struct LwCellRewardData {
  HeroTier tier = HeroTier::Common;  // the cell's colour and landing sound; Mythic plays the jackpot
  GameResourcePtr resource;          // the prize
  int weight = 1;                    // below 0 counts as 0

  int Weight() const { return weight > 0 ? weight : 0; }
  LwCellData ToCellData(int index, int max_index) const;

  DESCRIBE(LwCellRewardData, void, tier, resource, weight)
};

struct LwMilestoneRewardData {
  int milestone = 0;  // the period's spins it needs; also its identity
  HeroTier tier = HeroTier::Common;
  GameResourcePtr resource;

  DESCRIBE(LwMilestoneRewardData, void, milestone, tier, resource)
};

class LWNewGlobalDataConfig final : public GlobalDataConfig {
 public:
  GameResourcePtr spinOnceCost;      // none: free
  GameResourcePtr spinTenTimesCost;  // its own price, not ten times the one-spin cost; none: free
  float resetTime = 7;               // days, fractions allowed
  bool alignToStartOfDayUtc = false;
  std::vector<LwCellRewardData> rewards;  // the cells in wheel order
  std::vector<LwMilestoneRewardData> milestoneRewards;
  std::vector<EventRewardEntry> eventRewardEntries;

  std::string_view SheetLoadName() const override { return "LWNewGlobalDataConfig"; }

  const GameResourcePtr& SpinOnceCost() const { return spinOnceCost; }
  const GameResourcePtr& SpinTenTimesCost() const { return spinTenTimesCost; }
  float ResetTime() const { return resetTime; }
  bool AlignToStartOfDayUtc() const { return alignToStartOfDayUtc; }
  const std::vector<LwCellRewardData>& Rewards() const { return rewards; }
  const std::vector<LwMilestoneRewardData>& MilestoneRewards() const { return milestoneRewards; }
  const std::vector<EventRewardEntry>& EventRewardEntries() const { return eventRewardEntries; }

  int GetTotalWeight() const;
  // A row by weight (a zero weight never wins); null when nothing can win. Draws from the engine's random
  // generator.
  const LwCellRewardData* GetRandomReward() const;
  // The same with the draw r in [0, total) given.
  const LwCellRewardData* PickReward(int r) const;
  // The cell of a row of this table (by identity); all zero for none.
  LwCellData GetCellData(const LwCellRewardData* reward) const;
  std::vector<LwCellData> GetCellDataList() const;

  DESCRIBE(LWNewGlobalDataConfig, void, spinOnceCost, spinTenTimesCost, resetTime, alignToStartOfDayUtc,
           rewards, milestoneRewards, eventRewardEntries)
};

struct LwCellTierColorData {
  HeroTier tier = HeroTier::Common;
  ember::Color color{1, 1, 1, 1};

  LwCellTierColorData() = default;
  LwCellTierColorData(HeroTier tier_, ember::Color color_) : tier(tier_), color(color_) {}

  DESCRIBE(LwCellTierColorData, void, tier, color)
};

class LwCellTierGlobalConfig final : public GlobalDataConfig {
 public:
  std::vector<LwCellTierColorData> tierColors;

  std::string_view SheetLoadName() const override { return "LwCellTierGlobalConfig"; }

  const LwCellTierColorData* GetData(HeroTier tier) const;
  // Opaque white for a tier without a row.
  ember::Color GetColor(HeroTier tier) const;

  DESCRIBE(LwCellTierGlobalConfig, void, tierColors)
};

}  // namespace emberwall

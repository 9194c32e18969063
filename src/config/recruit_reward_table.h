// The recruit's shown chances: one entry per line of the rates screen, a hero tier or a resource with the
// percent it is drawn at. The hero entries hold the recruit table's tier shares (a table rule keeps the two
// alike), so the chances shown are the chances rolled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/global_data_config.h"
#include "engine/core/type_info.h"
#include "foundation/big_number.h"
#include "foundation/game_enums.h"

namespace emberwall {

EMBER_ENUM(RewardKind, Resource = 0, RandomHeroByTier = 1)

struct RecruitRewardEntry {
  std::string id;  // the row's name, for authors
  RewardKind kind = RewardKind::Resource;
  float rate = 0;  // percent; 0 or less counts as 0
  EResourceType resourceType = EResourceType::None;
  HeroTier heroTier = HeroTier::Common;
  BigNumber amount = BigNumber(0);
  bool isVip = false;

  bool IsLegion() const { return kind == RewardKind::RandomHeroByTier; }

  DESCRIBE(RecruitRewardEntry, void, id, kind, rate, resourceType, heroTier, amount, isVip)
};

class RecruitRewardTable final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "RecruitRewardTable"; }

  std::vector<RecruitRewardEntry> entries;
  std::vector<std::string> heroIds;  // the heroes that hero entries may give
  BigNumber price = BigNumber(0);
  EResourceType resourceTypePrice = EResourceType::None;

  DESCRIBE(RecruitRewardTable, void, entries, heroIds, price, resourceTypePrice)
};

}  // namespace emberwall

#include "config/recruit_reward_table.h"

#include <fmt/format.h>

#include <cmath>

#include "config/global_data_config_reader.h"
#include "config/recruit_reward_config.h"
#include "config/table_checks.h"

namespace emberwall {

EMBER_TABLE(RewardTableConfig, RecruitRewardTable, "RewardTable", AtStart, 24)

namespace {

constexpr const char* kFile = "RewardTable.json";
// Half of the rates screen's last shown digit.
constexpr float kRateTolerance = 0.005f;

}  // namespace

// The rates screen shows these entries while the recruit rolls its own table: every hero entry stands for a
// tier the recruit draws, at the share the recruit gives it, and every drawn tier has its entry. The
// recruit grants heroes only, so no resource entry may promise anything else.
TABLE_RULE(ShownRecruitRatesAreRolled) {
  const auto* shown = tables.Get<RecruitRewardTable>("RewardTable");
  const auto* recruit = tables.Get<RecruitRewardConfig>("RecruitRewardConfig");
  if (!shown || !recruit) return;
  for (std::size_t i = 0; i < shown->entries.size(); ++i) {
    const RecruitRewardEntry& entry = shown->entries[i];
    if (!entry.IsLegion()) {
      report.Problem(kFile, Place("entries", i, "kind"),
                     "expected RandomHeroByTier: the recruit grants only heroes");
      continue;
    }
    float rolled = 0;
    for (const RecruitReward& row : recruit->recruitRewards) {
      if (row.heroTier == entry.heroTier) rolled += recruit->RatePercent(row);
    }
    if (std::abs(rolled - entry.rate) > kRateTolerance) {
      report.Problem(kFile, Place("entries", i, "rate"),
                     fmt::format("expected {:.2f}, the share RecruitRewardConfig.json rolls for {}", rolled,
                                 ember::EnumName(entry.heroTier)));
    }
  }
  for (std::size_t i = 0; i < recruit->recruitRewards.size(); ++i) {
    const RecruitReward& row = recruit->recruitRewards[i];
    if (row.weight <= 0) continue;
    bool listed = false;
    for (const RecruitRewardEntry& entry : shown->entries)
      listed |= entry.IsLegion() && entry.heroTier == row.heroTier;
    if (!listed) {
      report.Problem(
          kFile, "entries",
          fmt::format("expected an entry for {}, which the recruit draws", ember::EnumName(row.heroTier)));
    }
  }
}

}  // namespace emberwall

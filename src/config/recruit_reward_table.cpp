#include "config/recruit_reward_table.h"

#include <fmt/format.h>

#include <cmath>

#include "config/global_data_config_reader.h"
#include "config/hero_basic_stat_global_data_config.h"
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

// The older recruit draws hero pieces from these entries: each tier they use needs a hero of that tier among
// `heroIds`, or its draws give nothing, and a draw must cost something.
TABLE_RULE(OlderRecruitCanGiveEveryTier) {
  const auto* table = tables.Get<RecruitRewardTable>("RewardTable");
  const auto* heroes = tables.Get<HeroBasicStatGlobalDataConfig>("HeroBasicStatGlobalDataConfig");
  if (!table || !heroes) return;
  for (std::size_t i = 0; i < table->entries.size(); ++i) {
    const RecruitRewardEntry& entry = table->entries[i];
    if (!entry.IsLegion()) continue;
    bool listed = false;
    for (const HeroBasicStatDataConfig* row : heroes->GetAllHeroStatDataConfigWithTier(entry.heroTier)) {
      for (const std::string& id : table->heroIds) listed |= row && row->id == id;
    }
    if (!listed) {
      report.Problem(kFile, Place("entries", i, "heroTier"),
                     fmt::format("expected a {} hero in heroIds", ember::EnumName(entry.heroTier)));
    }
  }
  if (table->price <= BigNumber(0) || table->resourceTypePrice == EResourceType::None)
    report.Problem(kFile, "price", "expected a price above 0 in a resource");
}

}  // namespace emberwall

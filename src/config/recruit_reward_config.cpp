/*
 * Turns the tier rows' weights into a total and a percent per row, and checks that the recruit
 * table can be rolled and paid for. The percent is built on the total, and both count a negative
 * weight as 0, so the shares agree. The rule also reads the hero table; when that one is absent,
 * the checks that need it are skipped and the others still run.
 */
#include "config/recruit_reward_config.h"

#include <algorithm>
#include <string>

#include "config/global_data_config_reader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/table_checks.h"

namespace emberwall {

EMBER_TABLE(RecruitRewardConfig, RecruitRewardConfig, "RecruitRewardConfig", AtStart, 37)

long long RecruitRewardConfig::TotalWeight() const {
  // Summed in a long long, so that several large int weights do not overflow.
  long long total = 0;
  for (const RecruitReward& row : recruitRewards) total += std::max(0, row.weight);
  return total;
}

// With weights 30, 10 and -5 the total is 40, so the rows give 75, 25 and 0 percent. The total is
// summed again on each call.
float RecruitRewardConfig::RatePercent(const RecruitReward& row) const {
  long long total = TotalWeight();
  if (total < 1) return 0;
  return static_cast<float>(std::max(0, row.weight)) / static_cast<float>(total) * 100.0f;
}

namespace {

constexpr const char* kFile = "RecruitRewardConfig.json";

void CheckCost(const GameResourcePtr& cost, EResourceType expected, const char* place,
               ember::ContentReport& report) {
  // The null test must stay first, since the other two read through the pointer. An amount of
  // exactly 0 is refused too.
  if (!cost || !cost->IsType(expected) || !(cost->GetAmount() > BigNumber(0))) {
    report.Problem(kFile, place,
                   "expected a cost in " + std::string(ember::EnumName(expected)) +
                       ": the recruit's red dot watches only Scroll and Gem");
  }
}

}  // namespace

// Every tier a roll can draw has heroes to give, the mythic candidates are mythic heroes, the costs are paid
// in Scroll first and Gem second, and the first pity comes no later than the loop pity, so the rolls left
// until the guaranteed mythic never count below 0.
TABLE_RULE(RecruitRowsCostsAndPity) {
  const auto* recruit = tables.Get<RecruitRewardConfig>("RecruitRewardConfig");
  const auto* heroes = tables.Get<HeroBasicStatGlobalDataConfig>("HeroBasicStatGlobalDataConfig");
  if (!recruit) return;
  if (recruit->TotalWeight() < 1) report.Problem(kFile, "recruitRewards", "expected a row with a weight");
  for (std::size_t i = 0; i < recruit->recruitRewards.size(); ++i) {
    const RecruitReward& row = recruit->recruitRewards[i];
    // A row of weight 0 or less is never drawn, so its tier may be without heroes.
    if (heroes && row.weight > 0 && heroes->GetAllHeroStatDataConfigWithTier(row.heroTier).empty()) {
      report.Problem(kFile, Place("recruitRewards", i, "heroTier"), "expected heroes of every weighted tier");
    }
  }
  for (std::size_t i = 0; i < recruit->mythicHeroRewards.size(); ++i) {
    const RecruitMythicHeroReward& row = recruit->mythicHeroRewards[i];
    if (heroes && heroes->GetHeroTierById(row.heroId) != HeroTier::Mythic) {
      report.Problem(kFile, Place("mythicHeroRewards", i, "heroId"), "expected a mythic hero");
    }
  }
  CheckCost(recruit->resourceConsume, EResourceType::Scroll, "resourceConsume", report);
  CheckCost(recruit->resourceConsumeConversion, EResourceType::Gem, "resourceConsumeConversion", report);
  CheckCost(recruit->resourceConsumeX10, EResourceType::Scroll, "resourceConsumeX10", report);
  CheckCost(recruit->resourceConsumeConversionX10, EResourceType::Gem, "resourceConsumeConversionX10",
            report);
  const RecruitPity& first = recruit->firstPity;
  // A count of 0 or less turns this pity off, and its reward may then be null. When it is on, the
  // null test comes before the hero id is read; without the hero table only a null reward is
  // reported.
  if (first.pityCount > 0 &&
      (!first.reward || (heroes && !heroes->GetBasicStatById(first.reward->HeroId.Value())))) {
    report.Problem(kFile, "firstPity.reward", "expected a hero of the hero table");
  }
  // With a loop count of 50, a first count of 10 or 50 passes and 60 is reported. A loop count of
  // 0 or less is off and sets no limit.
  if (recruit->loopPity.pityCount > 0 && first.pityCount > recruit->loopPity.pityCount) {
    report.Problem(kFile, "firstPity.pityCount", "expected at most loopPity.pityCount");
  }
}

}  // namespace emberwall

/*
 * Registers the three tutorial tables, implements the lookups of the gameplay one and checks its
 * content against itself and against other tables. The lookups are linear scans in which the first
 * matching row wins. The two rules fetch tables by name, return without a report when one they
 * need is absent, and otherwise report every problem they find instead of stopping at the first.
 * The second rule spans four tables, so an edit to hero tiers or upgrade costs can make it report
 * a tutorial reward that nobody touched.
 */
#include "config/tutorial_global_data_config.h"

#include "config/global_data_config_reader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_upgrade_cost_global_data_config.h"
#include "config/tutorial_game_play_global_data_config_v2.h"
#include "config/tutorial_main_menu_global_data_config.h"
#include "engine/core/random.h"

namespace emberwall {

// The quoted name is the key the rules below pass to tables.Get, so it has to change together with
// them: a rule that gets no table returns without checking anything.
EMBER_TABLE(TutorialConfig, TutorialGlobalDataConfig, "TutorialGlobalDataConfig", AtStart, 28)
EMBER_TABLE(TutorialGamePlayV2Config, TutorialGamePlayGlobalDataConfigV2,
            "TutorialGamePlayGlobalDataConfigV2", AtStart, 29)
EMBER_TABLE(TutorialMainMenuConfig, TutorialMainMenuGlobalDataConfig, "TutorialMainMenuGlobalDataConfigV2",
            AtStart, 30)

std::map<std::string, int> TutorialGamePlayGlobalDataConfigV2::GetHeroSummonLimitDict() const {
  std::map<std::string, int> limits;
  // emplace leaves an existing key alone, which is what makes the first row win: limits of 2 and
  // then 5 for one hero give 2. Assigning through operator[] would give 5.
  for (const TutorialGamePlayHeroSummonLimit& row : heroSummonLimits)
    limits.emplace(row.heroId, row.maxCount);
  return limits;
}

namespace {

const TutorialSpinResultDataConfig* SpinByIndex(const std::vector<TutorialSpinResultDataConfig>& rows,
                                                int index) {
  // Compares the stored index, so the rows need no order. The loop variable must stay a reference,
  // since its address is returned and has to point into the table.
  for (const TutorialSpinResultDataConfig& row : rows) {
    if (row.index == index) return &row;
  }
  return nullptr;
}

}  // namespace

const TutorialSpinResultDataConfig* TutorialGamePlayGlobalDataConfigV2::GetSpinResultByIndex(
    int index) const {
  return SpinByIndex(spinResults, index);
}

const TutorialSpinResultDataConfig* TutorialGamePlayGlobalDataConfigV2::GetSpinResultTut2ByIndex(
    int index) const {
  return SpinByIndex(spinResultsTut2, index);
}

float TutorialGamePlayGlobalDataConfigV2::GetRandomStopDistance(ember::Random& random) const {
  // 2 to the power 24 is the largest step count for which a float holds every whole number up to
  // it, so neither conversion below rounds.
  constexpr std::uint64_t kSteps = 1u << 24;  // every step is a float, and both ends can come out
  // Below gets kSteps + 1 so that kSteps itself can be drawn and t can reach 1. With distances 2
  // to 6, a draw of 4194304 gives t = 0.25 and a result of 3.
  float t = static_cast<float>(random.Below(kSteps + 1)) / static_cast<float>(kSteps);
  return minStopDistance + (maxStopDistance - minStopDistance) * t;
}

BigNumber TutorialGamePlayGlobalDataConfigV2::GetTut1RewardToReset(EResourceType resourceType) const {
  for (const GameResourcePtr& item : rewardResourcesTut1) {
    // Null items are skipped, and the first match ends the search without adding up later ones.
    if (item && item->IsType(resourceType)) return item->GetAmount();
  }
  return BigNumber::ZERO();
}

// The first tutorial's reward needs Scroll and no heroes: the lobby tutorial after it resets the collection.
TABLE_RULE(TutorialRewardsAndLimits) {
  const auto* tutorial = tables.Get<TutorialGamePlayGlobalDataConfigV2>("TutorialGamePlayGlobalDataConfigV2");
  if (!tutorial) return;
  const std::string file = "TutorialGamePlayGlobalDataConfigV2.json";
  bool scroll = false;
  for (std::size_t i = 0; i < tutorial->rewardResourcesTut1.size(); ++i) {
    const GameResourcePtr& item = tutorial->rewardResourcesTut1[i];
    // A null item is passed over without a report, but i still counts it, so the reported places
    // match the list in the file.
    if (!item) continue;
    scroll = scroll || item->IsType(EResourceType::Scroll);
    if (item->IsType(EResourceType::Hero) || item->IsType(EResourceType::HeroPiece) ||
        item->IsType(EResourceType::RandomHeroPiece)) {
      report.Problem(file, "rewardResourcesTut1[" + std::to_string(i) + "]",
                     "expected no heroes or hero pieces");
    }
  }
  // Asked after the loop, since one Scroll anywhere in the list is enough; an empty list is
  // reported too.
  if (!scroll) report.Problem(file, "rewardResourcesTut1", "expected a Scroll reward");
  for (std::size_t i = 0; i < tutorial->heroSummonLimits.size(); ++i) {
    // Looks back at earlier rows only, so the report lands on the repeat and not on the first use
    // of the hero.
    for (std::size_t j = 0; j < i; ++j) {
      if (tutorial->heroSummonLimits[j].heroId == tutorial->heroSummonLimits[i].heroId) {
        report.Problem(file, "heroSummonLimits[" + std::to_string(i) + "].heroId", "expected each hero once");
      }
    }
  }
  if (tutorial->maxStopDistance < tutorial->minStopDistance) {
    report.Problem(file, "maxStopDistance", "expected at least minStopDistance");
  }
}

// The lobby's legion lesson has the player upgrade its mythic from level 1 to 2 with what the second tutorial
// pays: its reward holds every item of that step's price, the pieces as the lesson hero's own.
TABLE_RULE(SecondTutorialPaysLessonUpgrade) {
  const auto* tutorial = tables.Get<TutorialGamePlayGlobalDataConfigV2>("TutorialGamePlayGlobalDataConfigV2");
  const auto* lessons = tables.Get<TutorialMainMenuGlobalDataConfig>("TutorialMainMenuGlobalDataConfigV2");
  const auto* heroes = tables.Get<HeroBasicStatGlobalDataConfig>("HeroBasicStatGlobalDataConfig");
  const auto* costs = tables.Get<HeroUpgradeCostGlobalDataConfig>("HeroUpgradeCostGlobalDataConfig");
  if (!tutorial || !lessons || !heroes || !costs) return;
  const std::string& hero = lessons->heroId;
  const HeroUpgradeCostDataConfig* ladder =
      costs->GetHeroLevelUpgradeCostDataConfigByTier(heroes->GetHeroTierById(hero));
  // The price is read from the first row, so that row must be the one for level 1; otherwise there
  // is nothing sound to compare with.
  if (!ladder || ladder->dataList.empty() || ladder->dataList.front().level != 1)
    return;  // the ladders' rule
  // Binding the lesson hero comes before the comparison: the keys of hero pieces match only once
  // the price names the same hero as the reward.
  const GameResourceList price =
      HeroUpgradeCostGlobalDataConfig::BindHeroId(ladder->dataList.front().resources, hero);
  for (const GameResourcePtr& item : price) {
    if (!item) continue;
    BigNumber paid = BigNumber::ZERO();
    for (const GameResourcePtr& reward : tutorial->rewardResourcesTut2) {
      // Rewards with the same key are added up, so a price of 100 is met by two rewards of 60 and
      // 40.
      if (reward && reward->StackKey() == item->StackKey()) paid = paid + reward->GetAmount();
    }
    if (paid < item->GetAmount()) {
      report.Problem("TutorialGamePlayGlobalDataConfigV2.json", "rewardResourcesTut2",
                     "expected at least " + item->GetAmount().ToStringUI() + " of " + item->StackKey() +
                         ", the level-1 upgrade of the legion lesson's hero " + hero);
    }
  }
}

}  // namespace emberwall

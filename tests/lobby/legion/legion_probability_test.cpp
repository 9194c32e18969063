// The recruit's chances screen: its rows follow the shown-rates table by position, and the table rule keeps
// those rates the ones the recruit rolls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../config/table_fixture.h"
#include "config/recruit_reward_config.h"
#include "config/recruit_reward_table.h"
#include "engine/core/content_check.h"
#include "engine/ui/label.h"
#include "lobby/legion/canvas_legion_probability.h"
#include "presentation/screens/ui_manager.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

TEST(LegionProbabilityTest, RowsFollowTheTableByPositionAndSpareRowsKeepTheirText) {
  testing::TableFixture tables{"legion"};
  ember::Node& scene = tables.Engine().CreateScene("SceneLobby");
  ::emberwall::testing::Placed<UIManager>();  // the lobby scene's screen manager
  ember::Node& node = scene.AddChild("rates");
  // Kept off until the rows and their labels are wired, then switched on and initialised, so the
  // screen never starts with a half-built list.
  node.SetActive(false);
  auto& screen = node.AddComponent<CanvasLegionProbability>();
  std::vector<ember::ui::Label*> rates;
  // Five rows for a table of four entries; the fifth shows what happens to a spare one.
  for (int i = 0; i < 5; ++i) {
    ember::Node& row_node = node.AddChild("row" + std::to_string(i));
    auto& row = row_node.AddComponent<UILegionProbability>();
    row.txtKind = &row_node.AddChild("kind").AddComponent<ember::ui::Label>();
    row.txtRate = &row_node.AddChild("rate").AddComponent<ember::ui::Label>();
    // A text no rate could produce, which tells an untouched row from one that was filled in.
    row.txtRate->SetText("authored");
    rates.push_back(row.txtRate.Get());
    screen.LegionProbabilities.push_back(&row);
  }
  node.SetActive(true);
  screen.OnInit();

  std::vector<std::string> shown;
  for (ember::ui::Label* rate : rates) shown.push_back(rate->text);
  // The four rates add up to 100, and each is written without trailing zeros: "90%" and "5%", but
  // "4.5%".
  EXPECT_EQ(shown, (std::vector<std::string>{"90%", "4.5%", "0.5%", "5%", "authored"}));
  // Only the endings are compared, so the names in front may change. The text is the name, a space
  // and the amount; energy has an empty amount, which is why its text ends with the bare space.
  EXPECT_THAT(screen.LegionProbabilities[1]->txtKind->text, ::testing::EndsWith(" +500"));
  EXPECT_THAT(screen.LegionProbabilities[2]->txtKind->text, ::testing::EndsWith(" x3"));
  EXPECT_THAT(screen.LegionProbabilities[3]->txtKind->text, ::testing::EndsWith(" "))
      << "energy shows its name alone";
  EXPECT_THAT(screen.LegionProbabilities[0]->txtKind->text, ::testing::StartsWith("<color=#"));

  screen.LegionProbabilities[4]->Setup(nullptr);
  EXPECT_EQ(rates[4]->text, "authored") << "no entry leaves the row as it is";
}

// Gold and gems read as a gain with "+", a stone as a count with "x", and energy gives no amount
// at all. The chances screen appends this text to the resource's name.
TEST(LegionProbabilityTest, ResourceAmountsAreSignedByKind) {
  const BigNumber amount(500);
  EXPECT_EQ(UILegionProbability::GetResourceTypeString(EResourceType::Gold, amount), "+500");
  EXPECT_EQ(UILegionProbability::GetResourceTypeString(EResourceType::Gem, amount), "+500");
  EXPECT_EQ(UILegionProbability::GetResourceTypeString(EResourceType::DevilStone, amount), "x500");
  EXPECT_EQ(UILegionProbability::GetResourceTypeString(EResourceType::Energy, amount), "");
}

// The problems the shown-rates rule finds with a recruit that rolls Common 80, Rare 15 and Mythic 5.
std::vector<std::string> RateProblems(std::vector<RecruitRewardEntry> entries) {
  auto recruit = std::make_shared<RecruitRewardConfig>();
  // The last number is a weight, not a percent. The weights total 2000, so 1600 is 80 %, 300 is 15
  // % and 100 is 5 %. Epic has weight 0 and can never be drawn, so the rule must not ask for an
  // entry for it.
  recruit->recruitRewards = {{"common", HeroTier::Common, BigNumber(1), 1600},
                             {"rare", HeroTier::Rare, BigNumber(1), 300},
                             {"mythic", HeroTier::Mythic, BigNumber(1), 100},
                             {"epic", HeroTier::Epic, BigNumber(1), 0}};
  auto shown = std::make_shared<RecruitRewardTable>();
  shown->entries = std::move(entries);
  LoadedTables loaded;
  // The rules look tables up by these names, so they have to match the ones used when the tables
  // are loaded.
  loaded.Add("RecruitRewardConfig", recruit);
  loaded.Add("RewardTable", shown);
  ember::ContentReport report;
  // Runs every table rule, not just the one under test. With only two tables loaded the others may
  // report problems too, so the loop below keeps those whose text starts with the shown-rates
  // file's name.
  for (const TableRule& rule : TableRules()) rule.check(loaded, report);
  std::vector<std::string> mine;
  for (const std::string& problem : report.Problems())
    if (problem.starts_with("RewardTable.json")) mine.push_back(problem);
  return mine;
}

// A shown entry for a random hero of one tier, with the rate in percent; the other fields keep
// their defaults.
RecruitRewardEntry Tier(HeroTier tier, float rate) {
  RecruitRewardEntry entry;
  entry.kind = RewardKind::RandomHeroByTier;
  entry.heroTier = tier;
  entry.rate = rate;
  return entry;
}

TEST(LegionProbabilityTest, ShownRatesMustBeTheRolledOnes) {
  // No problem is expected although Epic is in the recruit table and not among the entries,
  // because its weight is 0.
  EXPECT_THAT(RateProblems({Tier(HeroTier::Common, 80), Tier(HeroTier::Rare, 15), Tier(HeroTier::Mythic, 5)}),
              ::testing::IsEmpty());
  // Its kind stays at the default, which is not the random hero the rule demands, so the entry is
  // reported for its kind.
  RecruitRewardEntry gold;
  gold.resourceType = EResourceType::Gold;
  // Three faults in one list: Rare shows 10 where 300 of 2000 is 15, the third entry is gold, and
  // Mythic has a weight but no entry. `ElementsAre` also fixes the order: problems of single
  // entries by index first, then the tiers without one. A reworded message in the rule has to be
  // changed here too.
  EXPECT_THAT(
      RateProblems({Tier(HeroTier::Common, 80), Tier(HeroTier::Rare, 10), gold}),
      ::testing::ElementsAre(
          "RewardTable.json: entries[1].rate: expected 15.00, the share RecruitRewardConfig.json rolls "
          "for Rare",
          "RewardTable.json: entries[2].kind: expected RandomHeroByTier: the recruit grants only heroes",
          "RewardTable.json: entries: expected an entry for Mythic, which the recruit draws"));
}

}  // namespace
}  // namespace emberwall

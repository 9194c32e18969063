#include "config/lw_new_global_data_config.h"

#include <set>

#include "config/global_data_config_loader.h"
#include "config/global_data_config_reader.h"
#include "config/reward_check.h"
#include "config/sprite_global_data_config.h"
#include "config/table_checks.h"
#include "engine/core/engine.h"

namespace emberwall {

EMBER_TABLE(LWNewConfig, LWNewGlobalDataConfig, "LWNewGlobalDataConfig", AtStart, 41)
EMBER_TABLE(LwCellTierConfig, LwCellTierGlobalConfig, "LwCellTierGlobalConfig", AtStart, 42)

LwCellData LwCellRewardData::ToCellData(int index, int max_index) const {
  std::string icon;
  int amount = 0;
  if (resource) {
    GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
    if (const SpriteGlobalDataConfig* sprites = tables ? tables->SpriteConfig() : nullptr)
      icon = sprites->GetResourceIcon(resource->GetResourceType());
    amount = resource->GetAmount().ToInt();
  }
  return {index, max_index, tier, std::move(icon), amount};
}

int LWNewGlobalDataConfig::GetTotalWeight() const {
  int total = 0;
  for (const LwCellRewardData& row : rewards) total += row.Weight();
  return total;
}

const LwCellRewardData* LWNewGlobalDataConfig::PickReward(int r) const {
  int sum = 0;
  for (const LwCellRewardData& row : rewards) {
    sum += row.Weight();
    if (r < sum) return &row;
  }
  return nullptr;
}

const LwCellRewardData* LWNewGlobalDataConfig::GetRandomReward() const {
  const int total = GetTotalWeight();
  if (rewards.empty() || total <= 0) return nullptr;
  const auto r = static_cast<int>(ember::Engine::Current().Rng().Below(static_cast<std::uint64_t>(total)));
  return PickReward(r);
}

LwCellData LWNewGlobalDataConfig::GetCellData(const LwCellRewardData* reward) const {
  if (!reward || rewards.empty()) return {};
  const int count = static_cast<int>(rewards.size());
  for (int i = 0; i < count; ++i) {
    if (&rewards[static_cast<std::size_t>(i)] == reward) return reward->ToCellData(i, count);
  }
  return {};
}

std::vector<LwCellData> LWNewGlobalDataConfig::GetCellDataList() const {
  std::vector<LwCellData> cells;
  const int count = static_cast<int>(rewards.size());
  for (int i = 0; i < count; ++i) cells.push_back(rewards[static_cast<std::size_t>(i)].ToCellData(i, count));
  return cells;
}

const LwCellTierColorData* LwCellTierGlobalConfig::GetData(HeroTier tier) const {
  for (const LwCellTierColorData& row : tierColors)
    if (row.tier == tier) return &row;
  return nullptr;
}

ember::Color LwCellTierGlobalConfig::GetColor(HeroTier tier) const {
  const LwCellTierColorData* row = GetData(tier);
  return row ? row->color : ember::Color{1, 1, 1, 1};
}

namespace {

// What a cell can show: its icon is its kind's, so a prize is a plain resource with an amount. Narrower than
// IsPlainRewardKind on purpose: a random essence is paid as drawn elements, of which a single spin hands its
// pop-up only the first, and crowns, quest tokens, pass experience or ads paid as a plain amount land in a
// holding that nothing reads.
bool IsPlainResource(const GameResourcePtr& resource) {
  using R = EResourceType;
  if (!resource || resource->GetAmount() <= BigNumber(0)) return false;
  switch (resource->GetResourceType()) {
    case R::Gold:
    case R::Gem:
    case R::Energy:
    case R::KeyGacha:
    case R::Scroll:
    case R::Compass:
    case R::DevilStone:
    case R::BloodStone:
    case R::BloodTicket:
    case R::Potion:
    case R::Exp: return true;
    default: return false;
  }
}

void CheckCost(const GameResourcePtr& cost, const std::string& file, const char* place,
               ember::ContentReport& report) {
  // The screen prints every spin price with the compass glyph.
  if (cost && !cost->IsType(EResourceType::Compass))
    report.Problem(file, place, "a spin is priced in Compass, which its button shows");
}

}  // namespace

// A period that can run (a new one is never born over), cells that show what they pay, milestones that
// differ, spins priced in Compass, sales in anything but Compass (which has no text glyph of its own), and a
// colour for every tier a cell uses.
TABLE_RULE(LuckyWheelPeriodsCellsAndSales) {
  const auto* wheel = tables.Get<LWNewGlobalDataConfig>("LWNewGlobalDataConfig");
  if (!wheel) return;
  const std::string file = "LWNewGlobalDataConfig.json";
  if (!(wheel->resetTime > 0) || (wheel->alignToStartOfDayUtc && wheel->resetTime < 1))
    report.Problem(file, "resetTime",
                   "expected a period above 0 days, and of at least 1 day when aligned to 00:00 UTC");
  CheckCost(wheel->spinOnceCost, file, "spinOnceCost", report);
  CheckCost(wheel->spinTenTimesCost, file, "spinTenTimesCost", report);
  if (wheel->GetTotalWeight() <= 0)
    report.Problem(file, "rewards", "expected cells whose weights sum above 0");
  const auto* colours = tables.Get<LwCellTierGlobalConfig>("LwCellTierGlobalConfig");
  for (std::size_t i = 0; i < wheel->rewards.size(); ++i) {
    const LwCellRewardData& cell = wheel->rewards[i];
    if (!IsPlainResource(cell.resource))
      report.Problem(file, Place("rewards", i, "resource"),
                     "expected a plain resource with an amount above 0");
    if (colours && !colours->GetData(cell.tier))
      report.Problem("LwCellTierGlobalConfig.json", "tierColors",
                     "no colour for " + std::string(ember::EnumName(cell.tier)) + ", which a cell uses");
  }
  std::set<int> milestones;
  for (std::size_t i = 0; i < wheel->milestoneRewards.size(); ++i) {
    const LwMilestoneRewardData& row = wheel->milestoneRewards[i];
    if (row.milestone < 1)
      report.Problem(file, Place("milestoneRewards", i, "milestone"), "expected 1 or more");
    if (!milestones.insert(row.milestone).second)
      report.Problem(file, Place("milestoneRewards", i, "milestone"), "two milestones share this value");
    if (!row.resource)
      report.Problem(file, Place("milestoneRewards", i, "resource"), "expected a reward");
    else
      CheckRewardItems({row.resource}, file, Place("milestoneRewards", i, "resource"), report);
  }
  std::set<std::string> ids;
  for (std::size_t i = 0; i < wheel->eventRewardEntries.size(); ++i) {
    const EventRewardEntry& entry = wheel->eventRewardEntries[i];
    if (entry.id.empty() || !ids.insert(entry.id).second)
      report.Problem(file, Place("eventRewardEntries", i, "id"), "expected an id of its own");
    if (entry.claimMethod == ClaimMethod::SpendCurrency &&
        (!entry.cost || entry.cost->IsType(EResourceType::Compass)))
      report.Problem(file, Place("eventRewardEntries", i, "cost"),
                     "expected a price in a resource with a text glyph (not Compass)");
    if (entry.rewards.empty())
      report.Problem(file, Place("eventRewardEntries", i, "rewards"), "expected rewards");
    CheckRewardItems(entry.rewards, file, Place("eventRewardEntries", i, "rewards"), report);
  }
}

}  // namespace emberwall

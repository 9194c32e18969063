/*
 * Looks up small-reward amounts and increase values by resource type, and checks the loaded recon
 * table. Both lookups walk their list in order and fall back to zero, so a missing type reads as
 * zero and not as an error. The rule tests the two intervals against the two time windows, then
 * hands each reward list to one shared helper. Problems are reported and the walk goes on, so one
 * run can list several.
 */
#include "config/recon_global_data_config.h"

#include "config/global_data_config_reader.h"
#include "config/table_checks.h"

namespace emberwall {

EMBER_TABLE(ReconGlobalDataConfig, ReconGlobalDataConfig, "ReconGlobalDataConfig", AtStart, 40)

BigNumber ReconGlobalDataConfig::GetAmountByResourceType(EResourceType type) const {
  // Null entries are stepped over, and amounts of one type are not summed: with Gold 10 and then
  // Gold 5 the result is 10. The big rewards are not consulted.
  for (const GameResourcePtr& reward : smallRewards) {
    if (reward && reward->IsType(type)) return reward->GetAmount();
  }
  return BigNumber::ZERO();
}

float ReconGlobalDataConfig::GetIncreaseValueByResourceType(EResourceType type) const {
  for (const ResourceIncreaseValuePerChapterRecon& row : rewardsIncreaseValues) {
    if (row.resourceType == type) return row.value;
  }
  return 0;
}

namespace {

// The kinds are listed one by one, so a new enum member is refused until it is added here.
bool IsCurrencyOrExp(EResourceType type) {
  switch (type) {
    case EResourceType::Gold:
    case EResourceType::Gem:
    case EResourceType::Exp:
    case EResourceType::Scroll:
    case EResourceType::KeyGacha:
    case EResourceType::Potion:
    case EResourceType::Compass:
    case EResourceType::DevilStone:
    case EResourceType::BloodStone:
    case EResourceType::BloodTicket:
    case EResourceType::FortuneToken:
    case EResourceType::MythicStone: return true;
    default: return false;
  }
}

void CheckRewards(const ReconGlobalDataConfig& recon, const GameResourceList& rewards, std::string_view list,
                  bool big, ember::ContentReport& report) {
  const std::string file = "ReconGlobalDataConfig.json";
  if (rewards.empty()) report.Problem(file, list, "expected at least one reward, or recon is full at once");
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const GameResourcePtr& reward = rewards[i];
    if (!reward) {
      report.Problem(file, Place(list, i), "expected a reward, found null");
      continue;
    }
    EResourceType type = reward->GetResourceType();
    // The kind alone is not enough for hero pieces: the object must also be the subclass, so a
    // plain item marked RandomHeroPiece is refused even in the big list.
    bool allowed = IsCurrencyOrExp(type) || (big && type == EResourceType::RandomHeroPiece &&
                                             dynamic_cast<const GameResourceRandomHeroPiece*>(reward.get()));
    if (!allowed) {
      report.Problem(file, Place(list, i, "ResourceType"),
                     "expected a currency or Exp" +
                         std::string(big ? " or a GameResourceRandomHeroPiece" : "") + ", found " +
                         std::string(ember::EnumName(type)));
    }
    // Searched directly, because GetIncreaseValueByResourceType gives 0 both for a missing row and
    // for a row whose value is 0. This runs even when the kind was refused, so one reward can
    // bring two problems.
    bool has_row = false;
    for (const auto& row : recon.rewardsIncreaseValues) has_row = has_row || row.resourceType == type;
    if (!has_row) {
      report.Problem(file, Place(list, i, "ResourceType"),
                     "expected a rewardsIncreaseValues row for " + std::string(ember::EnumName(type)));
    }
  }
}

}  // namespace

// Intervals of at least a second, windows made of whole ticks of both kinds, and rewards recon can pay.
TABLE_RULE(ReconTicksAndRewards) {
  const auto* recon = tables.Get<ReconGlobalDataConfig>("ReconGlobalDataConfig");
  if (!recon) return;
  const std::string file = "ReconGlobalDataConfig.json";
  for (auto [name, interval] :
       {std::pair<std::string_view, int>{"smallRewardInterval", recon->smallRewardInterval},
        {"bigRewardInterval", recon->bigRewardInterval}}) {
    // The `continue` also keeps the modulo below from dividing by zero; the other interval is
    // still checked.
    if (interval < 1) {
      report.Problem(file, name, "expected at least 1 second");
      continue;
    }
    for (auto [window_name, window] :
         {std::pair<std::string_view, int>{"maxTimeReward", recon->maxTimeReward},
          {"rewardTimerPerQuickRecon", recon->rewardTimerPerQuickRecon}}) {
      // With an interval of 60, a window of 7200 passes as 120 ticks and 90 fails with 30 left
      // over. A window of 0 has no remainder, so only the first comparison catches it.
      if (window < interval || window % interval != 0) {
        report.Problem(file, window_name, "expected a whole number of " + std::string(name) + " ticks");
      }
    }
  }
  CheckRewards(*recon, recon->smallRewards, "smallRewards", false, report);
  CheckRewards(*recon, recon->bigRewards, "bigRewards", true, report);
}

}  // namespace emberwall

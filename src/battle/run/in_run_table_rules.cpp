// What the run's spin, cards, lucky gates, revive blessings and crown missions need of their shipped rows.
#include <algorithm>
#include <array>

#include "config/campaign_crown_mission_global_data_config.h"
#include "config/global_data_config.h"
#include "config/in_game_card_global_data_config.h"
#include "config/in_game_lucky_global_data_config.h"
#include "config/in_game_revive_blessing_global_data_config.h"
#include "config/in_game_spin_global_data_config.h"
#include "config/table_checks.h"

namespace emberwall {
namespace {

constexpr int kTopSpinLevel = 12;  // the spin card and its validity assume twelve levels
constexpr std::array kSpinTiers{HeroTier::Common, HeroTier::Rare, HeroTier::Epic, HeroTier::Legend};

}  // namespace

// Twelve levels in the result kinds, with the level-0 row of the first tutorial: the spin card assumes a top
// level of 12 (the level lists themselves are held by the spin table's own rule).
TABLE_RULE(SpinHasTwelveLevels) {
  const auto* spin = tables.Get<InGameSpinGlobalDataConfig>("InGameSpinGlobalDataConfig");
  if (!spin) return;
  const auto& kinds = spin->spinInGameResourceProbabilities;
  if (std::none_of(kinds.begin(), kinds.end(), [](const auto& row) { return row.level == 0; }))
    report.Problem("InGameSpinGlobalDataConfig.json", "spinInGameResourceProbabilities",
                   "expected a level-0 row for the first gameplay tutorial");
  if (spin->GetMaxLevelSpin() != kTopSpinLevel)
    report.Problem("InGameSpinGlobalDataConfig.json", "spinInGameResourceProbabilities",
                   "expected a top level of " + std::to_string(kTopSpinLevel));
}

// Each row's look tier and offer tier agree, and every tier a spin rolls has at least three base cards that
// are always valid (no stored effect), in the tower's list too: a refresh and the lock need them.
TABLE_RULE(InRunCardRows) {
  const auto* cards = tables.Get<InGameCardGlobalDataConfig>("InGameCardGlobalDataConfig");
  if (!cards) return;
  const std::string file = "InGameCardGlobalDataConfig.json";
  auto check_rows = [&](std::string_view list, const std::vector<InGameCardDataConfig>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (static_cast<int>(rows[i].tier) != static_cast<int>(rows[i].cardTier) + 1)
        report.Problem(file, Place(list, i, "tier"), "expected the tier of cardTier");
      if (rows[i].type == EInGameCardType::None)
        report.Problem(file, Place(list, i, "type"), "expected a kind");
    }
  };
  check_rows("inGameCardDataConfigs", cards->inGameCardDataConfigs);
  check_rows("infinityTowerCardDataConfig", cards->infinityTowerCardDataConfig);
  for (HeroTier tier : kSpinTiers) {
    int always = 0;
    for (const auto* row : cards->GetCardDataConfigsByIds(cards->baseCard))
      always += row->cardTier == tier && !row->inGameCardEffect;
    if (always < 3)
      report.Problem(file, "baseCard",
                     "expected 3 always-valid cards of " + std::string(ember::EnumName(tier)));
  }
  for (const auto& entry : cards->infinityTowerCardProbability.probabilityValues) {
    int always = 0;
    for (const auto& row : cards->infinityTowerCardDataConfig)
      always += row.cardTier == entry.objectValue && !row.inGameCardEffect;
    if (entry.change > 0 && always < 3)
      report.Problem(file, "infinityTowerCardDataConfig",
                     "expected 3 always-valid cards of " + std::string(ember::EnumName(entry.objectValue)));
  }
}

// Gates of the Rare, Epic and Legend tiers paid in spirit, their chances percents.
TABLE_RULE(LuckyGates) {
  const auto* lucky = tables.Get<InGameLuckyGlobalDataConfig>("InGameLuckyGlobalDataConfig");
  if (!lucky) return;
  const std::string file = "InGameLuckyGlobalDataConfig.json";
  const auto& gates = lucky->inGameLuckyDataConfigs;
  for (std::size_t i = 0; i < gates.size(); ++i) {
    if (gates[i].resourceRequire.GetResourceType() != EInGameResourceType::Spirit)
      report.Problem(file, Place("inGameLuckyDataConfigs", i, "resourceRequire"),
                     "expected a price in spirit");
    if (gates[i].chance < 0 || gates[i].chance > 100)
      report.Problem(file, Place("inGameLuckyDataConfigs", i, "chance"), "expected a percent");
  }
  for (HeroTier tier : {HeroTier::Rare, HeroTier::Epic, HeroTier::Legend}) {
    if (std::none_of(gates.begin(), gates.end(), [&](const auto& gate) { return gate.tier == tier; }))
      report.Problem(file, "inGameLuckyDataConfigs",
                     "expected a gate of " + std::string(ember::EnumName(tier)));
  }
}

// The first group heals at once (the wall is down when it applies); a hero boost carries three numbers.
TABLE_RULE(ReviveBlessingGroups) {
  const auto* revive =
      tables.Get<InGameReviveBlessingGlobalDataConfig>("InGameReviveBlessingGlobalDataConfig");
  if (!revive) return;
  const std::string file = "InGameReviveBlessingGlobalDataConfig.json";
  const auto& groups = revive->reviveBlessingConfigGroups;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const auto& rows = groups[g].ingameReviveBlessingGroup.probabilityValues;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const InGameReviveBlessingDataConfig& row = rows[i].objectValue;
      std::string place = Place("reviveBlessingConfigGroups", g) + "." + Place("probabilityValues", i);
      if (g == 0 && row.reviveBlessing != EInGameReviveBlessing::FortressWallRestoreHp)
        report.Problem(file, place, "expected only FortressWallRestoreHp in the first group");
      if (row.reviveBlessing == EInGameReviveBlessing::UnitEnhancement) {
        const auto* params = dynamic_cast<const MultipleFloatValueBlessingParams*>(row.parameters.get());
        if (!params || params->values.size() != 3)
          report.Problem(file, place, "expected damage, attack speed and seconds");
      }
    }
  }
}

// Three missions with ids 0 to 2 in order: result i marks crown i.
TABLE_RULE(CrownMissionRows) {
  const auto* crowns =
      tables.Get<CampaignCrownMissionGlobalDataConfig>("CampaignCrownMissionGlobalDataConfig");
  if (!crowns || !crowns->campaignCrownMissionDataConfigs) return;
  const std::string file = "CampaignCrownMissionGlobalDataConfig.json";
  const auto& rows = *crowns->campaignCrownMissionDataConfigs;
  CheckCount(report, file, "campaignCrownMissionDataConfigs", rows.size(), 3, "missions");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].id != static_cast<int>(i))
      report.Problem(file, Place("campaignCrownMissionDataConfigs", i, "id"),
                     "expected id " + std::to_string(i));
  }
}

}  // namespace emberwall

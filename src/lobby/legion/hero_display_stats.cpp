/*
 * Works out a hero's lobby values and turns them into text. The overload taking a hero id gathers
 * the tables and artifact values, then hands them to the overload taking a row, which does the
 * arithmetic on its arguments alone. Unlock bonuses are first summed by kind into one
 * HeroStatBonus and only then applied to the row. KindOf is the one place that ties a behaviour's
 * class to a stat, so the sums, the star list and the bonus texts agree on what counts as a stat
 * bonus.
 */
#include "lobby/legion/hero_display_stats.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/heroes/abilities/level_unlock_behaviours.h"
#include "battle/run/in_game_artifact_manager.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/hero_level_unlock_global_data_config.h"
#include "foundation/number_text.h"
#include "lobby/legion/ui_hero_stats.h"

namespace emberwall {

namespace {

// Where a bonus kind adds, whether its authored value may be a fraction, its string key and its unit.
struct BonusKind {
  // Null marks a behaviour that grants no stat; callers test it before using the rest.
  float HeroStatBonus::* field = nullptr;
  bool scaled = false;
  // Empty and not null by default, because BonusStatKey and BonusStatUnit build a std::string from
  // these two.
  const char* key = "";
  const char* unit = "";
};

// The first matching class wins, and a dynamic_cast also matches classes derived from it, so a
// more derived kind would have to be tested before its base. A class with no line here adds
// nothing to the stats and does not appear among the star bonuses.
BonusKind KindOf(const LevelUnlockBehaviour& behaviour) {
  if (dynamic_cast<const ModifyAttackDamageBehaviour*>(&behaviour))
    return {&HeroStatBonus::attackDamagePercent, true, "AttackDamage", "%"};
  if (dynamic_cast<const ModifyAttackSpeedBehaviour*>(&behaviour))
    return {&HeroStatBonus::attackSpeedPercent, true, "AttackSpeed", "%"};
  if (dynamic_cast<const ModifyAttackRangeBehaviour*>(&behaviour))
    return {&HeroStatBonus::attackRangePercent, false, "AttackRange", "%"};
  if (dynamic_cast<const ModifyCriticalChanceBehaviour*>(&behaviour))
    return {&HeroStatBonus::criticalChanceFlat, false, "CriticalChance", "%"};
  if (dynamic_cast<const ModifyCriticalDamageMultiplierBehaviour*>(&behaviour))
    return {&HeroStatBonus::criticalDamageMultiplierFlat, false, "CriticalDamageMul", "%"};
  if (dynamic_cast<const ModifyMoveSpeedBehaviour*>(&behaviour))
    return {&HeroStatBonus::moveSpeedPercent, true, "MoveSpeed", "%"};
  if (dynamic_cast<const ModifyMpRegenBehaviour*>(&behaviour))
    return {&HeroStatBonus::mpRegenFlat, false, "MpRegen", ""};
  return {};
}

float AuthoredValue(const LevelUnlockBehaviour& behaviour) {
  const auto* stat = dynamic_cast<const HeroStatUnlockBehaviour*>(&behaviour);
  return stat ? stat->value : 0.0f;
}

// fmt's general form without trailing zeros, at most `decimals` places: 1.25, 0.5, 3.
std::string Trimmed(float value, int decimals) {
  // Written with fixed decimals and then cut back: at two decimals 0.5 becomes "0.50" and then
  // "0.5", while 3 becomes "3.00", "3." and then "3".
  std::string text = fmt::format("{:.{}f}", value, decimals);
  // Text without a point must not lose its zeros, or "10" would become "1".
  if (text.find('.') == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  // A small negative such as -0.001 rounds to "-0.00" and is cut to "-0", which is shown as plain
  // "0".
  return text == "-0" ? "0" : text;
}

std::string Whole(float value) { return fmt::format("{:.0f}", value); }

}  // namespace

// The namespace must be spelled out: the bare name would find this member and call itself without
// end.
float HeroDisplayStatHelper::NormalizePercentValue(float value) {
  return emberwall::NormalizePercentValue(value);
}

void HeroDisplayStatHelper::AddUnlockedBonus(const LevelUnlockBehaviourList* behaviours, int unlock_value,
                                             HeroStatBonus& bonus) {
  if (!behaviours) return;
  for (const auto& behaviour : *behaviours) {
    // Unlocks are cumulative and include their own level: at 10, the behaviours of levels 1, 5 and
    // 10 count and that of level 11 does not.
    if (!behaviour || unlock_value < behaviour->level) continue;
    BonusKind kind = KindOf(*behaviour);
    if (!kind.field) continue;
    float value = AuthoredValue(*behaviour);
    // Bonuses of one kind add up in their field, so two of 10 points make 20 and are applied as
    // one factor of 1.2, not as 1.1 twice.
    bonus.*kind.field += kind.scaled ? NormalizePercentValue(value) : value;
  }
}

// The level row is measured against the level and both star rows against the star. A row that is
// not found adds nothing, and a null hero row gives all zeros.
HeroStatBonus HeroDisplayStatHelper::GetUnlockedBonus(const HeroBasicStatDataConfig* row,
                                                      const HeroLevelUnlockGlobalDataConfig& unlocks,
                                                      int level, int star) {
  HeroStatBonus bonus;
  if (!row) return bonus;
  if (const HeroLevelUnlockDataConfig* by_level = unlocks.GetHeroLevelUnlockDataConfig(row->id))
    AddUnlockedBonus(&by_level->levelUnlockBehaviours, level, bonus);
  // The run grows a hero by its own star row as well as by its element's and tier's.
  if (const HeroLevelUnlockDataConfig* own_stars = unlocks.GetHeroStarUnlockDataConfig(row->id))
    AddUnlockedBonus(&own_stars->levelUnlockBehaviours, star, bonus);
  if (const HeroStarUnlockByElementDataConfig* by_star =
          unlocks.GetHeroStarUnlockDataConfig(row->element, row->tier))
    AddUnlockedBonus(&by_star->levelUnlockBehaviours, star, bonus);
  return bonus;
}

std::vector<std::shared_ptr<LevelUnlockBehaviour>> HeroDisplayStatHelper::GetStarBonuses(
    const HeroBasicStatDataConfig* row, const HeroLevelUnlockGlobalDataConfig& unlocks, int star) {
  std::vector<std::shared_ptr<LevelUnlockBehaviour>> found;
  if (!row) return found;
  auto take = [&](const LevelUnlockBehaviourList& behaviours) {
    for (const auto& behaviour : behaviours) {
      // Equality, unlike the cumulative test in AddUnlockedBonus: asked for star 3, the list
      // leaves out what stars 1 and 2 gave. Entries of the same kind from the two rows stay
      // separate.
      if (behaviour && behaviour->level == star && !BonusStatKey(*behaviour).empty())
        found.push_back(behaviour);
    }
  };
  if (const HeroLevelUnlockDataConfig* own_stars = unlocks.GetHeroStarUnlockDataConfig(row->id))
    take(own_stars->levelUnlockBehaviours);
  if (const HeroStarUnlockByElementDataConfig* by_star =
          unlocks.GetHeroStarUnlockDataConfig(row->element, row->tier))
    take(by_star->levelUnlockBehaviours);
  return found;
}

HeroDisplayStats HeroDisplayStatHelper::GetStats(const HeroBasicStatDataConfig* row,
                                                 const HeroLevelUnlockGlobalDataConfig& unlocks, int level,
                                                 int star, const HeroArtifactBonus& artifacts) {
  HeroDisplayStats stats;
  if (!row) return stats;
  HeroStatBonus bonus = GetUnlockedBonus(row, unlocks, level, star);
  float base_attack = HeroBasicStatGlobalDataConfig::GetAtkLevelUpByConfig(row, level).ToFloat();
  // Artifacts and unlocks are separate factors: a base of 100 with dagger 20 and 10 points of
  // unlocks gives 100 * 1.2 * 1.1 = 132, not 130.
  stats.attack = base_attack * (1 + artifacts.dagger / 100) * (1 + bonus.attackDamagePercent / 100);
  stats.attackSpeed = row->AttackSpeed() * (1 + artifacts.dart / 100) * (1 + bonus.attackSpeedPercent / 100);
  // Percent points are added here, not multiplied: 5 in the row, 3 from the artifact and 10 from
  // unlocks give 18.
  stats.criticalChance = row->criticalChance + artifacts.stone + bonus.criticalChanceFlat;
  // The brackets fix the order of the float additions; another order can change the last bits of
  // the result.
  stats.criticalDamageMultiplier =
      bonus.criticalDamageMultiplierFlat + (row->criticalDamageMultiplier + artifacts.sword);
  stats.attackRange = row->attackRange * (1 + bonus.attackRangePercent / 100);
  stats.moveSpeed = row->moveSpeed * (1 + bonus.moveSpeedPercent / 100);
  stats.mp = row->mp;
  // Rounded down after the sum, so 5 in the row and a bonus of 1.5 give 6. The floor also takes a
  // negative sum downwards, where a bare cast would go towards zero.
  stats.mpRegen = static_cast<int>(std::floor(bonus.mpRegenFlat + static_cast<float>(row->mpRegen)));
  return stats;
}

HeroArtifactBonus HeroDisplayStatHelper::OwnedArtifactBonus() {
  // The artifact reader reads the save on every query, so the lobby asks the same one the run will, made
  // here when no run has made it yet.
  const InGameArtifactManager& artifacts = InGameArtifactManager::Ins();
  HeroArtifactBonus bonus;
  bonus.dagger = artifacts.GetArtifactOwnedValue(EArtifactType::Dagger).ToFloat();
  bonus.dart = artifacts.GetArtifactOwnedValue(EArtifactType::Dart).ToFloat();
  bonus.stone = artifacts.GetArtifactOwnedValue(EArtifactType::Stone).ToFloat();
  bonus.sword = artifacts.GetArtifactOwnedValue(EArtifactType::Sword).ToFloat();
  return bonus;
}

HeroDisplayStats HeroDisplayStatHelper::GetStats(const UIStatsInfoData& data) {
  return GetStats(data.heroId, data.currentLevel, data.currentStar);
}

HeroDisplayStats HeroDisplayStatHelper::GetStats(const std::string& hero_id, int level, int star) {
  GlobalDataConfigLoader& tables = GlobalDataConfigLoader::Ins();
  const HeroBasicStatGlobalDataConfig* heroes = tables.HeroStatConfig();
  const HeroLevelUnlockGlobalDataConfig* unlocks = tables.HeroLevelUnlockConfig();
  if (!heroes || !unlocks) return {};
  // A null row for an unknown hero needs no test here, as the called overload answers it with
  // zeros.
  return GetStats(heroes->GetBasicStatById(hero_id), *unlocks, level, star, OwnedArtifactBonus());
}

// The order must match the nine positions of HeroStatTexts. Attack is rounded up, so 131.2 reads
// 132, while range and move speed are shown in hundredths of a world unit: 1.5 reads "150".
HeroStatTexts FormatStatTexts(const HeroBasicStatDataConfig& row, const HeroDisplayStats& stats) {
  return {
      GroupThousands(static_cast<long long>(std::ceil(stats.attack))),
      Whole(row.atkScale) + "%",
      Trimmed(stats.attackSpeed, 2),
      Whole(stats.criticalChance) + "%",
      Whole(stats.criticalDamageMultiplier) + "%",
      Whole(stats.attackRange * 100),
      Whole(stats.moveSpeed * 100),
      std::to_string(stats.mp),
      std::to_string(stats.mpRegen),
  };
}

std::string BonusStatKey(const LevelUnlockBehaviour& behaviour) { return KindOf(behaviour).key; }

// The field test keeps the value in step with the key: a stat behaviour that KindOf does not list
// gives 0, whatever its authored value.
float BonusStatValue(const LevelUnlockBehaviour& behaviour) {
  return KindOf(behaviour).field ? AuthoredValue(behaviour) : 0.0f;
}

std::string BonusStatUnit(const LevelUnlockBehaviour& behaviour) { return KindOf(behaviour).unit; }

// Only the plus is added here, since Trimmed already writes the minus of a negative value.
std::string FormatBonusValue(float value) { return (value > 0 ? "+" : "") + Trimmed(value, 2); }

}  // namespace emberwall

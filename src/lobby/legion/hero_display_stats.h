// A hero's combat values as the lobby shows them, without a run: the stat row grown to the hero's level, the
// bonuses its level and star have unlocked, and the player's owned artifacts. The hero info screen's stat
// panel, its level tab and the next-star bonus list read them.
//
// Units as in the stat row: critical chance and critical damage in percent, attack speed in attacks per
// second, range and move speed in world units.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "config/level_unlock_behaviour.h"

namespace emberwall {

struct HeroBasicStatDataConfig;
class HeroLevelUnlockGlobalDataConfig;

struct HeroDisplayStats {
  float attack = 0;
  float attackSpeed = 0;
  float criticalChance = 0;
  float criticalDamageMultiplier = 0;
  float attackRange = 0;
  float moveSpeed = 0;
  int mp = 0;
  int mpRegen = 0;
};

// Unlock bonuses summed; the percent fields are percent points (10 = +10 %).
struct HeroStatBonus {
  float attackDamagePercent = 0;
  float attackSpeedPercent = 0;
  float attackRangePercent = 0;
  float criticalChanceFlat = 0;
  float criticalDamageMultiplierFlat = 0;
  float moveSpeedPercent = 0;
  float mpRegenFlat = 0;
};

// The owned artifacts' values that change what the lobby shows, in percent points.
struct HeroArtifactBonus {
  float dagger = 0;  // attack
  float dart = 0;    // attack speed
  float stone = 0;   // critical chance
  float sword = 0;   // critical damage
};

struct UIStatsInfoData;

// The lobby's hero values, computed as the run computes them.
struct HeroDisplayStatHelper {
  // A value of at most 1 either way is a fraction (0.1 = 10 %); larger ones are percent points already.
  static float NormalizePercentValue(float value);
  // Adds every behaviour of `behaviours` unlocked at `unlock_value` to the bonus field of its kind.
  static void AddUnlockedBonus(const LevelUnlockBehaviourList* behaviours, int unlock_value,
                               HeroStatBonus& bonus);
  // The level row's bonuses unlocked at `level` plus those of the hero's own star row and of its element's
  // and tier's star row unlocked at `star`, as the run adds them.
  static HeroStatBonus GetUnlockedBonus(const HeroBasicStatDataConfig* row,
                                        const HeroLevelUnlockGlobalDataConfig& unlocks, int level, int star);
  // The stat bonuses that unlock exactly at `star`: the hero's own star row first, then its element's and
  // tier's.
  static std::vector<std::shared_ptr<LevelUnlockBehaviour>> GetStarBonuses(
      const HeroBasicStatDataConfig* row, const HeroLevelUnlockGlobalDataConfig& unlocks, int star);
  // All zero without a row.
  static HeroDisplayStats GetStats(const HeroBasicStatDataConfig* row,
                                   const HeroLevelUnlockGlobalDataConfig& unlocks, int level, int star,
                                   const HeroArtifactBonus& artifacts);
  // The same, from the loaded tables and the artifacts in the player's save.
  static HeroDisplayStats GetStats(const std::string& hero_id, int level, int star);
  static HeroDisplayStats GetStats(const UIStatsInfoData& data);
  static HeroArtifactBonus OwnedArtifactBonus();
};

// The stat panel's nine values: attack, growth per level, attack speed, critical chance, critical damage,
// range, move speed, mana and mana regeneration.
using HeroStatTexts = std::array<std::string, 9>;
HeroStatTexts FormatStatTexts(const HeroBasicStatDataConfig& row, const HeroDisplayStats& stats);

// One next-star bonus row's parts: the string key of its kind ("AttackDamage"...), empty for a kind that
// grants no stat; its authored value (0 for such a kind); and its unit ("%", or none for mana).
std::string BonusStatKey(const LevelUnlockBehaviour& behaviour);
float BonusStatValue(const LevelUnlockBehaviour& behaviour);
std::string BonusStatUnit(const LevelUnlockBehaviour& behaviour);
// "+10", "-5", "0": signed above 0, at most two decimals.
std::string FormatBonusValue(float value);

}  // namespace emberwall

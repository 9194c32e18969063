// The hero list: every hero's id, tier, origin, element, base stats, merge recipe and in-run sell price.
// Indexed by id and by tier once read; the id index keeps the last of two rows with one id, the tier lists
// keep every row in table order.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/game_resource.h"
#include "config/global_data_config.h"
#include "config/shared_enums.h"

namespace emberwall {

EMBER_ENUM(OriginalType, Slime = 0, Demon = 1, Darkreef = 2, Undead = 3, Hellfire = 4, Satyr = 5, Goblin = 6)

// The heroes a mythic hero's merge takes from the board: these ids, and one hero of each listed tier.
struct HeroRecipeRequirement {
  std::vector<std::string> requiredIds;
  std::vector<HeroTier> requiredTiers;

  bool IsMixed() const { return !requiredIds.empty() && !requiredTiers.empty(); }

  DESCRIBE(HeroRecipeRequirement, void, requiredIds, requiredTiers)
};

// How many heroes of one tier a gate mode summons.
struct HeroTierCount {
  HeroTierCount() = default;
  HeroTierCount(HeroTier tier_value, int count_value) : tier(tier_value), count(count_value) {}
  HeroTier tier = HeroTier::Common;
  int count = 0;

  DESCRIBE(HeroTierCount, void, tier, count)
};

struct HeroBasicStatDataConfig {
  std::string id;
  std::string name;  // the authoring name; screens show GetHeroNameById
  HeroTier tier = HeroTier::Common;
  OriginalType origin = OriginalType::Slime;
  ElementType element = ElementType::None;
  BigNumber atk;                       // attack at level 1
  float atkScale = 0;                  // growth per level, percent of atk
  float cd = 0;                        // seconds between attacks
  float criticalChance = 0;            // percent
  float criticalDamageMultiplier = 0;  // percent: 150 is a hit worth 1.5 times
  float moveSpeed = 0;
  float hps = 0;  // authored, read by no rule
  float attackRange = 0;
  int mp = 0;  // mana of the ultimate (Legend and Mythic)
  int mpRegen = 0;
  HeroRecipeRequirement recipeRequirement;
  InGameResource sellResource;

  float AttackSpeed() const { return cd > 0 ? 1.0f / cd : 0.0f; }
  // The localised names of the tier ("HeroTier") and the element ("ElementType").
  std::string GetTier() const;
  std::string GetElementType() const;

  DESCRIBE(HeroBasicStatDataConfig, void, id, name, tier, origin, element, atk, atkScale, cd, criticalChance,
           criticalDamageMultiplier, moveSpeed, hps, attackRange, mp, mpRegen, recipeRequirement,
           sellResource)
};

class HeroBasicStatGlobalDataConfig final : public GlobalDataConfig {
 public:
  static constexpr const char* NAME_TABLE = "HeroName";

  void OnLoaded() override { BuildIndex(); }
  std::string_view SheetLoadName() const override { return "HeroBasicStatGlobalDataConfig"; }
  void BuildIndex();

  // The hero's shown name from "HeroName"; empty for an empty id.
  static std::string GetHeroNameById(const std::string& id);
  int GetCount() const { return static_cast<int>(heroBasicStatDataConfigs.size()); }
  const HeroBasicStatDataConfig* GetBasicStatById(const std::string& id) const;
  const HeroBasicStatDataConfig* GetHeroBasicStatByID(const std::string& id) const {
    return GetBasicStatById(id);
  }
  // Common for an id no row holds.
  HeroTier GetHeroTierById(const std::string& id) const;
  // The row must exist.
  ElementType GetHeroElementType(const std::string& id) const;
  std::vector<const HeroBasicStatDataConfig*> GetAllHeroStatDataConfigWithTier(HeroTier tier) const;
  std::vector<std::string> GetHeroIdsByTier(HeroTier tier) const;
  std::vector<std::string> GetHeroIdsByTiers(const std::vector<HeroTier>& tiers) const;
  // The sell resource of the tier's first hero; None and 0 when the tier has none.
  EInGameResourceType GetInGameResourceTypeByTier(HeroTier tier) const;
  BigNumber GetSellAmountByTier(HeroTier tier) const;
  InGameResource GetSellResourceByTier(HeroTier tier) const;
  InGameResource GetSellResourceByHeroId(const std::string& id) const;
  // Uniformly among the tier's rows by the engine's generator; empty when the tier has none.
  std::string GetRandomHeroIdByTier(HeroTier tier) const;
  // The Mythic rows whose id is not owned, in table order.
  std::vector<const HeroBasicStatDataConfig*> GetHeroNotOwnedDataConfigs(
      const std::vector<std::string>& ids_owned) const;
  const std::vector<std::string>* GetHeroRecipeIds(const std::string& id) const;
  const HeroRecipeRequirement* GetHeroRecipeRequirement(const std::string& id) const;

  // atk x (1 + atkScale x (level - 1) / 100), the factor in single precision: atk itself at level 1.
  static BigNumber GetAtkLevelUpByConfig(const HeroBasicStatDataConfig* row, int level);
  // The same with `level` in place of level - 1, by id.
  BigNumber GetAtkLevelUpById(const std::string& id, int level) const;
  // The gain of one level: atk x atkScale / 100.
  static BigNumber GetNextAtkLevelUpBonusByConfig(const HeroBasicStatDataConfig* row, int current_level);

  const std::vector<HeroBasicStatDataConfig>& Rows() const { return heroBasicStatDataConfigs; }

  std::vector<HeroBasicStatDataConfig> heroBasicStatDataConfigs;

 private:
  std::unordered_map<std::string, const HeroBasicStatDataConfig*> by_id_;
  std::map<HeroTier, std::vector<const HeroBasicStatDataConfig*>> by_tier_;

  DESCRIBE(HeroBasicStatGlobalDataConfig, void, heroBasicStatDataConfigs)
};

}  // namespace emberwall

/*
 * Checks which unlocks a hero receives for its level and star, and what they do to its stats and
 * abilities. A test fills the rows of an unlock table, builds a hero and calls CustomInit with an
 * id, a level and a star; the grants are in effect when that call returns. The table and the
 * ability templates reach the unlock checker through shared pointers set by UnlockField, so the
 * field must exist before the hero is initialised. Stat grants are read back from the stat
 * modifier, and ability grants from the caster's list and the records kept by a small tallying
 * ability.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/heroes/abilities/hero_ability_unlock_checker.h"
#include "battle/heroes/abilities/hero_active_ability_base.h"
#include "battle/heroes/abilities/level_unlock_behaviours.h"
#include "battle/heroes/hero_fixture.h"
#include "config/hero_level_unlock_global_data_config.h"
#include "engine/data/templates.h"

namespace emberwall {

// Upgrades add 1 to `added`; a replacing record sets `replaced` to 1 and `added` to 0.
class GrantTallyData : public AbilityData {
 public:
  int added = 0;
  int replaced = 0;
  DESCRIBE(GrantTallyData, AbilityData, added, replaced)
};

// A grantable ability that tallies the records it is given.
class GrantedUnlockAbility : public HeroActiveAbilityBase {
 public:
  GrantTallyData tally;
  int changes = 0;
  // Hands out the address of `tally`, so records are merged straight into this ability and the
  // tests can read the outcome from it.
  void ListRecords(KeptRecords& records) override { records.push_back({&tally}); }
  void RecordChanged(const KeptRecord&) override { ++changes; }
  DESCRIBE(GrantedUnlockAbility, HeroActiveAbilityBase)
};

namespace {

using testing::HeroField;

// Makes a stat grant that takes effect from `level` on, which is a star when the grant stands in a
// star row.
template <typename Behaviour>
std::shared_ptr<Behaviour> At(int level, float value) {
  auto behaviour = std::make_shared<Behaviour>();
  behaviour->level = level;
  behaviour->value = value;
  return behaviour;
}

// Makes a grant aimed at an ability by name, with a record that shows which kind arrived.
template <typename Behaviour>
std::shared_ptr<Behaviour> OnAbility(int level, const std::string& ability) {
  auto behaviour = std::make_shared<Behaviour>();
  behaviour->level = level;
  behaviour->abilityName = ability;
  auto tally = std::make_shared<GrantTallyData>();
  // An upgrade carries added = 1. A grant or a replacement carries replaced = 1 and leaves `added`
  // at 0, so a replacement that came after an upgrade would wipe the count.
  if constexpr (std::is_same_v<Behaviour, AddDataAbilityHeroBehaviour>) {
    tally->added = 1;
  } else {
    tally->replaced = 1;
  }
  behaviour->abilityData = tally;
  return behaviour;
}

// The unlock table and the ability templates of one test, given back when it ends.
class UnlockField : public HeroField {
 public:
  UnlockField() : templates("") {
    // The path ends in the name listed in heroActiveAbilities and used by the grants, so the three
    // must agree.
    templates.AddSource("Hero/Ability/PowerShot",
                        R"(<GrantedUnlockAbility id="PowerShot" abilityID="PowerShot"/>)");
    table.heroActiveAbilities = {"PowerShot"};
    HeroAbilityUnlockChecker::UseTable(&table);
    HeroAbilityUnlockChecker::UseTemplates(&templates);
  }
  // The checker's pointers are shared between tests and lead into this object's members, so they
  // are cleared before those are destroyed.
  ~UnlockField() {
    HeroAbilityUnlockChecker::UseTable(nullptr);
    HeroAbilityUnlockChecker::UseTemplates(nullptr);
  }
  HeroLevelUnlockDataConfig& LevelRow(const std::string& id) {
    return Row(table.heroLevelUnlockDataConfigs, id);
  }
  HeroLevelUnlockDataConfig& StarRow(const std::string& id) {
    return Row(table.heroStarUnlockDataConfigs, id);
  }

  ember::Templates templates;
  HeroLevelUnlockGlobalDataConfig table;

 private:
  static HeroLevelUnlockDataConfig& Row(std::vector<HeroLevelUnlockDataConfig>& rows, const std::string& id) {
    // The reference points into the vector, and the next row added to the same list may move it.
    // Fill a row before asking for another.
    HeroLevelUnlockDataConfig& row = rows.emplace_back();
    row.id = id;
    return row;
  }
};

TEST(HeroUnlocksTest, LevelAndStarGrantsApplyFromTheirStepAndFractionsArePercents) {
  UnlockField field;
  // Both damage grants that are reached mean 15 %, one written as a fraction and one as a percent,
  // and they add up to a single entry of 30. Range does not convert fractions: 0.15 stays 0.15 %,
  // giving 6 x 1.0015 = 6.009.
  field.LevelRow("archer").levelUnlockBehaviours = {
      At<ModifyAttackDamageBehaviour>(1, 0.15f),  // 15 %
      At<ModifyAttackDamageBehaviour>(5, 15),     // 15 % as well, into the same entry
      At<ModifyAttackDamageBehaviour>(10, 1),     // not reached at level 9
      At<ModifyAttackRangeBehaviour>(1, 0.15f)};  // range is always a percent: 0.15 %
  field.StarRow("archer").levelUnlockBehaviours = {At<ModifyCriticalChanceBehaviour>(3, 5),
                                                   At<ModifyCriticalChanceBehaviour>(4, 50)};
  HeroStarUnlockByTypeDataConfig common;
  common.heroTier = HeroTier::Common;
  HeroStarUnlockByElementDataConfig& poison = common.elementConfigs.emplace_back();
  poison.elementType = ElementType::Poison;
  // A value of exactly 1 still counts as a fraction. As 100 % attack speed it halves the interval
  // from 1 s to 0.5 s; read as 1 % it would hardly change it.
  poison.levelUnlockBehaviours = {At<ModifyAttackSpeedBehaviour>(1, 1)};  // 100 %
  field.table.heroStarUnlockByTypeDataConfigs.push_back(common);

  HeroBase& hero = field.Build();
  // Level 9 is one short of the grant at 10, and star 3 one short of the critical chance at 4.
  hero.CustomInit("archer", 9, 3);
  const HeroBasicStatModifier& stats = *hero.StatModifier();
  EXPECT_NEAR(stats.BaseDamage().ToDouble(), 180, 1e-4) << "100 x (1 + 10 x 8 / 100)";
  EXPECT_DOUBLE_EQ(stats.FinalDamage().ToDouble(), 234) << "180 x 1.3";
  ASSERT_NE(stats.GetModifyStatData(EStatType::Damage, EValueModifyType::Percent), nullptr);
  EXPECT_FLOAT_EQ(stats.GetModifyStatData(EStatType::Damage, EValueModifyType::Percent)->value, 30);
  EXPECT_FLOAT_EQ(stats.AttackRange(), 6 * 1.0015f);
  EXPECT_FLOAT_EQ(stats.FinalCriticalChance(), 5) << "star 3 reaches the first star grant only";
  EXPECT_FLOAT_EQ(stats.Cd(), 0.5f) << "the tier and element list, by star";
}

TEST(HeroUnlocksTest, TheSharedStarRowOfItsTierAndElementGrantsFromItsStarOnAndNoOtherRowDoes) {
  // The archer is a Common of poison; the rows beside its own are worth far more, so one applied by mistake
  // shows at once. One row a tier, its elements inside it, as the shipped table has them.
  auto element = [](ElementType type, LevelUnlockBehaviourList behaviours) {
    return HeroStarUnlockByElementDataConfig{type, std::move(behaviours)};
  };
  auto tier = [](HeroTier type, std::vector<HeroStarUnlockByElementDataConfig> elements) {
    HeroStarUnlockByTypeDataConfig row;
    row.heroTier = type;
    row.elementConfigs = std::move(elements);
    return row;
  };
  struct Case {
    int star;
    float damagePercent;
    float criticalChance;
  };
  // The stars on both sides of each step are tried: 10 % damage starts at star 2 and stays, 4
  // critical chance joins at star 4. Star 0 reaches no grant at all.
  for (const Case& c :
       {Case{0, 0, 0}, Case{1, 0, 0}, Case{2, 10, 0}, Case{3, 10, 0}, Case{4, 10, 4}, Case{5, 10, 4}}) {
    SCOPED_TRACE("star " + std::to_string(c.star));
    UnlockField field;
    // The wrong rows grant from star 1, before the right one does. Matching by element alone would
    // show 500 % from the Rare row, and matching by tier alone 300 % from the fire list.
    field.table.heroStarUnlockByTypeDataConfigs = {
        tier(HeroTier::Rare, {element(ElementType::Poison, {At<ModifyAttackDamageBehaviour>(1, 500)})}),
        tier(HeroTier::Common, {element(ElementType::Fire, {At<ModifyAttackDamageBehaviour>(1, 300)}),
                                element(ElementType::Poison, {At<ModifyAttackDamageBehaviour>(2, 10),
                                                              At<ModifyCriticalChanceBehaviour>(4, 4)})}),
    };
    HeroBase& hero = field.Build();
    hero.CustomInit("archer", 1, c.star);
    const HeroBasicStatModifier& stats = *hero.StatModifier();
    // No entry exists until a damage grant is reached, so at stars 0 and 1 the pointer is null and
    // counts as 0 %.
    const ModifyStatData* damage = stats.GetModifyStatData(EStatType::Damage, EValueModifyType::Percent);
    EXPECT_FLOAT_EQ(damage ? damage->value : 0.0f, c.damagePercent);
    EXPECT_FLOAT_EQ(stats.FinalCriticalChance(), c.criticalChance);
  }
}

TEST(HeroUnlocksTest, AGrantedAbilityComesFirstAndOnlyLaterRecordsReachIt) {
  UnlockField field;
  // Grants run in the order listed. The first upgrade finds no PowerShot and is lost, not saved
  // up; the grant then creates the ability and the second upgrade reaches it. "Missing" has no
  // template and is not in the table's list, so it adds nothing.
  field.LevelRow("archer").levelUnlockBehaviours = {
      OnAbility<AddDataAbilityHeroBehaviour>(1, "PowerShot"),  // before the grant: finds nothing
      OnAbility<UnlockAbilityHeroBehaviour>(1, "PowerShot"),
      OnAbility<AddDataAbilityHeroBehaviour>(1, "PowerShot"),
      OnAbility<ModifyDataAbilityHeroBehaviour>(10, "PowerShot"),  // not reached
      OnAbility<UnlockAbilityHeroBehaviour>(1, "Missing")};
  // The hero stands away from the origin, so that an ability built at the origin would fail the
  // position checks below.
  HeroBase& hero = field.Build("archer", {2, 3});
  auto& attack = hero.GetNode().AddChild("NormalAttack").AddComponent<GrantedUnlockAbility>();
  attack.abilityID = "NormalAttack";
  // The normal attack is in the list before the grant, so finding PowerShot at the front shows
  // that it was put ahead and not appended.
  hero.AbilityCaster()->abilities.emplace_back(attack);
  hero.CustomInit("archer", 9, 0);

  const auto& abilities = hero.AbilityCaster()->abilities;
  ASSERT_EQ(abilities.size(), 2u);
  auto* granted = dynamic_cast<GrantedUnlockAbility*>(abilities.front().Get());
  ASSERT_NE(granted, nullptr);
  EXPECT_EQ(granted->AbilityID(), "PowerShot") << "tried before the normal attack";
  EXPECT_EQ(granted->Owner(), &hero);
  EXPECT_EQ(granted->tally.replaced, 1) << "the grant hands over its own record";
  // An upgrade kept from before the grant would make this 2, and the replacement at level 10 would
  // make it 0.
  EXPECT_EQ(granted->tally.added, 1)
      << "the upgrade after the grant reached it, the replacement at 10 did not";
  EXPECT_EQ(granted->changes, 2) << "the upgrade listed before the grant found nothing";
  EXPECT_NEAR(granted->WorldPosition().x, 2, 1e-5) << "built where the hero stands";
  EXPECT_NEAR(granted->WorldPosition().y, 3, 1e-5);
  // Records go by ability name, so the normal attack, which is of the same class, receives none.
  EXPECT_EQ(attack.changes, 0);
}

}  // namespace
}  // namespace emberwall

/*
 * Checks how upgrade rows change ability records, first on bare records and then through abilities
 * on a hero. A row is either folded in, field by field under the rule its type declares, or it
 * replaces the record whole. An ability lists its records in ListRecords, and a row goes to the
 * record of its own type; a listed record may also name the field that the ability's cooldown
 * follows. The types declared here stand in for real ability data, so changing a field or a rule
 * changes the expected numbers below.
 */
#include "battle/heroes/abilities/ability_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/hero_fixture.h"
#include "config/level_unlock_behaviour.h"

namespace emberwall {

// One field of each kind and each rule.
class RuleTableData : public AbilityData {
 public:
  float amount = 0;
  int count = 0;
  bool unlocked = false;
  ember::Vec2 area{0, 0};
  std::vector<std::shared_ptr<EffectData>> effects;
  bool passive = false;  // overwritten
  float bound = 0;       // overwritten
  float tick = 0;        // kept
  DESCRIBE(RuleTableData, AbilityData, amount, count, unlocked, area, effects, passive, bound, tick)
  UPGRADE_OVERWRITES(passive, bound)
  UPGRADE_KEEPS(tick)
};

// A record whose rules are wrong twice: a kept field it does not describe, and a field no rule can fold.
class BrokenRuleData : public AbilityData {
 public:
  float shown = 0;
  // Stays out of DESCRIBE while UPGRADE_KEEPS names it: this mismatch is one of the two problems
  // that the report test counts.
  float hidden = 0;
  std::string label;
  DESCRIBE(BrokenRuleData, AbilityData, shown, label)
  UPGRADE_KEEPS(hidden)
};

// A type of its own, unrelated to RuleTableData, so it serves both as the row that is refused and
// as a record that routing by type can tell apart.
class CooldownRuleData : public AbilityData {
 public:
  float cooldown = 0;
  DESCRIBE(CooldownRuleData, AbilityData, cooldown)
};

// A skill with two records: one whose cooldown is reduced like a skill's, one whose cooldown is taken as
// it stands.
class TwoRecordSkill : public HeroSkillAbility {
 public:
  CooldownRuleData reduced;
  RuleTableData plain;
  void ListRecords(KeptRecords& records) override {
    // The second member points at the field that the skill's cooldown follows, so a change to the
    // record must show in the cooldown as well.
    records.push_back({&reduced, &reduced.cooldown});
    // Here amount plays the cooldown, which shows that the followed field may have any name.
    records.push_back({&plain, &plain.amount, /*reduced=*/false});
  }
  DESCRIBE(TwoRecordSkill, HeroSkillAbility)
};

// A normal attack with a record of its own beside the kind's.
class OwnRecordAttack : public HeroNormalAttackAbility {
 public:
  RuleTableData own;
  void ListRecords(KeptRecords& records) override {
    // The base call keeps the kind's record in the list. Without it a NormalAttackAbilityData row
    // would find no record to land in.
    HeroNormalAttackAbility::ListRecords(records);
    // Names no cooldown field, so a row for this record leaves the attack interval alone.
    records.push_back({&own});
  }
  DESCRIBE(OwnRecordAttack, HeroNormalAttackAbility)
};

namespace {

using testing::HeroField;

std::shared_ptr<EffectData> Effect(float duration) {
  auto effect = std::make_shared<EffectData>();
  effect->duration = duration;
  return effect;
}

// The arguments follow the order of the fields in DESCRIBE, which keeps the table rows below
// readable as record, row and result.
RuleTableData Record(float amount, int count, bool unlocked, ember::Vec2 area,
                     std::vector<std::shared_ptr<EffectData>> effects, bool passive, float bound,
                     float tick) {
  RuleTableData record;
  record.amount = amount;
  record.count = count;
  record.unlocked = unlocked;
  record.area = area;
  record.effects = std::move(effects);
  record.passive = passive;
  record.bound = bound;
  record.tick = tick;
  return record;
}

// Effects are compared as shared pointers, so equal durations are not enough: the fold must carry
// over the very same objects.
void ExpectFields(const RuleTableData& got, const RuleTableData& want) {
  EXPECT_FLOAT_EQ(got.amount, want.amount);
  EXPECT_EQ(got.count, want.count);
  EXPECT_EQ(got.unlocked, want.unlocked);
  EXPECT_FLOAT_EQ(got.area.x, want.area.x);
  EXPECT_FLOAT_EQ(got.area.y, want.area.y);
  EXPECT_EQ(got.effects, want.effects) << "the same descriptions, in order";
  EXPECT_EQ(got.passive, want.passive);
  EXPECT_FLOAT_EQ(got.bound, want.bound);
  EXPECT_FLOAT_EQ(got.tick, want.tick);
}

TEST(AbilityRecordTest, EachFieldFoldsByItsRuleAndAWholeRowReplacesEveryField) {
  const auto first = Effect(1), second = Effect(2);
  struct Case {
    const char* name;
    RuleTableData record, row;
    RuleTableData folded;
  };
  // In the first case 2 + 3 gives 5, 1 + 2 gives 3 and {1, 2} + {0.5, 1} gives {1.5, 3}. The flag
  // stays true though the row says false, bound becomes 0.5 and not 0.8, and tick stays 1 though
  // the row says 9. The second case has negative numbers, which add like the others.
  const Case cases[] = {
      {"numbers and vectors add, lists join, a set flag stays, overwrites take the row, keeps stay",
       Record(2, 1, true, {1, 2}, {first}, true, 0.3f, 1),
       Record(3, 2, false, {0.5f, 1}, {second}, false, 0.5f, 9),
       Record(5, 3, true, {1.5f, 3}, {first, second}, false, 0.5f, 1)},
      {"a row sets a clear flag and an overwritten one", Record(0, 0, false, {0, 0}, {}, false, 0, 0),
       Record(-1, -4, true, {-1, 0}, {first}, true, 0.1f, 2),
       Record(-1, -4, true, {-1, 0}, {first}, true, 0.1f, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fold and replacement each work on a fresh copy, so both start from the same record.
    RuleTableData record = c.record;
    ASSERT_TRUE(FoldUpgrade(record, c.row));
    ExpectFields(record, c.folded);
    RuleTableData replaced = c.record;
    ASSERT_TRUE(ReplaceRecord(replaced, c.row));
    SCOPED_TRACE("a whole row replaces every field, the kept ones too");
    ExpectFields(replaced, c.row);
  }

  // One field for each of the three rules; amount is named in neither macro, so Add is what a
  // field gets by default.
  EXPECT_EQ(UpgradeRuleOf(ember::TypeOf<RuleTableData>(), "amount"), UpgradeRule::Add);
  EXPECT_EQ(UpgradeRuleOf(ember::TypeOf<RuleTableData>(), "bound"), UpgradeRule::Overwrite);
  EXPECT_EQ(UpgradeRuleOf(ember::TypeOf<RuleTableData>(), "tick"), UpgradeRule::Keep);
}

TEST(AbilityRecordTest, ARowOfAnotherTypeChangesNothing) {
  RuleTableData record = Record(2, 1, false, {1, 1}, {Effect(1)}, true, 0.3f, 1);
  CooldownRuleData other;
  other.cooldown = 5;
  EXPECT_FALSE(FoldUpgrade(record, other));
  EXPECT_FALSE(ReplaceRecord(record, other));
  // A plain AbilityData is refused too: sharing the base class does not make a row fit.
  EXPECT_FALSE(FoldUpgrade(other, AbilityData()));
  EXPECT_FLOAT_EQ(record.amount, 2);
  EXPECT_EQ(record.effects.size(), 1u);
  EXPECT_FLOAT_EQ(other.cooldown, 5);
}

TEST(AbilityRecordTest, EveryShippedRecordsRulesNameItsFieldsAndOnlyTheBrokenOneIsReported) {
  // The test types above are examined along with the shipped ones, so another type with a faulty
  // rule anywhere in this binary would raise the count.
  const std::vector<std::string> problems = UpgradeRuleProblems();
  EXPECT_EQ(problems.size(), 2u);
  // Searching backwards from position 0 can match only at the start, so this asks whether the text
  // begins with the type's name.
  for (const std::string& problem : problems) EXPECT_EQ(problem.rfind("BrokenRuleData", 0), 0u) << problem;
  EXPECT_NE(std::find_if(problems.begin(), problems.end(),
                         [](const std::string& p) { return p.find("hidden") != std::string::npos; }),
            problems.end());
  EXPECT_NE(std::find_if(problems.begin(), problems.end(),
                         [](const std::string& p) { return p.find("label") != std::string::npos; }),
            problems.end());
  BrokenRuleData record, row;
  EXPECT_THROW(FoldUpgrade(record, row), std::logic_error) << "a text has no sum";
}

TEST(AbilityRecordTest, AnAbilityRoutesEachRowToItsRecordAndItsCooldownFollows) {
  HeroField field;
  // With this artifact owned, a record's cooldown of 20 comes out as 18 on the skill, while the
  // record itself keeps 20.
  field.artifacts->owned[EArtifactType::Pillar] = 10;
  HeroBase& hero = field.Build();
  auto& skill = hero.GetNode().AddChild("Skill").AddComponent<TwoRecordSkill>();
  skill.abilityID = "Skill";
  hero.AbilityCaster()->abilities.emplace_back(skill);
  auto& attack = hero.GetNode().AddChild("NormalAttack").AddComponent<OwnRecordAttack>();
  attack.abilityID = "NormalAttack";
  hero.AbilityCaster()->abilities.emplace_back(attack);
  // Both abilities are on the caster before this call, so the hero is initialised with them in
  // place.
  hero.CustomInit("archer", 1, 0);

  CooldownRuleData cooldown_row;
  cooldown_row.cooldown = 10;
  skill.AddData(cooldown_row);
  // The same row twice: AddData folds, so 10 + 10 leaves 20 in the record, and the skill's
  // cooldown is worked out again from that sum.
  skill.AddData(cooldown_row);
  EXPECT_FLOAT_EQ(skill.reduced.cooldown, 20);
  EXPECT_NEAR(skill.cooldown, 18, 1e-4) << "through the Pillar";

  auto plain_row = std::make_shared<RuleTableData>();
  plain_row->amount = 4;
  // ModifyData replaces instead of folding. The skill's cooldown now follows the record changed
  // last, going from 18 to 4, with no reduction because that record is listed as not reduced.
  skill.ModifyData(plain_row);
  EXPECT_FLOAT_EQ(skill.plain.amount, 4);
  EXPECT_FLOAT_EQ(skill.cooldown, 4) << "as it stands";
  // Read before the attack gets its rows, to compare with afterwards.
  const float interval = attack.cooldown;
  skill.ModifyData(std::make_shared<NormalAttackAbilityData>());
  skill.ModifyData(nullptr);
  EXPECT_FLOAT_EQ(skill.cooldown, 4) << "no record of that type: nothing changes";

  NormalAttackAbilityData effects_row;
  effects_row.effectDataList = {Effect(1)};
  attack.AddData(effects_row);
  // The row that set the skill's cooldown to 4 leaves this attack's interval as it was, because
  // OwnRecordAttack lists its record without a cooldown field.
  attack.AddData(*plain_row);
  EXPECT_EQ(attack.normalAttackData.effectDataList.size(), 1u) << "the kind's record";
  EXPECT_FLOAT_EQ(attack.own.amount, 4) << "and the hero's own";
  EXPECT_FLOAT_EQ(attack.cooldown, interval) << "a normal attack keeps its attack interval";
}

}  // namespace
}  // namespace emberwall

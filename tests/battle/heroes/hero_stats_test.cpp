/*
 * Checks the figures a hero's stat modifier works out: damage, attack interval, range, cooldown,
 * criticals and mana, and how modifiers join and leave them. A test makes its own HeroField, takes
 * a hero from it and calls the modifier directly, reading the result back through the same object.
 * Timed entries run out only as field.Step moves game time, while hit-counted ones advance through
 * ModifyOnHitStats. Artifact values come from functions set in the shared HeroRunLinks, which the
 * tests put in place before they make the hero.
 */
#include <gtest/gtest.h>

#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/hero_fixture.h"

namespace emberwall {
namespace {

using testing::HeroField;

TEST(HeroStatsTest, FinalStatsFollowTheLevelTheArtifactsAndTheThreeManners) {
  HeroField field;
  // The Dagger's 10 is read as a percent, 120 x 1.1 = 132; the other artifacts answer 0 and leave
  // the figures alone.
  HeroRunLinks::Get().artifact_value = [](EArtifactType type) {
    return type == EArtifactType::Dagger ? 10.f : 0.f;
  };
  HeroBase& hero = field.Build();
  hero.CustomInit("archer", 3, 0);  // 100 x (1 + 10 x 2 / 100) = 120 at level 3
  HeroBasicStatModifier& stats = *hero.StatModifier();
  EXPECT_DOUBLE_EQ(stats.BaseDamage().ToDouble(), 120);
  EXPECT_DOUBLE_EQ(stats.FinalDamage().ToDouble(), 132);  // x 1.1 for the Dagger
  // The three kinds apply in a fixed order: percent on the damage with its artifact bonus, then
  // the flat amount, then More on the whole. Here that is 132 x 1.5 = 198, 198 + 2 = 200 and 200 x
  // 1.1 = 220. Adding the flat 2 before the percent would give another result.
  stats.AddModifyStatData(EStatType::Damage, EValueModifyType::Percent, 50);
  stats.AddModifyStatData(EStatType::Damage, EValueModifyType::Flat, 2);
  stats.AddModifyStatData(EStatType::Damage, EValueModifyType::More, 10);
  // ceil((120 x 1.1 x 1.5 + 2) x 1.1) = ceil(220) ...
  EXPECT_DOUBLE_EQ(stats.FinalDamage().ToDouble(), std::ceil((120 * 1.1f * 1.5f + 2) * 1.1f));
  EXPECT_FLOAT_EQ(stats.FinalCriticalDamageMul(), 1.5f) << "a row figure of 150 is x1.5";
  EXPECT_FLOAT_EQ(stats.Cd(), 1.f);
  // Speed divides the interval: 1 s / (1 + 100 / 100) = 0.5 s.
  stats.AddModifyStatData(EStatType::AttackSpeed, EValueModifyType::Percent, 100);
  EXPECT_FLOAT_EQ(stats.Cd(), 0.5f);
  stats.AddModifyStatData(EStatType::AttackRange, EValueModifyType::Flat, 1);
  EXPECT_FLOAT_EQ(stats.AttackRange(), 7.f);
}

TEST(HeroStatsTest, CooldownAndManaCostReductionsCombineAndAreCapped) {
  struct Case {
    float percent_a, percent_b, more, reduction;
  };
  // Percents add up (30 + 20 = 50), while More takes its share of what is left: 50 % and then 50 %
  // leave a quarter, a reduction of 75. The result is held between 0 and 80, so 90 becomes 80 and
  // -40 becomes 0.
  for (const Case& c : {Case{30, 20, 0, 50}, Case{50, 0, 50, 75}, Case{90, 0, 0, 80}, Case{-40, 0, 0, 0}}) {
    HeroField field;
    HeroBasicStatModifier& stats = *field.Spawn("sage").StatModifier();
    EXPECT_EQ(stats.FinalMpCost(), 1) << "the cost is worked out before the mana is set";
    // The percents go in as timed modifiers and More as a permanent one, so the expected figures
    // hold only if both lists are counted. A zero is skipped and leaves no entry.
    for (float p : {c.percent_a, c.percent_b}) {
      if (p != 0)
        stats.AddTimedModifyStatData(EStatType::AbilityCooldownReduction, EValueModifyType::Percent, p, 60);
    }
    if (c.more != 0)
      stats.AddModifyStatData(EStatType::AbilityCooldownReduction, EValueModifyType::More, c.more);
    EXPECT_NEAR(stats.FinalCooldownReduction(), c.reduction, 1e-4) << c.percent_a << " " << c.more;
    // For the case that reaches 75, a cooldown of 10 s becomes 2.5 s.
    EXPECT_NEAR(stats.GetFinalCooldown(10), 10 * (1 - c.reduction / 100), 1e-4);
  }
  HeroField field;
  HeroBasicStatModifier& stats = *field.Spawn("sage").StatModifier();
  // The new modifier has the cost worked out again, this time with the mana set: 100 % is cut to
  // 80 %, which leaves 20 of 100 to pay.
  stats.AddModifyStatData(EStatType::MaxMpReduction, EValueModifyType::Percent, 100);
  EXPECT_EQ(stats.FinalMpCost(), 20) << "capped at 80 % of 100";
}

TEST(HeroStatsTest, PermanentModifiersAddUpAndGoWithinTheTolerance) {
  HeroField field;
  HeroBasicStatModifier& stats = *field.Spawn().StatModifier();
  stats.AddModifyStatData(EStatType::CriticalChance, EValueModifyType::Flat, 10.00005f);
  // Removal subtracts the amount from the entry. The 0.00005 left over counts as nothing and the
  // entry goes, whereas the 0.5 left of 10.5 further down is a real remainder and stays.
  stats.RemoveModifyStatData(EStatType::CriticalChance, EValueModifyType::Flat, 10);
  EXPECT_FALSE(stats.HasModifiedStat(EStatType::CriticalChance, EValueModifyType::Flat));
  stats.AddModifyStatData(EStatType::CriticalChance, EValueModifyType::Flat, 10.5f);
  stats.RemoveModifyStatData(EStatType::CriticalChance, EValueModifyType::Flat, 10);
  ASSERT_TRUE(stats.HasModifiedStat(EStatType::CriticalChance, EValueModifyType::Flat));
  EXPECT_NEAR(stats.GetModifyStatData(EStatType::CriticalChance, EValueModifyType::Flat)->value, 0.5f, 1e-5);
  EXPECT_NEAR(stats.FinalCriticalChance(), 0.5f, 1e-5);
}

// A sale-priced trade-off keeps its own entry by id; bonuses added by amount afterwards must not land in it,
// or its next update wipes them.
TEST(HeroStatsTest, AmountsAddedByStatPassOverTheEntriesOwnedById) {
  HeroField field;
  HeroBasicStatModifier& stats = *field.Spawn().StatModifier();
  stats.AddOrUpdateModifyStatData("tradeoff", EStatType::Damage, EValueModifyType::Percent, 20);
  stats.AddModifyStatData(EStatType::Damage, EValueModifyType::Percent, 30);
  // An update by id replaces the entry's value, 20 becoming 40 and not 60, and leaves the 30 added
  // by amount untouched.
  stats.AddOrUpdateModifyStatData("tradeoff", EStatType::Damage, EValueModifyType::Percent, 40);
  EXPECT_DOUBLE_EQ(stats.FinalDamage().ToDouble(), 170) << "100 x (1 + (40 + 30) / 100)";
  stats.RemoveModifyStatData(EStatType::Damage, EValueModifyType::Percent, 30);
  EXPECT_DOUBLE_EQ(stats.FinalDamage().ToDouble(), 140);
  // Had the 30 been taken from the owned entry, leaving 10 there and 30 beside it, the damage
  // would still have read 140 above. Dropping the entry by id tells the two apart: 100 is right,
  // 130 would show the mix-up.
  stats.RemoveModifyStatDataById("tradeoff");
  EXPECT_DOUBLE_EQ(stats.FinalDamage().ToDouble(), 100);
}

TEST(HeroStatsTest, TimedModifiersExpireRefreshAndCallBackOnlyWhenTheyEnd) {
  HeroField field;
  HeroBasicStatModifier& stats = *field.Spawn().StatModifier();
  int timeouts = 0;
  const Guid id = Guid::NewGuid();
  auto entry =
      stats.AddTimedModifyStatDataNonStackable(id, EStatType::Damage, EValueModifyType::Percent, 50, 1);
  // The callback is set once, on the first entry. The renewal below passes none, so the single
  // timeout counted at the end also shows that renewing keeps it.
  entry->onTimeOutCallBack = [&] { ++timeouts; };
  field.Step(0.5);
  // Renewed at 0.5 s for another second, the modifier ends at 1.5 s instead of 1 s; the checks
  // below look at about 1.4 s and 1.6 s.
  stats.AddTimedModifyStatDataNonStackable(id, EStatType::Damage, EValueModifyType::Percent, 50, 1);
  EXPECT_DOUBLE_EQ(stats.FinalDamage().ToDouble(), 150) << "renewed, not doubled";
  field.Step(0.9);
  EXPECT_DOUBLE_EQ(stats.FinalDamage().ToDouble(), 150) << "the renewal moved the end";
  field.Step(0.2);
  EXPECT_DOUBLE_EQ(stats.FinalDamage().ToDouble(), 100);
  EXPECT_EQ(timeouts, 1);

  // Ten seconds are never stepped through here, so only the removal can end this entry. The amount
  // removed differs from 25 in the fifth decimal and still matches.
  auto quiet = stats.AddTimedModifyStatData(EStatType::Damage, EValueModifyType::Percent, 25, 10);
  quiet->onTimeOutCallBack = [&] { ++timeouts; };
  stats.RemoveTimedModifyStatData(EStatType::Damage, EValueModifyType::Percent, 25.00001f);
  EXPECT_EQ(timeouts, 1) << "removal by value runs no callback";
  EXPECT_TRUE(stats.GetTimedModifyStatDataList().empty());
}

TEST(HeroStatsTest, HitCountedModifiersRunOnEachHitAndLeaveAfterTheLast) {
  HeroField field;
  HeroBasicStatModifier& stats = *field.Spawn("sage").StatModifier();
  int hits = 0, expired = 0;
  // Three hits, 10 mana for each, and 100 % attack speed for as long as hits remain. The first
  // callback runs on each hit, the second once when the last hit is used up.
  stats.AddOnHitModifyStatData(
      Guid::NewGuid(), EStatType::AttackSpeed, EValueModifyType::Percent, 3, 10, [&] { ++hits; }, 100,
      [&] { ++expired; });
  EXPECT_FLOAT_EQ(stats.FinalAtkSpeed(), 1.f);
  for (int i = 0; i < 3; ++i) stats.ModifyOnHitStats();
  EXPECT_EQ(hits, 3);
  EXPECT_EQ(expired, 1);
  EXPECT_EQ(stats.CurrentMp(), 30) << "10 mana a hit";
  EXPECT_FLOAT_EQ(stats.FinalAtkSpeed(), 0.5f);
  // A fourth hit finds the modifier gone, so the count stays at 3.
  stats.ModifyOnHitStats();
  EXPECT_EQ(hits, 3);
}

TEST(HeroStatsTest, CriticalsForcedRolledAndKeptUntilTheDamageIsReset) {
  HeroField field;
  HeroBasicStatModifier& stats = *field.Spawn("sage").StatModifier();
  stats.SetForceCriticalNextHit(true);
  EXPECT_FALSE(stats.RollCritical(false));
  EXPECT_TRUE(stats.ForceCriticalNextHit()) << "a roll that allows no critical leaves the force pending";
  EXPECT_TRUE(stats.RollCritical(true));
  EXPECT_FALSE(stats.ForceCriticalNextHit());
  stats.SetForceCriticalNextHit(true);
  EXPECT_TRUE(stats.GetFinalDamage(true).second);
  stats.SetForceCriticalNextHit(true);
  // The modifier keeps the damage between calls: 1000 becomes 2000 with the critical above and
  // 4000 with this one. RollCritical only answers and uses up the force; if it multiplied too, its
  // critical would make this 8000.
  auto [damage, critical] = stats.GetFinalDamage(true);
  EXPECT_TRUE(critical);
  EXPECT_DOUBLE_EQ(damage.ToDouble(), 4000) << "two criticals without a reset multiply twice";
  stats.ResetDamage();
  EXPECT_DOUBLE_EQ(stats.FinalDamage().ToDouble(), 1000);
}

TEST(HeroStatsTest, ManaBelongsToLegendsAndMythicsAndHasNoUpperBound) {
  HeroField field;
  HeroBasicStatModifier& common = *field.Spawn("archer").StatModifier();
  // Giving mana to a hero that has none is ignored and not stored for later.
  common.AddMp(50);
  common.RegenMp();
  EXPECT_FALSE(common.HasMp());
  EXPECT_EQ(common.CurrentMp(), 0);
  EXPECT_FALSE(common.CanActivateUltimate());

  HeroBasicStatModifier& legend = *field.Spawn("sage", {3, 0}).StatModifier();
  // Each call gives 5 mana, and 25 of them go past the 100 an ultimate needs without being cut
  // off.
  for (int i = 0; i < 25; ++i) legend.RegenMp();
  EXPECT_EQ(legend.CurrentMp(), 125);
  EXPECT_TRUE(legend.CanActivateUltimate());
  // Consuming empties the whole store, the 25 above the maximum included. The 33.3 % added next
  // therefore starts from 0 and is kept as the whole number 33.
  legend.ConsumeMp();
  legend.AddPercentageMp(33.3f);
  EXPECT_EQ(legend.CurrentMp(), 33);
}

// The Pot pays once each time game time passes a whole interval, whatever the frame length or a pause.
TEST(HeroStatsTest, ThePotPaysOncePerIntervalAtAnyFrameRateAndNeverWhilePaused) {
  for (double frame : {0.016, 0.05, 0.1}) {
    HeroField field;
    // The Pot's value is the mana it pays, 4, and its addition value the interval, 1 s.
    HeroRunLinks::Get().artifact_value = [](EArtifactType t) { return t == EArtifactType::Pot ? 4.f : 0.f; };
    HeroRunLinks::Get().artifact_addition_value = [](EArtifactType t) {
      return t == EArtifactType::Pot ? 1.f : 0.f;
    };
    HeroBasicStatModifier& stats = *field.Spawn("sage").StatModifier();
    const double start = field.Now();
    // Steps to just past the third whole second from the start. From 0.4 the step is 2.601, ending
    // at 3.001 with the marks 1, 2 and 3 passed: 3 x 4 = 12 mana. The extra 0.001 keeps the last
    // mark from being missed by rounding.
    field.Step(3.0 - std::fmod(start, 1.0) + 0.001, frame);
    EXPECT_EQ(stats.CurrentMp(), 12) << "three intervals at frames of " << frame;
    field.engine.SetTimeScale(0);
    field.Step(2.0, frame);
    EXPECT_EQ(stats.CurrentMp(), 12) << "no game time passes in a pause";
  }
}

}  // namespace
}  // namespace emberwall

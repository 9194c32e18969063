/*
 * Checks what hero buffs do to a hero's final stats: stacking, conditions, time limits, removal,
 * and how a run's buffs reach heroes. Most tests call ApplyBuff and RemoveBuff directly and read
 * the result from the stat modifier. A buff object remembers which heroes it is applied to, and
 * that record is what makes a repeated apply or remove harmless. The run's buffs take two other
 * routes: a list read while a hero is initialised, and a shared event that living heroes listen
 * to.
 */
#include "battle/heroes/hero_buffs.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/heroes/hero_buff_condition.h"
#include "battle/heroes/hero_fixture.h"

namespace emberwall {
namespace {

using testing::HeroField;

// Base values used throughout: 100 for the archer and 1000 for the sage.
double Damage(HeroBase& hero) { return hero.StatModifier()->FinalDamage().ToDouble(); }

// Equal Percent buffs add up in one entry, 10 + 10 = 20, while each buff object still counts only
// once per hero. Removing the first one twice takes off its own 10 and no more, so the second
// keeps the damage at 110.
TEST(HeroBuffsTest, ABuffAppliesOnceAndTwoBuffsShareOneEntry) {
  HeroField field;
  HeroBase& hero = field.Spawn();
  HeroBuffAttackDamagePercent first(std::make_shared<HeroBuffNoCondition>(), 10, true);
  HeroBuffAttackDamagePercent second(std::make_shared<HeroBuffNoCondition>(), 10, true);
  first.ApplyBuff(hero);
  first.ApplyBuff(hero);
  EXPECT_DOUBLE_EQ(Damage(hero), 110);
  second.ApplyBuff(hero);
  EXPECT_NEAR(hero.StatModifier()->GetModifyStatData(EStatType::Damage, EValueModifyType::Percent)->value, 20,
              1e-5);
  first.RemoveBuff(hero);
  first.RemoveBuff(hero);
  EXPECT_DOUBLE_EQ(Damage(hero), 110);
  EXPECT_EQ(first.AppliedCount(), 0u);
}

TEST(HeroBuffsTest, ConditionsDecideWhoGetsWhat) {
  HeroField field;
  HeroBase& archer = field.Spawn("archer");
  HeroBase& sage = field.Spawn("sage", {3, 0});
  field.roster->onBoard[HeroTier::Legend] = 1;
  HeroBuffAttackSpeedPercent team(std::make_shared<HeroBuffConditionTeamFive>(2), 100);
  team.ApplyBuff(archer);
  EXPECT_FLOAT_EQ(archer.StatModifier()->FinalAtkSpeed(), 1.f) << "one Legend of two";
  field.roster->onBoard[HeroTier::Legend] = 2;
  // The same object is tried again after its condition failed. A refused try must not be recorded
  // as applied, or this call would do nothing and the speed would stay at 1.
  team.ApplyBuff(archer);
  EXPECT_FLOAT_EQ(archer.StatModifier()->FinalAtkSpeed(), 2.f);

  HeroBuffCritChancePercent legend_only(
      std::make_shared<HeroBuffConditionHeroTier>(std::vector<HeroTier>{HeroTier::Legend}), 50);
  legend_only.ApplyBuff(archer);
  legend_only.ApplyBuff(sage);
  EXPECT_EQ(legend_only.AppliedCount(), 1u);
  // The base chance is 10, so +50% gives 10 * 1.5 = 15 and not 60.
  EXPECT_FLOAT_EQ(sage.StatModifier()->FinalCriticalChance(), 15.f) << "Percent scales the base chance";

  // An element buff that is not a world buff multiplies; taking it back leaves the Percent entries alone.
  archer.StatModifier()->AddModifyStatData(EStatType::Damage, EValueModifyType::Percent, 50);
  // With the last argument false the buff is a factor of its own: 100 * 1.5 * 2 = 300. As a
  // Percent entry it would join the 50 and give 100 * 2.5 = 250. The sage is not Poison and stays
  // at 1000.
  HeroBuffAttackDamagePercent poison(std::make_shared<HeroBuffConditionHeroElement>(ElementType::Poison), 100,
                                     false);
  poison.ApplyBuff(archer);
  poison.ApplyBuff(sage);
  EXPECT_DOUBLE_EQ(Damage(archer), 300);
  EXPECT_DOUBLE_EQ(Damage(sage), 1000);
  poison.RemoveBuff(archer);
  EXPECT_DOUBLE_EQ(Damage(archer), 150);

  HeroBuffAttackDamageFlat flat_by_tier(
      std::make_shared<HeroBuffConditionHeroTier>(std::vector<HeroTier>{HeroTier::Common}), 7);
  flat_by_tier.ApplyBuff(archer);
  EXPECT_DOUBLE_EQ(Damage(archer), 150) << "the flat damage buff takes only the no-condition";
  // The board holds two Legends, so a condition asking for nine cannot hold; the range still goes
  // from 6 to 8.
  HeroBuffAttackRange range(std::make_shared<HeroBuffConditionTeamFive>(9), 2);
  range.ApplyBuff(archer);
  EXPECT_FLOAT_EQ(archer.StatModifier()->AttackRange(), 8.f) << "the range buff ignores its condition";
  range.RemoveBuff(archer);
  EXPECT_FLOAT_EQ(archer.StatModifier()->AttackRange(), 6.f);

  HeroBuffConditionHeroTier tiers({HeroTier::Common});
  EXPECT_THROW(tiers.IsSatisfied(), std::logic_error) << "a form the condition does not answer";
}

TEST(HeroBuffsTest, ATimedBuffGivesALateHeroOnlyTheTimeLeft) {
  HeroField field;
  HeroBase& hero = field.Spawn();
  // The last argument is the moment the buff ends on the game clock, not a length, which is how a
  // late hero gets less of it.
  TimedHeroBuffAttackDamagePercent buff(50, std::make_shared<HeroBuffNoCondition>(),
                                        static_cast<float>(field.Now()) + 10);
  field.Step(6);
  buff.ApplyBuff(hero);
  EXPECT_DOUBLE_EQ(Damage(hero), 150);
  // The two steps stand on either side of the end: 3.9 s after the apply the buff still holds, at
  // 4.1 s it is gone.
  field.Step(3.9);
  EXPECT_DOUBLE_EQ(Damage(hero), 150);
  field.Step(0.2);
  EXPECT_DOUBLE_EQ(Damage(hero), 100) << "4 s on a hero that came 6 s into a 10 s buff";

  // A timed buff can also be taken back early, well before its end.
  TimedHeroBuffAttackSpeedPercent speed(100, std::make_shared<HeroBuffNoCondition>(),
                                        static_cast<float>(field.Now()) + 10);
  speed.ApplyBuff(hero);
  speed.RemoveBuff(hero);
  EXPECT_FLOAT_EQ(hero.StatModifier()->FinalAtkSpeed(), 1.f);
}

TEST(HeroBuffsTest, TheRunsBuffsReachAHeroAtSetUpAndOnEveryChange) {
  HeroField field;
  auto buff =
      std::make_shared<HeroBuffAttackDamagePercent>(std::make_shared<HeroBuffNoCondition>(), 20, true);
  // Filled before Spawn, because the hero picks up the list while it is initialised. The list
  // holds plain pointers, so `buff` has to own the object.
  field.buffs->active = {buff.get()};
  HeroBase& hero = field.Spawn();
  EXPECT_DOUBLE_EQ(Damage(hero), 120);
  HeroBuffAttackDamagePercent later(std::make_shared<HeroBuffNoCondition>(), 30, true);
  // Raises the event by hand. The new 30 joins the 20 from set-up: 100 * 1.5 = 150.
  HeroBuffBase::OnBuffChanged().Invoke(&later);
  EXPECT_DOUBLE_EQ(Damage(hero), 150);
  hero.GetNode().Destroy();
  field.Step(0.02);
  HeroBuffBase::OnBuffChanged().Invoke(&later);  // the gone hero's listener has dropped
  EXPECT_EQ(later.AppliedCount(), 0u) << "a hero destroyed without notice is not held";
}

// The first tutorial's farewell cuts every range by 20 for the rest of its run: a hero made after that (a
// merge, a spin) reaches nothing, and its search for a target must not fail on a range below zero.
TEST(HeroBuffsTest, ARangeCutBelowNothingReachesNothing) {
  HeroField field;
  HeroBase& archer = field.Spawn("archer");
  HeroBuffAttackRange cut(std::make_shared<HeroBuffNoCondition>(), -20);
  cut.ApplyBuff(archer);
  // 6 - 20 is -14, and the range reads as 0. The limit applies to the reading only: had the stored
  // value been raised to 0, taking the cut off would leave 20 and not 6.
  EXPECT_FLOAT_EQ(archer.StatModifier()->AttackRange(), 0.f);
  EXPECT_NO_THROW(EXPECT_EQ(archer.GetMainTarget(), nullptr));
  cut.RemoveBuff(archer);
  EXPECT_FLOAT_EQ(archer.StatModifier()->AttackRange(), 6.f) << "the cut comes off whole";
}

}  // namespace
}  // namespace emberwall

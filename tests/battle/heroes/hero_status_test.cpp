/*
 * Checks how long a status holds a hero and what it blocks meanwhile. The tests give statuses
 * through the hero's status applier, move time with field.Step and look at the flag, its timer and
 * the ability caster that the applier blocks. A status given during a walk waits as pending until
 * the walk is over. Disabling the hero stops the timers but not the flags, so a flag can outlive
 * its timer until it is cleared.
 */
#include <gtest/gtest.h>

#include "battle/heroes/hero_fixture.h"
#include "battle/heroes/hero_status_applier.h"

namespace emberwall {
namespace {

using testing::HeroField;

TEST(HeroStatusTest, TheLongestApplicationWinsWithOneHolderAndOneTimer) {
  struct Case {
    float first, second, ends_after;  // the second comes 1 s after the first
  };
  // In the first case the second freeze would end at 1 + 1 = 2 s, before the first one's 3 s, and
  // changes nothing. In the second it ends at 1 + 5 = 6 s and takes over from the first one's 2 s.
  for (const Case& c : {Case{3, 1, 3}, Case{2, 5, 6}}) {
    HeroField field;
    HeroBase& hero = field.Spawn();
    HeroStatusApplier& statuses = *hero.StatusApplier();
    statuses.ApplyStatusFor(EHeroStatus::Frozen, c.first);
    field.Step(1.0);
    statuses.ApplyStatusFor(EHeroStatus::Frozen, c.second);
    // The second application joins the first and adds no holder, so a single end is enough to free
    // the hero.
    EXPECT_EQ(statuses.GetRef(EHeroStatus::Frozen), 1);
    EXPECT_FALSE(statuses.CanMove());
    EXPECT_TRUE(hero.AbilityCaster()->IsStatusBlocked());
    // One second has already passed, so this stops 0.05 s short of the expected end; the step of
    // 0.1 below then crosses it.
    field.Step(c.ends_after - 1 - 0.05);
    EXPECT_TRUE(statuses.HasStatus(EHeroStatus::Frozen)) << c.first << " then " << c.second;
    field.Step(0.1);
    EXPECT_FALSE(statuses.HasStatus(EHeroStatus::Frozen)) << c.first << " then " << c.second;
    EXPECT_FALSE(statuses.IsTimerRunning(EHeroStatus::Frozen));
    EXPECT_FALSE(hero.AbilityCaster()->IsStatusBlocked());
    EXPECT_FALSE(hero.IsBeingDisabled());
  }
}

TEST(HeroStatusTest, AStatusGivenDuringAWalkStartsWhenItEndsAndRunsItsWholeLength) {
  HeroField field;
  HeroBase& hero = field.Spawn();
  HeroStatusApplier& statuses = *hero.StatusApplier();
  hero.MoveToPos({2, 0});  // 0.2 units a frame: ten frames
  // While the hero walks, only the longest wish is kept: 2, 4 and 0 leave one stun of 4 s. They do
  // not add up to 6, and the 0 neither cancels nor shortens it.
  statuses.ApplyStatusFor(EHeroStatus::Stunned, 2);
  statuses.ApplyStatusFor(EHeroStatus::Stunned, 4);
  statuses.ApplyStatusFor(EHeroStatus::Stunned, 0);
  EXPECT_FALSE(statuses.HasStatus(EHeroStatus::Stunned));
  EXPECT_TRUE(statuses.IsPending(EHeroStatus::Stunned));
  field.Step(0.3);
  EXPECT_FALSE(hero.IsMoving());
  EXPECT_NEAR(hero.WorldPosition().x, 2, 1e-4);
  EXPECT_TRUE(statuses.HasStatus(EHeroStatus::Stunned));
  const double stunned_at = field.Now();
  field.Step(3.9);
  EXPECT_TRUE(statuses.HasStatus(EHeroStatus::Stunned)) << "one stun of 4 s from the walk's end";
  field.Step(0.2);
  EXPECT_FALSE(statuses.HasStatus(EHeroStatus::Stunned));
  EXPECT_GT(field.Now() - stunned_at, 4);
}

TEST(HeroStatusTest, NoAttackBlocksCastingButNotWalkingAndItsEndUnsilencesTheHero) {
  HeroField field;
  HeroBase& hero = field.Spawn();
  HeroStatusApplier& statuses = *hero.StatusApplier();
  // Set by hand, so that the check after the status has ended can see it being cleared.
  hero.AbilityCaster()->isEndGame = true;
  statuses.ApplyStatusFor(EHeroStatus::NoAttack, 1);
  EXPECT_TRUE(statuses.CanMove());
  EXPECT_FALSE(statuses.CanCast());
  field.Step(1.1);
  EXPECT_TRUE(statuses.CanCast());
  EXPECT_FALSE(hero.AbilityCaster()->isEndGame) << "the end of a combat block returns the hero to attacking";

  // Shielded is a status that blocks neither walking nor casting.
  statuses.ApplyStatusFor(EHeroStatus::Shielded, 1);
  EXPECT_TRUE(statuses.HasStatus(EHeroStatus::Shielded));
  EXPECT_TRUE(statuses.CanMove());
  EXPECT_TRUE(statuses.CanCast());
}

TEST(HeroStatusTest, StoppingOrDisablingEndsTimersAndALaterApplicationStartsAfresh) {
  HeroField field;
  HeroBase& hero = field.Spawn();
  HeroStatusApplier& statuses = *hero.StatusApplier();
  statuses.ApplyStatusFor(EHeroStatus::Frozen, 5);
  statuses.StopStatus(EHeroStatus::Frozen);
  EXPECT_FALSE(statuses.HasStatus(EHeroStatus::Frozen));
  EXPECT_FALSE(statuses.IsTimerRunning(EHeroStatus::Frozen));
  // The new freeze of 1 s must follow its own timer: it is still on at 0.5 s and gone at 1.1 s,
  // long before the stopped one's 5 s.
  statuses.ApplyStatusFor(EHeroStatus::Frozen, 1);
  field.Step(0.5);
  EXPECT_TRUE(statuses.IsTimerRunning(EHeroStatus::Frozen)) << "the old timer's end left the new one's mark";
  field.Step(0.6);
  EXPECT_FALSE(statuses.HasStatus(EHeroStatus::Frozen));

  statuses.ApplyStatusFor(EHeroStatus::Stunned, 1);
  hero.GetNode().SetActive(false);
  // Twice the stun's length passes, yet no timer is left to take the flag away; ClearAllEffects
  // does that below.
  field.Step(2);
  EXPECT_TRUE(statuses.HasStatus(EHeroStatus::Stunned)) << "a disabled hero's timers stop; the flag stays";
  EXPECT_FALSE(statuses.IsTimerRunning(EHeroStatus::Stunned));
  statuses.ClearAllEffects();
  EXPECT_EQ(statuses.CurrentStatus(), EHeroStatus::None);
}

}  // namespace
}  // namespace emberwall

/*
 * Checks the status effects of enemies on a test field: what an effect does when applied, applied
 * again, run out or cut short by death. `ApplyEffect` takes an effect description and keeps a
 * running effect, which holds reference-counted status flags and, for slows, a speed modifier.
 * `Step` advances the time in which effects tick, end and release what they hold. Stuns and
 * freezes also reach neighbouring enemies, so positions matter in those tests. The last fixture
 * uses a shipped enemy, because its status icons have animations to follow.
 */
#include "battle/enemies/enemy_status_applier.h"

#include <gtest/gtest.h>

#include "battle/enemies/effect_data.h"
#include "battle/enemies/enemy_fixture.h"
#include "battle/enemies/status_effects.h"
#include "engine/anim/skeleton.h"

namespace emberwall {
namespace {

using testing::EnemyFixture;

class EnemyStatusTest : public EnemyFixture {
 protected:
  EnemyStatusApplier& StatusOf(EnemyControllerBase& enemy) { return *enemy.StatusApplier(); }
};

TEST_F(EnemyStatusTest, FlagsCountTheirReferencesAndTheMasksAnswer) {
  EnemyStatusApplier& status = StatusOf(Spawn());
  // Two holders of one flag: the enemy stays locked until both have let go. The third removal
  // below must not drive the count to -1, or the next add would only bring it back to 0.
  status.AddStatus(EEnemyStatus::FootLocked);
  status.AddStatus(EEnemyStatus::FootLocked);
  EXPECT_FALSE(status.CanMove());
  EXPECT_TRUE(status.CanAttack());
  EXPECT_FALSE(status.IsDisabled());
  status.RemoveStatus(EEnemyStatus::FootLocked);
  EXPECT_TRUE(status.HasStatus(EEnemyStatus::FootLocked)) << "set twice, removed once";
  status.RemoveStatus(EEnemyStatus::FootLocked);
  EXPECT_TRUE(status.CanMove());
  status.RemoveStatus(EEnemyStatus::FootLocked);
  EXPECT_EQ(status.GetRef(EEnemyStatus::FootLocked), 0) << "a removal below 0 only clears";

  // Blocking an action and being disabled are separate answers, so code that asks `IsDisabled`
  // does not notice a pull.
  status.AddStatus(EEnemyStatus::Pulled);
  EXPECT_FALSE(status.CanAttack());
  EXPECT_FALSE(status.IsDisabled()) << "pulled blocks but does not disable";
}

TEST_F(EnemyStatusTest, AStunStacksOntoTheRecordedOneAndAResistedKindIsIgnored) {
  EnemyControllerBase& enemy = Spawn();
  EnemyStatusApplier& status = StatusOf(enemy);
  auto stun = std::make_shared<StunEffectData>(100, 1.5f);
  // Spreading is on unless it is switched off, as the spread test below relies on. Off, the stun
  // stays on this enemy.
  stun->isSpreadSource = false;
  // The same description is passed twice. One effect with one flag reference results, so a single
  // ending frees the enemy.
  status.ApplyEffect({stun, stun});
  EXPECT_EQ(status.Effects().size(), 1u) << "the second stacks onto the first in the same call";
  EXPECT_EQ(status.GetRef(EEnemyStatus::Stunned), 1);
  EXPECT_FLOAT_EQ(stun->activeChance, 100) << "the caller's description is never changed";

  // Set before the spawn, so the second enemy is created with the immunity. The knock-back
  // immunity in the same list still arrives: a refused stun does not stop the effects after it.
  row.immuneStatuses = {EEnemyStatus::Stunned};
  EnemyControllerBase& immune = Spawn({2, 10});
  StatusOf(immune).ApplyEffect(
      {stun, std::make_shared<StunImmunityEffectData>(), std::make_shared<KnockBackImmuneEffectData>()});
  EXPECT_FALSE(StatusOf(immune).HasStatus(EEnemyStatus::Stunned));
  EXPECT_TRUE(StatusOf(immune).HasStatus(EEnemyStatus::KnockedBackImmune));
}

TEST_F(EnemyStatusTest, RestunningReplacesTheRemainingTime) {
  EnemyStatusApplier& status = StatusOf(Spawn());
  StunEffectData stun(100, 1.5f);
  stun.isSpreadSource = false;
  status.ApplyEffect(stun);
  Step(0.3);
  StunEffectData shorter(100, 0.5f);
  shorter.isSpreadSource = false;
  status.ApplyEffect(shorter);
  // The second stun came at 0.3 s and ends at 0.8 s. The checks fall at 0.75 s and 0.85 s, while
  // the first stun would have run until 1.5 s.
  Step(0.45);
  EXPECT_TRUE(status.HasStatus(EEnemyStatus::Stunned));
  Step(0.1);
  EXPECT_FALSE(status.HasStatus(EEnemyStatus::Stunned)) << "0.5 s after the second stun, not 1.2 s";
  EXPECT_TRUE(status.Effects().empty());
}

TEST_F(EnemyStatusTest, AStunSpreadsToAtMostItsExtraTargetsWhichDoNotSpreadFurther) {
  EnemyControllerBase& source = Spawn({0, 10});
  std::vector<EnemyControllerBase*> others;
  // All five stand within 1 unit of the source, so the limit on targets decides and not the
  // distance. If the stunned neighbours spread it further, more than two would be hit.
  for (int i = 1; i <= 5; ++i) others.push_back(&Spawn({0.2f * static_cast<float>(i), 10}));
  Step(0.05);
  StatusOf(source).ApplyEffect(StunEffectData(100, 1));
  int stunned = 0;
  for (EnemyControllerBase* other : others) stunned += StatusOf(*other).HasStatus(EEnemyStatus::Stunned);
  EXPECT_EQ(stunned, 2);
}

TEST_F(EnemyStatusTest, SlowsStackIndependentlyAndTheFlagGoesWithTheLast) {
  EnemyControllerBase& enemy = Spawn();
  EnemyStatusApplier& status = StatusOf(enemy);
  // The slows run from 0 to 2 s and from 1 to 3 s. The speed is 2 x 0.8 = 1.6 while both run, 2 x
  // 0.9 = 1.8 at 2.05 s and 2 again at 3.1 s. Each slow takes away only its own 10 %.
  status.ApplyEffect(SlowMovementEffectData(100, 2, 10));
  Step(1);
  status.ApplyEffect(SlowMovementEffectData(100, 2, 10));
  EXPECT_FLOAT_EQ(enemy.StatModifier()->MoveSpeed(), 1.6f) << "20 % while both run";
  Step(1.05);
  EXPECT_FLOAT_EQ(enemy.StatModifier()->MoveSpeed(), 1.8f);
  Step(1.05);
  EXPECT_FLOAT_EQ(enemy.StatModifier()->MoveSpeed(), 2);
  EXPECT_FALSE(status.HasStatus(EEnemyStatus::Slowed));
}

TEST_F(EnemyStatusTest, PoisonStacksUpToItsFirstMaximumAndTicksAtLeastOne) {
  EnemyControllerBase& enemy = Spawn();
  PoisonEffectData poison(100, 1);
  poison.maxStack = 3;
  // Five applications against a maximum of three: the last two add no stack, and all of them share
  // the one effect read below.
  for (int i = 0; i < 5; ++i) StatusOf(enemy).ApplyEffect(poison);
  auto* effect = dynamic_cast<PoisonEffect*>(StatusOf(enemy).Effects().front().get());
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->Stacks(), 3);
  Step(1.05);
  // Three stacks still deal just the least damage of 1 a tick, so 100 falls to 98.
  EXPECT_EQ(enemy.GetCurrentHp(), BigNumber(98)) << "two ticks of 1 in one second";
  EXPECT_FALSE(StatusOf(enemy).HasStatus(EEnemyStatus::Poisoned));
}

TEST_F(EnemyStatusTest, DeathPendingCountsAsDeadRefusesEffectsAndKillsLater) {
  EnemyControllerBase& enemy = Spawn();
  StatusOf(enemy).ApplyEffect(DeathPendingEffectData(100));
  // The enemy counts as dead at once, which is why the stun is refused, but it is reported slain
  // only when the delay has run out.
  EXPECT_TRUE(enemy.IsDead());
  StatusOf(enemy).ApplyEffect(StunEffectData(100, 1));
  EXPECT_FALSE(StatusOf(enemy).HasStatus(EEnemyStatus::Stunned));
  Step(1.05);
  EXPECT_EQ(slain.size(), 1u);
  EXPECT_TRUE(enemy.IsDieState());
}

TEST_F(EnemyStatusTest, KnockBackAndPullExcludeEachOther) {
  EnemyControllerBase& enemy = Spawn({0, 5});
  enemy.ChangeStaticState();  // stands, so that only the pull and the knock-back move it
  EnemyStatusApplier& status = StatusOf(enemy);
  // Two units at speed 10 take 0.2 s, well inside the 0.5 s of the pull. The enemy must stop at y
  // = 3 and not run past it.
  status.ApplyPullToBySpeed({0, 3}, 10, 0.5f);
  status.ApplyKnockBack(1, 0.5f);
  EXPECT_FALSE(status.HasStatus(EEnemyStatus::KnockedBack)) << "no knock-back while pulled";
  Step(0.6);
  EXPECT_NEAR(enemy.WorldPosition().y, 3, 1e-4);
  EXPECT_FALSE(status.HasStatus(EEnemyStatus::Pulled));

  // A knock-back pushes towards greater y, here from 3 to 4. The whole distance is covered even
  // with a duration of 0.
  status.ApplyKnockBack(1, 0);
  Step(0.05);
  EXPECT_NEAR(enemy.WorldPosition().y, 4, 1e-4) << "a knock-back of duration 0 takes 0.01 s";
  EXPECT_FALSE(status.HasStatus(EEnemyStatus::KnockedBack));

  status.ApplyKnockBack(1, 1);
  status.ApplyPullToBySpeed({0, 2}, 100, 0.1f);
  EXPECT_FALSE(status.HasStatus(EEnemyStatus::KnockedBack)) << "a pull cancels the knock-back";
}

TEST_F(EnemyStatusTest, AShieldLastsUntilTheLatestEnd) {
  EnemyStatusApplier& status = StatusOf(Spawn());
  status.ShowShieldIconFor(3);
  Step(1);
  // This call alone would end at 2 s. The check at 2.95 s shows that a shorter request does not
  // cut the longer one, and at 3.05 s the shield is gone.
  status.ShowShieldIconFor(1);
  Step(1.95);
  EXPECT_TRUE(status.HasStatus(EEnemyStatus::Shielded));
  Step(0.1);
  EXPECT_FALSE(status.HasStatus(EEnemyStatus::Shielded)) << "3 s after the first call";
}

TEST_F(EnemyStatusTest, ADeathClearsEveryEffectAndFlag) {
  EnemyControllerBase& enemy = Spawn();
  // Both would last 5 s, so only the death can have cleared them. The status mask has to be 0 as
  // well, not just the effect list.
  StatusOf(enemy).ApplyEffect(FootLockData(100, 5));
  StatusOf(enemy).ApplyEffect(SlowMovementEffectData(100, 5, 10));
  enemy.Kill();
  EXPECT_TRUE(StatusOf(enemy).Effects().empty());
  EXPECT_EQ(StatusOf(enemy).CurrentStatus(), 0);
}

TEST_F(EnemyStatusTest, AFreezeHoldsItsVictimAndSplashesOneDamageAndASlowOnItsNeighbours) {
  EnemyControllerBase& victim = Spawn({0, 10});
  EnemyControllerBase& near = Spawn({0.5f, 10});
  EnemyControllerBase& far = Spawn({4, 10});
  Step(0.05);
  // The neighbour at 0.5 is in reach of the splash, the one at 4 is not.
  StatusOf(victim).ApplyEffect(FrozenEffectData(100));
  EXPECT_TRUE(victim.IsDisabled());
  EXPECT_EQ(victim.GetCurrentHp(), BigNumber(100)) << "the frozen enemy takes no splash";
  EXPECT_EQ(near.GetCurrentHp(), BigNumber(99)) << "no last attacker: the least hit of 1";
  EXPECT_FLOAT_EQ(near.StatModifier()->MoveSpeed(), 1) << "half speed";
  EXPECT_EQ(far.GetCurrentHp(), BigNumber(100));
  EXPECT_EQ(TextsShown(), 1u) << "the splash shows in the freeze's colour";

  StatusOf(victim).ApplyEffect(FrozenEffectData(100));
  EXPECT_EQ(near.GetCurrentHp(), BigNumber(98)) << "a re-application splashes again";
  // Each freeze deals its splash damage anew, but the slow is held once. If it stacked, the speed
  // would fall below 1.
  EXPECT_FLOAT_EQ(near.StatModifier()->MoveSpeed(), 1) << "under one id the slow only renews";
  Step(2.1);
  EXPECT_FALSE(victim.IsDisabled());
  EXPECT_FLOAT_EQ(near.StatModifier()->MoveSpeed(), 2);
}

TEST_F(EnemyStatusTest, AnExplosionWithoutAnAttackerDoesNothingAndADeathClearsItFirst) {
  EnemyControllerBase& enemy = Spawn({0, 10});
  EnemyControllerBase& near = Spawn({0.5f, 10});
  Step(0.05);
  StatusOf(enemy).ApplyEffect(ExplosionEffectData(100));
  EXPECT_TRUE(StatusOf(enemy).HasStatus(EEnemyStatus::Exploded));
  // Long enough for the explosion to go off; the flag has to be released even though no damage is
  // dealt.
  Step(1.1);
  EXPECT_FALSE(StatusOf(enemy).HasStatus(EEnemyStatus::Exploded)) << "exploded and released";
  EXPECT_EQ(near.GetCurrentHp(), BigNumber(100)) << "no hero behind it: nothing is dealt";

  StatusOf(enemy).ApplyEffect(ExplosionEffectData(100));
  // Killed before the explosion is due. The wait afterwards shows that nothing goes off later from
  // the dead enemy.
  enemy.Kill();
  EXPECT_FALSE(StatusOf(enemy).HasStatus(EEnemyStatus::Exploded));
  Step(1.1);
  EXPECT_EQ(near.GetCurrentHp(), BigNumber(100));
}

// The game's own goblin walker, whose ice and roots are little animations.
class ShippedStatusIconTest : public testing::ShippedEnemyField {
 protected:
  // Returns the name of the animation on track 0, or an empty name when none is playing. The icon
  // must have a skeleton at or below its node.
  static std::string Playing(ember::Node& icon) {
    auto entry = icon.GetComponentInChildren<ember::anim::Skeleton>()->State().Current(0);
    return entry ? entry->Name() : "";
  }
};

TEST_F(ShippedStatusIconTest, TheIceAndTheRootsPlayTheirEndBeforeTheyHideAndStayWhenTheStatusComesBack) {
  EnemyControllerBase* walker = SpawnShipped("goblin_walker", {0, 8});
  ASSERT_NE(walker, nullptr);
  Step(0.5);
  EnemyStatusApplier& status = *walker->StatusApplier();
  ember::Node& ice = *walker->GetNode().FindDescendant("Frozen");
  status.ApplyEffect(FrozenEffectData(100));
  EXPECT_TRUE(ice.ActiveSelf());
  EXPECT_EQ(Playing(ice), "frezze_loop");
  // The freeze has ended and its status is gone, but the icon stays active for its closing
  // animation and is hidden by 0.4 s later.
  Step(2.05);
  EXPECT_FALSE(status.HasStatus(EEnemyStatus::Frozen));
  EXPECT_TRUE(ice.ActiveSelf()) << "the ice bursts before it goes";
  EXPECT_EQ(Playing(ice), "frezze_end");
  Step(0.4);
  EXPECT_FALSE(ice.ActiveSelf());

  ember::Node& roots = *walker->GetNode().FindDescendant("FootLocked");
  status.ApplyEffect(FootLockData(100, 1));
  EXPECT_EQ(Playing(roots), "start");
  Step(0.3);
  EXPECT_EQ(Playing(roots), "loop");
  // At 1.05 s the lock of 1 s is over and the roots are sinking. The new lock below arrives during
  // that animation, whose end must no longer hide the icon.
  Step(0.75);
  EXPECT_EQ(Playing(roots), "end");
  status.ApplyEffect(FootLockData(100, 1));
  Step(0.3);
  EXPECT_TRUE(roots.ActiveSelf()) << "locked again while the roots sank: they rise again";
  EXPECT_NE(Playing(roots), "end");

  walker->Kill();
  EXPECT_FALSE(roots.ActiveSelf()) << "a death takes every icon away at once";
}

}  // namespace
}  // namespace emberwall

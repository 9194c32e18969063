/*
 * Each test spawns an enemy, gives it or finds on it one ability and overrides that ability's
 * stats. It then drives the ability by raising the caster's attack events, calling it directly or
 * letting fixture time pass. Results are read from wall.hits, the enemy's position and its stat
 * modifiers. wall.hits keeps growing through a test, so counts are either running totals or
 * differences from an index taken earlier. The last test runs a shipped enemy with its own numbers
 * instead of test values.
 */
#include <gtest/gtest.h>

#include "battle/enemies/abilities/wall_approach_abilities.h"
#include "battle/enemies/abilities/wall_strike_abilities.h"
#include "battle/enemies/enemy_fixture.h"
#include "battle/enemies/move_component.h"

namespace emberwall {
namespace {

using testing::EnemyFixture;

class EnemyWallAbilityTest : public EnemyFixture {
 protected:
  // The damages of the hits the wall took after the first `from`.
  std::vector<float> HitsSince(std::size_t from) const {
    std::vector<float> damages;
    for (std::size_t i = from; i < wall.hits.size(); ++i) damages.push_back(wall.hits[i].damage);
    return damages;
  }
  // Null entries are skipped and duplicates are counted, so a modifier added a second time shows
  // up as 2 rather than passing as present.
  static int ModifiersWithId(EnemyControllerBase& enemy, const std::string& id) {
    int count = 0;
    for (const auto& entry : enemy.StatModifier()->ModifyStatDataList()) count += entry && entry->id == id;
    return count;
  }
};

TEST_F(EnemyWallAbilityTest, ABurnStartsOnEveryNthAttackAndTicksAtOnceThenEachInterval) {
  struct Case {
    float perHit, duration;
    std::size_t ticks;
  };
  // Duration 2.5 gives as many ticks as 3 because the first tick falls at the start, not after an
  // interval. PerHit 2.9 behaves as 2: the second attack already starts the burn. Duration 0 gives
  // no tick, not even the one at the start.
  for (const Case c : {Case{2, 3, 3}, Case{2, 2.5f, 3}, Case{2.9f, 3, 3}, Case{2, 0, 0}}) {
    EnemyControllerBase& brute = Spawn({0, 20});
    // The pool can hand back the brute of the case before with its ability still attached. Giving
    // it a second one would make two burns answer the same attack event.
    WarriorAttackAbility* found = AbilityOfKind<WarriorAttackAbility>(brute);
    WarriorAttackAbility& burn = found ? *found : Give<WarriorAttackAbility>(brute, "burn");
    burn.SetAbilityBase(AbilityParam::PerHit, c.perHit);
    burn.SetAbilityBase(AbilityParam::DotDuration, c.duration);
    burn.SetAbilityBase(AbilityParam::DotDmgPercent, 50);
    // Hits of the earlier cases are still in the list, so this case counts from here.
    const std::size_t before = wall.hits.size();
    brute.AbilityCaster()->onPerNormalAttack.Invoke();
    EXPECT_EQ(wall.hits.size(), before) << "the first attack of two";
    brute.AbilityCaster()->onPerNormalAttack.Invoke();
    // Half a second is long enough for the immediate tick and too short for the next one.
    Step(0.5);
    EXPECT_EQ(wall.hits.size() - before, c.ticks > 0 ? 1u : 0u) << "PerHit " << c.perHit;
    Step(3);
    // The vector holds c.ticks copies of 4, so one comparison checks both the number of ticks and
    // the damage of each; for 0 ticks both sides are empty.
    EXPECT_EQ(HitsSince(before), std::vector<float>(c.ticks, 4))
        << "PerHit " << c.perHit << ", DotDuration " << c.duration << ": half of 8 each tick";
    // The kill and the second after it let the brute leave the field before the next case spawns
    // its own.
    brute.Kill();
    Step(1);
  }
}

TEST_F(EnemyWallAbilityTest, ANewBurnReplacesTheRunningOneAndAPooledBruteStopsBurning) {
  EnemyControllerBase& brute = Spawn({0, 20});
  WarriorAttackAbility& burn = Give<WarriorAttackAbility>(brute, "burn");
  burn.SetAbilityBase(AbilityParam::DotDuration, 3);
  brute.AbilityCaster()->onPerNormalAttack.Invoke();
  // The burn has ticked at 0 and 1 s when the second attack comes at 1.5 s. The new burn then
  // ticks at 1.5, 2.5 and 3.5 s, which makes 5. Had the first one kept running, its third tick at
  // 2 s would make 6.
  Step(1.5);
  brute.AbilityCaster()->onPerNormalAttack.Invoke();
  Step(3.2);
  EXPECT_EQ(wall.hits.size(), 5u) << "two of the first burn, then the second burn's three";
  brute.AbilityCaster()->onPerNormalAttack.Invoke();
  // The third attack's immediate tick is hit 6. The 3 s that follow would hold two more if the
  // burn outlived the return to the pool.
  brute.ReturnToPool();
  Step(3);
  EXPECT_EQ(wall.hits.size(), 6u) << "the burn ends with the brute's life";
}

TEST_F(EnemyWallAbilityTest, AWaspDartsAwayFromTheNearEdgeOnItsFirstWoundOnly) {
  MakeBounds();  // x from -5 to 5, y from -3 to 17
  EnemyControllerBase& wasp = Spawn({4, 10});
  AssassinAttackAbility& sting = Give<AssassinAttackAbility>(wasp, "sting");
  wasp.TakeDamage(testing::Hit(10), ElementType::None);
  Step(0.3);
  EXPECT_TRUE(sting.LastDashWentLeft()) << "1 unit from the right edge";
  // From x 4 the right edge is 1 unit away and the left edge 9, so the dash goes 2 units left, to
  // x 2.
  EXPECT_NEAR(wasp.WorldPosition().x, 2, 1e-4);
  EXPECT_LT(wasp.WorldPosition().y, 8.5f) << "2 units down its lane, while it also walks";
  // Only x is compared after the second wound, since y keeps falling as the wasp walks.
  const ember::Vec2 after = wasp.WorldPosition();
  wasp.TakeDamage(testing::Hit(10), ElementType::None);
  Step(0.3);
  EXPECT_NEAR(wasp.WorldPosition().x, after.x, 1e-4) << "one dash a life";
}

TEST_F(EnemyWallAbilityTest, ABomberHitsOnceAndIsKilledAtOnceUnlessARunRuleCancelsItsAttack) {
  EnemyControllerBase& bomber = Spawn({0, 1});
  BomberAttackAbility& blast = Give<BomberAttackAbility>(bomber, "blast");
  blast.SetAbilityBase(AbilityParam::DamagePercent, 250);
  bomber.StatusApplier()->AddStatus(EEnemyStatus::Slowed);
  // The activation is called directly and no time passes before the checks, so the hit, the death
  // and the end of the statuses must all happen inside this call. The damage is 250 % of 8, which
  // is 20.
  blast.OnActivate();
  ASSERT_EQ(wall.hits.size(), 1u);
  EXPECT_FLOAT_EQ(wall.hits.front().damage, 20);
  EXPECT_TRUE(bomber.IsDead()) << "its body is no target any more";
  EXPECT_EQ(bomber.GetCurrentHp(), BigNumber(0));
  EXPECT_FALSE(bomber.StatusApplier()->HasStatus(EEnemyStatus::Slowed)) << "its statuses end with it";
  Step(1);
  EXPECT_EQ(wall.hits.size(), 1u) << "no second blast before it is pooled";

  EnemyControllerBase& spared = Spawn({0, 1});
  W16AttackAbility& burst = Give<W16AttackAbility>(spared, "burst");
  // A handler that returns true cancels the attack. The wall's count then stays at the 1 hit of
  // the first bomber.
  spared.AbilityCaster()->onBeforeNormalAttack.push_back([] { return true; });
  burst.OnActivate();
  EXPECT_EQ(wall.hits.size(), 1u);
  EXPECT_FALSE(spared.IsDead()) << "a cancelled attack leaves it alive";
}

TEST_F(EnemyWallAbilityTest, AWispRushesWithOneSpeedModifierInsideItsRangeAndNoneOutside) {
  EnemyControllerBase& wisp = Spawn({0, 6});
  W16PassiveAbility& rush = Give<W16PassiveAbility>(wisp, "rush");
  rush.SetAbilityBase(AbilityParam::RangeIncrease, 4);
  rush.Setup(&wisp);
  // Several crossings are needed to catch a modifier that is left behind or stacked, as the first
  // crossing alone would look right either way.
  for (int crossing = 0; crossing < 3; ++crossing) {
    wisp.SetWorldPosition({0, 3});
    Step(0.05);
    EXPECT_EQ(ModifiersWithId(wisp, W16PassiveAbility::SPEED_BUFF_ID), 1) << "crossing " << crossing;
    EXPECT_NEAR(wisp.StatModifier()->MoveSpeed(), 6, 1e-4) << "2 and 200 percent more";
    wisp.SetWorldPosition({0, 8});
    Step(0.05);
    EXPECT_EQ(ModifiersWithId(wisp, W16PassiveAbility::SPEED_BUFF_ID), 0);
    EXPECT_NEAR(wisp.StatModifier()->MoveSpeed(), 2, 1e-4);
  }
}

TEST_F(EnemyWallAbilityTest, AShieldbearerRamsTheWallOnEveryArrivalAndIsWeakenedOnlyWhileThere) {
  EnemyControllerBase& bearer = Spawn({0, 5});
  W17PassiveAbility& brace = Give<W17PassiveAbility>(bearer, "brace");
  brace.SetAbilityBase(AbilityParam::RangeIncrease, 2);
  brace.Setup(&bearer);
  // The second arrival shows that leaving the range rearms the ram. Weakening halves damage from 8
  // to 4 and speed from 2 to 1, and both must be whole again outside, or the next ram would land
  // for less than 8.
  for (int arrival = 1; arrival <= 2; ++arrival) {
    bearer.SetWorldPosition({0, 1.5f});
    Step(0.05);
    EXPECT_EQ(wall.hits.size(), static_cast<std::size_t>(arrival));
    EXPECT_FLOAT_EQ(wall.hits.back().damage, 8) << "its damage before the weakening";
    EXPECT_FLOAT_EQ(bearer.StatModifier()->Dmg(), 4);
    EXPECT_NEAR(bearer.StatModifier()->MoveSpeed(), 1, 1e-4);
    bearer.SetWorldPosition({0, 5});
    Step(0.05);
    EXPECT_FLOAT_EQ(bearer.StatModifier()->Dmg(), 8);
    EXPECT_NEAR(bearer.StatModifier()->MoveSpeed(), 2, 1e-4);
  }
}

TEST_F(EnemyWallAbilityTest, ADrillerTunnelsToItsRangeAndOneKilledUndergroundLeavesNothingForTheNext) {
  EnemyControllerBase& driller = Spawn({0, 10});
  DrillerAttackAbility& drill = Give<DrillerAttackAbility>(driller, "drill");
  Step(0.05);
  ASSERT_TRUE(drill.IsExecutingSkill()) << "within 12 of the wall it digs in";
  // Taken after the first step, because the driller may have walked a little before it dug in.
  const float dug_in = driller.WorldPosition().y;
  Step(2.5);
  EXPECT_FLOAT_EQ(driller.WorldPosition().y, dug_in) << "it waits underground";
  Step(0.9);
  EXPECT_LE(driller.WorldPosition().y, 1) << "then bursts out at its attack range";
  EXPECT_GE(driller.WorldPosition().y, 0);
  EXPECT_TRUE(driller.IsTargetAbleProperty());

  driller.SetWorldPosition({0, 10});
  driller.Kill();
  Step(1);
  EnemyControllerBase& next = Spawn({0, 20});
  // The pool must return the same object, otherwise the walk below would say nothing about state
  // left over from the killed driller.
  ASSERT_EQ(&next, &driller);
  Step(3);
  // 3 s at speed 2 takes it from 20 to 14, still outside the 12 at which it would dig in, so this
  // is plain walking.
  EXPECT_NEAR(next.WorldPosition().y, 14, 0.2) << "it walks at its own speed";
}

// The game's shieldbearer at the wall: after its ram it keeps striking from behind its shield, weakened by
// its brace, so a bearer the heroes cannot reach still brings the wall down.
class ShippedShieldbearerTest : public testing::ShippedEnemyField {};

TEST_F(ShippedShieldbearerTest, ABracedShieldbearerKeepsStrikingTheWallWeakened) {
  EnemyControllerBase* bearer = SpawnShipped("kobold_shieldbearer", {0, 1});
  ASSERT_NE(bearer, nullptr);
  W17PassiveAbility* brace = AbilityOfKind<W17PassiveAbility>(*bearer);
  ASSERT_NE(brace, nullptr);
  const float damage = bearer->StatModifier()->Dmg();
  // The percentage is what the brace takes away: at 50, a damage of 10 becomes 5.
  const float weakened = damage * (1 - brace->GetStat(AbilityParam::DamagePercent, 50) / 100);
  ASSERT_GT(weakened, 0) << "a braced bearer that deals nothing holds its wave for ever";
  Step(15);
  ASSERT_GE(wall.hits.size(), 3u) << "the ram, then the blows while it stays";
  EXPECT_FLOAT_EQ(wall.hits.front().damage, damage) << "the ram, before the weakening";
  // Index 0 is the ram at full damage, so the weakened blows start at 1.
  for (std::size_t i = 1; i < wall.hits.size(); ++i)
    EXPECT_NEAR(wall.hits[i].damage, weakened, 1e-3) << "blow " << i;
}

}  // namespace
}  // namespace emberwall

// Zues on the real field, with the shipped Zues, his rows and the boss-raid table: the orbs' orbit and count,
// the strikes on the cells with heroes and their delayed stun, the storm form at its threshold with its
// skin and bonuses, and the storm that stuns the whole board. Numbers that balancing may change are read
// from the tables, and where a rule needs its own, the test sets it on the ability.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "battle/board/character_group.h"
#include "battle/enemies/abilities/zues_abilities.h"
#include "battle/enemies/boss_zues.h"
#include "battle/enemies/enemy_fixture.h"
#include "battle/enemies/shipped_boss_field.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_status_applier.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {
namespace {

using testing::ShippedBossField;

constexpr double kFrame = 1.0 / 30;
// One full turn in radians; the orbit angles below are written as fractions of it.
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

class ZuesTest : public ShippedBossField {
 protected:
  // Spawns the boss and runs his intro to its end, so that a test starts with a boss who can act.
  // The limit of 300 frames is 10 s of game time, which turns an intro that never ends into a
  // failed expectation instead of an endless loop.
  BossZues& Zues() {
    auto* zues = dynamic_cast<BossZues*>(SpawnShipped("zues", {0, 7}));
    EXPECT_NE(zues, nullptr);
    for (int i = 0; i < 300 && zues->IsSpawningIntro(); ++i) engine.Frame(kFrame);
    EXPECT_FALSE(zues->IsSpawningIntro());
    return *zues;
  }
  // Every other ability of the boss waits far off.
  static void Only(EnemyControllerBase& boss, ActiveAbilityBase& kept) {
    for (const auto& ability : boss.AbilityCaster()->abilities) {
      if (ability.Get() == &kept) continue;
      // The cooldown is raised before the timer is reset, so that the reset works from the long
      // value.
      ability->SetAbilityBase(AbilityParam::Cooldown, 1e6f);
      if (auto* skill = dynamic_cast<EnemySkillAbility*>(ability.Get())) skill->ResetCooldownTimer();
    }
    // Rage is emptied as well, so a test that needs the rage skill has to fill the bar after
    // calling this helper, as the storm test does.
    boss.StatModifier()->CurrentRage()->Set(0);
  }
  static bool Stunned(const HeroBase* hero) { return hero->StatusApplier()->HasStatus(EHeroStatus::Stunned); }
};

TEST(ZuesOrbPath, EachOrbTurnsAtLeastItsRoundsAndLeavesFromThreeOClock) {
  struct Case {
    float startDeg, rounds, turned;  // turned: radians to the release
  };
  // The orb turns clockwise, so a start angle of 120 degrees is a third of a turn before three
  // o'clock. The total is the full rounds plus that remainder: 120 with 1 round gives 1 1/3 turns,
  // and 90 with 0 rounds gives a quarter.
  for (const Case& c : {Case{0, 1, kTurn}, Case{120, 1, kTurn + kTurn / 3},
                        Case{240, 1, kTurn + 2 * kTurn / 3}, Case{90, 0, kTurn / 4}}) {
    SCOPED_TRACE(c.startDeg);
    ZuesLightningOrbMovement path({0, 7}, {0, -1}, {0, 0}, 2, c.startDeg, c.rounds);
    EXPECT_NEAR(path.OrbitAngleTotal(), c.turned, 1e-4f);
  }
  // Negative angles wrap into the positive turn: minus a quarter becomes three quarters.
  EXPECT_NEAR(ZuesLightningOrbMovement::NormalizeAngle(-kTurn / 4), 3 * kTurn / 4, 1e-5f);
}

TEST_F(ZuesTest, AnOrbCirclesClockwiseLeavesFromThreeOClockAndAReleaseRoundsItsCount) {
  BossZues& zues = Zues();
  auto& attack = AbilityOf<ZuesAttackAbility>(zues);
  attack.SetAbilityBase(AbilityParam::ProjectileCount, 3);
  const ember::Vec2 centre = zues.WorldPosition() + attack.lightningOrbCenterOffset;
  // The path is built by hand with the attack's own offset, radius and rounds, and the test moves
  // a real pooled projectile along it. Both begin at angle 0, so the first move starts where the
  // orb already is.
  ZuesLightningOrbMovement first(zues.WorldPosition(), attack.lightningOrbCenterOffset, {0, 0},
                                 attack.lightningOrbRadius, 0, attack.lightningOrbitRound);
  auto* orb = PoolManager::Ins().Spawn<EnemyProjectile>(attack.poolEntry,
                                                        attack.GetLightningOrbSpawnPosition(centre, 0), 0);
  ASSERT_NE(orb, nullptr);
  EnemyProjectile& shot = *orb;
  shot.EnableMovement(false);  // the test moves it
  // A quarter of the circle is radius * kTurn / 4 long, and dividing by this speed gives the time
  // passed to Move. With a radius of 2 that is about 3.14 units, or 0.314 s.
  shot.SetFlySpeed(10);
  // A quarter of a turn: clockwise from three o'clock is down to six o'clock.
  first.Move(shot, attack.lightningOrbRadius * kTurn / 4 / 10);
  EXPECT_NEAR(shot.WorldPosition().x, centre.x, 1e-3f);
  EXPECT_NEAR(shot.WorldPosition().y, centre.y - attack.lightningOrbRadius, 1e-3f);
  while (first.IsOrbiting()) first.Move(shot, kFrame);
  // At speed 10 one frame covers about 0.33 units, so a match within 1e-3 means the orbit ends on
  // the release point itself and not wherever the last frame happened to stop.
  EXPECT_NEAR(shot.WorldPosition().x, centre.x + attack.lightningOrbRadius, 1e-3f) << "three o'clock";
  EXPECT_LT(first.Direction().y, 0) << "then towards the wall below";
  // A fraction is brought to a whole count, 2.5 to 2, and zero or less still releases one orb.
  for (const auto& [count, orbs] : {std::pair{2.5f, 2}, std::pair{0.0f, 1}, std::pair{-3.0f, 1}}) {
    attack.SetAbilityBase(AbilityParam::ProjectileCount, count);
    EXPECT_EQ(attack.OrbCount(), orbs) << count;
  }
}

TEST_F(ZuesTest, StrikesHitEachOccupiedCellOnceAndStunItsHeroesAfterTheImpactDelay) {
  std::vector<CharacterGroup*> cells = MakeBoard();
  std::vector<HeroBase*> heroes{&PutHero(*cells[2]), &PutHero(*cells[7]), &PutHero(*cells[15])};
  const HeroBase& locked = PutHero(*cells[10]);
  cells[10]->SetLocked(true);
  BossZues& zues = Zues();
  auto& strikes = AbilityOf<ZuesSkill1Ability>(zues);
  Only(zues, strikes);
  // Five strikes for three open cells with heroes: the surplus must not hit a cell twice, and the
  // locked cell must not fill the gap.
  strikes.SetAbilityBase(AbilityParam::ProjectileCount, 5);
  // With no delay between strikes, a single wait of impactDelay covers all three heroes.
  strikes.SetAbilityBase(AbilityParam::ProjectileDelayTime, 0);
  const std::vector<CharacterGroup*> targets = strikes.GetLightningTargets(5);
  EXPECT_EQ(targets, (std::vector<CharacterGroup*>{cells[2], cells[7], cells[15]}))
      << "all three, in id order";
  strikes.ResetCooldownTimer();
  // The zero cooldown is set before the last timer reset, so the boss starts the cast by himself
  // within the wait that follows.
  strikes.SetAbilityBase(AbilityParam::Cooldown, 0);
  strikes.ResetCooldownTimerWithFallback();
  ASSERT_TRUE(RunUntil(10, [&] { return strikes.IsCasting(); }));
  // Leaving the windup marks the strike. The stun is checked before any more time passes, so one
  // applied together with the strike would fail here.
  ASSERT_TRUE(RunUntil(5, [&] { return strikes.abilityPlayState != AbilityPlayState::Windup; }));
  EXPECT_FALSE(Stunned(heroes[0])) << "the stun waits for impactDelay after the strike";
  // The extra 0.05 s is more than one frame, which absorbs the rounding of the delay to whole
  // frames.
  Step(strikes.impactDelay + 0.05, kFrame);
  for (const HeroBase* hero : heroes) EXPECT_TRUE(Stunned(hero));
  EXPECT_FALSE(Stunned(&locked)) << "locked cells are skipped";
}

TEST_F(ZuesTest, TheStormFormComesAtItsThresholdOnceWithItsSkinAndItsBonuses) {
  BossZues& zues = Zues();
  auto& form = AbilityOf<ZuesSkill2Ability>(zues);
  auto& attack = AbilityOf<ZuesAttackAbility>(zues);
  auto& strikes = AbilityOf<ZuesSkill1Ability>(zues);
  Only(zues, form);
  const float threshold = form.GetStat(AbilityParam::IndexCount, 0);
  ASSERT_GT(threshold, 0);
  // The threshold is a percentage of full health. With a threshold of 50, 51 % must refuse the
  // form and 50 % must allow it.
  zues.StatModifier()->SetCurrentHp(BigNumber(zues.GetMaxHp().ToDouble() * (threshold + 1) / 100));
  EXPECT_FALSE(form.CanActivate());
  zues.StatModifier()->SetCurrentHp(BigNumber(zues.GetMaxHp().ToDouble() * threshold / 100));
  EXPECT_TRUE(form.CanActivate()) << "at the threshold itself";
  // Both counts are read before the change, because afterwards GetStat already includes the
  // bonuses.
  const float orbs = attack.GetStat(AbilityParam::ProjectileCount, 1);
  const float bolts = strikes.GetStat(AbilityParam::ProjectileCount, 5);
  ASSERT_TRUE(RunUntil(10, [&] { return form.HasTransformed(); }));
  EXPECT_TRUE(zues.GetIsTransform());
  EXPECT_FLOAT_EQ(attack.GetStat(AbilityParam::ProjectileCount, 1),
                  orbs + form.GetStat(AbilityParam::ProjectileCount, 10));
  // The two bonuses come from different stats of the form: ProjectileCount for the orbs and
  // ShotCount for the strikes.
  EXPECT_FLOAT_EQ(strikes.GetStat(AbilityParam::ProjectileCount, 5),
                  bolts + form.GetStat(AbilityParam::ShotCount, 3));
  Step(3, kFrame);
  // Health was last set to the threshold itself, so the refusal comes from the form having been
  // used and not from the health rule.
  EXPECT_FALSE(form.CanActivate()) << "once a spawn";
}

TEST_F(ZuesTest, TheStormStunsEveryHeroLockedCellsTooAndHitsTheWall) {
  std::vector<CharacterGroup*> cells = MakeBoard();
  std::vector<HeroBase*> heroes{&PutHero(*cells[0]), &PutHero(*cells[17])};
  cells[17]->SetLocked(true);
  BossZues& zues = Zues();
  auto& storm = AbilityOf<ZuesSkill3Ability>(zues);
  Only(zues, storm);
  // Earlier hits are dropped so that the last entry checked below belongs to this cast.
  wall.hits.clear();
  // Full rage is what lets the storm start; it must come after Only, which empties the bar.
  zues.StatModifier()->CurrentRage()->Set(zues.StatModifier()->MaxRage());
  // Worked out before the cast from the boss's current damage: 150 % of 20, for instance, is 30.
  const float blow = storm.GetStat(AbilityParam::DamagePercent, 100) / 100 * zues.StatModifier()->Dmg();
  // The wait stops at the first hero's stun and no more time passes, so the locked hero's stun and
  // the wall hit must have landed by then too.
  ASSERT_TRUE(RunUntil(10, [&] { return Stunned(heroes[0]); }));
  EXPECT_TRUE(Stunned(heroes[1])) << "a locked cell's hero too";
  ASSERT_FALSE(wall.hits.empty());
  EXPECT_FLOAT_EQ(wall.hits.back().damage, blow);
}

}  // namespace
}  // namespace emberwall

/*
 * Fires hero shots through the real pools and checks whom they hit, for how much, and when they go
 * back. A test spawns enemies, takes a shot that the hero has set up, gives it a path either
 * through Launch or through SetMovement followed by SetupProjectile, and then steps the
 * battlefield. Damage is read as the loss from a starting 1e6 hit points, and a switched-off node
 * counts as back in the pool. Because pooled objects are reused, several tests fly a second shot
 * to see that nothing of the first flight is left on it.
 */
#include "battle/projectiles/hero_projectile.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "battle/combat/damage_input.h"
#include "battle/heroes/abilities/hero_active_ability_base.h"
#include "battle/projectiles/hero_projectile_with_abilities.h"
#include "battle/projectiles/piercing_hero_projectile.h"
#include "battle/projectiles/projectile_movements.h"
#include "foundation/enum_table.h"
#include "foundation/event_dispatcher.h"
#include "shot_fixture.h"

namespace emberwall {
namespace {

class HeroProjectileTest : public testing::ShotFixture {};

TEST_F(HeroProjectileTest, AShotFliesAtItsTargetAndHitsOnlyTheFirstEnemyItTouches) {
  HeroBase& hero = Hero();  // final damage 1000
  EnemyControllerBase& first = Spawn({0, 4});
  EnemyControllerBase& second = Spawn({0.1f, 4});
  // At speed 6 the shot has covered 3 units after half a second and would reach 6 after a full
  // one, so the enemies at y = 4 are met only in the second step.
  HeroProjectile& shot = Fire(&hero, {0, 0}, {0, 8});
  EXPECT_NEAR(shot.Rotation(), 0, 1e-3) << "its up axis already points at the target";
  Step(0.5);
  EXPECT_EQ(Lost(first) + Lost(second), 0) << "still on its way";
  Step(0.5);
  EXPECT_DOUBLE_EQ(Lost(first), 1000);
  EXPECT_EQ(Lost(second), 0) << "one hit, for the first enemy in the space's order";
  EXPECT_TRUE(shot.IsExpired());
  EXPECT_TRUE(InPool(shot));
  EXPECT_EQ(shot.WorldPosition(), ember::Vec2(0, 0)) << "put back where its flight began";
}

TEST_F(HeroProjectileTest, AnEnemyThatDodgesIsPassedOverForTheRestOfTheFlightAndTheOneBehindIsHit) {
  HeroBase& hero = Hero();
  auto& dodger = static_cast<testing::Dodger&>(Spawn({0, 3}, "Enemy/dodger"));
  EnemyControllerBase& behind = Spawn({0, 5});
  // In 9 s at 0.6 units a second the shot covers 5.4 units, enough to pass the dodger at y = 3 and
  // reach the enemy at y = 5. Crossing the dodger's 0.6 wide circle alone takes a second, which is
  // many frames of overlap in which a second dodge could be drawn.
  HeroProjectile& shot = Fire(&hero, {0, 0}, {0, 8}, /*speed=*/0.6f, /*life=*/10);  // lingers over the dodger
  Step(9);
  EXPECT_EQ(Lost(dodger), 0);
  EXPECT_EQ(dodger.draws, 1) << "one dodge drawn, one \"Miss\", however long it overlaps";
  EXPECT_DOUBLE_EQ(Lost(behind), 1000);
  EXPECT_TRUE(InPool(shot));

  // The next flight of the same pooled shot may be dodged again.
  HeroProjectile& again = Fire(&hero, {0, 0}, {0, 8}, 6);
  // The same address proves that the pool handed out the same object, so the second draw below
  // means its record of dodged enemies was cleared between flights.
  EXPECT_EQ(&again, &shot);
  Step(1);
  EXPECT_EQ(dodger.draws, 2);
}

TEST_F(HeroProjectileTest, ADeadEnemyIsNeitherHitNorDodgesAndALifeThatEndsExactlyEndsTheShot) {
  HeroBase& hero = Hero();
  auto& dead = static_cast<testing::Dodger&>(Spawn({0, 0}, "Enemy/dodger"));
  // Zero hit points make the enemy dead while it still stands on the shot's starting point, where
  // a living one would be touched at once.
  dead.StatModifier()->SetCurrentHp(BigNumber());
  // The life is as long as the single frame stepped below, which puts the end of life exactly on
  // the boundary.
  HeroProjectile& shot = Fire(&hero, {0, 0}, {0, 8}, 6, /*life=*/1.0f / 60);
  Step(1.0 / 60);
  EXPECT_TRUE(shot.IsExpired());
  EXPECT_TRUE(InPool(shot));
  EXPECT_EQ(shot.WorldPosition(), ember::Vec2(0, 0)) << "it never moved";
  EXPECT_EQ(dead.draws, 0);
}

TEST_F(HeroProjectileTest, AShotOutlivesAHeroSoldWhileItFliesAndStillHitsWithItsCritical) {
  HeroBase& hero = Hero();
  // The flag has to be set before firing, because the shot settles its critical during set-up, as
  // the check on its input just after Fire shows.
  hero.StatModifier()->SetForceCriticalNextHit(true);
  EnemyControllerBase& enemy = Spawn({0, 4});
  HeroProjectile& shot = Fire(&hero, {0, 0}, {0, 8});
  ASSERT_TRUE(shot.Input()->isCritical);
  // From here the hero reference must not be used. The shot has to finish on the numbers it took
  // at set-up: 1000 damage times a critical multiplier of 2 gives the 2000 expected below.
  hero.GetNode().Destroy();  // sold
  Step(1);
  EXPECT_FALSE(shot.HasOwner());
  EXPECT_DOUBLE_EQ(Lost(enemy), 2000) << "the critical multiplier kept from set-up";
  EXPECT_TRUE(InPool(shot));
}

TEST_F(HeroProjectileTest, AShotWhoseKillKillsAnotherInsideItsDeathCountsEachOnce) {
  HeroBase& hero = Hero();
  // Set before the spawns so that both enemies start with 500 hit points, and a single hit of 1000
  // kills.
  row.hp.Set(BigNumber(500));
  EnemyControllerBase& struck = Spawn({0, 3});
  EnemyControllerBase& neighbour = Spawn({3, 6});
  // A death that takes its neighbour with it, as a death blast does; the neighbour's death strikes back.
  auto chain =
      EventDispatcher::Instance().RegisterListener(EventID::EnemySlain, [&](const std::any& payload) {
        EnemyControllerBase* dead = Payload<EnemyControllerBase*>(payload);
        EnemyControllerBase* other = dead == &struck ? &neighbour : &struck;
        if (!other->IsDead()) other->TakeDamage(testing::Hit(1e6), ElementType::None);
      });
  Fire(&hero, {0, 0}, {0, 8});
  Step(2);
  // The listener captures locals of this test by reference and the dispatcher is a shared
  // instance, so it has to be removed before the test returns.
  EventDispatcher::Instance().RemoveListener(EventID::EnemySlain, chain);
  EXPECT_TRUE(struck.IsDead() || !struck.GetNode().ActiveSelf());
  EXPECT_TRUE(neighbour.IsDead() || !neighbour.GetNode().ActiveSelf());
  // Two entries in this order mean that neither death was reported twice, even though the second
  // happened while the first was still being handled.
  ASSERT_EQ(slain.size(), 2u);
  EXPECT_EQ(slain[0], &struck);
  EXPECT_EQ(slain[1], &neighbour);
}

TEST_F(HeroProjectileTest, ManaComesOnlyFromAShotThatSaysSoAndANewSetUpForgetsIt) {
  HeroBase& hero = Hero();
  HeroBasicStatModifier& stats = *hero.StatModifier();
  EnemyControllerBase& enemy = Spawn({0, 4});
  Fire(&hero, {0, 0}, {0, 8});
  Step(1);
  const int after_one = stats.CurrentMp();
  EXPECT_GT(after_one, 0) << "a normal attack regenerates";

  // This shot skips Launch, so nothing sets its mana flag again after the normal attack before it
  // had set it to true.
  HeroProjectile& plain = Shot(&hero);
  EXPECT_FALSE(plain.IsRegenMana()) << "a pooled shot last flown by a normal attack starts clean";
  plain.SetMovement(std::make_unique<ProjectileDirectedMovement>(ember::Vec2{0, 0}, ember::Vec2{0, 8}),
                    {0, 0});
  plain.SetupProjectile(6, 3);
  Step(1);
  EXPECT_EQ(stats.CurrentMp(), after_one);
  // Two hits of 1000 each: the second shot did land, so the unchanged mana is not the result of a
  // miss.
  EXPECT_DOUBLE_EQ(Lost(enemy), 2000);
}

TEST_F(HeroProjectileTest, AShotWithoutAFlightHitsTheFirstEnemyInItsBoxWithoutACircleTest) {
  templates.AddSource("Test/Instant", R"(
<HeroProjectile id="Instant" with="DamageDealerEnemyOneTime HeroAbilityEffectApplier" moveType="None"
    size="1">
  <Node id="tfDelivery"/>
  <Node id="fxImpactPrefab" active="false"/>
</HeroProjectile>)");
  HeroBase& hero = Hero();
  // The enemy is 0.9 away from the target on each axis, within a reach of 1, but its straight
  // distance is about 1.27.
  EnemyControllerBase& corner = Spawn({0.9f, 4.9f});  // in the box, outside the circle of radius 1
  auto& shot = Shot(&hero, {0, 0}, "Test/Instant");
  HeroProjectileLaunch launch;
  launch.target = {0, 4};
  shot.Launch(launch);
  // No step comes between Launch and this check: without a path the shot strikes and returns to
  // the pool inside the call.
  EXPECT_DOUBLE_EQ(Lost(corner), 1000);
  EXPECT_TRUE(InPool(shot));

  auto& miss = Shot(&hero, {0, 0}, "Test/Instant");
  launch.target = {0, -6};
  miss.Launch(launch);
  EXPECT_DOUBLE_EQ(Lost(corner), 1000) << "an empty box hits nothing";
}

TEST_F(HeroProjectileTest, ANormalAttackFliesThePathOfItsMoveType) {
  struct Case {
    EProjectileMoveType type;
    const std::type_info& path;
  };
  // The last four move types share the straight path when fired as a normal attack, so they expect
  // the same class as Direction does.
  const Case cases[] = {
      {EProjectileMoveType::TowardY, typeid(ProjectileTowardYMovement)},
      {EProjectileMoveType::Arc, typeid(ProjectileArcMovement)},
      {EProjectileMoveType::ArcVertical, typeid(ProjectileArcMovementVertical)},
      {EProjectileMoveType::ArcHorizontal, typeid(ProjectileArcMovementHorizontal)},
      {EProjectileMoveType::ArcHorizontalBoomerang, typeid(ProjectileBoomerangArcMovementHorizontal)},
      {EProjectileMoveType::RandomizeConeY, typeid(ProjectileRandomizeConeMovement)},
      {EProjectileMoveType::Direction, typeid(ProjectileDirectedMovement)},
      {EProjectileMoveType::Bezier, typeid(ProjectileDirectedMovement)},
      {EProjectileMoveType::SineWave, typeid(ProjectileDirectedMovement)},
      {EProjectileMoveType::InvertTowardY, typeid(ProjectileDirectedMovement)},
  };
  HeroBase& hero = Hero();
  for (const Case& c : cases) {
    HeroProjectile& shot = Shot(&hero);
    shot.moveType = c.type;
    HeroProjectileLaunch launch;
    launch.start = {0, 0};
    launch.target = {3, 3};
    launch.flySpeed = 5;
    launch.lifeTime = 2;
    shot.Launch(launch);
    ASSERT_NE(shot.Movement(), nullptr) << EnumText(c.type);
    const IProjectileMovement& path = *shot.Movement();
    // typeid on a reference to a polymorphic object names its actual class, so a path of a derived
    // class would not pass for its base.
    EXPECT_EQ(typeid(path), c.path) << EnumText(c.type);
    shot.ReturnToPool();
  }
  HeroProjectile& second = Shot(&hero);
  second.moveType = EProjectileMoveType::RandomizeConeY;
  HeroProjectileLaunch launch;
  launch.target = {3, 3};
  launch.coneAsDirect = true;
  second.Launch(launch);
  const IProjectileMovement& straight = *second.Movement();
  EXPECT_EQ(typeid(straight), typeid(ProjectileDirectedMovement))
      << "the follow-up shot of a cone goes straight";
}

TEST_F(HeroProjectileTest, APathWithoutADirectionKeepsTheSpawnedFacing) {
  HeroBase& hero = Hero();
  HeroProjectile& shot = Shot(&hero);
  shot.SetRotation(30);
  shot.SetMovement(std::make_unique<ProjectileTowardYMovement>(), {1, 1});
  EXPECT_FLOAT_EQ(shot.Rotation(), 30);
  EXPECT_EQ(shot.WorldPosition(), ember::Vec2(1, 1));
  shot.SetMovement(std::make_unique<ProjectileDirectedMovement>(ember::Vec2{1, 0}), {1, 1});
  // Rotation grows counter-clockwise from +y, so facing +x is -90 and not 90.
  EXPECT_NEAR(shot.Rotation(), -90, 1e-3) << "its up axis turned to +x";
}

TEST_F(HeroProjectileTest, APiercingShotHitsEachEnemyItCrossesOnceAndOneANewFrame) {
  HeroBase& hero = Hero();
  EnemyControllerBase& a = Spawn({0, 2});
  EnemyControllerBase& b = Spawn({0, 2.05f});
  EnemyControllerBase& c = Spawn({0, 4});
  auto& shot = Shot<PiercingHeroProjectile>(&hero, {0, 0}, "Test/Pierce");
  shot.SetRegenMana(true);
  // A share of 50 percent turns the hero's 1000 into 500 a hit, the figure expected for each enemy
  // below.
  shot.Setup(50, EAbilityKind::Skill, false);
  shot.SetMovement(std::make_unique<ProjectileDirectedMovement>(ember::Vec2{0, 1}), {0, 2});
  // The speed is almost zero, so the shot stays over the two enemies at y = 2 and 2.05. Both
  // overlap it from the first frame, which isolates the limit of one new hit a frame from the
  // movement.
  shot.SetupProjectile(0.0001f, 10);
  Step(1.0 / 60);
  EXPECT_EQ(shot.HitCount(), 1u) << "at most one new enemy a frame";
  Step(1.0 / 60);
  EXPECT_DOUBLE_EQ(Lost(a), 500);
  EXPECT_DOUBLE_EQ(Lost(b), 500);
  Step(1);
  EXPECT_EQ(shot.HitCount(), 2u) << "never twice the same";
  // Now it really flies: one second at 6 units takes it from about y = 2 to y = 8, across the
  // third enemy at y = 4. About 2 of its 10 seconds of life are used by then.
  shot.flySpeed = 6;
  Step(1);
  EXPECT_DOUBLE_EQ(Lost(c), 500);
  EXPECT_DOUBLE_EQ(Lost(a), 500);
  EXPECT_FALSE(shot.IsExpired()) << "it flies on";
  EXPECT_EQ(hero.StatModifier()->CurrentMp(), 0) << "piercing never regenerates";
  shot.ReturnToPool();
  // The list of enemies hit is emptied on return, otherwise the next flight of this pooled shot
  // would pass through them without effect.
  EXPECT_EQ(shot.HitCount(), 0u);
}

// Stands in for a real ability and only counts its activations. The template below places it as a
// child element and lists it by id in the shot's abilities.
class CountingAbility : public HeroActiveAbilityBase {
 public:
  int activated = 0;
  void Activate() override { ++activated; }
  DESCRIBE(CountingAbility, HeroActiveAbilityBase)
};

TEST_F(HeroProjectileTest, AShotWithAbilitiesFiresThemWhereItLandsAndAlwaysRegenerates) {
  templates.AddSource("Test/Burst", R"(
<HeroProjectileWithAbilities id="Burst" with="DamageDealerEnemyOneTime HeroAbilityEffectApplier"
    moveType="Direction" abilities="Burst">
  <Node id="tfDelivery"/>
  <Node id="fxImpactPrefab" active="false"/>
  <CountingAbility id="Burst"/>
</HeroProjectileWithAbilities>)");
  HeroBase& hero = Hero();
  EnemyControllerBase& enemy = Spawn({0, 1});
  auto& shot = Shot<HeroProjectileWithAbilities>(&hero, {0, 0}, "Test/Burst");
  int called = 0;
  shot.ImpactCallback = [&called](EnemyControllerBase*) { ++called; };
  shot.SetMovement(std::make_unique<ProjectileDirectedMovement>(ember::Vec2{0, 1}), {0, 0});
  // SetRegenMana is deliberately not called here, so the mana gained below comes from this kind of
  // shot itself.
  shot.SetupProjectile(6, 3);
  Step(0.5);
  EXPECT_DOUBLE_EQ(Lost(enemy), 1000);
  ASSERT_EQ(shot.abilities.size(), 1u);
  EXPECT_EQ(static_cast<CountingAbility*>(shot.abilities[0].Get())->activated, 1);
  EXPECT_GT(hero.StatModifier()->CurrentMp(), 0) << "whatever its own flag says";
  EXPECT_EQ(called, 0) << "its callback is dropped, not called";
  EXPECT_TRUE(InPool(shot));
}

}  // namespace
}  // namespace emberwall

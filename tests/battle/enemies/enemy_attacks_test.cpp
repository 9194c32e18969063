#include <gtest/gtest.h>

#include <cmath>

#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_fixture.h"
#include "battle/enemies/enemy_hp_regen_abilities.h"
#include "battle/enemies/enemy_normal_attack_ability.h"
#include "battle/enemies/enemy_projectile.h"
#include "battle/enemies/enemy_skill_ability.h"
#include "battle/enemies/enemy_ult_ability.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle/modifiers/wall_damage_events.h"
#include "engine/space/collider.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {
namespace {

using testing::EnemyFixture;

// A run rule that lowers every wall hit to 0.3 and remembers what it saw.
struct LowerWallHits {
  std::vector<double> seen;
  void OnPreWallDamage(PreWallDamageEvent& e) {
    seen.push_back(e.damage.ToDouble());
    e.damage = BigNumber(0.3);
  }
};

// A shooter: its arrow flies straight at the wall and its trigger meets the wall's collider.
constexpr const char* kArcherTemplate = R"(
<EnemyControllerBase id="archer" size="0.3" delayDyingTime="0.5"
    with="EnemyMoveByWalkComponent EnemyStatModifier EnemyStatusApplier EnemyAbilityCaster CircleCollider"
    radius="0.3" abilities="shot">
  <EnemyRangeAttackAbility id="shot" abilityID="NormalAttack" poolEntry='{"prefab": "Projectile/arrow"}'/>
</EnemyControllerBase>)";
constexpr const char* kArrowTemplate = R"(
<EnemyProjectile id="arrow" moveType="Bezier" with="CircleCollider DamageDealerHero" trigger="true" radius="0.1"/>)";

class EnemyAttackTest : public EnemyFixture {
 protected:
  EnemyAttackTest() {
    templates.AddSource("Enemy/archer", kArcherTemplate);
    templates.AddSource("Projectile/arrow", kArrowTemplate);
    auto& collider = wall_node.AddComponent<ember::BoxCollider>();
    collider.size = {20, 0.5f};
  }

  ActiveAbilityBase& AbilityOf(EnemyControllerBase& enemy) {
    return *enemy.AbilityCaster()->abilities.front();
  }
};

TEST_F(EnemyAttackTest, AMeleeHitCarriesItsPercentOfTheDamageAndTheWallRulesSeeIt) {
  row.dps = 7;
  EnemyControllerBase& enemy = Spawn({0, 1});
  AbilityOf(enemy).SetAbilityBase(AbilityParam::DamagePercent, 150);
  LowerWallHits rule;
  GamePlayEventBus::OnPreWallDamageDealt.Subscribe<&LowerWallHits::OnPreWallDamage>(&rule);
  Step(1.5);
  GamePlayEventBus::OnPreWallDamageDealt.Unsubscribe<&LowerWallHits::OnPreWallDamage>(&rule);
  ASSERT_EQ(rule.seen.size(), 1u);
  EXPECT_DOUBLE_EQ(rule.seen.front(), 10.5) << "a large number, not rounded";
  ASSERT_EQ(wall.hits.size(), 1u);
  EXPECT_FLOAT_EQ(wall.hits.front().damage, 1) << "a wall hit is at least 1";
}

TEST_F(EnemyAttackTest, ACancelledMeleeHitStillRaisesItsHooksButDealsNothing) {
  EnemyControllerBase& enemy = Spawn({0, 1});
  int attacks = 0;
  enemy.onAttacked.Add(ember::Lifetime::Static(), [&] { ++attacks; });
  enemy.AbilityCaster()->onBeforeNormalAttack.push_back([] { return true; });
  Step(1.5);
  EXPECT_EQ(attacks, 1);
  EXPECT_TRUE(wall.hits.empty());
}

TEST_F(EnemyAttackTest, AShotCarriesTheRoundedUpDamageAndHitsTheWallWhereItLands) {
  row.dps = 7;
  EnemyControllerBase& archer = Spawn({0, 1}, "Enemy/archer");
  AbilityOf(archer).SetAbilityBase(AbilityParam::DamagePercent, 150);
  Step(1.6);
  ASSERT_EQ(wall.hits.size(), 1u);
  EXPECT_FLOAT_EQ(wall.hits.front().damage, 11) << "the ceiling of 10.5";
}

TEST_F(EnemyAttackTest, AShotInFlightKeepsItsLifeWhileTheGameIsPaused) {
  row.attackRange = 6;
  EnemyControllerBase& archer = Spawn({0, 5}, "Enemy/archer");
  AbilityOf(archer).SetAbilityBase(AbilityParam::ProjectileSpeed, 2);
  Step(1.6);
  std::vector<EnemyProjectile*> found;
  scene.GetComponentsInChildren(found);
  std::vector<EnemyProjectile*> shots;
  for (EnemyProjectile* shot : found) {
    if (shot->GetNode().ActiveInHierarchy()) shots.push_back(shot);  // the pool's template stays switched off
  }
  ASSERT_EQ(shots.size(), 1u);
  const float life = shots.front()->lifeTime;
  engine.SetTimeScale(0);
  Step(1);
  EXPECT_FLOAT_EQ(shots.front()->lifeTime, life);
  EXPECT_TRUE(shots.front()->GetNode().ActiveSelf());
  engine.SetTimeScale(1);
}

// The shot's up axis is its heading, which the template's picture points along.
TEST_F(EnemyAttackTest, AShotFacesWhereItFliesStraightOrAllAlongItsArc) {
  auto heading = [](const EnemyProjectile& shot) {
    const float radians = shot.GetNode().Rotation() / 57.29578f;
    return ember::Vec2{-std::sin(radians), std::cos(radians)};
  };
  auto* straight = PoolManager::Ins().Spawn<EnemyProjectile>("Projectile/arrow", {0, 8}, 0, 1, 4);
  ASSERT_NE(straight, nullptr);
  straight->SetStraightFlight({0, 8}, {3, 4});
  EXPECT_NEAR(heading(*straight).x, 0.6f, 1e-4);
  EXPECT_NEAR(heading(*straight).y, -0.8f, 1e-4);

  auto* arc = PoolManager::Ins().Spawn<EnemyProjectile>("Projectile/arrow", {0, 8}, 0, 1, 4);
  ASSERT_NE(arc, nullptr);
  arc->Setup(4, 10, 1);
  arc->SetArcFlight({0, 8}, {4, 8}, 2);
  EXPECT_NEAR(heading(*arc).x, 1 / std::sqrt(5.0f), 1e-4) << "rising: the chord and 8 up";
  EXPECT_NEAR(heading(*arc).y, 2 / std::sqrt(5.0f), 1e-4);
  Step(0.5);
  EXPECT_NEAR(arc->WorldPosition().y, 10, 0.05) << "at the top";
  EXPECT_NEAR(heading(*arc).x, 1, 0.01);
  Step(0.4);
  EXPECT_GT(heading(*arc).x, 0);
  EXPECT_LT(heading(*arc).y, -0.5f) << "falling towards where it lands";
}

TEST_F(EnemyAttackTest, ASkillWaitsItsCooldownAndAnUltimateWaitsForFullRage) {
  EnemyControllerBase& enemy = Spawn();
  auto& skill = enemy.GetNode().AddChild("skill").AddComponent<EnemySkillAbility>();
  skill.SetAbilityBase(AbilityParam::Cooldown, 2);
  skill.Setup(&enemy);
  enemy.AbilityCaster()->RegisterAbility(&skill);
  EXPECT_FALSE(skill.CanActivate()) << "one full cooldown after the spawn";
  Step(2.05);
  EXPECT_TRUE(skill.CanActivate() || skill.CooldownTimer() <= 0);

  auto& ult = enemy.GetNode().AddChild("ult").AddComponent<EnemyUltAbility>();
  ult.Setup(&enemy);
  EXPECT_TRUE(ult.CanActivate()) << "without a rage maximum it is always ready";
}

TEST_F(EnemyAttackTest, RegenerationCapsAtTheMaximumAndNeverRaisesTheDead) {
  EnemyControllerBase& boss = Spawn();
  auto& regen = boss.GetNode().AddChild("regen").AddComponent<BossHpRegenSkill>();
  regen.Setup(&boss);
  regen.Init(50, 1);
  boss.AbilityCaster()->RegisterAbility(&regen);
  boss.TakeDamage(testing::Hit(30), ElementType::None);
  Step(1.05);
  EXPECT_EQ(boss.GetCurrentHp(), BigNumber(100)) << "70 + 50 is capped at 100";
  boss.StatModifier()->SetCurrentHp(BigNumber(-5));
  Step(1.05);
  EXPECT_EQ(boss.GetCurrentHp(), BigNumber(-5)) << "a dying boss stays dead";
}

TEST_F(EnemyAttackTest, AttackHealsCountEachAttackOnceWhateverTheSpawnsFromThePool) {
  for (int life = 0; life < 3; ++life) {
    EnemyControllerBase& enemy = Spawn({0, 1});
    auto* heal = enemy.GetNode().GetComponentInChildren<RecoveryHpMaxAttackOnHitAbility>();
    if (!heal) {
      heal = &enemy.GetNode().AddChild("heal").AddComponent<RecoveryHpMaxAttackOnHitAbility>();
      enemy.AbilityCaster()->RegisterAbility(heal);
    }
    heal->Setup(&enemy);
    heal->SetAbilityBase(AbilityParam::PerHit, 3);
    heal->SetAbilityBase(AbilityParam::RecoveryHpMax, 10);
    enemy.TakeDamage(testing::Hit(50), ElementType::None);
    for (int i = 0; i < 2; ++i) enemy.AbilityCaster()->onPerNormalAttack.Invoke();
    EXPECT_EQ(enemy.GetCurrentHp(), BigNumber(50)) << "life " << life << ": two attacks of three";
    enemy.AbilityCaster()->onPerNormalAttack.Invoke();
    EXPECT_EQ(enemy.GetCurrentHp(), BigNumber(60)) << "life " << life;
    enemy.ReturnToPool();
  }
}

}  // namespace
}  // namespace emberwall

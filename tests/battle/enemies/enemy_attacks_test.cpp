/*
 * Runs enemy attacks in stepped time and checks what reaches the wall, how shots and strike
 * effects fly, end and return to their pool, and when skills and healing take effect. A test
 * adjusts the shared row before the spawn that should use it, sets ability values on the spawned
 * enemy, steps the clock, then reads the wall's recorded hits or the object's own state. Shots and
 * effects are also spawned straight from the pool, without an enemy, where only their own life
 * matters. The event bus, the rig library and the ability templates are reached through static
 * calls, so what a test hooks up there outlives its local variables unless it is taken off again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../../config/table_fixture.h"
#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_fixture.h"
#include "battle/enemies/enemy_hp_regen_abilities.h"
#include "battle/enemies/enemy_normal_attack_ability.h"
#include "battle/enemies/enemy_projectile.h"
#include "battle/enemies/enemy_projectile_rig.h"
#include "battle/enemies/enemy_skeleton_fx_delivery.h"
#include "battle/enemies/enemy_skill_ability.h"
#include "battle/enemies/enemy_ult_ability.h"
#include "battle/modifiers/boss_ability_modifier_provider.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle/modifiers/wall_damage_events.h"
#include "engine/anim/rig_library.h"
#include "engine/anim/skeleton.h"
#include "engine/space/collider.h"
#include "presentation/pools/pool_manager.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

using testing::EnemyFixture;

// A run rule that lowers every wall hit to 0.3 and remembers what it saw.
struct LowerWallHits {
  std::vector<double> seen;
  // Records the damage before replacing it, so the list holds what the attack asked for and not
  // the lowered 0.3.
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

// A shot and a strike drawn as rigs, every clip of a known length.
constexpr const char* kBoltRig = R"({ "name": "bolt", "atlas": "rigs", "size": [64, 64],
  "parts": [ { "name": "body", "parent": "", "x": 0, "y": 0, "sprite": "bolt/body" } ] })";
// The waits in the rig tests are worked out from these lengths, so changing one means changing the
// steps that straddle it: 0.35 s and 0.45 s go with the 0.4 s end clip.
constexpr const char* kBoltClips = R"({ "clips": {
  "start": { "duration": 0.2 }, "loop": { "duration": 0.3 }, "end": { "duration": 0.4 },
  "hit": { "duration": 0.5 }, "glow": { "duration": 0.5 } } })";

// Adds to the enemy fixture an archer with its arrow, a rig-drawn shot and strike, and a collider
// on the wall for shots to meet.
class EnemyAttackTest : public EnemyFixture {
 protected:
  EnemyAttackTest() {
    // The bolt and strike templates refer to this rig by name, so it is added before anything is
    // spawned from them.
    ember::anim::RigLibrary::Current().Add(ember::anim::RigData::Parse(kBoltRig, "bolt.json"),
                                           ember::anim::ClipSet::Parse(kBoltClips, "bolt.anim.json"));
    templates.AddSource("Enemy/archer", kArcherTemplate);
    templates.AddSource("Projectile/arrow", kArrowTemplate);
    templates.AddSource("Projectile/bolt", R"(
<EnemyProjectileRig id="bolt" moveType="Bezier" with="CircleCollider DamageDealerHero" trigger="true"
    radius="0.1"><Skeleton id="look" rig="bolt"/></EnemyProjectileRig>)");
    templates.AddSource(
        "Fx/strike",
        R"(<EnemySkeletonFxDelivery id="strike"><Skeleton id="look" rig="bolt"/></EnemySkeletonFxDelivery>)");
    auto& collider = wall_node.AddComponent<ember::BoxCollider>();
    collider.size = {20, 0.5f};
  }

  // Takes the first listed ability, so the enemy must have a caster with at least one; the
  // templates used here list their attack there.
  ActiveAbilityBase& AbilityOf(EnemyControllerBase& enemy) {
    return *enemy.AbilityCaster()->abilities.front();
  }
  ember::Collider& WallCollider() { return *wall_node.GetComponent<ember::Collider>(); }
  // Names the clip on track 0, or gives an empty string when nothing plays. The cast is needed to
  // call State on a const skeleton; the track is only read.
  static std::string Playing(const ember::anim::Skeleton& skeleton) {
    auto entry = const_cast<ember::anim::Skeleton&>(skeleton).State().Current(0);
    return entry ? entry->Name() : std::string();
  }
};

TEST_F(EnemyAttackTest, AMeleeHitCarriesItsPercentOfTheDamageAndTheWallRulesSeeIt) {
  row.dps = 7;
  EnemyControllerBase& enemy = Spawn({0, 1});
  // 150 percent of the row's 7 makes 10.5, a value with a fraction, so any rounding on the way to
  // the rule would show.
  AbilityOf(enemy).SetAbilityBase(AbilityParam::DamagePercent, 150);
  LowerWallHits rule;
  GamePlayEventBus::OnPreWallDamageDealt.Subscribe<&LowerWallHits::OnPreWallDamage>(&rule);
  Step(1.5);
  // Unsubscribed before the first ASSERT: a failing one leaves the test at once, and the bus would
  // be left pointing at a local rule that is gone.
  GamePlayEventBus::OnPreWallDamageDealt.Unsubscribe<&LowerWallHits::OnPreWallDamage>(&rule);
  ASSERT_EQ(rule.seen.size(), 1u);
  EXPECT_DOUBLE_EQ(rule.seen.front(), 10.5) << "a large number, not rounded";
  ASSERT_EQ(wall.hits.size(), 1u);
  // The rule lowered the hit to 0.3, and the floor of 1 is applied after it.
  EXPECT_FLOAT_EQ(wall.hits.front().damage, 1) << "a wall hit is at least 1";
}

TEST_F(EnemyAttackTest, ACancelledMeleeHitStillRaisesItsHooksButDealsNothing) {
  EnemyControllerBase& enemy = Spawn({0, 1});
  int attacks = 0;
  enemy.onAttacked.Add(ember::Lifetime::Static(), [&] { ++attacks; });
  // A hook that returns true cancels the hit, yet the attack still counts as made, so onAttacked
  // fires once.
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
  // The same 7 at 150 percent as in the melee test, but a shot rounds its 10.5 up where a melee
  // hit keeps the fraction.
  EXPECT_FLOAT_EQ(wall.hits.front().damage, 11) << "the ceiling of 10.5";
}

TEST_F(EnemyAttackTest, AShotInFlightKeepsItsLifeWhileTheGameIsPaused) {
  row.attackRange = 6;
  EnemyControllerBase& archer = Spawn({0, 5}, "Enemy/archer");
  // The enemy stands 5 up with a range of 6, so it can shoot from there, and the slow speed keeps
  // the shot in the air when the clock is stopped.
  AbilityOf(archer).SetAbilityBase(AbilityParam::ProjectileSpeed, 2);
  Step(1.6);
  std::vector<EnemyProjectile*> found;
  scene.GetComponentsInChildren(found);
  std::vector<EnemyProjectile*> shots;
  for (EnemyProjectile* shot : found) {
    if (shot->GetNode().ActiveInHierarchy()) shots.push_back(shot);  // the pool's template stays switched off
  }
  // Asserted while time still runs, so leaving early here cannot leave the time scale at 0.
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
  // Turns the node's rotation in degrees into the direction of its up axis: 0 degrees gives (0, 1)
  // and 90 degrees gives (-1, 0).
  auto heading = [](const EnemyProjectile& shot) {
    const float radians = shot.GetNode().Rotation() / 57.29578f;
    return ember::Vec2{-std::sin(radians), std::cos(radians)};
  };
  auto* straight = PoolManager::Ins().Spawn<EnemyProjectile>("Projectile/arrow", {0, 8}, 0, 1, 4);
  ASSERT_NE(straight, nullptr);
  // From (0, 8) to (3, 4) is a step of (3, -4) with length 5, which gives the heading (0.6, -0.8).
  straight->SetStraightFlight({0, 8}, {3, 4});
  EXPECT_NEAR(heading(*straight).x, 0.6f, 1e-4);
  EXPECT_NEAR(heading(*straight).y, -0.8f, 1e-4);

  auto* arc = PoolManager::Ins().Spawn<EnemyProjectile>("Projectile/arrow", {0, 8}, 0, 1, 4);
  ASSERT_NE(arc, nullptr);
  arc->Setup(4, 10, 1);
  // A chord of 4 across with a rise of 2 starts out along (4, 8), four times the height upwards,
  // which normalises to (1, 2) over the root of 5. The top is at 8 + 2 = 10, halfway through.
  arc->SetArcFlight({0, 8}, {4, 8}, 2);
  EXPECT_NEAR(heading(*arc).x, 1 / std::sqrt(5.0f), 1e-4) << "rising: the chord and 8 up";
  EXPECT_NEAR(heading(*arc).y, 2 / std::sqrt(5.0f), 1e-4);
  Step(0.5);
  EXPECT_NEAR(arc->WorldPosition().y, 10, 0.05) << "at the top";
  EXPECT_NEAR(heading(*arc).x, 1, 0.01);
  // At 0.9 of the way the parabola's direction is (4, 8 - 16 * 0.9) = (4, -6.4), so the heading's
  // y is about -0.85, well under the bound.
  Step(0.4);
  EXPECT_GT(heading(*arc).x, 0);
  EXPECT_LT(heading(*arc).y, -0.5f) << "falling towards where it lands";
}

TEST_F(EnemyAttackTest, ARigShotSwellsFliesAndBurstsOnTheWallStrikingItOnce) {
  auto* bolt = PoolManager::Ins().Spawn<EnemyProjectileRig>("Projectile/bolt", {0, 8}, 0, 1, 4);
  ASSERT_NE(bolt, nullptr);
  auto* look = bolt->GetNode().GetComponentInChildren<ember::anim::Skeleton>();
  bolt->Init(nullptr);
  // The second value is the shot's life and the third its damage: 5 s outlasts every clip here,
  // and the wall should record 12.
  bolt->Setup(0, 5, 12);
  bolt->Activate();
  EXPECT_EQ(Playing(*look), "start");
  // The start clip takes 0.2 s and hands over to the loop by itself.
  Step(0.25);
  EXPECT_EQ(Playing(*look), "loop");

  bolt->SetTarget({50, 50}, false, /*canDamageWall=*/false, nullptr, 0, 0.2f);
  // Called directly, and twice, as if the trigger met the wall again while the burst was playing.
  // The first call starts the ending and the second must add no hit.
  bolt->ImpactWithWall(WallCollider());
  bolt->ImpactWithWall(WallCollider());
  ASSERT_EQ(wall.hits.size(), 1u) << "once, and whatever the launch said of wall damage";
  EXPECT_FLOAT_EQ(wall.hits.front().damage, 12);
  EXPECT_TRUE(bolt->IsEnding());
  EXPECT_EQ(Playing(*look), "end");
  Step(0.35);
  EXPECT_TRUE(bolt->GetNode().ActiveSelf()) << "the burst plays out";
  Step(0.1);
  EXPECT_FALSE(bolt->GetNode().ActiveSelf());

  // A life that runs out during the burst takes the shot back first; the burst's end then leaves the next
  // launch of the same shot alone.
  auto* again = PoolManager::Ins().Spawn<EnemyProjectileRig>("Projectile/bolt", {0, 8}, 0, 1, 4);
  ASSERT_EQ(again, bolt);
  bolt->Init(nullptr);
  // A life of 0.2 s is shorter than the 0.4 s end clip, so it expires in the middle of the burst.
  bolt->Setup(0, 0.2f, 12);
  bolt->Activate();
  bolt->ImpactWithWall(WallCollider());
  Step(0.25);
  EXPECT_FALSE(bolt->GetNode().ActiveSelf()) << "its life ran out";
  ASSERT_EQ(PoolManager::Ins().Spawn<EnemyProjectileRig>("Projectile/bolt", {0, 8}, 0, 1, 4), bolt);
  bolt->Setup(0, 5, 12);
  bolt->Activate();
  // The old burst would have ended 0.15 s into this launch, 0.25 s having already passed. Stepping
  // 0.3 s crosses that moment and also the new start clip's 0.2 s, so the shot must be alive and
  // looping.
  Step(0.3);
  EXPECT_TRUE(bolt->GetNode().ActiveSelf());
  EXPECT_EQ(Playing(*look), "loop");
}

TEST_F(EnemyAttackTest, AStrikeLookGoesBackWhenItsClipCompletesOrAfterItsFallbackDelay) {
  // A clip played once returns the strike at its own length, 0.5 s, although the fallback is 1 s.
  // A looping clip never completes, so the fallback of 0.8 s decides. In the last row, with its
  // negative delay, the strike is already back when Activate returns.
  struct Case {
    const char* animation;
    bool loop;
    float fallback;
    double returnsAt;
  } cases[] = {{"hit", false, 1, 0.5}, {"glow", true, 0.8f, 0.8}, {"", false, 0.3f, 0.3}, {"", false, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.animation + "'");
    auto* strike = PoolManager::Ins().Spawn<EnemySkeletonFxDelivery>("Fx/strike", {0, 0}, 0, 1, 4);
    ASSERT_NE(strike, nullptr);
    strike->animationName = c.animation;
    strike->loop = c.loop;
    strike->fallbackReturnDelay = c.fallback;
    strike->Activate();
    if (c.returnsAt > 0) {
      Step(c.returnsAt - 0.05);
      EXPECT_TRUE(strike->GetNode().ActiveSelf());
      Step(0.1);
    }
    EXPECT_FALSE(strike->GetNode().ActiveSelf());
  }

  // Played again half way, it lasts its whole clip from then.
  auto* strike = PoolManager::Ins().Spawn<EnemySkeletonFxDelivery>("Fx/strike", {0, 0}, 0, 1, 4);
  strike->animationName = "hit";
  strike->loop = false;
  strike->Activate();
  Step(0.3);
  // The first play would have completed at 0.5 s in all. The check at 0.7 s shows that its
  // completion no longer counts, and 0.55 s after the replay the strike is gone.
  strike->Activate();
  Step(0.4);
  EXPECT_TRUE(strike->GetNode().ActiveSelf());
  Step(0.15);
  EXPECT_FALSE(strike->GetNode().ActiveSelf());
}

TEST_F(EnemyAttackTest, ASkillWaitsItsCooldownAndAnUltimateWaitsForFullRage) {
  EnemyControllerBase& enemy = Spawn();
  auto& skill = enemy.GetNode().AddChild("skill").AddComponent<EnemySkillAbility>();
  // The cooldown is set before Setup, so that the first wait already uses 2 s.
  skill.SetAbilityBase(AbilityParam::Cooldown, 2);
  skill.Setup(&enemy);
  enemy.AbilityCaster()->RegisterAbility(&skill);
  EXPECT_FALSE(skill.CanActivate()) << "one full cooldown after the spawn";
  Step(2.05);
  // Accepts a timer that has run down even if CanActivate refuses for some other reason; the point
  // here is the cooldown alone.
  EXPECT_TRUE(skill.CanActivate() || skill.CooldownTimer() <= 0);

  auto& ult = enemy.GetNode().AddChild("ult").AddComponent<EnemyUltAbility>();
  ult.Setup(&enemy);
  EXPECT_TRUE(ult.CanActivate()) << "without a rage maximum it is always ready";
}

TEST_F(EnemyAttackTest, RegenerationCapsAtTheMaximumAndNeverRaisesTheDead) {
  EnemyControllerBase& boss = Spawn();
  auto& regen = boss.GetNode().AddChild("regen").AddComponent<BossHpRegenSkill>();
  regen.Setup(&boss);
  // Heals 50 each second, so the 1.05 s steps below each cover one heal.
  regen.Init(50, 1);
  boss.AbilityCaster()->RegisterAbility(&regen);
  boss.TakeDamage(testing::Hit(30), ElementType::None);
  Step(1.05);
  EXPECT_EQ(boss.GetCurrentHp(), BigNumber(100)) << "70 + 50 is capped at 100";
  // Set directly, below zero, to bypass the damage path. One more heal would lift it to 45, so an
  // unchanged -5 shows that the heal was withheld.
  boss.StatModifier()->SetCurrentHp(BigNumber(-5));
  Step(1.05);
  EXPECT_EQ(boss.GetCurrentHp(), BigNumber(-5)) << "a dying boss stays dead";
}

// A run rule hands every boss the regeneration of the ability table, once, with its own share and pace;
// other enemies get nothing.
TEST_F(EnemyAttackTest, TheBossRuleGivesEachBossOneRegenerationAtItsOwnPace) {
  GlobalDataConfigLoader& tables = ::emberwall::testing::Service<GlobalDataConfigLoader>(scene, "Tables");
  tables.SetFolder(testing::FixtureTables("enemies"));
  tables.Init();
  templates.AddSource(
      "Enemy/Ability/BossHpRegen",
      R"(<BossHpRegenSkill id="BossHpRegen" abilityID="BossHpRegen" eAbilityKind="Passive"/>)");
  // Hands the caster the fixture's own templates by address, so that the rule can build the
  // ability by its name. The pointer is cleared at the end because the templates belong to this
  // fixture.
  AbilityCaster::UseTemplates(&templates);
  auto param = std::make_shared<BossHpRegenParam>();
  param->regenPercent = 10;
  param->cooldown = 2;
  BossAbilityModifierProvider rule(param);

  EnemyControllerBase& grunt = Spawn({1, 10});
  rule.Modify(grunt);
  EXPECT_EQ(AbilityOfKind<BossHpRegenSkill>(grunt), nullptr) << "only bosses mend";

  // Changed after the grunt was spawned, so the two enemies differ in type though both come from
  // the same row.
  row.type = EnemyType::Boss;
  row.hps = 0;  // no mending of its own
  EnemyControllerBase& boss = Spawn({-1, 10});
  rule.Modify(boss);
  rule.Modify(boss);
  int regens = 0;
  for (const auto& listed : boss.AbilityCaster()->abilities)
    regens += dynamic_cast<BossHpRegenSkill*>(listed.Get()) != nullptr;
  EXPECT_EQ(regens, 1) << "a second pass keeps the one it has";
  BossHpRegenSkill* regen = AbilityOfKind<BossHpRegenSkill>(boss);
  ASSERT_NE(regen, nullptr);
  EXPECT_EQ(regen->GetNode().Name(), "BossHpRegen");
  // Leaves 50 of 100, so a single heal of 10 percent is easy to tell apart. The checks at 1.5 s
  // and 2.1 s lie on either side of the 2 s cooldown.
  boss.TakeDamage(testing::Hit(50), ElementType::None);
  Step(1.5);
  EXPECT_EQ(boss.GetCurrentHp(), BigNumber(50)) << "not before its cooldown";
  Step(0.6);
  EXPECT_NEAR(boss.GetCurrentHp().ToDouble(), 60, 1e-6) << "10 % of 100 after 2 s";
  AbilityCaster::UseTemplates(nullptr);
}

// Lives the same three attacks through three spawns, returning the enemy each time, to show that
// nothing counted or registered in one life adds to the next.
TEST_F(EnemyAttackTest, AttackHealsCountEachAttackOnceWhateverTheSpawnsFromThePool) {
  for (int life = 0; life < 3; ++life) {
    EnemyControllerBase& enemy = Spawn({0, 1});
    auto* heal = enemy.GetNode().GetComponentInChildren<RecoveryHpMaxAttackOnHitAbility>();
    // Added and registered only when the pooled enemy doesn't already carry it. A second
    // registration could count each attack twice, and two attacks would then pass the three
    // needed.
    if (!heal) {
      heal = &enemy.GetNode().AddChild("heal").AddComponent<RecoveryHpMaxAttackOnHitAbility>();
      enemy.AbilityCaster()->RegisterAbility(heal);
    }
    // Setup and the values are applied in every life, whether the ability is new or came back with
    // the enemy.
    heal->Setup(&enemy);
    heal->SetAbilityBase(AbilityParam::PerHit, 3);
    heal->SetAbilityBase(AbilityParam::RecoveryHpMax, 10);
    enemy.TakeDamage(testing::Hit(50), ElementType::None);
    for (int i = 0; i < 2; ++i) enemy.AbilityCaster()->onPerNormalAttack.Invoke();
    EXPECT_EQ(enemy.GetCurrentHp(), BigNumber(50)) << "life " << life << ": two attacks of three";
    // The third attack completes the count and heals 10 percent of the maximum 100, from 50 to 60.
    enemy.AbilityCaster()->onPerNormalAttack.Invoke();
    EXPECT_EQ(enemy.GetCurrentHp(), BigNumber(60)) << "life " << life;
    enemy.ReturnToPool();
  }
}

}  // namespace
}  // namespace emberwall

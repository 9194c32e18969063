// Twin Dragneel against its numbers: the punches' turns and the fusion bursts, the fusion shot that strikes
// each enemy it touches once, and the breath's ticks, capped by their count and by its time. Built in code
// for the tests' small hero ("archer", final damage 100) and plain enemies.
#include "battle/heroes/cast/twin_dragneel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/combat/damage_dealer_enemy.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_fixture.h"
#include "battle/projectiles/projectile_movements.h"
#include "engine/data/templates.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {
namespace {

class TwinScene : public testing::TestEnemyRows, public testing::HeroField {
 public:
  TwinScene() : templates(testing::ShippedTemplatesFolder().string()) {
    testing::AddTestEnemy(templates);
    testing::AddShippedTemplate(templates, "Fx/EnemyDeadFx");
    PoolManager::SetTemplates(&templates);
  }
  // The pointer is cleared before `templates` is destroyed, as members go after the destructor's
  // body.
  ~TwinScene() { PoolManager::SetTemplates(nullptr); }
  EnemyControllerBase& Enemy(ember::Vec2 at) {
    rows.push_back(std::make_unique<EnemyBasicStatDataConfig>(testing::TestEnemyRow(100000)));
    rows.back()->moveSpeed = 1;  // a slow shows on a walker
    EnemyControllerBase* enemy = testing::SpawnTestEnemy(*rows.back(), at);
    EXPECT_NE(enemy, nullptr);
    return *enemy;
  }
  static double Lost(const EnemyControllerBase& enemy) {
    // The 100000 is the hit points from Enemy(); the two must change together.
    return 100000 - enemy.StatModifier()->GetCurrentHp().ToDouble();
  }
  template <class T>
  T& Delivery(ember::Vec2 at) {
    ember::Node& node = scene->AddChild("delivery");
    node.SetPosition(at);
    node.AddComponent<DamageDealerEnemyOneTime>();
    node.AddComponent<HeroAbilityEffectApplier>();
    return node.AddComponent<T>();
  }

  ember::Templates templates;
};

// One attack object runs through the whole test, so the turn and the rest of a burst carry over
// from one check to the next.
TEST(TwinDragneelTest, ABurstIsItsCountOfFusionHitsAfterWhichThePunchesGoOnInTurn) {
  TwinScene scene;
  HeroBase& hero = scene.Build("archer", {0, -4});
  auto& attack = hero.GetNode().AddChild("NormalAttack").AddComponent<TwinDragneelNormalAttack>();
  attack.abilityID = "NormalAttack";
  // The new attack becomes the hero's only ability, and this is done before CustomInit() runs, so
  // that the hero is initialised with it in place.
  hero.AbilityCaster()->abilities = {attack};
  hero.CustomInit("archer", 1, 0);
  // A reference, so the changes made further down act on the live attack.
  TwinDragneelNormalAttackData& data = attack._twinDragneelNormalAttackData;
  data.changeActive = 100;
  data.projectileCount = 3;

  // f: a fusion hit; F, I: the fire or the ice dragon's punch.
  auto next = [&attack] {
    attack.Activate();
    // Read between Activate() and OnActivate(), so the letter stands for the attack in hand.
    // Fusion is asked first, because during a burst the punch side says nothing about the hit.
    const char seen = attack.IsFusionHit() ? 'f' : attack.IsLeftPunch() ? 'F' : 'I';
    attack.OnActivate();
    return seen;
  };
  auto attacks = [&next](int count) {
    std::string seen;
    for (int i = 0; i < count; ++i) seen += next();
    return seen;
  };
  data.isPassive1 = false;
  // The chance is 100 and the count 3 here, so only the locked passive holds the burst back.
  EXPECT_EQ(attacks(4), "FIFI") << "no burst before it is unlocked";
  data.isPassive1 = true;
  data.projectileCount = 0;
  EXPECT_EQ(attacks(2), "FI") << "a burst of none is a punch";
  data.projectileCount = 3;
  EXPECT_EQ(attacks(1), "f");
  data.changeActive = 0;  // the burst goes on to its end, and starts no other
  // With the "f" above, "ff" completes the burst of 3. Six punches came before it, an even number,
  // so the fire dragon is next; the fusion hits use up no turn.
  EXPECT_EQ(attacks(4), "ffFI") << "the punches go on with the dragon whose turn it was";
}

TEST(TwinDragneelTest, AFusionShotStrikesEveryEnemyItTouchesOnceHoweverLongItOverlapsThem) {
  TwinScene scene;
  HeroBase& hero = scene.Spawn("archer", {0, -4});
  EnemyControllerBase& first = scene.Enemy({0, 0});
  EnemyControllerBase& beside = scene.Enemy({0.2f, 0});
  scene.Step(0.02);
  auto& shot = scene.Delivery<FusionPowerProjectile>({0, -0.5f});
  shot.size = 0.4f;
  shot.Init(&hero, {});
  shot.SetMovement(std::make_unique<ProjectileDirectedMovement>(ember::Vec2{0, 1}), {0, -0.5f});
  shot.SetupProjectile(0.5f, 3);  // slow: it lingers over both
  // At 0.5 a second the shot climbs from y -0.5 to 0.5, passing the height at which both enemies
  // were placed. A loss of 100 each shows that it neither strikes again nor is spent on the first.
  scene.Step(2);
  EXPECT_NEAR(scene.Lost(first), 100, 0.01);
  EXPECT_NEAR(scene.Lost(beside), 100, 0.01);
}

TEST(TwinDragneelTest, TheBreathTicksAtOnceThenEachIntervalUpToItsCountOrItsTimeAndSlowsOnceUpgraded) {
  struct Case {
    float slowDuration;
    bool upgraded;
    int ticks;
  };
  // At 10 s the count is the limit: ticks at 0, 0.5, 1, 1.5 and 2 s. At 0.8 s the time is: ticks
  // at 0 and 0.5 s, as the third would come at 1 s.
  for (const Case& c : {Case{10, false, 5}, Case{0.8f, false, 2}, Case{10, true, 5}}) {
    SCOPED_TRACE("slowDuration " + std::to_string(c.slowDuration));
    TwinScene scene;
    HeroBase& hero = scene.Spawn("archer", {0, -4});
    EnemyControllerBase& inCone = scene.Enemy({0, 2});
    // Straight ahead of a breath that points up, while `aside` is 3 away, inside the radius of 4
    // but 90 degrees off the axis, so only the angle spares it.
    EnemyControllerBase& aside = scene.Enemy({3, 0});
    scene.Step(0.02);
    const float speed = inCone.StatModifier()->MoveSpeed();
    FlameFrostBreathData data;
    data.coneRadius = 4;
    data.coneAngleDeg = 60;
    data.damagePercent = 20;
    data.tickInterval = 0.5f;
    data.tickCount = 5;
    data.slowPercent = 50;
    data.slowDuration = c.slowDuration;
    data.isPassive2 = c.upgraded;
    auto& breath = scene.Delivery<FlameFrostBreathDelivery>({0, 0});
    breath.Init(&hero, {});
    breath.Setup(data, {0, 1});
    breath.SetupDamageDealer(data.damagePercent, 0, false, EAbilityKind::NormalAttack);
    breath.Activate();
    // Well short of the 0.5 s interval, so just the first tick can have landed.
    scene.Step(0.05);
    EXPECT_NEAR(scene.Lost(inCone), 20, 0.01) << "the first tick comes at once";
    // `slowPercent` is 50 in every case; whether the enemy slows depends on the upgrade alone.
    EXPECT_EQ(inCone.StatModifier()->MoveSpeed() < speed, c.upgraded);
    scene.Step(4);
    EXPECT_EQ(breath.TicksDone(), c.ticks);
    EXPECT_NEAR(scene.Lost(inCone), 20 * c.ticks, 0.01);
    EXPECT_DOUBLE_EQ(scene.Lost(aside), 0) << "outside the cone";
    // In the 10 s cases only about 4 s have passed, so the breath stops with its last tick and
    // doesn't wait for its time to run out.
    EXPECT_FALSE(breath.IsRunning());
  }
}

TEST(TwinDragneelTest, BreathUpgradesKeepItsTickAndItsPassive) {
  FlameFrostBreathData record;
  record.tickInterval = 0.5f;
  record.damagePercent = 60;
  FlameFrostBreathData row;
  row.tickInterval = 2;
  row.isPassive2 = true;
  row.damagePercent = 10;
  // The row is folded into `record` in place: damage adds up, 60 + 10 = 70, while the tick
  // interval and the passive flag keep the record's own values whatever the row holds.
  ASSERT_TRUE(FoldUpgrade(record, row));
  EXPECT_FLOAT_EQ(record.tickInterval, 0.5f);
  EXPECT_FALSE(record.isPassive2);
  EXPECT_FLOAT_EQ(record.damagePercent, 70);
}

}  // namespace
}  // namespace emberwall

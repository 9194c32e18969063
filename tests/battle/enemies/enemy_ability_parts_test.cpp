// The numbers and the pool lives of the summoning, self-destruct, healing, fire and burst abilities, each on
// a small enemy of the test's own.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/abilities/ability_area.h"
#include "battle/combat/circle_shape.h"
#include "battle/combat/shape_2d.h"
#include "battle/combat/stat_block.h"
#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_burst_shot_abilities.h"
#include "battle/enemies/enemy_explode_and_heal_abilities.h"
#include "battle/enemies/enemy_fire_abilities.h"
#include "battle/enemies/enemy_fixture.h"
#include "battle/enemies/enemy_projectile.h"
#include "battle/enemies/enemy_summon_abilities.h"
#include "battle/enemies/golem.h"
#include "engine/space/collider.h"

namespace emberwall {

// A body whose "spawn" clip lasts `spawnLength` seconds and which plays nothing.
class TimedBody : public EnemyAnimationController {
 public:
  float spawnLength = 1;
  // Any clip but "spawn" has length 0, so no other clip adds a wait to the times these tests
  // count.
  float GetClipLength(const std::string& name) override { return name == "spawn" ? spawnLength : 0; }
  // Naming the field here lets a template set it as an attribute, as Enemy() does with 0.5.
  DESCRIBE(TimedBody, EnemyAnimationController, spawnLength)
};

namespace {

using testing::EnemyFixture;
using testing::Hit;
using testing::ShippedEnemyField;

// The delayDyingTime of 0.1 matters to the pool tests: they wait 0.2 s after a kill and then
// expect the same object back.
constexpr const char* kParts =
    R"(size="0.3" delayDyingTime="0.1" radius="0.3" with="EnemyMoveByWalkComponent EnemyStatModifier EnemyStatusApplier EnemyAbilityCaster CircleCollider")";
// The same parts for a Golem, which takes its own stat modifier instead of the plain one.
constexpr const char* kGolemParts =
    R"(size="0.5" delayDyingTime="0.1" radius="0.5" with="EnemyMoveByWalkComponent GolemStatModifier EnemyStatusApplier EnemyAbilityCaster CircleCollider")";

// Builds an enemy's template. `abilities` lists ids of ability nodes, `children` holds those
// nodes, and the ids must match. `tag` chooses the controller type, and each enemy gets a
// TimedBody with a spawn clip of 0.5 s.
std::string Enemy(const std::string& id, const std::string& abilities, const std::string& children,
                  const char* parts = kParts, const char* tag = "EnemyControllerBase") {
  return "<" + std::string(tag) + " id=\"" + id + "\" " + parts + " abilities=\"" + abilities +
         "\"><TimedBody id=\"body\" spawnLength=\"0.5\"/>" + children + "</" + tag + ">";
}

// The enemy, its abilities given `params` before they are first used.
EnemyControllerBase& WithParams(EnemyControllerBase& enemy,
                                const std::vector<std::pair<AbilityParam, float>>& params) {
  // Each number goes to all of the enemy's abilities, the plain attack included, so a parameter
  // that two of them read changes both.
  for (const auto& ability : enemy.AbilityCaster()->abilities) {
    for (auto [param, value] : params) ability->SetAbilityBase(param, value);
  }
  return enemy;
}

template <typename T>
T& AbilityOf(EnemyControllerBase& enemy) {
  // The result is dereferenced at once, so T must be on the enemy or on one of its children.
  return *enemy.GetNode().GetComponentInChildren<T>();
}

class AbilityPartsTest : public EnemyFixture {
 protected:
  AbilityPartsTest() {
    templates.AddSource("Enemy/bat", Enemy("bat", "attack",
                                           R"(<EnemyExplodeAbility id="attack" abilityID="NormalAttack"/>)"));
    templates.AddSource("Enemy/mender",
                        Enemy("mender", "mend, attack",
                              R"(<EnemyRecoveryHpAbility id="mend" abilityID="Mend" eAbilityKind="Passive"/>
                                                 <EnemyMeleeAttackAbility id="attack" abilityID="NormalAttack"/>)"));
    templates.AddSource(
        "Enemy/frenzied",
        Enemy("frenzied", "frenzy, attack",
              R"(<EnemyAttackSpeedAbility id="frenzy" abilityID="Frenzy" eAbilityKind="Passive"/>
                                                   <EnemyMeleeAttackAbility id="attack" abilityID="NormalAttack"/>)"));
    templates.AddSource("Enemy/giant", Enemy("giant", "slam, attack",
                                             R"(<EnemyFireGiantAbility id="slam" abilityID="Slam"/>
                                                <EnemyFireGiantAttackAbility id="attack" abilityID="NormalAttack"/>)"));
    templates.AddSource(
        "Enemy/walker",
        Enemy("walker", "attack", R"(<EnemyMeleeAttackAbility id="attack" abilityID="NormalAttack"/>)"));
    // With 100 hit points a threshold in percent is also the number of hit points, which keeps the
    // cases below easy to read.
    row.hp.Set(BigNumber(100));
  }

  // Writes the hit points directly, without a blow. Abilities that watch the hit points still
  // react to the change.
  void HurtTo(EnemyControllerBase& enemy, double hp) { enemy.StatModifier()->SetCurrentHp(BigNumber(hp)); }
};

// ---- Self-destruct

TEST_F(AbilityPartsTest, ABurstHitsTheWallOnceForItsDamageRoundedUpAndThenKillsItsEnemy) {
  // The wall must be hit for 13: the burst rounds its 12.2 up.
  row.dps = 12.2f;
  EnemyControllerBase& bat = Spawn({0, 0.5f}, "Enemy/bat");
  Step(2.5);
  ASSERT_EQ(wall.hits.size(), 1u);
  EXPECT_FLOAT_EQ(wall.hits.front().damage, 13);
  EXPECT_EQ(wall.hits.front().attacker, nullptr) << "a direct hit names no attacker";
  EXPECT_TRUE(bat.IsDead()) << "after its spawn clip of 0.5 s";
  // The kill is reported exactly once, so the enemy's death cannot be counted double.
  EXPECT_EQ(std::count(slain.begin(), slain.end(), &bat), 1);
}

TEST_F(AbilityPartsTest, AKillThatWasStillWaitingWhenItsEnemyFellSparesTheNextLife) {
  EnemyControllerBase& bat = Spawn({0, 0.5f}, "Enemy/bat");
  // Advances one frame at a time, for 2 s at most, and stops in the very frame of the burst. A
  // longer step could run past the 0.5 s wait of the kill that this test needs pending.
  ASSERT_TRUE([&] {
    for (int i = 0; i < 120 && wall.hits.empty(); ++i) Step(1.0 / 60);
    return !wall.hits.empty();
  }());
  bat.TakeDamage(Hit(1000), ElementType::None);  // a hero gets it first, while its kill waits 0.5 s
  Step(0.2);                                     // back in the pool after 0.1 s
  // The new life starts far from the wall, so its own burst cannot be what kills it.
  EnemyControllerBase& next = Spawn({0, 8}, "Enemy/bat");
  ASSERT_EQ(&next, &bat) << "the pool hands the same object out again";
  // With the 0.2 s before, 0.8 s have passed since the burst, so the old kill's moment falls
  // inside the new life.
  Step(0.6);
  EXPECT_FALSE(next.IsDead()) << "the old life's kill must not end the new one";
}

// ---- Mending itself

TEST_F(AbilityPartsTest, AMendBelowItsThresholdTicksOncePerSecondAndNeverPastTheMaximum) {
  // Each case starts at 30 of 100, and the first tick comes at once. The number of ticks is
  // HealTime rounded half to even, but at least one: 0 gives 1, 2.5 gives 2, and 3.5 gives 4. In
  // the last case 30 + 40 + 40 would pass 100 and stops there.
  struct Case {
    float healTime;
    float perTick;
    double expected;
  } cases[] = {{0, 10, 40}, {2.5f, 10, 50}, {3.5f, 10, 70}, {3, 40, 100}};
  for (const Case& c : cases) {
    EnemyControllerBase& enemy =
        WithParams(Spawn({0, 10}, "Enemy/mender"), {{AbilityParam::IndexCount, 50},
                                                    {AbilityParam::HealTime, c.healTime},
                                                    {AbilityParam::RecoveryHpMax, c.perTick}});
    HurtTo(enemy, 30);
    // Longer than the longest mend, whose four ticks are over after about 3 s.
    Step(5);
    EXPECT_DOUBLE_EQ(enemy.GetCurrentHp().ToDouble(), c.expected) << "HealTime " << c.healTime;
    // Below the threshold again, but this life has already spent its mend.
    HurtTo(enemy, 20);
    Step(3);
    EXPECT_DOUBLE_EQ(enemy.GetCurrentHp().ToDouble(), 20) << "once a life";
    enemy.ReturnToPool();
  }
}

TEST_F(AbilityPartsTest, AMendWithoutAThresholdNeverStarts) {
  EnemyControllerBase& enemy =
      WithParams(Spawn({0, 10}, "Enemy/mender"), {{AbilityParam::RecoveryHpMax, 10}});
  // One hit point is as low as a living enemy gets here, and without an IndexCount even that does
  // not start the mend.
  HurtTo(enemy, 1);
  Step(2);
  EXPECT_DOUBLE_EQ(enemy.GetCurrentHp().ToDouble(), 1);
}

TEST_F(AbilityPartsTest, AMendCutShortByDeathNeitherHealsNorSpendsTheNextLife) {
  const std::vector<std::pair<AbilityParam, float>> mend = {
      {AbilityParam::IndexCount, 50}, {AbilityParam::HealTime, 5}, {AbilityParam::RecoveryHpMax, 10}};
  EnemyControllerBase& enemy = WithParams(Spawn({0, 10}, "Enemy/mender"), mend);
  HurtTo(enemy, 30);
  // Only the first of five ticks has come, so the routine still has healing to do when the enemy
  // dies.
  Step(0.5);
  ASSERT_DOUBLE_EQ(enemy.GetCurrentHp().ToDouble(), 40) << "the first tick";
  enemy.TakeDamage(Hit(1000), ElementType::None);
  Step(0.2);
  EnemyControllerBase& next = WithParams(Spawn({0, 10}, "Enemy/mender"), mend);
  ASSERT_EQ(&next, &enemy);
  // Above the threshold of 50, so the new life has no cause to mend yet, and any gain would come
  // from the old routine.
  HurtTo(next, 70);
  Step(2);
  EXPECT_DOUBLE_EQ(next.GetCurrentHp().ToDouble(), 70) << "the old routine heals nobody";
  HurtTo(next, 30);
  Step(0.5);
  EXPECT_DOUBLE_EQ(next.GetCurrentHp().ToDouble(), 40) << "the new life still has its mend";
}

// ---- Frenzy

TEST_F(AbilityPartsTest, AFrenzyAddsOneAttackSpeedModifierTheFirstTimeTheEnemyFallsBelowItsThreshold) {
  EnemyControllerBase& enemy = WithParams(
      Spawn({0, 10}, "Enemy/frenzied"), {{AbilityParam::IndexCount, 50}, {AbilityParam::DamagePercent, 30}});
  // The speed before any wound is the base for both later comparisons, in this life and the next.
  const float speed = enemy.StatModifier()->FinalAtkSpeed();
  enemy.TakeDamage(Hit(40), ElementType::None);
  EXPECT_FLOAT_EQ(enemy.StatModifier()->FinalAtkSpeed(), speed) << "60 of 100 is not below half";
  // Leaves 40 of 100. Here DamagePercent is the bonus to attack speed, so 30 multiplies it by 1.3.
  enemy.TakeDamage(Hit(20), ElementType::None);
  EXPECT_FLOAT_EQ(enemy.StatModifier()->FinalAtkSpeed(), speed * 1.3f);
  // The enemy is still alive with 20, below the threshold for a second time.
  enemy.TakeDamage(Hit(20), ElementType::None);
  EXPECT_EQ(enemy.StatModifier()->ModifyStatDataList().size(), 1u) << "no second modifier";
  enemy.ReturnToPool();
  EnemyControllerBase& next = Spawn({0, 10}, "Enemy/frenzied");
  EXPECT_FLOAT_EQ(next.StatModifier()->FinalAtkSpeed(), speed) << "the next life starts calm";
}

// ---- The fire giant's blows

TEST_F(AbilityPartsTest, EveryThirdAskedAttackBecomesTheSlamAndOnlyTheSlamReachesTheWall) {
  // The damage is cut to a whole number after the percentage: a plain blow of 7.9 lands as 7,
  // while a slam of 200 percent is 15.8 and lands as 15. Cutting first would give 14.
  row.dps = 7.9f;
  struct Case {
    // Left empty, the parameter is not set at all. That case and a value of 0 both turn each
    // attack into a slam, just as 1 does.
    std::optional<float> perHit;
    std::vector<float> hits;  // the wall's record after three attacks
  } cases[] = {{3, {7, 7, 15}}, {1, {15, 15, 15}}, {0, {15, 15, 15}}, {std::nullopt, {15, 15, 15}}};
  for (const Case& c : cases) {
    wall.hits.clear();
    EnemyControllerBase& giant = Spawn({0, 0.5f}, "Enemy/giant");
    auto& slam = AbilityOf<EnemyFireGiantAbility>(giant);
    slam.SetAbilityBase(AbilityParam::DamagePercent, 200);
    if (c.perHit) slam.SetAbilityBase(AbilityParam::PerHit, *c.perHit);
    int attacks = 0;
    // Given to the event along with the handler, this lasts for one round, as does the counter
    // that the handler captures by reference.
    auto listening = std::make_shared<int>(0);
    giant.onAttacked.Add(listening, [&] { ++attacks; });
    while (attacks < 3) Step(1.0 / 60);
    // The event may come before the blow lands, so the third attack gets a little more time to
    // reach the wall.
    Step(0.1);
    std::vector<float> damage;
    for (const DamageInfo& hit : wall.hits) damage.push_back(hit.damage);
    EXPECT_EQ(damage, c.hits) << "PerHit " << (c.perHit ? *c.perHit : -1);
    giant.ReturnToPool();
  }
}

TEST_F(AbilityPartsTest, AGiantFromThePoolCountsEachAttackOnceAndSwingsOnInItsCycle) {
  // Collected across all three lives, because the cycle of swings goes on while the count of
  // attacks starts anew.
  std::vector<std::string> swings;
  for (int life = 0; life < 3; ++life) {
    EnemyControllerBase& giant = Spawn({0, 0.5f}, "Enemy/giant");
    auto& slam = AbilityOf<EnemyFireGiantAbility>(giant);
    // High enough that the slam never comes due and a plain swing is asked for each time.
    slam.SetAbilityBase(AbilityParam::PerHit, 10);
    auto& attack = AbilityOf<EnemyFireGiantAttackAbility>(giant);
    swings.push_back(attack.GetAnimName());
    // Asking this counts the attack towards the slam. If a handler from an earlier life were still
    // registered, the count would be 2 or more.
    giant.AbilityCaster()->ShouldCancelNormalAttack();
    EXPECT_EQ(slam.CountAttackHit(), 1) << "life " << life << ": one handler";
    // Activating the attack moves the cycle on by one: the third life gets "attack2", although
    // each life swings just once.
    attack.OnActivate();
    giant.ReturnToPool();
  }
  EXPECT_EQ(swings, (std::vector<std::string>{"attack", "attack", "attack2"}));
}

// ---- The fire wall

class FireWallTest : public AbilityPartsTest {
 protected:
  // The battlefield's own space finds who stands in the fire; no other index is set up.
  FireWallTest() {
    // goFx names the child node by its id. It starts inactive, so the tests can read from it
    // whether the fire is shown.
    templates.AddSource("Enemy/pyre", Enemy("pyre", "fire", R"(
      <EnemyFireWallAbility id="fire" abilityID="FireWall" goFx="flames"><Node id="flames" active="false"/></EnemyFireWallAbility>)"));
    row.moveSpeed = 0.001f;  // everyone stands where it was put
  }
  EnemyControllerBase& Caster(float duration) {
    EnemyControllerBase& caster = Spawn({0, 10}, "Enemy/pyre");
    auto& fire = Fire(caster);
    // Three wide and two high around the caster at (0, 10), so it reaches 1.5 to either side and 1
    // up and down.
    fire.InitArea(ShapeKind::Rect, {{ShapeParam::Width, 3}, {ShapeParam::Height, 2}});
    fire.SetAbilityBase(AbilityParam::BuffDuration, duration);
    // Longer than any of these tests, so a second area cannot blur the end of the first.
    fire.SetAbilityBase(AbilityParam::Cooldown, 30);
    return caster;
  }
  static EnemyFireWallAbility& Fire(EnemyControllerBase& caster) {
    return AbilityOf<EnemyFireWallAbility>(caster);
  }
  std::vector<EnemyControllerBase*> Crowd(int count) {
    std::vector<EnemyControllerBase*> crowd;
    // Places them from x = -1.2 in steps of 0.6. Even the fifth, at 1.2, stands inside the fire's
    // half width of 1.5.
    for (int i = 0; i < count; ++i) crowd.push_back(&Spawn({-1.2f + 0.6f * i, 10.3f}, "Enemy/walker"));
    return crowd;
  }
  void UntilBurning(EnemyFireWallAbility& fire) {
    // Goes frame by frame, for 2 s at most, so that the caller sees the area as soon as it burns,
    // before it has filled.
    for (int i = 0; i < 120 && fire.DurationRemaining() <= 0; ++i) Step(1.0 / 60);
    ASSERT_GT(fire.DurationRemaining(), 0);
  }
};

TEST_F(FireWallTest, TheAreaTakesInOneEnemyAFrameAndEachKeepsItsOwnBonusUntilItLeavesOrDies) {
  EnemyControllerBase& caster = Caster(3);
  std::vector<EnemyControllerBase*> crowd = Crowd(5);
  auto& fire = Fire(caster);
  UntilBurning(fire);
  // Six stand in the fire, the caster among them; one joins each frame.
  std::size_t count = fire.AffectedCount();
  ASSERT_LE(count, 1u);
  while (count < 6) {
    // Exactly one more each frame. The assertion also ends the test if the count stands still, so
    // the loop cannot run on for ever.
    Step(1.0 / 60);
    ASSERT_EQ(fire.AffectedCount(), count + 1);
    count = fire.AffectedCount();
  }
  // The damage is 8 without a bonus, 9 with one and 10 with both. The caster holds two because it
  // also stands in its own area.
  EXPECT_FLOAT_EQ(caster.StatModifier()->Dmg(), 10) << "its own bonus and the area's";
  for (EnemyControllerBase* enemy : crowd) EXPECT_FLOAT_EQ(enemy->StatModifier()->Dmg(), 9);
  // Far outside the rectangle; the next frame must already take the bonus back.
  crowd[0]->SetWorldPosition({4, 3});
  Step(1.0 / 60);
  EXPECT_FLOAT_EQ(crowd[0]->StatModifier()->Dmg(), 8) << "out of the fire, out of the bonus";
  EXPECT_FLOAT_EQ(crowd[1]->StatModifier()->Dmg(), 9);
  const std::size_t before = fire.AffectedCount();
  crowd[1]->TakeDamage(Hit(1000), ElementType::None);
  // Checked without another step: the slain enemy leaves the area within the blow itself.
  EXPECT_EQ(fire.AffectedCount(), before - 1) << "dropped as it is slain";
  Step(3);
  EXPECT_FLOAT_EQ(fire.DurationRemaining(), 0);
  EXPECT_FLOAT_EQ(caster.StatModifier()->Dmg(), 8);
  EXPECT_FLOAT_EQ(crowd[2]->StatModifier()->Dmg(), 8);
  EXPECT_FALSE(fire.goFx->ActiveSelf());
}

TEST_F(FireWallTest, AnAreaWithoutDurationBuffsOnlyItsCasterAndLastsUntilTheCasterFalls) {
  EnemyControllerBase& caster = Caster(0);
  std::vector<EnemyControllerBase*> crowd = Crowd(2);
  auto& fire = Fire(caster);
  Step(1);
  EXPECT_TRUE(fire.goFx->ActiveSelf());
  EXPECT_FLOAT_EQ(caster.StatModifier()->Dmg(), 9);
  // This walker stands within the rectangle and still gets nothing, since a duration of 0 opens no
  // area for others.
  EXPECT_FLOAT_EQ(crowd[0]->StatModifier()->Dmg(), 8);
  caster.TakeDamage(Hit(1000), ElementType::None);
  EXPECT_FALSE(fire.goFx->ActiveSelf());
}

TEST_F(FireWallTest, ACasterKilledWhileItsAreaBurnsTakesTheAreaWithItIntoThePool) {
  EnemyControllerBase& caster = Caster(5);
  std::vector<EnemyControllerBase*> crowd = Crowd(2);
  auto& fire = Fire(caster);
  UntilBurning(fire);
  Step(0.1);
  ASSERT_FLOAT_EQ(crowd[0]->StatModifier()->Dmg(), 9);
  caster.TakeDamage(Hit(1000), ElementType::None);
  EXPECT_FLOAT_EQ(fire.DurationRemaining(), 0);
  // Shorter than the 0.1 s the caster takes to die, so it is still falling here and could still be
  // handing out bonuses.
  Step(0.05);
  EXPECT_FLOAT_EQ(crowd[0]->StatModifier()->Dmg(), 8) << "no bonus handed out while it dies";
  // Together 0.25 s since the blow, by which time the caster is back in its pool.
  Step(0.2);
  EnemyControllerBase& next = Spawn({0, 10}, "Enemy/pyre");
  ASSERT_EQ(&next, &caster);
  Step(0.1);
  EXPECT_FLOAT_EQ(Fire(next).DurationRemaining(), 0) << "the old area does not resume";
  EXPECT_FALSE(Fire(next).goFx->ActiveSelf());
  EXPECT_FLOAT_EQ(crowd[1]->StatModifier()->Dmg(), 8);
}

TEST(AbilityAreaShapes, EachKindIsBuiltFromItsSizesAtTheNodeAndFollowsItsModifiers) {
  ember::Engine engine;
  ember::Node& node = engine.CreateScene("Field").AddChild("area");
  node.SetPosition({2, 3});
  node.SetRotation(90);  // faces -x
  // The quarter turn lays the width along y. For the rectangle and the ellipse (2, 4.9) is 1.9
  // from the centre, within the half width of 2, while (3.2, 3) is 1.2 away, beyond the half
  // height of 1. The cone's points lie 1.5 ahead of the node and 1.5 behind it.
  struct Case {
    ShapeKind kind;
    std::vector<StatBlockBase<ShapeParam>> sizes;
    ember::Vec2 inside, outside;
  } cases[] = {
      {ShapeKind::Circle, {{ShapeParam::Radius, 1}}, {2.9f, 3}, {3.2f, 3}},
      {ShapeKind::Rect, {{ShapeParam::Width, 4}, {ShapeParam::Height, 2}}, {2, 4.9f}, {3.2f, 3}},
      {ShapeKind::Ellipse, {{ShapeParam::Width, 4}, {ShapeParam::Height, 2}}, {2, 4.9f}, {3.2f, 3}},
      {ShapeKind::Cone, {{ShapeParam::Radius, 2}, {ShapeParam::AngleDeg, 60}}, {0.5f, 3}, {3.5f, 3}},
  };
  for (const Case& c : cases) {
    AbilityArea area;
    area.InitAreaBase(c.kind, c.sizes);
    Shape2D* shape = area.GetRuntimeShape(&node);
    ASSERT_NE(shape, nullptr);
    // The probe is a small circle of radius 0.05, and the points keep more than that distance from
    // the edges, so rounding cannot decide the result.
    EXPECT_TRUE(shape->Intersects(CircleShape(0.05f, c.inside))) << static_cast<int>(c.kind);
    EXPECT_FALSE(shape->Intersects(CircleShape(0.05f, c.outside))) << static_cast<int>(c.kind);
    EXPECT_EQ(area.GetRuntimeShape(&node), shape) << "one shape, placed anew";
  }
  AbilityArea grown;
  grown.InitAreaBase(ShapeKind::Circle, {{ShapeParam::Radius, 1}});
  // Asking for the shape before the modifier is added makes the test show that a shape already
  // built still follows it. The radius grows from 1 to 2, and the probe is 1.8 from the centre.
  grown.GetRuntimeShape(&node);
  grown.AddAreaModifier({{ShapeParam::Radius, StatModKind::Flat, 1}}, "aura");
  EXPECT_TRUE(grown.GetRuntimeShape(&node)->Intersects(CircleShape(0.05f, ember::Vec2{3.8f, 3})));
}

// ---- Bursts

class BurstTest : public AbilityPartsTest {
 protected:
  BurstTest() {
    // Both abilities shoot the same projectile, so ShotsInFlight cannot tell a burst's shot from a
    // plain one.
    templates.AddSource("Enemy/volley", Enemy("volley", "volley, attack", R"(
      <EnemyDoubleShootAbility id="volley" abilityID="Volley" poolEntry='{"prefab": "Projectile/slow"}'/>
      <EnemyRangeAttackAbility id="attack" abilityID="NormalAttack" poolEntry='{"prefab": "Projectile/slow"}'/>)"));
    templates.AddSource(
        "Projectile/slow",
        R"(<EnemyProjectile id="slow" moveType="Bezier" with="CircleCollider DamageDealerHero" trigger="true" radius="0.1"/>)");
  }
  int ShotsInFlight() {
    std::vector<EnemyProjectile*> found;
    scene.GetComponentsInChildren(found);
    return static_cast<int>(std::count_if(found.begin(), found.end(), [](EnemyProjectile* shot) {
      return shot->GetNode().ActiveInHierarchy();
    }));
  }
  // One normal attack as the game reports it: the caster's hook and the owner's event in the same frame.
  static void Attack(EnemyControllerBase& enemy) {
    enemy.AbilityCaster()->onPerNormalAttack.Invoke();
    enemy.onAttacked.Invoke();
  }
};

TEST_F(BurstTest, AVolleyComesEveryRoundedPerHitAttacksAndFiresItsShotsApart) {
  // PerHit 2.5 asks for a volley on each second attack. The projectiles live for 10 s, so none of
  // the three shots expires before the last count.
  EnemyControllerBase& enemy =
      WithParams(Spawn({0, 20}, "Enemy/volley"), {{AbilityParam::PerHit, 2.5f},
                                                  {AbilityParam::ProjectileCount, 3},
                                                  {AbilityParam::ProjectileSpeed, 0.1f},
                                                  {AbilityParam::ProjectileLifeTime, 10}});
  auto& volley = AbilityOf<EnemyDoubleShootAbility>(enemy);
  Attack(enemy);
  EXPECT_EQ(volley.CountAttackHit(), 1) << "the hook and the event of one attack count once";
  EXPECT_FALSE(volley.IsBursting());
  // The two signals of an attack are merged within a frame, so the second attack has to come in a
  // later one to be counted.
  Step(1.0 / 60);
  Attack(enemy);
  EXPECT_TRUE(volley.IsBursting()) << "2.5 rounds to 2";
  EXPECT_EQ(ShotsInFlight(), 1) << "the first shot at once";
  // The second shot is out and the third is still to come; 0.25 s later that one has left too.
  Step(0.21);
  EXPECT_EQ(ShotsInFlight(), 2);
  Step(0.25);
  EXPECT_EQ(ShotsInFlight(), 3);
  EXPECT_FALSE(volley.IsBursting()) << "no wait after the last shot";
}

TEST_F(AbilityPartsTest, TheSurfPicksAHeightAtItsDistanceFromTheOldOneWhereThereIsRoom) {
  // The pick is random, so the rule is tried many times.
  for (int i = 0; i < 50; ++i) {
    // From 5 with a distance of 1 in the band 0 to 10, a height may lie in 0 to 4 or in 6 to 10.
    const float y = EnemyRiverSurfAbility::PickTargetY(5, 0, 10, 1);
    EXPECT_TRUE((y >= 0 && y <= 4) || (y >= 6 && y <= 10)) << y;
    // The band 4.5 to 5.5 has no height that is 1 away from 5, so the pick falls back to one of
    // its ends.
    const float squeezed = EnemyRiverSurfAbility::PickTargetY(5, 4.5f, 5.5f, 1);
    EXPECT_TRUE(squeezed == 4.5f || squeezed == 5.5f) << squeezed;
  }
  EXPECT_FLOAT_EQ(EnemyRiverSurfAbility::PickTargetY(2, 3, 3, 1), 3) << "an empty band gives its end";
  EXPECT_FLOAT_EQ(EnemyRiverSurfAbility::PickTargetY(4, 3, 3, 1), 3);
}

// ---- Summons, on the field with the game's own tables

class SummonTest : public ShippedEnemyField {
 protected:
  SummonTest() {
    templates.AddSource("Enemy/caller", Enemy("caller", "call", R"(
      <EnemyAbilitySummoning id="call" abilityID="Call" summoningId="boarlet" mofidiStats="Hp, Damage" tfSummonMuzzle="point"><Node id="point"/></EnemyAbilitySummoning>)"));
    templates.AddSource("Enemy/hurt", Enemy("hurt", "call", R"(
      <EnemyMissingSummonAbility id="call" abilityID="Call" eAbilityKind="Passive" summoningId="boarlet"/>)"));
    templates.AddSource("Enemy/wreck", Enemy("wreck", "call", R"(
      <EnemyDeathSummonAbility id="call" abilityID="Call" eAbilityKind="Passive" summoningId="boarlet"/>)",
                                             kGolemParts, "Golem"));
    templates.AddSource("Enemy/fake_wreck", Enemy("fake_wreck", "call", R"(
      <EnemyDeathSummonAbility id="call" abilityID="Call" eAbilityKind="Passive" summoningId="boarlet"/>)"));
    templates.AddSource("Enemy/spring", Enemy("spring", "thaw", R"(
      <EnemyRecoveryHpOnDeadAbility id="thaw" abilityID="Thaw" eAbilityKind="Passive" tickInterval="1"/>)",
                                              kGolemParts, "Golem"));
    templates.AddSource(
        "Enemy/walker",
        Enemy("walker", "attack", R"(<EnemyMeleeAttackAbility id="attack" abilityID="NormalAttack"/>)"));
    // Keeps the enemies practically where they were spawned, so positions and distances hold for
    // the whole test.
    row.moveSpeed = 0.001f;
  }
  std::vector<EnemyControllerBase*> Summons() const {
    std::vector<EnemyControllerBase*> live;
    for (const auto& summon : mob->SummoningEnemiesAlive()) {
      // The manager's list may still hold enemies that have died or gone back to their pool, so
      // only those present and alive are returned.
      if (summon && summon->IsPresent() && !summon->IsDead()) live.push_back(summon.Get());
    }
    return live;
  }
};

TEST_F(SummonTest, ASummonGetsTwoPercentOfTheHitPointsAndAllTheDamageByDefault) {
  EnemyControllerBase& caller = WithParams(Spawn({0, 8}, "Enemy/caller"), {{AbilityParam::Cooldown, 1}});
  // The timer starts again from the new cooldown of 1 s. The 1.5 s below then hold one summoning,
  // and the next would come at 2 s.
  AbilityOf<EnemyAbilitySummoning>(caller).ResetCooldownTimer();
  Step(1.5);
  std::vector<EnemyControllerBase*> summons = Summons();
  ASSERT_EQ(summons.size(), 1u);
  // Two percent of the caller's 100 hit points; the damage of 8 is passed on whole.
  EXPECT_DOUBLE_EQ(summons[0]->GetMaxHp().ToDouble(), 2);
  EXPECT_FLOAT_EQ(summons[0]->StatModifier()->Dmg(), 8);
  EXPECT_NEAR(summons[0]->WorldPosition().y, 8, 0.2) << "on the summoner's line";
  EXPECT_GE(summons[0]->WorldPosition().x, -4.5f);
  EXPECT_LE(summons[0]->WorldPosition().x, 4.5f);
}

TEST_F(SummonTest, AHurtEnemySummonsWhileTheIndexIsBelowTheCountAndAWreckTruncatesIt) {
  EnemyControllerBase& hurt = WithParams(Spawn({0, 8}, "Enemy/hurt"),
                                         {{AbilityParam::IndexCount, 50}, {AbilityParam::SummonCount, 2.7f}});
  hurt.StatModifier()->SetCurrentHp(BigNumber(40));
  // The indexes 0, 1 and 2 are all below 2.7, hence three summons. The wreck below cuts the same
  // 2.7 down to 2, which brings the total to five.
  EXPECT_EQ(Summons().size(), 3u);
  hurt.StatModifier()->SetCurrentHp(BigNumber(20));
  EXPECT_EQ(Summons().size(), 3u) << "once a life";

  EnemyControllerBase& wreck = WithParams(Spawn({0, 8}, "Enemy/wreck"), {{AbilityParam::SummonCount, 2.7f}});
  wreck.TakeDamage(Hit(1e6), ElementType::None);
  Step(0.05);
  EXPECT_EQ(Summons().size(), 5u);
  // Both notifications are raised once more by hand, although the fall has already sent its own.
  wreck.onWillDie.Invoke();
  wreck.onDead.Invoke();
  EXPECT_EQ(Summons().size(), 5u) << "one summon per life, whatever the notifications";

  // The same ability on a plain enemy instead of a Golem: its death must leave the total at five.
  EnemyControllerBase& fake = WithParams(Spawn({0, 8}, "Enemy/fake_wreck"), {{AbilityParam::SummonCount, 2}});
  fake.TakeDamage(Hit(1e6), ElementType::None);
  Step(0.05);
  EXPECT_EQ(Summons().size(), 5u) << "only golems raise the dead event";
}

TEST_F(SummonTest, AThawHealsEveryAllyAtOnceAndThenEachSecondAndStopsForTheFallenAndTheReborn) {
  std::vector<EnemyControllerBase*> allies;
  for (float x : {-2.0f, 0.0f, 2.0f}) {
    allies.push_back(&Spawn({x, 6}, "Enemy/walker"));
    allies.back()->StatModifier()->SetCurrentHp(BigNumber(50));
  }
  EnemyControllerBase& spring = WithParams(Spawn({0, 9}, "Enemy/spring"),
                                           {{AbilityParam::HealTime, 3}, {AbilityParam::RecoveryHpMax, 10}});
  spring.TakeDamage(Hit(1e6), ElementType::None);
  // The first tick comes with the spring's fall, so each ally has already gone from 50 to 60.
  Step(0.05);
  for (EnemyControllerBase* ally : allies) EXPECT_DOUBLE_EQ(ally->GetCurrentHp().ToDouble(), 60);
  allies[1]->TakeDamage(Hit(1e6), ElementType::None);
  // Longer than the 0.1 s a walker takes to die, so the next spawn gets the fallen ally's object.
  Step(0.3);
  EnemyControllerBase& reborn = Spawn({0, 6}, "Enemy/walker");
  ASSERT_EQ(&reborn, allies[1]);
  // Two ticks are still due. If the old heal held on to the object, it would lift this 50 to 70.
  reborn.StatModifier()->SetCurrentHp(BigNumber(50));
  // Runs past 3 s since the spring fell, so the 80 also shows that no fourth tick comes at the
  // end.
  Step(3);
  EXPECT_DOUBLE_EQ(allies[0]->GetCurrentHp().ToDouble(), 80) << "ticks at 0, 1 and 2 s";
  EXPECT_DOUBLE_EQ(allies[2]->GetCurrentHp().ToDouble(), 80);
  EXPECT_DOUBLE_EQ(reborn.GetCurrentHp().ToDouble(), 50) << "the fallen ally's heal ended with its life";
}

TEST_F(SummonTest, TheCinderHoundSurfsAwayFromTheEdgeItIsCloseToAndStaysOnTheField) {
  EnemyControllerBase* hound = SpawnShipped("cinder_hound", {-3.8f, 4});
  ASSERT_NE(hound, nullptr);
  auto& surf = AbilityOf<EnemyRiverSurfAbility>(*hound);
  for (int i = 0; i < 5; ++i) {
    // Each round starts from the same place near the left edge, because the height is picked at
    // random while the way to the side must be the same each time.
    hound->SetWorldPosition({-3.8f, 4});
    surf.OnStartAbility();
    EXPECT_FALSE(surf.IsLeft());
    Step(0.42);
    // Two units to the right of -3.8, away from the near edge.
    EXPECT_NEAR(hound->WorldPosition().x, -1.8f, 1e-3);
    // The band runs from the wall's front to its reach, a margin in from each end.
    EXPECT_GE(hound->WorldPosition().y, -2 - 0.05f);
    EXPECT_LE(hound->WorldPosition().y, 0 + 1e-3);
  }
}

}  // namespace
}  // namespace emberwall

// A hero in a small scene of its own: the archer's recipe (an instant normal attack and its strike), a figure
// whose attack clip raises the shot's event, and an enemy in range.
#include <gtest/gtest.h>

#include <string>

#include "battle/combat/alive_object.h"
#include "battle/combat/damage_info.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/flow/level_manager.h"
#include "battle/heroes/abilities/hero_instant_damage_ability.h"
#include "battle/heroes/hero_fixture.h"
#include "battle/wall/player_wall_controller.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "engine/anim/clip_data.h"
#include "engine/anim/rig_data.h"
#include "engine/anim/rig_library.h"
#include "engine/anim/skeleton.h"
#include "engine/data/templates.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {
namespace {

using testing::HeroField;

// The rig's name is the one Archer() hands to SetRig, so the two change together.
constexpr const char* kRig = R"({ "name": "test_archer", "atlas": "rigs", "size": [64, 64],
  "parts": [ { "name": "body", "parent": "", "x": 0, "y": 0, "sprite": "test_archer/body" } ] })";
// The attack clip carries a sound cue and an impact mark besides the shot: only "attack" fires it.
constexpr const char* kClips = R"({ "clips": {
  "idle": { "duration": 1 }, "move": { "duration": 0.5 },
  "attack": { "duration": 0.5, "events": [[0.1, "sfx", "bow"], [0.3, "attack"], [0.3, "hit"]] } } })";

// The delivery the archer's shot spawns. It is registered as Hero/Delivery/InstantHit, the same
// path the ability's pool entry names as its prefab.
constexpr const char* kStrike =
    R"(<HeroInstantDamageDelivery id="InstantHit" with="DamageDealerEnemyOneTime HeroAbilityEffectApplier"><Node id="tfDelivery"/><Node id="fxImpactPrefab" active="false"/></HeroInstantDamageDelivery>)";
constexpr const char* kTarget = R"(
<EnemyControllerBase id="target" size="0.3"
    with="EnemyMoveByWalkComponent EnemyStatModifier EnemyStatusApplier EnemyAbilityCaster CircleCollider"
    radius="0.3">
  <EnemyAnimationController id="body"/>
</EnemyControllerBase>)";

// The wall the enemies walk to, far below them.
class SceneWall : public PlayerWallController {
 public:
  // The wall swallows damage and death, so nothing an enemy does to it can change the scene. The
  // using line below brings back the base overloads of TakeDamage that this override would
  // otherwise hide.
  void TakeDamage(DamageInfo) override {}
  using PlayerWallController::TakeDamage;
  void Dead() override {}
  DESCRIBE(SceneWall, PlayerWallController)
};

// The pool manager is given the address of `templates` and each enemy the address of `row`, so
// both are members and last as long as the scene.
class ArcherScene : public HeroField {
 public:
  ArcherScene() : templates("") {
    // The rig and its clips go into the shared library first, because Archer() asks for them by
    // name through SetRig.
    ember::anim::RigLibrary::Current().Add(ember::anim::RigData::Parse(kRig, "test_archer.json"),
                                           ember::anim::ClipSet::Parse(kClips, "test_archer.anim.json"));
    templates.AddSource("Hero/Delivery/InstantHit", kStrike);
    templates.AddSource("Enemy/target", kTarget);
    PoolManager::SetTemplates(&templates);
    ember::Node& wall_node = scene->AddChild("Wall");
    wall_node.SetPosition({0, -20});
    SceneWall& wall = wall_node.AddComponent<SceneWall>();
    // The level knows its wall before Enemy() can spawn anything that walks to it.
    level->playerWall = &wall;
    row.id = "target";
    row.type = EnemyType::Normal;
    // With 100 hit points and shots of 10, the health reads 90, then 80, and no enemy dies during
    // the test.
    row.hp.Set(BigNumber(100));
    row.attackRange = 1;
  }
  // The destructor body runs before the members are destroyed, so the pool manager lets go of
  // `templates` while it still exists.
  ~ArcherScene() { PoolManager::SetTemplates(nullptr); }

  // The archer as its template makes it: a figure, a muzzle and the instant normal attack.
  HeroBase& Archer() {
    // Build returns a hero that is not initialised yet; the figure, muzzle and attack are put in
    // place first and CustomInit comes last.
    HeroBase& hero = Build("skeleton_archer");
    ember::Node& figure = hero.GetNode().AddChild("figure");
    auto& skeleton = figure.AddComponent<ember::anim::Skeleton>();
    skeleton.SetRig("test_archer");
    hero.AnimationController()->skeletonAnimation = skeleton;
    ember::Node& muzzle = hero.GetNode().AddChild("muzzle");
    muzzle.SetPosition({0.35f, 1.1f});
    auto& attack = hero.GetNode().AddChild("NormalAttack").AddComponent<HeroInstantDamageAbility>();
    attack.abilityID = "NormalAttack";
    attack.tfAtkMuzzle = muzzle;
    attack.poolEntry.prefab = "Hero/Delivery/InstantHit";
    attack.poolEntry.maxSize = 8;
    // The caster's list must hold the attack before CustomInit runs below, as it would on a hero
    // made from a finished template.
    hero.AbilityCaster()->abilities.emplace_back(attack);
    hero.CustomInit("skeleton_archer", 1, 0);
    return hero;
  }
  EnemyControllerBase& Enemy(ember::Vec2 at) {
    auto* enemy = PoolManager::Ins().Spawn<EnemyControllerBase>("Enemy/target", at, 0, 1, 20);
    EXPECT_NE(enemy, nullptr);
    ModifyStatDataList modifiers;
    // Enemies made here share one row by address, so a change to `row` between two calls would
    // concern the earlier enemy too.
    enemy->OnInit(modifiers, &row);
    return *enemy;
  }
  double Hp(const EnemyControllerBase& enemy) const {
    return enemy.StatModifier()->GetCurrentHp().ToDouble();
  }

  ember::Templates templates;
  EnemyBasicStatDataConfig row;
};

TEST(HeroInSceneTest, TheArcherShootsTheNearestEnemyInRangeOncePerInterval) {
  ArcherScene scene;
  HeroBase& archer = scene.Archer();
  EnemyControllerBase& far = scene.Enemy({0, 9});  // beyond the range of 6
  scene.Step(1.0, 1.0 / 60);
  EXPECT_DOUBLE_EQ(scene.Hp(far), 100) << "nothing in range, no shot";

  EnemyControllerBase& near = scene.Enemy({1, 4});
  // Half a second covers the clip's attack event at 0.3 s but not a second interval. The "sfx" and
  // "hit" events pass in the same time; had one of them fired a shot as well, the health would
  // read 80 or less instead of 90.
  scene.Step(0.5, 1.0 / 60);
  EXPECT_EQ(archer.MainTarget(), &near);
  EXPECT_DOUBLE_EQ(scene.Hp(near), 90) << "one shot of the archer's 10 damage";
  EXPECT_DOUBLE_EQ(scene.Hp(far), 100);
  // This brings the time since the near enemy appeared to 1.7 s. A second shot, started 1.2 s
  // after the first, reaches its event at about 1.5 s, while a third could not come before about
  // 2.7 s.
  scene.Step(1.2, 1.0 / 60);
  EXPECT_DOUBLE_EQ(scene.Hp(near), 80) << "the next one a 1.2 s interval later";
}

}  // namespace
}  // namespace emberwall

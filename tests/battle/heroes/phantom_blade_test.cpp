// Phantom Blade against his numbers: the second dart on the attack's roll, the dart's strikes and their
// count on a pooled dart, the Thunder Blade's slide and its one strike, and the Storm Blade's third of its
// blades a stream. The deliveries are built in code on the tests' own small hero; the enemies are the
// fixture's plain ones.
#include "battle/heroes/cast/phantom_blade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/enemies/effect_data.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/special_scene.h"
#include "battle/projectiles/projectile_movements.h"

namespace emberwall {
namespace {

using testing::SpecialScene;

// A template node built in code: `T` with a damage dealer and an effect applier beside it, switched off.
template <typename T>
T& TemplateOf(SpecialScene& scene, const char* name) {
  ember::Node& node = scene.scene->AddChild(name);
  node.AddComponent<DamageDealerEnemyOneTime>();
  node.AddComponent<HeroAbilityEffectApplier>();
  T& made = node.AddComponent<T>();
  node.SetActive(false);
  return made;
}

template <typename T>
int Out(SpecialScene& scene) {
  std::vector<T*> found;
  scene.scene->GetComponentsInChildren(found);
  int out = 0;
  for (T* each : found) out += each->GetNode().ActiveInHierarchy() ? 1 : 0;
  return out;
}

TEST(PhantomBladeTest, ASecondDartFollowsTheFirstWhenTheAttacksRollComesUp) {
  for (const float chance : {100.f, -1.f}) {
    SCOPED_TRACE(chance);
    SpecialScene scene;
    HeroBase& hero = scene.Hero();
    scene.Enemy({0, 4});
    auto& attack = hero.GetNode().AddChild("NormalAttack").AddComponent<PhantomBladeNormalAttack>();
    auto& dart = TemplateOf<HeroProjectile>(scene, "Dart");
    dart.moveType = EProjectileMoveType::Direction;
    attack.poolEntry = PoolEntry(dart.GetNode());
    attack.flySpeed = 0.001f;  // they stay where they leave, to be counted
    attack.lifeTime = 5;
    attack.Setup(&hero);
    scene.Step(0.1);  // the hero finds its target
    attack.phantomBladeNormalAttackData.chanceActive = chance;
    attack.Activate();
    attack.OnActivate();
    EXPECT_EQ(Out<HeroProjectile>(scene), 1);
    scene.Step(0.1);
    EXPECT_EQ(Out<HeroProjectile>(scene), chance > 0 ? 2 : 1) << "the second 0.05 s after the first";
  }
}

// A dart strikes the enemy it touches `strikeNumber` times, a quarter second apart, and stops when the enemy
// dies; a dart back from its pool flies again with its whole count and its picture shown.
TEST(PhantomBladeTest, ADartStrikesItsCountOrUntilItsEnemyDiesAndFliesAgainWhole) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  auto& dart = TemplateOf<ThunderDartDelivery>(scene, "Dart");
  dart.size = 0.3f;
  dart.strikeNumber = 3;
  ember::Node& picture = dart.GetNode().AddChild("picture");
  dart.goRenderer = ember::Ref<ember::Node>(&picture);
  const PoolEntry entry(dart.GetNode());
  scene.Step(0.02);
  const auto fly = [&](ember::Vec2 at) {
    auto* shot = PoolManager::Find()->Spawn<ThunderDartDelivery>(entry, at);
    EXPECT_NE(shot, nullptr);
    shot->SetMovement(std::make_unique<ProjectileDirectedMovement>(at, at + ember::Vec2{0, 10}), at);
    shot->Init(&hero, {});
    shot->SetupProjectile(4, 3);
    return ember::Ref<ThunderDartDelivery>(shot);
  };
  EnemyControllerBase& sturdy = scene.Enemy({0, 0.5f});
  ember::Ref<ThunderDartDelivery> first = fly({0, 0});
  scene.Step(0.1);
  EXPECT_DOUBLE_EQ(scene.Hp(sturdy), 900) << "no figure: the first strike lands as it touches";
  EXPECT_FALSE(first->GoRenderer()->ActiveSelf()) << "the dart's picture is hidden";
  scene.Step(0.1);
  EXPECT_DOUBLE_EQ(scene.Hp(sturdy), 900) << "the next strike waits a quarter second";
  scene.Step(0.1);
  EXPECT_DOUBLE_EQ(scene.Hp(sturdy), 800);
  scene.Step(0.3);
  EXPECT_DOUBLE_EQ(scene.Hp(sturdy), 700);
  scene.Step(0.5);
  EXPECT_DOUBLE_EQ(scene.Hp(sturdy), 700) << "three strikes, and no more";
  EXPECT_TRUE(SpecialScene::Home(first));

  EnemyControllerBase& frail = scene.Enemy({3, 0.5f}, 150);
  ember::Ref<ThunderDartDelivery> second = fly({3, 0});
  EXPECT_EQ(second.Get(), first.Get()) << "the pool hands the same dart back";
  EXPECT_EQ(second->strikeNumber, 3);
  EXPECT_TRUE(second->GoRenderer()->ActiveSelf());
  scene.Step(1.5);
  EXPECT_TRUE(frail.IsDead());
  EXPECT_TRUE(SpecialScene::Home(second)) << "back once its enemy fell to the second strike";
  EXPECT_EQ(second->strikeNumber, 1);
}

TEST(PhantomBladeTest, TheThunderBladesSlideTogetherAndStrikeTheirOvalOnceTheyMeet) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  EnemyControllerBase& inside = scene.Enemy({0.5f, 2});
  EnemyControllerBase& aside = scene.Enemy({3.5f, 2});
  scene.Step(0.02);
  auto& blade = scene.Delivery<ThunderBladeDelivery>({0, 2});
  ember::Node& left = blade.GetNode().AddChild("left");
  ember::Node& right = blade.GetNode().AddChild("right");
  blade.tfRender1 = ember::Ref<ember::Node>(&left);
  blade.tfRender2 = ember::Ref<ember::Node>(&right);
  blade.area = {4, 1.5f};
  blade.initalPosition = 5;
  blade.offset = 0.5f;
  blade.animDuration = 0.5f;
  blade.SetupData([] {
    ThunderBladeData row;
    row.damagePercent = 300;
    return row;
  }());
  blade.Init(&hero, {std::make_shared<StunEffectData>(100.f, 1.5f)});
  blade.Activate();
  EXPECT_NEAR(right.WorldPosition().x - left.WorldPosition().x, 10, 0.5) << "they start 10 apart";
  scene.Step(0.22);
  EXPECT_NEAR(right.WorldPosition().x - left.WorldPosition().x, 5.5, 0.3) << "halfway at a quarter second";
  scene.Step(0.18);
  EXPECT_DOUBLE_EQ(scene.Hp(inside), 1000) << "nothing is struck while they slide";
  scene.Step(0.12);
  EXPECT_NEAR(right.WorldPosition().x - left.WorldPosition().x, 1, 1e-4) << "and end 1 apart";
  EXPECT_DOUBLE_EQ(scene.Hp(inside), 700) << "300 % of 100, once";
  EXPECT_TRUE(inside.StatusApplier()->HasStatus(EEnemyStatus::Stunned));
  EXPECT_DOUBLE_EQ(scene.Hp(aside), 1000) << "3.5 to the side lies outside the 4 wide oval";
  EXPECT_TRUE(SpecialScene::Home(ember::Ref<HeroAbilityDelivery>(&blade)));
}

TEST(PhantomBladeTest, AStormSendsAThirdOfItsBladesInTurnFromItsLaunchPointsAndNoneToAnEmptyField) {
  for (const bool enemies : {true, false}) {
    SCOPED_TRACE(enemies ? "enemies on the field" : "an empty field");
    SpecialScene scene;
    HeroBase& hero = scene.Hero();
    if (enemies) scene.Enemy({0, 6});
    auto& ult = hero.GetNode().AddChild("StormBlade").AddComponent<HeroAbilityStormBlade>();
    auto& blade = TemplateOf<HeroProjectile>(scene, "Blade");
    ult.poolEntry = PoolEntry(blade.GetNode());
    ember::Node& a = hero.GetNode().AddChild("a");
    a.SetPosition({-1, 1});
    ember::Node& b = hero.GetNode().AddChild("b");
    b.SetPosition({1, 1});
    ult.spawnPoints = {ember::Ref<ember::Node>(&a), ember::Ref<ember::Node>(&b)};
    ult.flySpeed = 0.001f;  // they stay where they leave, to be counted
    ult.lifeTime = 5;
    ult.coneAngle = 0;
    ult.Setup(&hero);
    ult.ModifyData(std::make_shared<StormBladeData>([] {
      StormBladeData row;
      row.numberOfBlades = 7;
      return row;
    }()));
    EXPECT_EQ(ult.BladesPerStream(), 2);
    ult.OnActivate();
    EXPECT_EQ(Out<HeroProjectile>(scene), 0) << "each blade waits 0.05 s";
    scene.Step(0.3);
    std::vector<HeroProjectile*> found;
    scene.scene->GetComponentsInChildren(found);
    std::vector<float> xs;
    for (HeroProjectile* each : found)
      if (each->GetNode().ActiveInHierarchy())
        xs.push_back(std::round(each->WorldPosition().x - hero.WorldPosition().x));
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, enemies ? std::vector<float>({-1, 1}) : std::vector<float>()) << "one from each point";
  }
}

}  // namespace
}  // namespace emberwall

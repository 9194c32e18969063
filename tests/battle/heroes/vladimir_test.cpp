// Vladimir against his numbers: the fan of blood tides about the line to his target, the wall healed once a
// hit however often a shot is reused, and the ritual's salvos and heals while its channel lasts. The
// deliveries are built in code on the tests' own small hero; the enemies are the fixture's plain ones.
#include "battle/heroes/cast/vladimir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/enemies/enemy_controller_base.h"
#include "battle/heroes/special_scene.h"
#include "foundation/event_dispatcher.h"

namespace emberwall {
namespace {

using testing::SpecialScene;

template <typename T>
std::vector<T*> ShotsOut(SpecialScene& scene) {
  std::vector<T*> found, out;
  scene.scene->GetComponentsInChildren(found);
  for (T* shot : found) {
    if (shot->GetNode().ActiveInHierarchy()) out.push_back(shot);
  }
  return out;
}

TEST(VladimirTest, TheTidesFanOutAboutTheLineToTheTarget) {
  struct Case {
    int count;
    float spread;
    std::vector<float> angles;  // degrees from the line to the target, counter-clockwise
  };
  for (const Case& c : {Case{3, 15, {-15, 0, 15}}, Case{2, 15, {-7.5f, 7.5f}}, Case{1, 15, {0}}}) {
    SCOPED_TRACE(::testing::Message() << c.count << " tides");
    SpecialScene scene;
    HeroBase& hero = scene.Hero();  // at (0, -4)
    scene.Enemy({0, 4});
    auto& tides = hero.GetNode().AddChild("BloodTides").AddComponent<HeroAbilityBloodTides>();
    tides.poolEntry = PoolEntry(scene.TemplateOf<BloodTidesProjectileDelivery>("Tide").GetNode());
    tides.flySpeed = 0.001f;
    tides.Setup(&hero);
    scene.Step(0.1);  // the hero finds its target
    tides.SplitShot(c.count, c.spread);
    std::vector<float> angles;
    for (BloodTidesProjectileDelivery* shot : ShotsOut<BloodTidesProjectileDelivery>(scene)) {
      const ember::Vec2 d = shot->Movement()->Direction();
      angles.push_back(std::atan2(-d.x, d.y) * 180 / 3.14159265f);
    }
    std::sort(angles.begin(), angles.end());
    ASSERT_EQ(angles.size(), c.angles.size());
    for (std::size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], c.angles[i], 0.01f);
  }
}

TEST(VladimirTest, EachTideHitHealsTheWallOnceHoweverOftenItsShotIsReused) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  scene.Enemy({0, -1}, 1e9);
  auto& tides = hero.GetNode().AddChild("BloodTides").AddComponent<HeroAbilityBloodTides>();
  tides.poolEntry = PoolEntry(scene.TemplateOf<BloodTidesProjectileDelivery>("Tide").GetNode());
  tides.flySpeed = 20;
  tides.lifeTime = 2;
  tides.Setup(&hero);
  scene.Step(0.1);
  tides.Data().hpRecovery = 0.5f;
  for (int cast = 1; cast <= 3; ++cast) {
    tides.SplitShot(1, 0);
    scene.Step(0.5);
    EXPECT_FLOAT_EQ(scene.wall->restoredPercent, 0.5f * cast) << "after cast " << cast;
  }
}

TEST(VladimirTest, TheRitualFiresASalvoEachIntervalAndHealsForEveryEnemySlainWhileItLasts) {
  EXPECT_EQ(HeroAbilityBloodRitual::SalvoSize(2.5f), 2);
  EXPECT_EQ(HeroAbilityBloodRitual::SalvoSize(3.5f), 4);
  EXPECT_EQ(HeroAbilityBloodRitual::SalvoSize(-1), 0);

  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  EnemyControllerBase& enemy = scene.Enemy({0, 2}, 1e9);
  auto& ritual = hero.GetNode().AddChild("BloodRitual").AddComponent<HeroAbilityBloodRitual>();
  ritual.poolEntry = PoolEntry(scene.TemplateOf<HeroProjectile>("Bolt").GetNode());
  ritual.flySpeed = 0.001f;  // the bolts stay where they leave, to be counted
  ritual.lifeTime = 10;
  ritual.Setup(&hero);
  BloodRitualData& data = ritual.Data();
  data.lifeTime = 5;
  data.attackInterval = 2;
  data.projNumber = 1;
  data.hasPassive1 = true;
  data.percentHealthRecovery = 1;
  scene.Step(0.02);
  ritual.OnStartComplete();
  const auto slain = [&enemy] {
    EnemyControllerBase* payload = &enemy;
    EventDispatcher::Instance().PostEvent(EventID::EnemySlain, payload);  // whoever slew it
  };
  scene.Step(0.1);
  EXPECT_EQ(ShotsOut<HeroProjectile>(scene).size(), 1u) << "the first salvo at once";
  slain();
  EXPECT_FLOAT_EQ(scene.wall->restoredPercent, 1);
  scene.Step(2);
  EXPECT_EQ(ShotsOut<HeroProjectile>(scene).size(), 2u);
  scene.Step(2);
  EXPECT_EQ(ShotsOut<HeroProjectile>(scene).size(), 3u);
  scene.Step(2);
  EXPECT_EQ(ShotsOut<HeroProjectile>(scene).size(), 3u) << "no salvo once the 5 seconds are over";
  EXPECT_FALSE(ritual.IsChannelling());
  slain();
  EXPECT_FLOAT_EQ(scene.wall->restoredPercent, 1) << "nor a heal";
}

TEST(VladimirTest, TheRitualsSalvosFlyAtAnEnemyStillAboveTheField) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  // The field's top edge is 10.8; this enemy's circle starts at 12.15: one of the run's living, outside.
  scene.Enemy({0, 12.5f}, 1e9);
  ASSERT_FALSE(scene.mobs->IsEnemyInBoundMap());
  auto& ritual = hero.GetNode().AddChild("BloodRitual").AddComponent<HeroAbilityBloodRitual>();
  ritual.poolEntry = PoolEntry(scene.TemplateOf<HeroProjectile>("Bolt").GetNode());
  ritual.flySpeed = 0.001f;
  ritual.lifeTime = 10;
  ritual.Setup(&hero);
  ritual.Data().lifeTime = 5;
  ritual.Data().attackInterval = 2;
  ritual.Data().projNumber = 1;
  ritual.Data().hasPassive1 = true;  // the salvos
  scene.Step(0.02);
  ritual.OnStartComplete();
  scene.Step(0.1);
  EXPECT_EQ(ShotsOut<HeroProjectile>(scene).size(), 1u) << "its salvos pick among all the living";
}

}  // namespace
}  // namespace emberwall

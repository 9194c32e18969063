// What is special to each hero of the cast, against the numbers its abilities are built to: the shapes its
// strikes cover, how often its grounds tick, how its skull hops, when its saw stops, who its marks and signs
// execute and whom its aura quickens. The deliveries are built in code on the tests' own small hero; the
// enemies are the fixture's plain ones.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/combat/damage_dealer_enemy.h"
#include "battle/enemies/effect_data.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/heroes/cast/skeleton_archer.h"
#include "battle/heroes/cast/spark_keeper.h"
#include "battle/heroes/cast/thunder_sentinel.h"
#include "battle/heroes/hero_fixture.h"
#include "engine/data/templates.h"

namespace emberwall {
namespace {

using testing::HeroField;

// The tests' hero "archer" (final damage 100, no critical) and plain enemies of 1000 hit points.
class SpecialScene : public testing::TestEnemyRows, public HeroField {
 public:
  SpecialScene() : templates("") {
    testing::AddTestEnemy(templates);
    PoolManager::SetTemplates(&templates);
  }
  ~SpecialScene() { PoolManager::SetTemplates(nullptr); }

  HeroBase& Hero() { return Spawn("archer", {0, -4}); }
  EnemyControllerBase& Enemy(ember::Vec2 at, double hp = 1000, EnemyType type = EnemyType::Normal) {
    EnemyControllerBase* enemy = testing::SpawnTestEnemy(EnemyRow(hp, type), at);
    EXPECT_NE(enemy, nullptr);
    return *enemy;
  }
  // A delivery built in code as its template would: a damage dealer and an effect applier beside it.
  template <typename T>
  T& Delivery(ember::Vec2 at = {0, 0}) {
    ember::Node& node = scene->AddChild("delivery");
    node.SetPosition(at);
    node.AddComponent<DamageDealerEnemyOneTime>();
    node.AddComponent<HeroAbilityEffectApplier>();
    return node.AddComponent<T>();
  }
  // Gone back to its pool, or, built outside any pool, gone.
  static bool Home(const ember::Ref<HeroAbilityDelivery>& delivery) {
    return !delivery || !delivery->GetNode().ActiveSelf();
  }
  static double Hp(const EnemyControllerBase& enemy) {
    return enemy.StatModifier()->GetCurrentHp().ToDouble();
  }

  ember::Templates templates;
};

TEST(CastSpecialsTest, TheThunderboltStrikesCentresInItsOvalAndTheRainItsBoxOnce) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  EnemyControllerBase& side = scene.Enemy({1.9f, 0});
  EnemyControllerBase& above = scene.Enemy({0, 1.1f});
  scene.Step(0.02);  // the field's index learns where they stand
  auto& bolt = scene.Delivery<ThunderboltDelivery>();
  bolt.area = {4, 2};
  bolt.Init(&hero, {});
  bolt.CheckHit();
  EXPECT_DOUBLE_EQ(scene.Hp(side), 900) << "1.9 to the side lies inside the 4 x 2 oval";
  EXPECT_DOUBLE_EQ(scene.Hp(above), 1000) << "1.1 up lies outside it, whatever the enemy's size";

  EnemyControllerBase& target = scene.Enemy({3, 5});
  EnemyControllerBase& over = scene.Enemy({3, 5.5f + 0.9f});
  scene.Step(0.02);  // the field's index learns where they stand
  auto& rain = scene.Delivery<RainArrowDelivery>();
  const ember::Ref<HeroAbilityDelivery> rainRef(&rain);
  rain.area = {2, 2};
  rain.offset = {0, 0.5f};
  rain.Init(&hero, {});
  rain.SetTargetPosition(target.WorldPosition());
  rain.Activate();
  EXPECT_DOUBLE_EQ(scene.Hp(target), 900);
  EXPECT_DOUBLE_EQ(scene.Hp(over), 900) << "the box is centred half a unit above the target";
  scene.Step(1);
  EXPECT_DOUBLE_EQ(scene.Hp(target), 900) << "one strike per rain";
  EXPECT_TRUE(scene.Home(rainRef)) << "a rain with no figure goes home at once";
}

TEST(CastSpecialsTest, TheSpearsAreasGrowWithItsRecordAndItsGroundTicksAtOnceThenEachTick) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  ThunderSpearData record;
  record.damagePercent = 200;
  record.aoeMultiply = 50;
  record.isEffect = true;
  record.duration = 2;
  record.tick = 0.5f;
  record.groundDamagePercent = 10;
  auto& spear = scene.Delivery<ThunderSpearDelivery>();
  spear.areaDefault = {2, 1};
  spear.SetupData(record);
  EXPECT_FLOAT_EQ(spear.area.x, 3);
  EXPECT_FLOAT_EQ(spear.area.y, 1.5f);

  EnemyControllerBase& standing = scene.Enemy({0, 0});
  auto& ground = scene.Delivery<LightningGroundDelivery>();
  ground.areaDefault = {2, 1};
  ground.SetupData(record);
  EXPECT_FLOAT_EQ(ground.area.x, 3);
  ground.Init(&hero, {});
  ground.Activate();
  EXPECT_NEAR(scene.Hp(standing), 990, 1e-3) << "the first tick lands at once";
  scene.Step(3);
  EXPECT_NEAR(scene.Hp(standing), 960, 1e-3) << "duration 2 at tick 0.5: four hits";

  // A ground whose record gives it no tick still spends its time and goes home.
  record.tick = 0;
  record.duration = 0.2f;
  auto& untimed = scene.Delivery<LightningGroundDelivery>();
  const ember::Ref<HeroAbilityDelivery> untimedRef(&untimed);
  untimed.SetupData(record);
  untimed.Init(&hero, {});
  untimed.Activate();
  scene.Step(0.5);
  EXPECT_TRUE(scene.Home(untimedRef));

  // Stacking leaves the ground's statuses alone; only a replacement changes them.
  HeroAbilityThunderSpear skill;
  skill.data.effectDataList = {std::make_shared<StunEffectData>(100, 1)};
  ThunderSpearData upgrade;
  upgrade.effectDataList = {std::make_shared<StunEffectData>(100, 2)};
  upgrade.damagePercent = 50;
  skill.AddData(upgrade);
  EXPECT_EQ(skill.data.effectDataList.size(), 1u);
  EXPECT_FLOAT_EQ(skill.data.damagePercent, 50);
}

}  // namespace
}  // namespace emberwall

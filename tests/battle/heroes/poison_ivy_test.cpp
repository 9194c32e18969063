// Poison Ivy against her numbers: how her sprout mines are thrown, how they grow while they wait, how long
// they wait, what their burst leaves on an enemy, and where her garden of thorns strikes and for how long it
// weakens armour. The deliveries are built in code on the tests' own small hero; the enemies are the
// fixture's plain ones.
#include "battle/heroes/cast/poison_ivy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/combat/damage_dealer_enemy.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/heroes/hero_fixture.h"
#include "battle/heroes/special_scene.h"
#include "presentation/movers/movement_controller.h"

namespace emberwall {
namespace {

// The fixture's hero and enemies, and a mine built in code as its template builds it.
class IvyScene : public testing::SpecialScene {
 public:
  IvyScene() {
    // Its flight, its damage and its effects beside it.
    mineTemplate = &scene->AddChild("SproutMine");
    mineTemplate->AddComponent<MovementController>();
    mineTemplate->AddComponent<DamageDealerEnemyOneTime>();
    mineTemplate->AddComponent<HeroAbilityEffectApplier>();
    mineTemplate->AddComponent<SproutMineDelivery>();
    mineTemplate->SetActive(false);
  }

  // A mine thrown by `hero` from `from` to `to`.
  SproutMineDelivery& Mine(HeroBase& hero, const SproutMineData& data, ember::Vec2 from, ember::Vec2 to,
                           const EffectDataList& effects = {}) {
    auto* mine = PoolManager::Ins().Spawn<SproutMineDelivery>(PoolEntry(*mineTemplate), from);
    EXPECT_NE(mine, nullptr);
    mine->Init(&hero, effects);
    mine->Setup(data, to);
    return *mine;
  }
  std::vector<SproutMineDelivery*> MinesOut() {
    std::vector<SproutMineDelivery*> found, out;
    scene->GetComponentsInChildren(found);
    for (SproutMineDelivery* mine : found) {
      if (mine->GetNode().ActiveInHierarchy() && &mine->GetNode() != mineTemplate) out.push_back(mine);
    }
    return out;
  }

  ember::Node* mineTemplate = nullptr;
};

SproutMineData MineRecord() {
  SproutMineData data;
  data.damagePercent = 100;
  data.damagePercentIncrease = 10;
  data.maxDamage = 25;
  data.sproutCount = 3;
  return data;
}

TEST(PoisonIvyTest, SproutMineThrowsItsCountAQuarterSecondApartAimedJustBelowTheTarget) {
  IvyScene scene;
  HeroBase& hero = scene.Spawn("archer", {0, -4});
  EnemyControllerBase& target = scene.Enemy({1, 1});
  ember::Node& muzzle = hero.GetNode().AddChild("muzzle");
  auto& skill = hero.GetNode().AddChild("SproutMine").AddComponent<HeroAbilitySproutMine>();
  skill.poolEntry = PoolEntry(*scene.mineTemplate);
  skill.tfAtkMuzzle = &muzzle;
  skill.Setup(&hero);
  skill.data = MineRecord();
  scene.Step(0.1);  // the hero finds its target
  ASSERT_EQ(skill.MainTarget(), &target);

  // Each mine as it leaves: when, and where it is aimed. The first lands (and bursts under the target) only
  // after the third has left.
  std::vector<std::pair<double, ember::Vec2>> thrown;
  std::vector<const SproutMineDelivery*> out;  // last frame's: a pooled mine may fly again
  skill.OnActivate();
  for (double t = 0; t < 1; t += 0.02) {
    const std::vector<SproutMineDelivery*> now = scene.MinesOut();
    for (const SproutMineDelivery* mine : now) {
      if (std::find(out.begin(), out.end(), mine) == out.end()) thrown.push_back({t, mine->TargetPosition()});
    }
    out.assign(now.begin(), now.end());
    scene.Step(0.02);
  }
  ASSERT_EQ(thrown.size(), 3u);
  for (std::size_t i = 0; i < thrown.size(); ++i) {
    EXPECT_NEAR(thrown[i].first, 0.25 * i, 0.021) << "a quarter second apart";
    EXPECT_NEAR(thrown[i].second.x, 1, 1e-4);
    EXPECT_NEAR(thrown[i].second.y, 0.8f, 1e-4) << "0.2 below the target";
  }
}

TEST(PoisonIvyTest, AMineGrowsByItsIncreaseEachWholeSecondUntilPastItsLimit) {
  struct Case {
    double waited;  // seconds from landing until an enemy steps on it
    double damage;  // what the burst deals: 100 % of 100, plus its growth
  };
  for (const Case& c : {Case{0, 100}, Case{1, 110}, Case{2, 120}, Case{3, 130}, Case{5, 130}}) {
    SCOPED_TRACE(c.waited);
    IvyScene scene;
    HeroBase& hero = scene.Spawn("archer", {0, -4});
    const SproutMineDelivery& mine = scene.Mine(hero, MineRecord(), {0, -3}, {0, 2});
    scene.Step(0.5);  // the flight
    ASSERT_TRUE(mine.IsArmed());
    scene.Step(c.waited + 0.1);
    EnemyControllerBase& enemy = scene.Enemy({0, 2});
    scene.Step(0.1);
    EXPECT_NEAR(scene.Hp(enemy), 1000 - c.damage, 1e-3);
  }
}

TEST(PoisonIvyTest, AMineWithNoLifeOfItsOwnTimesOutAfterSixSeconds) {
  IvyScene scene;
  HeroBase& hero = scene.Spawn("archer", {0, -4});
  SproutMineData data = MineRecord();
  data.lifeTime = 0;
  SproutMineDelivery& mine = scene.Mine(hero, data, {0, -3}, {0, 2});
  const ember::Ref<SproutMineDelivery> kept(&mine);
  scene.Step(0.5 + 5.9);
  EXPECT_TRUE(mine.IsArmed()) << "still waiting just before its sixth second";
  scene.Step(0.2);
  EXPECT_TRUE(!kept || !kept->GetNode().ActiveSelf()) << "timed out and back in its pool";
}

// A mine whose effects are on slows what its burst strikes and carries the skill's poison, which must be able
// to take; one whose effects are off does neither.
TEST(PoisonIvyTest, AMineWithItsEffectsOnSlowsAndPoisonsWhatItStrikes) {
  for (const bool effects : {true, false}) {
    SCOPED_TRACE(effects ? "effects on" : "effects off");
    IvyScene scene;
    HeroBase& hero = scene.Spawn("archer", {0, -4});
    ember::Node& muzzle = hero.GetNode().AddChild("muzzle");
    auto& skill = hero.GetNode().AddChild("SproutMine").AddComponent<HeroAbilitySproutMine>();
    skill.poolEntry = PoolEntry(*scene.mineTemplate);
    skill.tfAtkMuzzle = &muzzle;
    skill.Setup(&hero);
    SproutMineData data = MineRecord();
    data.isEffectActive = effects;
    data.slowPercent = 30;
    data.slowDuration = 2;
    scene.Mine(hero, data, {0, -3}, {0, 2}, effects ? skill.MineEffects() : EffectDataList{});
    scene.Step(0.5);
    EnemyControllerBase& enemy = scene.Enemy({0, 2});
    scene.Step(0.1);
    ASSERT_LT(scene.Hp(enemy), 1000) << "the mine went off under it";
    EXPECT_EQ(enemy.StatModifier()->HasModifiedStat(EStatType::MoveSpeed), effects);
    EXPECT_EQ(enemy.StatusApplier()->HasStatus(EEnemyStatus::Poisoned), effects);
    scene.Step(2.1);
    EXPECT_FALSE(enemy.StatModifier()->HasModifiedStat(EStatType::MoveSpeed)) << "the slow lasts 2 seconds";
  }
}

TEST(PoisonIvyTest, TheGardenStrikesItsRectangleOnceAndWeakensArmourForItsDuration) {
  IvyScene scene;
  HeroBase& hero = scene.Spawn("archer", {0, -4});
  auto& ult = hero.GetNode().AddChild("GardenOfThorns").AddComponent<HeroAbilityGardenOfThorns>();
  ult.Setup(&hero);
  ult.data.area = {4, 2};
  EnemyControllerBase& outside = scene.Enemy(ult.FieldCentre() + ember::Vec2{0, 2});
  scene.Step(0.02);
  EXPECT_FALSE(ult.HasEnemyInBoxCheck()) << "no enemy in the field: the ultimate waits";
  EnemyControllerBase& inside = scene.Enemy(ult.FieldCentre() + ember::Vec2{1.5f, 0});
  scene.Step(0.02);
  EXPECT_TRUE(ult.HasEnemyInBoxCheck());

  ember::Node& node = scene.scene->AddChild("garden");
  node.SetPosition(ult.FieldCentre());
  node.AddComponent<DamageDealerEnemyOneTime>();
  node.AddComponent<HeroAbilityEffectApplier>();
  auto& garden = node.AddComponent<GardenOfThornsDelivery>();
  GardenOfThornsData data;
  data.damagePercent = 200;
  data.area = {4, 2};
  data.hasDebuff = true;
  data.armorReducePercent = -20;
  data.duration = 5;
  garden.Setup(data, 0.5f);
  garden.Init(&hero, {});
  scene.Step(0.1);
  EXPECT_DOUBLE_EQ(scene.Hp(inside), 1000) << "it strikes 0.2 seconds after it appears";
  scene.Step(0.2);
  EXPECT_DOUBLE_EQ(scene.Hp(inside), 1000 - 300) << "200 % of 100, and half again from the urn";
  EXPECT_DOUBLE_EQ(scene.Hp(outside), 1000);
  EXPECT_TRUE(inside.StatModifier()->HasModifiedStat(EStatType::Armor));
  scene.Step(1);
  EXPECT_DOUBLE_EQ(scene.Hp(inside), 700) << "once";
  scene.Step(3.5);
  EXPECT_TRUE(inside.StatModifier()->HasModifiedStat(EStatType::Armor));
  scene.Step(0.5);
  EXPECT_FALSE(inside.StatModifier()->HasModifiedStat(EStatType::Armor)) << "for 5 seconds";
}

}  // namespace
}  // namespace emberwall

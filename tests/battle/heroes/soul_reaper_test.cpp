// Soul Reaper against his numbers: the cleave's two strikes and the one critical of each, its chain of
// casts, the cyclone that bounces off its walls and strikes each enemy once, the tornado salvo with its
// burning ground, and the attack that always sends a cyclone while an upgraded tornado rises. The
// deliveries are built in code on the tests' own small hero; the enemies are the fixture's plain ones.
#include "battle/heroes/cast/soul_reaper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/combat/damage_events.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/special_scene.h"
#include "battle/modifiers/game_play_event_bus.h"

namespace emberwall {
namespace {

using testing::SpecialScene;

template <typename T>
std::vector<T*> Out(SpecialScene& scene) {
  std::vector<T*> found, out;
  scene.scene->GetComponentsInChildren(found);
  for (T* each : found)
    if (each->GetNode().ActiveInHierarchy()) out.push_back(each);
  return out;
}

// Whether each hit was flagged critical, in the order they landed.
struct Hits {
  Hits() { GamePlayEventBus::OnPostDamageDealt.Subscribe<&Hits::On>(this); }
  ~Hits() { GamePlayEventBus::OnPostDamageDealt.Unsubscribe<&Hits::On>(this); }
  void On(const PostDamageEvent& hit) { critical.push_back(hit.isCritical); }
  std::vector<bool> critical;
};

// A critical cleave strike is the hero's plain damage times its percent, multiplied once by the critical
// where it is dealt and shown as critical; the hero's damage is left as it was. Each strike rolls anew, and
// a third "hit" of the clip strikes nothing.
TEST(SoulReaperTest, ACriticalCleaveStrikeIsMultipliedOnceAndShownAsCritical) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  EnemyControllerBase& inside = scene.Enemy({0.5f, -1});
  EnemyControllerBase& above = scene.Enemy({0, 3});
  scene.Step(0.02);
  Hits hits;
  auto& cleave = scene.Delivery<SoulfireCleaveDelivery>({0, -2});
  cleave.area = {3, 2.5f};
  cleave.Init(&hero, {});
  cleave.firstHitPercentScalar = 200;
  cleave.secondHitPercentScalar = 300;
  hero.StatModifier()->SetForceCriticalNextHit(true);
  cleave.OnSkillEvent("hit");
  EXPECT_DOUBLE_EQ(scene.Hp(inside), 1000 - 100 * 2 * 1.5) << "200 % of 100, times the 150 % critical once";
  EXPECT_EQ(hits.critical, std::vector<bool>{true}) << "and it shows as the critical it is";
  EXPECT_EQ(hero.StatModifier()->FinalDamage().ToDouble(), 100) << "the hero's damage is left as it was";
  cleave.OnSkillEvent("hit");
  EXPECT_DOUBLE_EQ(scene.Hp(inside), 700 - 300) << "the second strike at its own percent, not critical";
  EXPECT_EQ(hits.critical, (std::vector<bool>{true, false}));
  cleave.OnSkillEvent("hit");
  EXPECT_DOUBLE_EQ(scene.Hp(inside), 400) << "two strikes a cast";
  EXPECT_DOUBLE_EQ(scene.Hp(above), 1000) << "3 up lies above the 2.5 high rectangle";
}

TEST(SoulReaperTest, ACleaveCastIsRepeatedItsDuplicationCountAndEachRepeatRestartsTheCooldown) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  auto& skill = hero.GetNode().AddChild("SoulfireCleave").AddComponent<HeroAbilitySoulfireCleave>();
  skill.Setup(&hero);
  SoulfireCleaveData row;
  row.cooldown = 6;
  row.duplicationCount = 2;
  skill.ModifyData(std::make_shared<SoulfireCleaveData>(row));
  skill.Activate();
  int casts = 1;
  while (skill.IsCasting() && casts < 10) {
    skill.cooldownTimer = 0;
    skill.OnAnimationAttackComplete();
    if (skill.IsCasting()) {
      ++casts;
      EXPECT_FLOAT_EQ(skill.cooldownTimer, 6) << "the cooldown restarts at each cast";
    }
  }
  EXPECT_EQ(casts, 3) << "one cast and two repeats";
  skill.Activate();
  EXPECT_EQ(skill.DuplicationsLeft(), 2) << "the next chain has its repeats again";
}

// A cyclone flies straight until a side wall turns it back, never down; it strikes an enemy on its path
// once however many frames it spends over it, and ends at the top wall with life time left.
TEST(SoulReaperTest, ACycloneBouncesOffItsSideWallsStrikesEachEnemyOnceAndEndsAtTheTop) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  hero.SetWorldPosition({0, -4});
  EnemyControllerBase& enemy = scene.Enemy({0.6f, -2.2f});
  scene.Step(0.02);
  auto& cyclone = scene.Delivery<HollowCycloneDelivery>({0, -3});
  cyclone.customBounds = {-5, -3, 2, 4};  // walls at x -1 and 1 about the hero, the top at 1
  cyclone.SetupHollow(&hero, 1, 20, {0.6f, 0.8f}, {});
  EXPECT_FLOAT_EQ(cyclone.Bounds().x, -1);
  scene.Step(1.8);  // it crosses the enemy over many frames and reaches the right wall
  EXPECT_DOUBLE_EQ(scene.Hp(enemy), 900) << "struck once, at 100 % of the hero's damage";
  EXPECT_NEAR(cyclone.Direction().x, -0.6f, 1e-4);
  EXPECT_NEAR(cyclone.Direction().y, 0.8f, 1e-4);
  scene.Step(4);
  EXPECT_TRUE(SpecialScene::Home(ember::Ref<HeroAbilityDelivery>(&cyclone))) << "the top wall ends it";
  // Pointing down at the start, it is turned up.
  auto& second = scene.Delivery<HollowCycloneDelivery>({0, -3});
  second.SetupHollow(&hero, 1, 5, {-0.6f, -0.8f}, {});
  EXPECT_NEAR(second.Direction().x, -0.6f, 1e-4);
  EXPECT_NEAR(second.Direction().y, 0.8f, 1e-4);
}

// Three tornadoes 0.2 s apart, each leaving one patch of burning ground where it starts (no trail without
// the upgrade); a patch of 2 s at a tick of 0.5 burns four times, at 50 % a second. While an upgraded tornado
// still rises every attack is a cyclone.
TEST(SoulReaperTest, ASalvoRisesTornadoByTornadoEachLeavingBurningGroundAndUpgradedTurnsAttacksToCyclones) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  EnemyControllerBase& onWall = scene.Enemy({0.3f, 0.3f});  // over the wall's centre, where they rise
  scene.Step(0.02);
  auto& ult = hero.GetNode().AddChild("TornadoOfTorment").AddComponent<HeroAbilityTornadoOfTorment>();
  scene.templates.AddSource(
      "Hero/Delivery/TestPatch",
      R"(<BurningTornadoOfTormentDelivery id="TestPatch" with="DamageDealerEnemyOneTime HeroAbilityEffectApplier"
           areaDefault="2 2"><Node id="tfDelivery"/><Node id="fxImpactPrefab"/></BurningTornadoOfTormentDelivery>)");
  scene.templates.AddSource(
      "Hero/Delivery/TestTornado",
      R"(<TornadoOfTormentDelivery id="TestTornado" with="DamageDealerEnemyOneTime HeroAbilityEffectApplier"
           burningTornadoOfTorPoolEntry='{"prefab": "Hero/Delivery/TestPatch", "maxSize": 8}'>
           <Node id="tfDelivery"/><Node id="fxImpactPrefab"/></TornadoOfTormentDelivery>)");
  ult.poolEntry.prefab = "Hero/Delivery/TestTornado";
  ult.abilityID = SoulReaperNormalAttack::kUltId;
  ult.Setup(&hero);
  hero.AbilityCaster()->abilities.push_back(ember::Ref<HeroActiveAbilityBase>(&ult));
  TornadoOfTormentData row;
  row.projectileCount = 3;
  row.damagePercent = 0;
  row.damageBurningPercent = 50;
  row.duration = 2;
  row.tick = 0.5f;
  row.isUpgradeNormalAttack = true;
  ult.ModifyData(std::make_shared<TornadoOfTormentData>(row));
  ult.cycloneSpeed = 0.001f;  // they stay where they rise, to be counted
  ult.OnActivate();
  EXPECT_EQ(Out<TornadoOfTormentDelivery>(scene).size(), 1u);
  scene.Step(0.1);
  EXPECT_EQ(Out<TornadoOfTormentDelivery>(scene).size(), 1u);
  scene.Step(0.15);
  EXPECT_EQ(Out<TornadoOfTormentDelivery>(scene).size(), 2u);
  scene.Step(0.2);
  EXPECT_EQ(Out<TornadoOfTormentDelivery>(scene).size(), 3u);
  EXPECT_EQ(Out<BurningTornadoOfTormentDelivery>(scene).size(), 3u) << "one patch each, where it started";

  auto& attack = hero.GetNode().AddChild("NormalAttack").AddComponent<SoulReaperNormalAttack>();
  attack.Setup(&hero);
  EXPECT_TRUE(attack.GetChanceActive()) << "a cyclone while the tornado rises, whatever the chance";
  scene.Step(2);
  // Three patches over the enemy, four burns each at 25 % of 100.
  EXPECT_DOUBLE_EQ(scene.Hp(onWall), 1000 - 3 * 4 * 25);
  EXPECT_TRUE(Out<BurningTornadoOfTormentDelivery>(scene).empty());
  scene.Step(1);
  EXPECT_TRUE(Out<TornadoOfTormentDelivery>(scene).empty()) << "3 s of life";
  attack.soulReaperData.chanceActive = -1;
  EXPECT_FALSE(attack.GetChanceActive()) << "and back to the roll once the last has gone";
}

}  // namespace
}  // namespace emberwall

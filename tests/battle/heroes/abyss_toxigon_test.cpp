// Abyss Toxigon against his numbers: gas only where a glob kills, a second cloud when a tracked death
// completes (in that life only), the breath that strips armour once a flight, and the swamp that waits for an
// enemy in its box, slows each once and gives every hero one attack-speed buff however often it is cast. The
// deliveries are built in code on the tests' own small hero; the enemies are the fixture's plain ones.
#include "battle/heroes/cast/abyss_toxigon.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/enemies/effect_data.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/special_scene.h"
#include "battle/projectiles/projectile_movements.h"
#include "battle/run/hero_manager.h"
#include "config/modify_stat_data.h"

namespace emberwall {
namespace {

using testing::SpecialScene;

template <typename T>
int Out(SpecialScene& scene) {
  std::vector<T*> found;
  scene.scene->GetComponentsInChildren(found);
  int out = 0;
  for (T* delivery : found) out += delivery->GetNode().ActiveInHierarchy() ? 1 : 0;
  return out;
}

int TimedEntries(const EnemyControllerBase& enemy, EStatType stat) {
  int found = 0;
  for (const auto& entry : enemy.StatModifier()->TimedModifyStatDataList())
    found += entry->StatType() == stat ? 1 : 0;
  return found;
}

// The attack with a gas pool, its gas at `chance`, lasting long enough to be counted.
AbyssToxigonNormalAttack& Attack(SpecialScene& scene, HeroBase& hero, float chance) {
  auto& attack = hero.GetNode().AddChild("NormalAttack").AddComponent<AbyssToxigonNormalAttack>();
  attack.poolEntryToxicGas = PoolEntry(scene.TemplateOf<ToxicGasDelivery>("ToxicGas").GetNode());
  attack.Setup(&hero);
  attack.toxicData.isPassive2 = true;
  attack.toxicData.chanceActive = chance;
  attack.toxicData.area = {2, 2};
  attack.toxicData.duration = 10;
  attack.toxicData.poisonEffectDataList = {std::make_shared<PoisonEffectData>(100, 3)};
  return attack;
}

// A glob of the attack straight at `at`, at 100 % of the hero's damage.
void Lob(SpecialScene& scene, HeroBase& hero, AbyssToxigonNormalAttack& attack, ember::Vec2 at) {
  auto& glob = scene.Delivery<AbyssToxigonProjectile>({at.x, at.y - 1});
  glob.SetMovement(
      std::make_unique<ProjectileDirectedMovement>(ember::Vec2{at.x, at.y - 1}, at + ember::Vec2{0, 1}),
      {at.x, at.y - 1});
  glob.Init(&hero, {});
  glob.SetupProjectile(10, 1);
  glob.toxicAbility = &attack;
  scene.Step(0.2);
}

TEST(AbyssToxigonTest, GasFormsOnlyWhereAGlobKillsAndAtItsChance) {
  for (const float chance : {0.f, 100.f}) {
    SCOPED_TRACE(::testing::Message() << "chance " << chance);
    SpecialScene scene;
    HeroBase& hero = scene.Hero();  // 100 a hit
    EnemyControllerBase& sturdy = scene.Enemy({-2, 0}, 1000);
    EnemyControllerBase& weak = scene.Enemy({2, 0}, 50);
    scene.Step(0.02);
    AbyssToxigonNormalAttack& attack = Attack(scene, hero, chance);
    Lob(scene, hero, attack, sturdy.WorldPosition());
    EXPECT_LT(SpecialScene::Hp(sturdy), 1000);
    EXPECT_EQ(Out<ToxicGasDelivery>(scene), 0) << "a hit that does not kill leaves no gas";
    Lob(scene, hero, attack, weak.WorldPosition());
    EXPECT_TRUE(weak.IsDead());
    EXPECT_EQ(Out<ToxicGasDelivery>(scene), chance > 0 ? 1 : 0);
  }
}

TEST(AbyssToxigonTest, ATrackedDeathLeavesASecondCloudInItsOwnLifeOnly) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  EnemyControllerBase& first = scene.Enemy({0, 0}, 50);
  scene.Step(0.02);
  AbyssToxigonNormalAttack& attack = Attack(scene, hero, 100);
  Lob(scene, hero, attack, first.WorldPosition());
  ASSERT_TRUE(first.IsDead());
  attack.OnNormalAttackHit(&first);  // a second killing hit on it
  EXPECT_EQ(Out<ToxicGasDelivery>(scene), 2) << "each killing hit leaves gas";
  EXPECT_EQ(attack.TrackedCount(), 1u) << "but tracks its enemy once";
  first.onDead.Invoke();  // its fall completes
  EXPECT_EQ(Out<ToxicGasDelivery>(scene), 3);
  EXPECT_EQ(attack.TrackedCount(), 0u);

  // Slain and tracked, gone back to its pool and out again as a new enemy: its death in that life leaves
  // nothing.
  EnemyControllerBase* again = &scene.Enemy({3, 0}, 50);
  scene.Step(0.02);
  Lob(scene, hero, attack, again->WorldPosition());
  ASSERT_TRUE(again->IsDead());
  ASSERT_EQ(attack.TrackedCount(), 1u);
  EnemyControllerBase* const slain = again;
  scene.Step(3);  // it falls and goes home
  ASSERT_FALSE(slain->IsPresent());
  again = &scene.Enemy({3, 0}, 50);
  ASSERT_EQ(again, slain) << "the pool hands the same enemy out again";
  const int clouds = Out<ToxicGasDelivery>(scene);
  again->onDead.Invoke();
  EXPECT_EQ(Out<ToxicGasDelivery>(scene), clouds) << "no cloud for a death of another life";
}

TEST(AbyssToxigonTest, TheGasPoisonsTheEnemiesWhoseCentreStandsInItsBox) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  EnemyControllerBase& inside = scene.Enemy({0.8f, 0});
  EnemyControllerBase& touching = scene.Enemy({1.2f, 0});  // its circle reaches in, its centre does not
  scene.Step(0.02);
  auto& gas = scene.Delivery<ToxicGasDelivery>({0, 0});
  gas.Init(&hero, {std::make_shared<PoisonEffectData>(100, 3)});
  gas.Setup({2, 2}, 1);
  gas.Activate();
  scene.Step(1);
  const int poisoned = static_cast<int>(EEnemyStatus::Poisoned);
  EXPECT_TRUE(inside.StatusApplier()->HasStatusBits(poisoned));
  EXPECT_FALSE(touching.StatusApplier()->HasStatusBits(poisoned));
  EXPECT_DOUBLE_EQ(SpecialScene::Hp(inside), 1000 - 0) << "the gas itself deals no damage";
}

TEST(AbyssToxigonTest, TheBreathStripsArmourOnceAFlightAndTakesItsDefaults) {
  CorrosiveBreathData unset;
  unset.area = {0, 5};
  HeroAbilityCorrosiveBreath::FillDefaults(unset);
  EXPECT_EQ(unset.area, (ember::Vec2{3, 6})) << "an area with a zero side is the whole default";
  EXPECT_EQ(unset.armorReductionPerTick, 1);
  EXPECT_FLOAT_EQ(unset.cooldown, 8);
  EXPECT_FLOAT_EQ(unset.duration, 5);

  SpecialScene scene;
  HeroBase& hero = scene.Hero();  // at (0, -4)
  EnemyControllerBase& inPath = scene.Enemy({0, -1});
  EnemyControllerBase& aside = scene.Enemy({3, -1});
  scene.Step(0.02);
  auto& breath = scene.TemplateOf<CorrosiveBreathDelivery>("Breath");
  breath.flySpeed = 4;
  auto& skill = hero.GetNode().AddChild("CorrosiveBreath").AddComponent<HeroAbilityCorrosiveBreath>();
  skill.poolEntry = PoolEntry(breath.GetNode());
  skill.Setup(&hero);
  CorrosiveBreathData& data = skill.Data();
  data.area = {2, 6};
  data.armorReductionPerTick = 3;
  data.duration = 5;
  for (int cast = 1; cast <= 2; ++cast) {
    skill.OnActivate();
    scene.Step(2);  // a 1.5 s flight, scanning every 200 ms
    EXPECT_EQ(Out<CorrosiveBreathDelivery>(scene), 0) << "home at the end of its length";
    EXPECT_EQ(TimedEntries(inPath, EStatType::Armor), cast) << "one armour loss a breath";
  }
  EXPECT_EQ(TimedEntries(aside, EStatType::Armor), 0);
  for (const auto& entry : inPath.StatModifier()->TimedModifyStatDataList())
    EXPECT_FLOAT_EQ(entry->Value(), -3);
  EXPECT_DOUBLE_EQ(SpecialScene::Hp(inPath), 1000) << "the breath deals no damage";
}

TEST(AbyssToxigonTest, TheSwampWaitsForAnEnemySlowsEachOnceAndItsBuffDoesNotStack) {
  PoisonSwampData stacked;
  stacked.tickInterval = 0.5f;
  PoisonSwampData row;
  row.tickInterval = 1;
  row.lifeTime = 2;
  FoldUpgrade(stacked, row);
  EXPECT_FLOAT_EQ(stacked.tickInterval, 1) << "the larger of the two";
  EXPECT_FLOAT_EQ(stacked.lifeTime, 2);

  SpecialScene scene;
  HeroBase& hero = scene.Hero();  // at (0, -4)
  HeroManager::Ins().heroesSummoned.push_back(&hero);
  auto& swamp = scene.TemplateOf<PoisonSwampDelivery>("Swamp");
  auto& ult = hero.GetNode().AddChild("PoisonSwamp").AddComponent<HeroAbilityPoisonSwamp>();
  ult.poolEntry = PoolEntry(swamp.GetNode());
  ult.Setup(&hero);
  PoisonSwampData& data = ult.Data();
  data.area = {4, 6};
  data.lifeTime = 3;
  data.tickInterval = 0.25f;
  data.slowPercent = 30;
  data.debuffDuration = 10;
  data.isPassive4 = true;
  data.atkSpdPercent = 20;
  scene.Step(0.02);
  EXPECT_FALSE(ult.HasEnemyInBoxCheck()) << "no enemy in the box above the muzzle";
  EnemyControllerBase& wader = scene.Enemy({0, 2});  // where the swamp is laid, and in the box
  scene.Step(0.02);
  EXPECT_TRUE(ult.HasEnemyInBoxCheck());

  ult.Activate();
  scene.Step(1.5);
  ult.Activate();
  scene.Step(1);
  EXPECT_EQ(TimedEntries(wader, EStatType::MoveSpeed), 2) << "slowed once by each swamp, not once a tick";
  int buffs = 0;
  for (const auto& entry : hero.StatModifier()->GetTimedModifyStatDataList())
    buffs += entry->StatType() == EStatType::AttackSpeed ? 1 : 0;
  EXPECT_EQ(buffs, 1) << "a second swamp moves the buff's end instead of adding one";
  scene.Step(3);
  EXPECT_EQ(Out<PoisonSwampDelivery>(scene), 0) << "both swamps gone home";
}

}  // namespace
}  // namespace emberwall

// Shell Seer against her numbers: the sigil's bonus in place of a shot, the waves that strike each enemy
// once, and the megastar's two strikes, its one critical per enemy and its mana for the neighbours. The
// deliveries are built in code on the tests' own small hero; the enemies are the fixture's plain ones.
#include "battle/heroes/cast/shell_seer.h"

#include <gtest/gtest.h>

#include <cmath>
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

// A template node built in code: `T` with a damage dealer and an effect applier beside it, switched off.
template <typename T>
ember::Node& TemplateOf(SpecialScene& scene, const char* name) {
  ember::Node& node = scene.scene->AddChild(name);
  node.AddComponent<DamageDealerEnemyOneTime>();
  node.AddComponent<HeroAbilityEffectApplier>();
  node.AddComponent<T>();
  node.SetActive(false);
  return node;
}

int TimedCriticalBonuses(const HeroBase& hero, float value) {
  int found = 0;
  for (const auto& entry : hero.StatModifier()->GetTimedModifyStatDataList()) {
    if (entry->StatType() == EStatType::CriticalChance && entry->ModifyType() == EValueModifyType::Percent &&
        std::abs(entry->Value() - value) < 1e-4f)
      ++found;
  }
  return found;
}

TEST(ShellSeerTest, TheSigilReplacesTheShotAndEachOneAddsItsOwnBonus) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  HeroManager::Ins().heroesSummoned.push_back(&hero);  // on the board
  scene.Enemy({0, 1});
  auto& attack = hero.GetNode().AddChild("NormalAttack").AddComponent<ShellSeerNormalAttack>();
  attack.poolEntry = PoolEntry(TemplateOf<HeroProjectile>(scene, "Shot"));
  attack.Setup(&hero);
  scene.Step(0.1);  // the hero finds its target
  attack.shellSeerData.comboChance = 100;
  attack.shellSeerData.critPercent = 0.15f;
  attack.shellSeerData.duration = 2;
  attack.OnActivate();
  attack.OnActivate();
  std::vector<HeroProjectile*> shots;
  scene.scene->GetComponentsInChildren(shots);
  for (HeroProjectile* shot : shots) EXPECT_FALSE(shot->GetNode().ActiveInHierarchy()) << "no shot was fired";
  EXPECT_EQ(TimedCriticalBonuses(hero, 15), 2) << "15 percent of critical chance, once per sigil";
  scene.Step(2.1);
  EXPECT_EQ(TimedCriticalBonuses(hero, 15), 0) << "for 2 seconds";
}

TEST(ShellSeerTest, EachWaveStrikesAnEnemyInItsPathOnce) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  EnemyControllerBase& enemy = scene.Enemy({0, 0});
  scene.Step(0.02);
  for (int wave = 1; wave <= 3; ++wave) {
    auto& tide = scene.Delivery<TideboundDelivery>({0, -3});
    tide.area = {2, 1};
    tide.SetMovement(std::make_unique<ProjectileDirectedMovement>(ember::Vec2{0, -3}, ember::Vec2{0, 27}),
                     {0, -3});
    tide.Init(&hero, {});
    tide.SetupDamageDealer(50, 0, false, EAbilityKind::NormalAttack);
    tide.SetupProjectile(4, 2);
    tide.Activate();
    scene.Step(2.1);  // it rises through the enemy and fades
    EXPECT_DOUBLE_EQ(scene.Hp(enemy), 1000 - 50 * wave) << "half the hero's damage, once a wave";
  }
}

// The megastar's figure is the hero's plain damage: a critical rolled as the star falls neither raises the
// hero's damage nor multiplies the strikes again; the roll of each enemy as a strike lands is the one that
// counts.
TEST(ShellSeerTest, TheMegastarStrikesTwiceWithOneCriticalRollPerEnemyOnThePlainDamage) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  EnemyControllerBase& enemy = scene.Enemy({0, 3});
  scene.Step(0.02);
  auto& ult = hero.GetNode().AddChild("Megastar").AddComponent<HeroAbilityMegastar>();
  ult.poolEntry = PoolEntry(TemplateOf<MegastarDelivery>(scene, "Megastar"));
  ult.Setup(&hero);
  ult.megastarData.damagePercent = 200;
  ult.megastarData.mpRecover = -1;
  hero.StatModifier()->SetForceCriticalNextHit(true);
  ult.OnActivate();
  EXPECT_DOUBLE_EQ(scene.Hp(enemy), 1000 - 100 * 2 * 1.5 - 100 * 2)
      << "the first strike's roll is critical (x 1.5 once), the second's is not";
  EXPECT_EQ(hero.StatModifier()->FinalDamage().ToDouble(), 100) << "the hero's damage is left as it was";
}

TEST(ShellSeerTest, TheSecondMegastarStrikeAloneCarriesTheEffectsAndAThirdHitDoesNothing) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  EnemyControllerBase& enemy = scene.Enemy({0, 3});
  scene.Step(0.02);
  auto& star = scene.Delivery<MegastarDelivery>({0, 3});
  star.area = {4, 4};
  star.Init(&hero, {std::make_shared<SlowMovementEffectData>(100.f, 3.f, 30.f)});
  star.firstHitPercentScalar = star.secondHitPercentScalar = 100;
  star.OnSkillEvent("hit");
  EXPECT_DOUBLE_EQ(scene.Hp(enemy), 900);
  EXPECT_FALSE(enemy.StatusApplier()->HasStatus(EEnemyStatus::Slowed)) << "the first strike applies nothing";
  star.OnSkillEvent("hit");
  EXPECT_DOUBLE_EQ(scene.Hp(enemy), 800);
  EXPECT_TRUE(enemy.StatusApplier()->HasStatus(EEnemyStatus::Slowed));
  star.OnSkillEvent("hit");
  EXPECT_DOUBLE_EQ(scene.Hp(enemy), 800) << "two strikes a star";
}

TEST(ShellSeerTest, MegastarRecordsAddTheirDamageAndKeepTheFirstMana) {
  SpecialScene scene;
  auto& ult = scene.Hero().GetNode().AddChild("Megastar").AddComponent<HeroAbilityMegastar>();
  MegastarData first;
  first.damagePercent = 100;
  first.mpRecover = 10;
  ult.ModifyData(std::make_shared<MegastarData>(first));
  MegastarData more;
  more.damagePercent = 50;
  more.mpRecover = 30;
  ult.AddData(more);
  EXPECT_FLOAT_EQ(ult.megastarData.damagePercent, 150);
  EXPECT_EQ(ult.megastarData.mpRecover, 10);
}

}  // namespace
}  // namespace emberwall

#include <gtest/gtest.h>

#include <memory>

#include "battle/combat/damage_dealer_enemy.h"
#include "battle/combat/damage_input.h"
#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/heroes/abilities/hero_normal_attack_ability.h"
#include "battle/heroes/abilities/hero_skill_ability.h"
#include "battle/heroes/abilities/hero_ult_ability.h"
#include "battle/heroes/hero_fixture.h"

namespace emberwall {
namespace {

using testing::HeroField;

template <typename T>
T& AddAbility(HeroBase& hero, const std::string& name) {
  auto& ability = hero.GetNode().AddChild(name).AddComponent<T>();
  ability.abilityID = name;
  hero.AbilityCaster()->abilities.emplace_back(ability);
  return ability;
}

std::shared_ptr<EffectData> Effect(float duration) {
  auto effect = std::make_shared<EffectData>();
  effect->duration = duration;
  return effect;
}

TEST(HeroAbilitiesTest, TheNormalAttackFollowsAttackSpeedAndItsRecordGrowsOrIsReplaced) {
  struct Case {
    float bonus_percent, interval, scale;
  };
  for (const Case& c : {Case{-50, 2, 0.7f}, Case{100, 0.5f, 2}}) {
    HeroField field;
    HeroBase& hero = field.Build();
    auto& attack = AddAbility<HeroNormalAttackAbility>(hero, "NormalAttack");
    hero.CustomInit("archer", 1, 0);
    hero.StatModifier()->AddModifyStatData(EStatType::AttackSpeed, EValueModifyType::Percent, c.bonus_percent);
    attack.ResetCountdownNormalAttack();
    EXPECT_FLOAT_EQ(attack.cooldown, c.interval);
    EXPECT_FLOAT_EQ(attack.ScaleTime(), c.scale);
  }
  HeroField field;
  HeroBase& hero = field.Build();
  auto& attack = AddAbility<HeroNormalAttackAbility>(hero, "NormalAttack");
  hero.CustomInit("archer", 1, 0);
  EXPECT_FLOAT_EQ(attack.cooldownTimer, 0.f) << "the first attack may start at once";
  EXPECT_FALSE(attack.CanActivate()) << "not without a target";
  NormalAttackAbilityData a, b;
  a.effectDataList = {Effect(1)};
  b.effectDataList = {Effect(2)};
  attack.AddData(a);
  attack.AddData(b);
  ASSERT_EQ(attack.normalAttackData.effectDataList.size(), 2u);
  EXPECT_FLOAT_EQ(attack.normalAttackData.effectDataList[1]->duration, 2.f);
  auto c = std::make_shared<NormalAttackAbilityData>();
  c->effectDataList = {Effect(3)};
  attack.ModifyData(c);
  ASSERT_EQ(attack.normalAttackData.effectDataList.size(), 1u);
  attack.ModifyData(std::make_shared<AbilityData>());  // another record type changes nothing
  EXPECT_EQ(attack.normalAttackData.effectDataList.size(), 1u);
  attack.Setup(&hero);
  EXPECT_TRUE(attack.normalAttackData.effectDataList.empty()) << "a set-up starts without effects";
}

TEST(HeroAbilitiesTest, ASkillsCooldownTakesThePillarThenTheCooldownReduction) {
  HeroField field;
  HeroRunLinks::Get().artifact_value = [](EArtifactType t) { return t == EArtifactType::Pillar ? 10.f : 0.f; };
  HeroBase& hero = field.Build();
  auto& skill = AddAbility<HeroSkillAbility>(hero, "Skill");
  skill.cooldown = 10;
  hero.CustomInit("archer", 1, 0);
  hero.StatModifier()->AddModifyStatData(EStatType::AbilityCooldownReduction, EValueModifyType::Percent, 20);
  EXPECT_NEAR(skill.CalculateFinalCooldown(10), 7.2f, 1e-5);
  field.Step(0.02);
  EXPECT_TRUE(skill.isCasting);
  EXPECT_NEAR(skill.cooldownTimer, 7.2f, 0.03);
}

TEST(HeroAbilitiesTest, AnUltimateSpendsAFullBarAndGivesTheArtifactsBackAtItsEnd) {
  HeroField field;
  HeroRunLinks::Get().artifact_value = [](EArtifactType t) {
    return t == EArtifactType::Bottle ? 30.f : t == EArtifactType::Medal ? 5.f : 0.f;
  };
  float restored = 0;
  HeroRunLinks::Get().restore_wall_hp_percent = [&](float percent) { restored += percent; };
  HeroBase& hero = field.Build("sage");
  auto& ult = AddAbility<HeroUltAbility>(hero, "Ult");
  hero.CustomInit("sage", 1, 0);
  HeroBasicStatModifier& stats = *hero.StatModifier();
  EXPECT_FALSE(ult.CanActivate());
  stats.AddMp(100);
  field.Step(0.02);
  EXPECT_TRUE(ult.isCasting);
  EXPECT_EQ(stats.CurrentMp(), 0);
  stats.AddMp(5);  // a hit during the cast
  ult.OnAnimationAttackComplete();
  EXPECT_FALSE(ult.isCasting);
  EXPECT_EQ(stats.CurrentMp(), 35);
  EXPECT_FLOAT_EQ(restored, 5.f);

  HeroUltimateAbility bare;
  EXPECT_FALSE(bare.CanActivate()) << "no hero, no mana";
}

TEST(HeroAbilitiesTest, ADeliveryFixesItsDamageAndCriticalAtSetUpAndKeepsWhatItNeedsOfItsHero) {
  HeroField field;
  HeroBase& hero = field.Spawn("sage");  // final damage 1000, critical x2
  ember::Node& node = field.scene->AddChild("Shot");
  node.AddComponent<DamageDealerEnemyOneTime>();
  auto& shot = node.AddComponent<HeroAbilityDelivery>();
  shot.Init(&hero, {});
  hero.StatModifier()->SetForceCriticalNextHit(true);
  shot.SetupDamageDealer(150, 20, /*canCritical=*/false, EAbilityKind::Skill);
  ASSERT_NE(shot.Input(), nullptr);
  EXPECT_DOUBLE_EQ(shot.Input()->baseDamage.ToDouble(), 1520);
  EXPECT_FALSE(shot.Input()->isCritical);
  EXPECT_TRUE(hero.StatModifier()->ForceCriticalNextHit()) << "a set-up that may not crit leaves it pending";
  shot.SetupDamageDealer(100, 0, true, EAbilityKind::NormalAttack);
  EXPECT_TRUE(shot.Input()->isCritical);
  EXPECT_FLOAT_EQ(shot.Input()->keptCriticalDamageMul, 2.f);
  EXPECT_EQ(shot.Input()->element, ElementType::Dark);

  hero.GetNode().Destroy();
  field.Step(0.02);
  EXPECT_FALSE(shot.HasOwner());
  EXPECT_EQ(shot.OwnerId(), "sage");
  shot.ResetOwnerDamage();  // a sold hero is skipped, not an error
  shot.RegenOwnerMp();
}

}  // namespace
}  // namespace emberwall

/*
 * Checks how a hero's normal attack, skill and ultimate start, pay their price and end, and how a
 * delivery carries its hero's figures into a hit. The ability tests build a hero, hang abilities
 * on it and only then call CustomInit; after that they either step frames, so that the caster
 * starts what is ready, or call the ability directly. Clips are completed or replaced by hand,
 * which is what ends a cast here. The delivery tests need no ability: they take a spawned hero and
 * a node with a damage dealer, and look at the damage input that the set-up produces, also after
 * the hero has been destroyed.
 */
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

// The child node owns the ability and the caster's list only refers to it, so the returned
// reference lives as long as the hero's node. Call it before CustomInit, as the tests here do. The
// name serves as both node name and ability id.
template <typename T>
T& AddAbility(HeroBase& hero, const std::string& name) {
  auto& ability = hero.GetNode().AddChild(name).AddComponent<T>();
  ability.abilityID = name;
  hero.AbilityCaster()->abilities.emplace_back(ability);
  return ability;
}

// Only the duration is set; the test below uses it as a label to tell which record an effect came
// from.
std::shared_ptr<EffectData> Effect(float duration) {
  auto effect = std::make_shared<EffectData>();
  effect->duration = duration;
  return effect;
}

// The interval is 1 / attack speed. With the archer's base speed of 1, -50% gives 0.5 and so 2 s
// between attacks, and +100% gives 2 and so 0.5 s. The clip's time scale equals the speed at 2 but
// reads 0.7 at speed 0.5, so a slowed hero's clip does not slow down in full proportion.
TEST(HeroAbilitiesTest, TheNormalAttackFollowsAttackSpeedAndItsRecordGrowsOrIsReplaced) {
  struct Case {
    float bonus_percent, interval, scale;
  };
  for (const Case& c : {Case{-50, 2, 0.7f}, Case{100, 0.5f, 2}}) {
    // A new field for each case, or the second bonus would add to the first on the same hero.
    HeroField field;
    HeroBase& hero = field.Build();
    auto& attack = AddAbility<HeroNormalAttackAbility>(hero, "NormalAttack");
    hero.CustomInit("archer", 1, 0);
    hero.StatModifier()->AddModifyStatData(EStatType::AttackSpeed, EValueModifyType::Percent,
                                           c.bonus_percent);
    // The bonus came after CustomInit, so the cooldown is worked out again here from the present
    // speed.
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
  // AddData appends: one effect from each record makes two, in the order they were added.
  // ModifyData below replaces the whole list instead, which brings it back to one.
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

// The two reductions multiply, one after the other: 10 s less the Pillar's 10% is 9 s, and less
// 20% of that is 7.2 s. Adding them up to 30% would give 7 s.
TEST(HeroAbilitiesTest, ASkillsCooldownTakesThePillarThenTheCooldownReduction) {
  HeroField field;
  field.artifacts->owned[EArtifactType::Pillar] = 10;
  HeroBase& hero = field.Build();
  auto& skill = AddAbility<HeroSkillAbility>(hero, "Skill");
  skill.cooldown = 10;
  hero.CustomInit("archer", 1, 0);
  hero.StatModifier()->AddModifyStatData(EStatType::AbilityCooldownReduction, EValueModifyType::Percent, 20);
  EXPECT_NEAR(skill.CalculateFinalCooldown(10), 7.2f, 1e-5);
  // No Activate call here: one frame is enough for the caster to find the skill ready and start
  // it.
  field.Step(0.02);
  EXPECT_TRUE(skill.isCasting);
  // The tolerance is wider than one 0.02 s frame, so it does not matter whether the starting frame
  // already counts down.
  EXPECT_NEAR(skill.cooldownTimer, 7.2f, 0.03);
}

TEST(HeroAbilitiesTest, AnUltimateSpendsAFullBarAndGivesTheArtifactsBackAtItsEnd) {
  HeroField field;
  // Two different values, so that each artifact can be traced to its own effect: the Bottle's 30
  // comes back as mana, the Medal's 5 as a percentage of wall health.
  field.artifacts->owned[EArtifactType::Bottle] = 30;
  field.artifacts->owned[EArtifactType::Medal] = 5;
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
  // Stands in for the end of the clip, the moment the artifacts pay out. The Bottle adds to the
  // bar and does not overwrite it: the 5 mana gained during the cast plus 30 makes 35.
  ult.OnAnimationAttackComplete();
  EXPECT_FALSE(ult.isCasting);
  EXPECT_EQ(stats.CurrentMp(), 35);
  EXPECT_FLOAT_EQ(field.wall->restoredPercent, 5.f);

  HeroUltimateAbility bare;
  EXPECT_FALSE(bare.CanActivate()) << "no hero, no mana";
}

// A cast ends when its own clip completes; a clip it did not start must end it, or the hero never acts again.
TEST(HeroAbilitiesTest, AClipThatCutsACastShortEndsIt) {
  HeroField field;
  HeroBase& hero = field.Build("sage");
  auto& ult = AddAbility<HeroUltAbility>(hero, "Ult");
  auto& attack = AddAbility<HeroNormalAttackAbility>(hero, "NormalAttack");
  hero.CustomInit("sage", 1, 0);
  HeroAnimationController& animation = *hero.AnimationController();
  // The clip has to be known to the controller, since an unknown name takes another path, tried at
  // the end of this test. It needs no callbacks: the cast must end because its own clip was
  // replaced, not because this one reports anything.
  animation.RegisterAnimation("ult_end", nullptr, nullptr);  // another ability's closing clip

  // Activate is called directly, so the cast begins although there is no enemy on the field;
  // CanActivate would refuse it.
  attack.Activate();
  animation.PlayAnimAttack(1);  // its own clip again keeps the cast
  EXPECT_TRUE(attack.isCasting);
  animation.PlayAnimation("ult_end", false, 1);
  EXPECT_FALSE(attack.isCasting) << "an attack whose clip another replaced";

  hero.StatModifier()->AddMp(100);
  ult.Activate();
  ASSERT_TRUE(ult.isCasting);
  animation.PlayAnimIdle();  // a stun's idle over the closing "ult"
  EXPECT_FALSE(ult.isCasting);
  field.Step(0.02);
  EXPECT_EQ(hero.AbilityCaster()->ActiveAbility(), nullptr) << "nothing left casting: the hero may act";

  // The first cast spent the bar, so it is filled again for the second.
  hero.StatModifier()->AddMp(100);
  ult.Activate();
  // Set after Activate and before the idle: the same idle that ended the previous cast must now
  // leave this one running. The flag is cleared again below so that the last case is an ordinary
  // cast.
  ult.SetChannelingKind(true);
  animation.PlayAnimIdle();
  EXPECT_TRUE(ult.isCasting) << "a channel keeps its own clips";
  ult.SetChannelingKind(false);
  ult.Activate();
  animation.PlayAnimation("not_a_clip", false, 1);
  EXPECT_FALSE(ult.isCasting) << "an unknown clip plays nothing and leaves no completion to wait for";
}

TEST(HeroAbilitiesTest, ADeliveryFixesItsDamageAndCriticalAtSetUpAndKeepsWhatItNeedsOfItsHero) {
  HeroField field;
  HeroBase& hero = field.Spawn("sage");  // final damage 1000, critical x2
  ember::Node& node = field.scene->AddChild("Shot");
  node.AddComponent<DamageDealerEnemyOneTime>();
  auto& shot = node.AddComponent<HeroAbilityDelivery>();
  // Init binds the hero and SetupDamageDealer then fixes the damage, so the order matters. The
  // critical is forced before the first set-up to show that a set-up without critical neither uses
  // it nor clears it; the second set-up then crits because of it.
  shot.Init(&hero, {});
  hero.StatModifier()->SetForceCriticalNextHit(true);
  shot.SetupDamageDealer(150, 20, /*canCritical=*/false, EAbilityKind::Skill);
  ASSERT_NE(shot.Input(), nullptr);
  // 150% of the final damage of 1000 is 1500, and the flat 20 is added after the percentage: 1520.
  EXPECT_DOUBLE_EQ(shot.Input()->baseDamage.ToDouble(), 1520);
  EXPECT_FALSE(shot.Input()->isCritical);
  EXPECT_TRUE(hero.StatModifier()->ForceCriticalNextHit()) << "a set-up that may not crit leaves it pending";
  shot.SetupDamageDealer(100, 0, true, EAbilityKind::NormalAttack);
  EXPECT_TRUE(shot.Input()->isCritical);
  EXPECT_FLOAT_EQ(shot.Input()->keptCriticalDamageMul, 2.f);
  EXPECT_EQ(shot.Input()->element, ElementType::Dark);

  EXPECT_EQ(shot.Input()->heroDamageInfo.abilityKind, EAbilityKind::NormalAttack)
      << "the combat events say which kind of ability hit";

  // The step lets the destruction take effect. From here the delivery has only what it copied,
  // such as the owner's id.
  hero.GetNode().Destroy();
  field.Step(0.02);
  EXPECT_FALSE(shot.HasOwner());
  EXPECT_EQ(shot.OwnerId(), "sage");
  shot.ResetOwnerDamage();  // a sold hero is skipped, not an error
  shot.RegenOwnerMp();
}

// A ground a fireball leaves, a splash of a wave: set up after the hero is sold, it still hits with the
// damage, element and critical figures of the delivery that spawned it, and with its own ability kind.
TEST(HeroAbilitiesTest, ADeliverySpawnedByAnotherHitsAsItsHeroWouldOnceTheHeroIsGone) {
  HeroField field;
  HeroBase& hero = field.Spawn("sage");  // final damage 1000, critical x2, dark
  // Raises the chance to at least 100, which makes the critical roll certain. It must come before
  // the fireball is set up, because the ground later rolls on what the fireball kept.
  hero.StatModifier()->AddModifyStatData(EStatType::CriticalChance, EValueModifyType::Flat, 100);
  const auto delivery = [&field](const char* name) -> HeroAbilityDelivery& {
    ember::Node& node = field.scene->AddChild(name);
    node.AddComponent<DamageDealerEnemyOneTime>();
    return node.AddComponent<HeroAbilityDelivery>();
  };
  HeroAbilityDelivery& fireball = delivery("Fireball");
  fireball.Init(&hero, {});
  // The fireball itself may not crit, yet it still has to hand the critical figures on to the
  // ground.
  fireball.SetupDamageDealer(100, 0, /*canCritical=*/false, EAbilityKind::NormalAttack);
  hero.GetNode().Destroy();
  field.Step(0.02);

  HeroAbilityDelivery& ground = delivery("Ground");
  // InitFrom takes the figures from the other delivery, not from a hero, who no longer exists. The
  // ground applies its own percentage to the kept damage: 50% of 1000 is 500, whatever the
  // fireball's own 100% came to.
  ground.InitFrom(fireball, {});
  ground.SetupDamageDealer(50, 0, /*canCritical=*/true, EAbilityKind::Passive);
  const DamageInput& input = *ground.Input();
  EXPECT_DOUBLE_EQ(input.baseDamage.ToDouble(), 500);
  EXPECT_EQ(input.element, ElementType::Dark);
  EXPECT_TRUE(input.isCritical) << "rolled on the kept critical chance";
  EXPECT_FLOAT_EQ(input.keptCriticalDamageMul, 2.f);
  EXPECT_EQ(ground.OwnerId(), "sage");
  EXPECT_EQ(input.heroDamageInfo.abilityKind, EAbilityKind::Passive);

  ground.Init(nullptr, {});  // taken again from the pool with no hero: nothing of the last one
  ground.SetupDamageDealer(50, 0, /*canCritical=*/true, EAbilityKind::Passive);
  EXPECT_DOUBLE_EQ(ground.Input()->baseDamage.ToDouble(), 0);
  EXPECT_EQ(ground.Input()->element, ElementType::None);
  EXPECT_FALSE(ground.Input()->isCritical);
  EXPECT_EQ(ground.OwnerId(), "");
}

}  // namespace
}  // namespace emberwall

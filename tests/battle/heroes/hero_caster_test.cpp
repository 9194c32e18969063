/*
 * Checks how the caster picks, holds and blocks abilities, and how cooldowns run and shrink. A
 * recording ability replaces real ones: a test sets `ready`, steps frames, and reads from `starts`
 * whether the caster chose it. Such a cast has no clip and does not finish by itself, so a test
 * that wants the caster to go on must clear `isCasting`.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/heroes/abilities/hero_active_ability_base.h"
#include "battle/heroes/hero_fixture.h"

namespace emberwall {

// An ability that is ready on demand and records its starts; it casts until told to stop.
class RecordingHeroAbility : public HeroActiveAbilityBase {
 public:
  bool ready = false;
  int starts = 0;
  float restartAt = 0;  // the cooldown a start restarts, like a skill's
  // Answers from the flag alone and ignores cooldownTimer, so a test can have an ability that is
  // ready while its cooldown still runs.
  bool CanActivate() override { return ready; }
  void Activate() override {
    ++starts;
    isCasting = true;
    // At 0 the timer stays as the test set it.
    if (restartAt > 0) cooldownTimer = restartAt;
  }
  DESCRIBE(RecordingHeroAbility, HeroActiveAbilityBase)
};

namespace {

using testing::HeroField;

// The order of these calls is the order of preference: the caster tries the list from its start.
RecordingHeroAbility& AddAbility(HeroBase& hero, const std::string& name) {
  auto& ability = hero.GetNode().AddChild(name).AddComponent<RecordingHeroAbility>();
  ability.abilityID = name;
  hero.AbilityCaster()->abilities.emplace_back(ability);
  return ability;
}

TEST(HeroCasterTest, StartsTheFirstReadyAbilityOncePerFrameAndWaitsForACast) {
  HeroField field;
  HeroBase& hero = field.Build();
  RecordingHeroAbility& ult = AddAbility(hero, "ult");
  RecordingHeroAbility& attack = AddAbility(hero, "attack");
  hero.CustomInit("archer", 1, 0);
  // Both are ready in the same frame, so only their place in the list decides.
  attack.ready = ult.ready = true;
  field.Step(0.02);
  EXPECT_EQ(ult.starts, 1);
  EXPECT_EQ(attack.starts, 0);
  ult.ready = false;
  // Several frames pass, to show that the wait lasts as long as the cast and not just one frame.
  field.Step(0.1);
  EXPECT_EQ(attack.starts, 0) << "a ready ability further down waits while the active one casts";
  ult.isCasting = false;
  field.Step(0.02);
  EXPECT_EQ(attack.starts, 1);
  EXPECT_EQ(hero.AbilityCaster()->ActiveAbility(), &attack);
  EXPECT_TRUE(hero.AbilityCaster()->IsBusyCasting());

  hero.AbilityCaster()->SetStatusBlocked(true);
  EXPECT_EQ(hero.AbilityCaster()->ActiveAbility(), nullptr);
  hero.AbilityCaster()->SetStatusBlocked(false);
  EXPECT_EQ(hero.AbilityCaster()->ActiveAbility(), nullptr) << "unblocking does not bring it back";

  RecordingHeroAbility& granted = hero.GetNode().AddChild("granted").AddComponent<RecordingHeroAbility>();
  granted.abilityID = "granted";
  hero.AbilityCaster()->AcquireAbility(&granted);
  // Frees the caster. The attack is still ready, so the acquired ability starts only if it is
  // tried before it.
  attack.isCasting = false;
  granted.ready = true;
  field.Step(0.02);
  EXPECT_EQ(granted.starts, 1) << "an acquired ability is tried first";
  EXPECT_EQ(hero.AbilityCaster()->GetAbility("granted"), &granted);
  EXPECT_EQ(hero.AbilityCaster()->GetAbility("missing"), nullptr);
}

TEST(HeroCasterTest, AWalkingHeroStartsNothingWhileItsCooldownsRun) {
  HeroField field;
  HeroBase& hero = field.Build();
  RecordingHeroAbility& skill = AddAbility(hero, "skill");
  hero.CustomInit("archer", 1, 0);
  // Ready in spite of its cooldown, so walking is the only thing that holds it back. The timer
  // must still fall, from 1 to 0.9 in 0.1 s, and the start follows once the hero has arrived.
  skill.ready = true;
  skill.cooldownTimer = 1;
  hero.MoveToPos({4, 0});
  field.Step(0.1);
  EXPECT_EQ(skill.starts, 0);
  EXPECT_NEAR(skill.cooldownTimer, 0.9f, 1e-4);
  field.Step(0.3);
  EXPECT_FALSE(hero.IsMoving());
  EXPECT_EQ(skill.starts, 1);
}

TEST(HeroCasterTest, TheRefundShrinksEveryRemainingCooldownTheStartedOneIncluded) {
  HeroField field;
  HeroBase& hero = field.Build();
  RecordingHeroAbility& first = AddAbility(hero, "first");
  RecordingHeroAbility& second = AddAbility(hero, "second");
  RecordingHeroAbility& third = AddAbility(hero, "third");
  hero.CustomInit("archer", 1, 0);
  hero.StatModifier()->SetSkillCooldownRefundPercent(50);
  // The caster still works in a frame that takes no game time, so the exact comparisons below see
  // the refund alone.
  field.engine.SetTimeScale(0);  // no cooldown runs down meanwhile
  first.cooldownTimer = 10;
  second.cooldownTimer = 4;
  third.ready = true;
  third.restartAt = 8;
  field.Step(0.02);
  EXPECT_EQ(third.starts, 1);
  EXPECT_FLOAT_EQ(first.cooldownTimer, 5.f);
  EXPECT_FLOAT_EQ(second.cooldownTimer, 2.f);
  // The start sets the timer to 8 first and the refund then halves it. A refund taken before the
  // start would leave 8.
  EXPECT_FLOAT_EQ(third.cooldownTimer, 4.f);

  first.cooldown = 10;
  first.cooldownTimer = 3;
  // 50% of the full 10 s is 5 s, more than the 3 s left, so the timer stops at 0. The call on
  // `second` takes its share from the time left instead: half of 3 s leaves 1.5 s.
  first.ReduceCooldownPercent(50);
  EXPECT_FLOAT_EQ(first.cooldownTimer, 0.f) << "a share of the full cooldown, not below 0";
  second.cooldownTimer = 3;
  second.ReduceRemainingCooldownPercent(50);
  EXPECT_FLOAT_EQ(second.cooldownTimer, 1.5f);
}

}  // namespace
}  // namespace emberwall

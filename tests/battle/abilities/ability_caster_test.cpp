/*
 * Checks how the caster chooses, blocks and acquires abilities, and when an ability's phases fall,
 * on an engine stepped by hand in frames of 0.05 s. A recording ability notes its hooks with their
 * times, and the tests compare the order exactly and the times within about one frame. Cast
 * advances both the engine and the ability, while Frames advances the engine alone, which is
 * enough for cooldowns and blocks to run out.
 */
#include "battle/abilities/ability_caster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/abilities/active_ability_base.h"
#include "battle/combat/stat_block.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "presentation/ui_custom_text.h"  // the fields of the component bases name it
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

// An ability that writes down each hook with the elapsed time it ran at.
class PhaseRecordingAbility : public ActiveAbilityBase {
 public:
  bool can_activate = true;
  std::vector<std::string> hooks;
  std::vector<float> times;

  bool CanActivate() override { return can_activate; }
  void OnStartAbility() override { Note("start"); }
  void OnActivate() override { Note("activate"); }
  void OnEndChannel() override { Note("end_channel"); }
  void OnComplete() override { Note("complete"); }

 private:
  // Both lists grow together, so times[i] belongs to hooks[i].
  void Note(const char* hook) {
    hooks.emplace_back(hook);
    times.push_back(ElapsedTime());
  }

  DESCRIBE(PhaseRecordingAbility, ActiveAbilityBase)
};

class AbilityFrameTest : public ::testing::Test {
 protected:
  PhaseRecordingAbility& Add(const std::string& id, EAbilityKind kind) {
    auto& ability = caster_node.AddChild(id).AddComponent<PhaseRecordingAbility>();
    ability.abilityID = id;
    ability.eAbilityKind = kind;
    // The ability is put on the caster's list directly, without AcquireAbility, so no table is
    // needed.
    caster.abilities.emplace_back(&ability);
    return ability;
  }
  void Frames(double seconds) {
    // The small margin keeps rounding in the summed steps from adding a frame: 1 s gives 20
    // frames, even if the sum ends a hair below 1.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) engine.Frame(0.05);
  }
  // Frames of 0.05 s, each advancing the ability as the attack state does.
  void Cast(PhaseRecordingAbility& ability, double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.05) {
      // The frame comes first, so the ability is updated with the time already moved on.
      engine.Frame(0.05);
      ability.UpdateCasting();
    }
  }

  // The order of these members matters: each one below is made from the one above it.
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneGamePlay");
  ember::Node& caster_node = scene.AddChild("Caster");
  AbilityCaster& caster = caster_node.AddComponent<AbilityCaster>();
};

TEST_F(AbilityFrameTest, ScaledWindUpUnscaledChannelAndACompletionOnTheFrameAfterALongChannel) {
  PhaseRecordingAbility& ability = Add("Skill", EAbilityKind::Skill);
  // Activation is due at 0.5 / 2 = 0.25 s, but the channel ends at 0.5 + 1 = 1.5 s, from the
  // unscaled values. The tolerance of 0.051 allows for one frame, since a hook can run only on a
  // frame.
  ability.InitData({{AbilityParam::CastTime, 0.5f}, {AbilityParam::Duration, 1}});
  ability.scaleTime = 2;
  caster.ActivateAbility(&ability);
  Cast(ability, 2);
  ASSERT_EQ(ability.hooks, (std::vector<std::string>{"start", "activate", "end_channel", "complete"}));
  EXPECT_NEAR(ability.times[1], 0.25f, 0.051f) << "the wind-up is divided by the scale";
  EXPECT_NEAR(ability.times[2], 1.5f, 0.051f) << "cast time and channel are not";
  EXPECT_NEAR(ability.times[3], ability.times[2] + 0.05f, 0.001f) << "recover was already over";
  EXPECT_FALSE(ability.IsCasting());
}

TEST_F(AbilityFrameTest, WithoutAChannelTheDefaultsHitAtHalfAndEndAtTheWholeLength) {
  PhaseRecordingAbility& ability = Add("Skill", EAbilityKind::Skill);
  // InitData is not called, so the default times apply and no end_channel hook is expected.
  caster.ActivateAbility(&ability);
  Cast(ability, 1);
  ASSERT_EQ(ability.hooks, (std::vector<std::string>{"start", "activate", "complete"}));
  EXPECT_NEAR(ability.times[1], 0.42f, 0.051f);
  EXPECT_NEAR(ability.times[2], 0.83f, 0.051f) << "recover counts from the start of the cast";
}

TEST_F(AbilityFrameTest, TheChoiceSkipsPassivesAndANormalAttackOnCooldown) {
  PhaseRecordingAbility& normal = Add("Normal", EAbilityKind::NormalAttack);
  PhaseRecordingAbility& passive = Add("Passive", EAbilityKind::Passive);
  PhaseRecordingAbility& skill = Add("Skill", EAbilityKind::Skill);
  caster.cooldown = 1;
  // Puts the normal attack on its 1 s cooldown, which leaves the skill as the only choice.
  caster.ResetCooldown();
  // This call does more than ask: on success it also starts the ability, which is why a second
  // call is refused below.
  ASSERT_TRUE(caster.CanActivateAbility());
  EXPECT_EQ(caster.CurrentAbility(), &skill);
  EXPECT_TRUE(passive.hooks.empty()) << "a passive is never started";
  EXPECT_FALSE(caster.CanActivateAbility()) << "refused while the skill plays";

  // Setting the state by hand ends the skill's play, and can_activate then rules it out. After 1.1
  // s the 1 s cooldown is over, so the normal attack is what remains.
  skill.SetAbilityState(AbilityPlayState::None);
  skill.can_activate = false;
  Frames(1.1);
  ASSERT_TRUE(caster.CanActivateAbility());
  EXPECT_EQ(caster.CurrentAbility(), &normal);
  EXPECT_FLOAT_EQ(caster.RemainingCooldown(), 1) << "starting a normal attack restarts the cooldown";
}

TEST_F(AbilityFrameTest, CancelHandlersStopAtTheFirstYesAndABlockIsNeverShortened) {
  int asked = 0;
  // The comma operator counts the call and then gives the answer. The first handler says no and
  // the second yes, so the count stops at 2 and the third is not asked.
  caster.onBeforeNormalAttack = {[&] { return ++asked, false; }, [&] { return ++asked, true; },
                                 [&] { return ++asked, true; }};
  EXPECT_TRUE(caster.ShouldCancelNormalAttack());
  EXPECT_EQ(asked, 2);

  caster.BlockNormalFor(2);
  // If the shorter block replaced the longer one, it would be over after 1 s. The check at 1.5 s
  // still finds the block, and the one at 2.1 s finds it gone.
  caster.BlockNormalFor(1);
  Frames(1.5);
  EXPECT_TRUE(caster.ShouldCancelNormalAttackWithTime());
  Frames(0.6);
  EXPECT_FALSE(caster.ShouldCancelNormalAttackWithTime());
}

TEST_F(AbilityFrameTest, AcquiringAnUnknownAbilityGivesNothingAndLeavesTheList) {
  ::emberwall::testing::Placed<GlobalDataConfigLoader>();  // the tables, which know no such ability
  Add("Normal", EAbilityKind::NormalAttack);
  EXPECT_EQ(caster.AcquireAbility("Nowhere"), nullptr);
  // A failed acquire must not leave an empty entry behind: the one ability added above is still
  // the whole list.
  EXPECT_EQ(caster.abilities.size(), 1u);
  EXPECT_NE(caster.GetAbility("Normal"), nullptr);
}

}  // namespace
}  // namespace emberwall

// Bodies moved by a clip animator: the controller's plays and completions, the methods its clip events call,
// and the death puff's relay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/enemies/animation_controller_animator.h"
#include "battle/enemies/enemy_fixture.h"
#include "battle/enemies/event_animator.h"
#include "engine/anim/animator.h"
#include "presentation/fx/animated_fbf_enemy_dead_fx.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {
namespace {

using testing::EnemyFixture;

// A figure of sprites: it pops in, walks, strikes, and has a channelled skill whose wind-up ends in the
// event that starts its loop, a glow whose wind-up loops it, and a burrow that ends in its coming back up.
constexpr const char* kStates = R"([
  {"name": "spawn", "duration": 0.4, "channels": []},
  {"name": "idle", "duration": 1, "loop": true, "channels": []},
  {"name": "move", "duration": 0.6, "loop": true, "channels": []},
  {"name": "attack", "duration": 0.6, "channels": []},
  {"name": "skill", "duration": 0.5, "channels": [], "events": [{"time": 0.5, "name": "OnStartComplete"}]},
  {"name": "glow", "duration": 0.3, "channels": [], "events": [{"time": 0.3, "name": "OnStartCompleteW16"}]},
  {"name": "surface", "duration": 0.2, "channels": [], "events": [{"time": 0.2, "name": "OnEndCompleteW12"}]},
  {"name": "skill_loop", "duration": 0.5, "loop": true, "channels": []},
  {"name": "skill_end", "duration": 0.3, "channels": []}])";

// Puts one walking enemy on the field whose body is the state table above, and keeps hold of its
// controller and its animator so that a test can play a clip and read the resulting state.
class AnimatorBodyTest : public EnemyFixture {
 protected:
  // The state table is spliced into a single-quoted attribute, so the JSON may use double quotes
  // freely, but an apostrophe in it would end the attribute early.
  AnimatorBodyTest() {
    templates.AddSource("Enemy/imp", std::string(R"(
<EnemyControllerBase id="imp" size="0.3" delayDyingTime="0.5"
    with="EnemyMoveByWalkComponent EnemyStatModifier EnemyStatusApplier EnemyAbilityCaster CircleCollider"
    radius="0.3" abilities="attack">
  <AnimationControllerAnimator id="body">
    <Node id="figure" with="SpriteRenderer Animator EventAnimator" states=')") +
                                         kStates + R"('/>
  </AnimationControllerAnimator>
  <EnemyMeleeAttackAbility id="attack" abilityID="NormalAttack"/>
</EnemyControllerBase>)");
    row.moveSpeed = 0.2f;  // far from the wall for the whole test
  }

  // With `settle`, past its spawn, walking.
  EnemyControllerBase& SpawnImp(bool settle = true) {
    EnemyControllerBase& imp = Spawn({0, 12}, "Enemy/imp");
    // ASSERT_NE works only in functions that return void. This helper returns a reference, so it
    // uses EXPECT_NE and guards against a null body itself.
    body = dynamic_cast<AnimationControllerAnimator*>(imp.AnimationController());
    EXPECT_NE(body, nullptr);
    figure = body ? body->animator.Get() : nullptr;
    EXPECT_NE(figure, nullptr);
    // The spawn clip lasts 0.4 s, so half a second takes the enemy past it and into its walk.
    if (settle) Step(0.5);
    return imp;
  }

  // Both pointers are borrowed and refer to the latest SpawnImp; a test that spawns again reads
  // the new life through them.
  AnimationControllerAnimator* body = nullptr;
  ember::anim::Animator* figure = nullptr;
};

TEST_F(AnimatorBodyTest, APlayCompletesAfterItsLengthAtItsSpeedAndAtOnceWhenItCannot) {
  SpawnImp(false);
  EXPECT_EQ(figure->CurrentState(), "spawn") << "the body's spawn comes first";
  Step(0.5);
  EXPECT_EQ(figure->CurrentState(), "move") << "and its end lets the enemy walk";
  EXPECT_TRUE(body->HasClip("skill_loop"));
  EXPECT_FLOAT_EQ(body->GetClipLength("attack"), 0.6f);
  EXPECT_EQ(body->GetClipLength("ult"), 0);
  struct Case {
    const char* name;
    bool loop;
    float timeScale;
    // The clip's length divided by the speed: attack lasts 0.6 s, so at speed 2 it completes at
    // 0.3 s. A looping clip has no end to wait for and an unknown one has nothing to play, hence 0
    // for both.
    double completesAt;  // seconds; 0 at once
  } cases[] = {
      {"attack", false, 2, 0.3}, {"attack", false, 1, 0.6}, {"move", true, 1, 0}, {"ult", false, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " x" + std::to_string(c.timeScale));
    int completed = 0;
    // The callback holds a reference to this iteration's counter, so the steps below must carry
    // the play past its completion before the counter goes out of scope.
    body->PlayAnimation(c.name, c.loop, c.timeScale, 0, [&] { ++completed; });
    EXPECT_EQ(completed, c.completesAt == 0 ? 1 : 0);
    if (c.completesAt == 0) continue;
    EXPECT_EQ(figure->CurrentState(), c.name);
    EXPECT_FLOAT_EQ(figure->speed, c.timeScale);
    // Stops 0.05 s short of the end, then goes 0.05 s beyond it: for the 0.3 s case the checks
    // fall at 0.25 s and 0.35 s.
    Step(c.completesAt - 0.05);
    EXPECT_EQ(completed, 0);
    Step(0.1);
    EXPECT_EQ(completed, 1);
  }
  body->PlayAnimation("attack", false, 0, 0);
  EXPECT_FLOAT_EQ(figure->speed, AnimationControllerAnimator::kMinSpeed) << "the speed never reaches 0";

  figure->GetNode().SetActive(false);
  int completed = 0;
  body->PlayAnimation("attack", false, 1, 0, [&] { ++completed; });
  EXPECT_EQ(completed, 1) << "a switched-off body completes at once";
  EXPECT_TRUE(body->TryPlayAnimSpawn(1, [&] { ++completed; })) << "it has a spawn";
  EXPECT_EQ(completed, 2) << "which ends at once, so the enemy walks";
}

TEST_F(AnimatorBodyTest, ACompletionAskedForInOneLifeIsDroppedInTheNext) {
  EnemyControllerBase& imp = SpawnImp();
  int completed = 0;
  // Attack needs 0.6 s and the enemy goes back to the pool before any time passes, so the
  // completion is still pending when the next life begins. The full second stepped there would
  // reveal it.
  body->PlayAnimation("attack", false, 1, 0, [&] { ++completed; });
  imp.ReturnToPool();
  EnemyControllerBase& again = SpawnImp(false);
  ASSERT_EQ(&again, &imp) << "the pool hands the same enemy out again";
  Step(1);
  EXPECT_EQ(completed, 0);
}

TEST_F(AnimatorBodyTest, ClipEventsStartTheChannelledSkillTheGlowAndTheReturnFromTheBurrow) {
  EnemyControllerBase& imp = SpawnImp();
  auto* methods = figure->GetNode().GetComponent<EventAnimator>();
  ASSERT_NE(methods, nullptr);
  body->PlayAnimation("skill", false, 1, 0);
  // The event sits at 0.5 s, so the loop is about 0.05 s old here. The next step therefore ends
  // just short of the skill's duration and the one after it just beyond, while the 0.3 s closing
  // clip is still playing.
  Step(0.55);
  EXPECT_EQ(figure->CurrentState(), "skill_loop") << "the wind-up's last moment starts the loop";
  Step(methods->SkillDuration() - 0.1);
  EXPECT_EQ(figure->CurrentState(), "skill_loop");
  Step(0.1);
  EXPECT_EQ(figure->CurrentState(), "skill_end");

  body->PlayAnimation("glow", false, 1, 0);
  Step(0.35);
  EXPECT_EQ(figure->CurrentState(), "skill_loop");
  Step(5);
  EXPECT_EQ(figure->CurrentState(), "skill_loop") << "the glow loops until something else plays";

  // Made untargetable by hand, so that only the event at the end of the surface clip can account
  // for the enemy being targetable again.
  imp.SetTargetable(false);
  body->PlayAnimation("surface", false, 1, 0);
  Step(0.25);
  EXPECT_TRUE(imp.IsTargetAbleProperty());

  // A skill loop begun in one life never ends in the next.
  body->PlayAnimation("skill", false, 1, 0);
  // Leaves the loop running with its end still due when the enemy is returned. The settling half
  // second and the full skill duration below go past that moment, when a surviving end would
  // replace the move clip.
  Step(0.55);
  imp.ReturnToPool();
  SpawnImp();
  body->PlayAnimation("move", true, 1, 0);
  Step(methods->SkillDuration());
  EXPECT_EQ(figure->CurrentState(), "move");
}

// Needs no enemy, so it runs on the plain fixture. The art node carries the animator and the
// relay, while the effect that gets pooled is its parent.
TEST_F(EnemyFixture, ADeathPuffsLastMomentHandsItBackThroughItsRelayOnce) {
  templates.AddSource("Fx/Puff", R"(<AnimatedFbfEnemyDeadFx id="Puff">
    <Node id="Art" with="Animator AnimationEventForwarder" states='[{"name": "diebone", "duration": 0.4,
      "channels": [], "events": [{"time": 0.4, "name": "OnAnimationComplete"}]}]'/>
  </AnimatedFbfEnemyDeadFx>)");
  auto* puff = PoolManager::Ins().Spawn<AnimatedFbfEnemyDeadFx>("Fx/Puff", {0, 0}, 0, 1, 2);
  ASSERT_NE(puff, nullptr);
  int finished = 0;
  puff->PlayAnimationDead("grunt", [&] { ++finished; });
  // The clip's event is at 0.4 s, so the checks at 0.35 s and 0.45 s stand on either side of it.
  // The extra second at the end would expose a second call.
  Step(0.35);
  EXPECT_EQ(finished, 0);
  Step(0.1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(puff->GetNode().ActiveSelf()) << "back in its pool";
  Step(1);
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace emberwall

// The character animator on a small figure of its own with a death skeleton beside it.
#include "battle/enemies/character_animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/enemies/rig_attack_utility.h"
#include "engine/anim/rig_library.h"
#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"
#include "foundation/game_enums.h"

namespace emberwall {
namespace {

// Checks that animation requests made to an enemy's animator come out as the right clip, length
// and callbacks, on either of two skeletons. A fixture wires a body and a separate death figure
// from small inline rigs, then advances the engine in fixed frames so clips run out and their
// events fire. The tests read results back through current clip names, returned lengths, enabled
// flags and counts filled in by callbacks. Hit counting is checked apart from playback, through a
// cache shared by all callers that has to be cleared around its test.
constexpr const char* kRig = R"({ "name": "imp", "atlas": "rigs", "size": [64, 64],
  "parts": [ { "name": "body", "parent": "", "x": 0, "y": 0, "sprite": "imp/body" } ] })";
// Event entries pair a time with a name. The attack places a "step" between two "hit" events, so
// code that counted every event would give 3 instead of 2.
constexpr const char* kClips = R"({ "clips": {
  "idle": { "duration": 0.5 }, "walk": { "duration": 0.5 }, "flinch": { "duration": 0.2 },
  "attack": { "duration": 0.4, "events": [[0.1, "hit"], [0.2, "step"], [0.3, "hit"]] },
  "fall": { "duration": 0.6 } } })";
constexpr const char* kDeathRig = R"({ "name": "imp_death", "atlas": "rigs", "size": [64, 64],
  "parts": [ { "name": "ash", "parent": "", "x": 0, "y": 0, "sprite": "imp/body" } ] })";
// These durations differ from each other and from the body's 0.6 fall, so a returned length alone
// tells which death was chosen.
constexpr const char* kDeathClips = R"({ "clips": {
  "crumble": { "duration": 0.8 }, "burn": { "duration": 0.5 }, "melt": { "duration": 0.7 } } })";

class CharacterAnimatorTest : public ::testing::Test {
 protected:
  // Both rigs go into the library before any skeleton asks for one by name.
  CharacterAnimatorTest() {
    auto& rigs = ember::anim::RigLibrary::Current();
    rigs.Add(ember::anim::RigData::Parse(kRig, "imp.json"),
             ember::anim::ClipSet::Parse(kClips, "imp.anim.json"));
    rigs.Add(ember::anim::RigData::Parse(kDeathRig, "imp_death.json"),
             ember::anim::ClipSet::Parse(kDeathClips, "imp_death.anim.json"));
    ember::Node& node = engine.CreateScene("Field").AddChild("Imp");
    body = &node.AddChild("Body").AddComponent<ember::anim::Skeleton>();
    body->SetRig("imp");
    ember::Node& death_node = node.AddChild("Death");
    death = &death_node.AddComponent<ember::anim::Skeleton>();
    death->SetRig("imp_death");
    dieAnimator = &death_node.AddComponent<CharacterDieAnimator>();
    dieAnimator->skeletonAnimation = death;
    dieAnimator->normalDeathAnim = "crumble";
    dieAnimator->dieByFireAnim = "burn";
    dieAnimator->dieByPoisonAnim = "melt";
    animator = &node.AddComponent<EnemyAnimator>();
    animator->skeletonAnimation = body;
    animator->atkAnim = "attack";
    animator->walkAnim = "walk";
    animator->idleAnim = "idle";
    animator->takeHitAnim = "flinch";
    animator->defaultDieAnim = "fall";
    animator->dieAnims = {"fall"};
    animator->dieAnimator = *dieAnimator;
    // This toggle has to stay after the assignments above: the components were added before their
    // skeleton fields were filled in.
    node.SetActive(false);
    node.SetActive(true);  // both controllers hear their figures from being switched on
  }
  // Runs whole frames of 0.05, so 0.5 seconds takes ten. The small tolerance stops rounding in the
  // summed time from adding an extra frame.
  void Step(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.05) engine.Frame(0.05);
  }

  ember::Engine engine;
  // These pointers don't own their components, which are created on the scene's nodes.
  ember::anim::Skeleton* body;
  ember::anim::Skeleton* death;
  CharacterDieAnimator* dieAnimator;
  EnemyAnimator* animator;
  std::vector<std::string> log;
};

TEST_F(CharacterAnimatorTest, AnAttackAnnouncesItsStartEachHitAndItsEndThenIdlesAndAFlinchWalksOn) {
  animator->onStartAnimAttack = [this] { log.push_back("start"); };
  animator->onAttackHitEventAction = [this] { log.push_back("hit"); };
  animator->onEndAnimAttack = [this] { log.push_back("end"); };
  animator->PlayAnimAttack();
  EXPECT_EQ(animator->CurrentAnimName, "attack");
  // Half a second outlasts the 0.4 attack, leaving room for the end callback and the switch to
  // idle.
  Step(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "hit", "hit", "end"})) << "the step event is no hit";
  EXPECT_EQ(animator->CurrentAnimName, "idle");

  animator->PlayAnimTakeHit();
  Step(0.25);
  EXPECT_EQ(animator->CurrentAnimName, "walk");
}

TEST_F(CharacterAnimatorTest, ADyingFigureIgnoresLaterRequestsOnlyWhenAskedTo) {
  animator->PlayAnimationDieByElement(ElementType::None, nullptr);
  animator->SetMoving(true);
  // Without the element the die animator's normal death plays; the body is not dying itself.
  EXPECT_EQ(animator->CurrentAnimName, "walk");

  animator->notPlayAnimIfDying = true;
  // "fall" is listed in dieAnims, so with the flag set it blocks the walk and attack requests that
  // follow, until the current name is reset.
  animator->SetAnimation("fall", false, true, 1, nullptr);
  animator->SetMoving(true);
  animator->PlayAnimAttack();
  EXPECT_EQ(animator->CurrentAnimName, "fall");
  animator->ResetCurrentAnimName();
  animator->SetMoving(true);
  EXPECT_EQ(animator->CurrentAnimName, "walk");
}

TEST_F(CharacterAnimatorTest, ADeathByElementHidesTheBodyAndPlaysOnTheDeathSkeleton) {
  struct Case {
    ElementType element;
    std::string played;  // on the death skeleton; empty when nothing plays
    float length;
  };
  const std::vector<Case> cases = {{ElementType::Fire, "burn", 0.5f}, {ElementType::Poison, "melt", 0.7f},
                                   {ElementType::Wind, "", 1},        {ElementType::Water, "", 1},
                                   {ElementType::Lightning, "", 1},   {ElementType::Earth, "", 1}};
  for (const Case& c : cases) {
    // Each case starts from an empty track, a blank name and a visible body. Otherwise the "melt"
    // left by Poison could be mistaken for something Wind had played.
    death->State().ClearTracks();
    dieAnimator->CurrentAnimName.clear();
    dieAnimator->EnableAnim(false);
    body->SetEnabled(true);
    int ended = 0;
    // Fire returns the 0.5 of "burn", while an element without a death clip returns 1 and leaves
    // the track empty.
    EXPECT_FLOAT_EQ(animator->PlayAnimationDie(c.element, [&ended] { ++ended; }), c.length);
    EXPECT_FALSE(body->Enabled());
    EXPECT_TRUE(death->Enabled());
    auto current = death->State().Current(0);
    EXPECT_EQ(current ? current->Name() : "", c.played);
    // Longer than both the 0.7 "melt" and the fallback length of 1, so a missing callback can't be
    // put down to stopping early.
    Step(1.1);
    EXPECT_EQ(ended, c.played.empty() ? 0 : 1) << "a death that plays nothing never ends";
  }
  // Given the same element, this call reports the 0.6 of "fall", where PlayAnimationDie reported
  // 0.5.
  EXPECT_FLOAT_EQ(animator->PlayAnimDie(ElementType::Fire, nullptr), 0.6f) << "the body's own death's length";
}

TEST_F(CharacterAnimatorTest, TheDefaultDeathIsEitherTheBodysOwnOrTheDeathSkeletonsByAnEvenDraw) {
  int own = 0;
  int other = 0;
  for (int i = 0; i < 40; ++i) {
    body->SetEnabled(true);
    dieAnimator->EnableAnim(false);
    animator->ResetCurrentAnimName();
    dieAnimator->CurrentAnimName.clear();
    bool ended = false;
    const float length = animator->PlayDefaultDieAnimation([&ended] { ended = true; });
    // Read after the death has started, this value tells which side the draw took: 1 means the
    // death skeleton, anything else the body.
    if (animator->RandomDieAnim() == 1) {
      ++other;
      EXPECT_FLOAT_EQ(length, 0.8f);
      EXPECT_FALSE(body->Enabled());
      EXPECT_EQ(dieAnimator->CurrentAnimName, "crumble");
      Step(0.85);
    } else {
      ++own;
      EXPECT_FLOAT_EQ(length, 0.6f);
      EXPECT_TRUE(body->Enabled());
      EXPECT_EQ(animator->CurrentAnimName, "fall");
      Step(0.65);
    }
    EXPECT_TRUE(ended);
  }
  // The two counts add up to 40, so each must land between 6 and 34. With even, independent draws
  // a run falls outside that less than once in several hundred thousand.
  EXPECT_GT(own, 5);
  EXPECT_GT(other, 5);
}

TEST_F(CharacterAnimatorTest, AnAttacksHitsAreCountedFromItsClipOnceAndKeptUntilTheCacheIsCleared) {
  // Answers outlive a single test, so an earlier lookup for the same clip could otherwise decide
  // the counts below.
  RigAttackUtility::ClearCache();
  EXPECT_EQ(RigAttackUtility::GetHitCount(body, "attack"), 2);
  EXPECT_EQ(RigAttackUtility::GetHitTimes(body, "attack"), (std::vector<float>{0.1f, 0.3f}));
  EXPECT_EQ(RigAttackUtility::GetHitCount(body, "walk"), 1) << "a clip without hits lands once";
  EXPECT_TRUE(RigAttackUtility::GetHitTimes(body, "walk").empty());
  // The clip has one "step", yet 2 comes back because the cached answer doesn't take the event
  // name into account. After the clear below, the same request gives 1.
  EXPECT_EQ(RigAttackUtility::GetHitCount(body, "attack", "step"), 2) << "the first request fixed the answer";
  // A null skeleton gets the same count of 1 as a clip without hits.
  EXPECT_EQ(RigAttackUtility::GetHitCount(nullptr, "attack"), 1);
  RigAttackUtility::ClearCache();
  EXPECT_EQ(RigAttackUtility::GetHitCount(body, "attack", "step"), 1);
  // Drops the count made for "step", so later lookups of "attack" don't inherit it.
  RigAttackUtility::ClearCache();
}

}  // namespace
}  // namespace emberwall

// The pooled effects: how long each lives in game time, which variant it shows, and that it goes back to its
// pool exactly once, with a replay or a destruction letting an older life go without a release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/rig_library.h"
#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"
#include "engine/data/templates.h"
#include "engine/scene/sprite_renderer.h"
#include "presentation/fx/animated_boss_dead_fx.h"
#include "presentation/fx/animated_card_trail_fx.h"
#include "presentation/fx/animated_crit_buff.h"
#include "presentation/fx/animated_elder_tree_ult.h"
#include "presentation/fx/animated_enemy_dead_fx.h"
#include "presentation/fx/animated_fbf_enemy_dead_fx.h"
#include "presentation/fx/animated_heal_fx.h"
#include "presentation/fx/animated_hit_m7.h"
#include "presentation/fx/animated_rig_fx.h"
#include "presentation/fx/animated_shield_fx.h"
#include "presentation/fx/card_buff_target.h"
#include "presentation/fx/enemy_hit_fx.h"
#include "presentation/fx/fx_manager.h"
#include "presentation/fx/in_game_forge_buff_fx.h"
#include "presentation/pools/pool_manager.h"
#include "presentation/settings/presentation_settings.h"

namespace emberwall {
namespace {

// A rig of one part is enough, as the tests look at clip names and node states and not at the
// drawing. The templates below refer to it by the name "orb".
constexpr const char* kRig = R"({ "name": "orb", "atlas": "rigs", "size": [64, 64],
  "parts": [ { "name": "body", "parent": "", "x": 0, "y": 0, "sprite": "orb/body" } ] })";
// Every clip an effect plays, each 0.5 s long.
constexpr const char* kClips = R"({ "clips": {
  "start": { "duration": 0.5 }, "loop": { "duration": 0.5 }, "end": { "duration": 0.5 },
  "die_boss": { "duration": 0.5 }, "passive": { "duration": 0.5 }, "skill": { "duration": 0.5 },
  "skill2": { "duration": 0.5 }, "hit": { "duration": 0.5 }, "die_bone": { "duration": 0.5 },
  "die_feather": { "duration": 0.5 } } })";
// The two death states differ in length, 0.4 and 0.6 s, so a test can tell by time which one ran.
// heal_fx lasts 2 s, longer than either heal lifeTime, so a heal that leaves after 0.5 s was ended
// by its lifeTime and not by its state.
constexpr const char* kPuff = R"([{"name": "diebone", "duration": 0.4, "channels": []},
  {"name": "diefeather", "duration": 0.6, "channels": []}, {"name": "heal_fx", "duration": 2, "channels": []}])";

// A target for card trails: the test sets empty to have the cell passed over, and buffs counts the
// arrivals.
class Cell final : public ember::Component, public ICardBuffTarget {
 public:
  bool empty = false;
  int buffs = 0;
  bool IsEmpty() const override { return empty; }
  void PlayAnimationBuff() override { ++buffs; }
  DESCRIBE(Cell, ember::Component)
};

// Gives each test an engine, a scene and a pool manager that builds effects from the inline
// templates below. A test spawns an effect, plays it, steps game time and asks Out how many of
// that kind are still in use.
class AnimatedFxTest : public ::testing::Test {
 protected:
  AnimatedFxTest() {
    // The library is reached through Current() and not owned by the fixture. The rig goes in here,
    // before a test spawns a template that names it.
    ember::anim::RigLibrary::Current().Add(ember::anim::RigData::Parse(kRig, "orb.json"),
                                           ember::anim::ClipSet::Parse(kClips, "orb.anim.json"));
    // Two entries share the type BlockAttack, which lets a test see what happens when a type
    // matches twice. Guard is the one with hasEnd false, so it leaves without an end clip.
    templates.AddSource("Fx/RigFx", R"(<AnimatedRigFx id="RigFx" rigFxDatas='[
        {"type": "ElderTreeUlt", "skeletonAnimation": "Tree"},
        {"type": "BlockAttack", "skeletonAnimation": "Shield"},
        {"type": "BlockAttack", "skeletonAnimation": "Guard", "hasEnd": false}]'>
      <Skeleton id="Tree" rig="orb"/><Skeleton id="Shield" rig="orb"/><Skeleton id="Guard" rig="orb"/>
    </AnimatedRigFx>)");
    templates.AddSource(
        "Fx/ElderTreeUlt",
        R"(<AnimatedElderTreeUlt id="ElderTreeUlt"><Skeleton id="skeletonAnimation" rig="orb"/></AnimatedElderTreeUlt>)");
    templates.AddSource(
        "Fx/BossDead",
        R"(<AnimatedBossDeadFx id="BossDead"><Skeleton id="skeletonAnimation" rig="orb"/></AnimatedBossDeadFx>)");
    templates.AddSource(
        "Fx/HitM7",
        R"(<AnimatedHitM7 id="HitM7"><Skeleton id="skeletonAnimation" rig="orb"/></AnimatedHitM7>)");
    templates.AddSource(
        "Fx/CritBuff",
        R"(<AnimatedCritBuff id="CritBuff"><Skeleton id="skeletonAnimation" rig="orb"/></AnimatedCritBuff>)");
    // Has no skeleton child, for the case where there is nothing to animate.
    templates.AddSource("Fx/CritBuffBare", R"(<AnimatedCritBuff id="CritBuffBare"/>)");
    templates.AddSource(
        "Fx/ForgeBuff",
        R"(<InGameForgeBuffFx id="ForgeBuff"><Skeleton id="skeletonAnimation" rig="orb"/></InGameForgeBuffFx>)");
    templates.AddSource("Fx/Shield", R"(<AnimatedShieldFx id="Shield" lifeTime="0.8"/>)");
    // The attribute is in single quotes because the JSON inside uses double quotes, and the text
    // is joined from pieces to put kPuff in it. Only Glow has a SpriteRenderer, so it is the
    // variant whose flip can be checked.
    templates.AddSource("Fx/Heal", std::string(R"(<AnimatedHealFx id="Heal" healFxDatas='[
        {"type": "Heal", "animator": "Glow", "spriteRenderer": "Glow", "lifeTime": 0.5},
        {"type": "NormalAttack", "animator": "Flash", "lifeTime": 0.3}]'>
      <Animator id="Glow" with="SpriteRenderer" states=')") +
                                       kPuff + R"('/>
      <Animator id="Flash" states=')" + kPuff +
                                       R"('/>
    </AnimatedHealFx>)");
    // The space after the comma matters to the test: crow_flier comes second, so it counts as a
    // flier only if the space is not taken as part of the id.
    templates.AddSource("Fx/Dead", std::string(R"(<AnimatedFbfEnemyDeadFx id="Dead"
        avianEnemyIds="bat_flier, crow_flier"><Node id="Art" with="Animator" states=')") +
                                       kPuff + R"('/></AnimatedFbfEnemyDeadFx>)");
    templates.AddSource("Fx/CardTrail", R"(<AnimatedCardTrailFx id="CardTrail"/>)");
    templates.AddSource("Fx/RigDead", R"(<AnimatedEnemyDeadFx id="RigDead" avianEnemyIds="bat_flier">
        <Skeleton id="skeletonAnimation" rig="orb"/></AnimatedEnemyDeadFx>)");
    // The order of fxHitPrefab is the order of the look indices: 0 Common, 1 Fire, 2 Ice, 3
    // Thunder.
    templates.AddSource("Fx/EnemyAttack", R"(<InGameFxEnemyAttack id="EnemyAttack" activeTime="0.5"
        fxHitPrefab="Common, Fire, Ice, Thunder"><Node id="Common"/><Node id="Fire"/><Node id="Ice"/>
        <Node id="Thunder"/></InGameFxEnemyAttack>)");
    // The two lifetimes differ, so a rocket timed by the wrong entry would leave at 0.5 s and not
    // at 1 s.
    templates.AddSource("Fx/Rocket", R"(<AnimatedRocketFx id="Rocket" rocketFxDatas='[
        {"type": "RocketSkill1", "skeletonAnimation": "One", "lifeTime": 0.5},
        {"type": "EffectBR2", "skeletonAnimation": "Blast", "lifeTime": 1}]'>
      <Skeleton id="One" rig="orb"/><Skeleton id="Blast" rig="orb"/></AnimatedRocketFx>)");
    templates.AddSource("Fx/Bare",
                        R"(<Skeleton id="Bare" rig="orb" with="FxRigController" animSingles="hit, skill"/>)");
    // The pool manager is given a pointer to a member of this fixture, so the destructor has to
    // take it back.
    PoolManager::SetTemplates(&templates);
  }
  // The body runs before the members are destroyed, so the pointer is cleared while templates
  // still exists. The effect setting is shared between tests and some switch it off, so it is put
  // back on here.
  ~AnimatedFxTest() override {
    PoolManager::SetTemplates(nullptr);
    PresentationSettings::Current().effectSetting.Set(true);
  }
  void Step(double seconds, double frame = 0.05) {
    // The 1e-9 keeps rounding from adding a frame: Step(0.5) is 10 frames of 0.05. The time is
    // real time, which the engine's time scale may stretch or stop.
    for (double t = 0; t < seconds - 1e-9; t += frame) engine.Frame(frame);
  }
  template <typename T>
  std::size_t Out(const std::string& path) const {
    // The key joins the type with the name after the slash, so "Fx/RigFx" is counted as "RigFx".
    // Without a slash, find gives npos, npos + 1 wraps to 0 and the whole path is used.
    return pools.CountActive(PoolManager::GetKey<T>(path.substr(path.find('/') + 1)));
  }

  // These members depend on their order: the scene comes from the engine, and the pools live on a
  // node of the scene.
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneGamePlay");
  ember::Templates templates{"unused"};
  PoolManager& pools = scene.AddChild("Pools").AddComponent<PoolManager>();
};

TEST_F(AnimatedFxTest, ARigEffectShowsItsVariantLoopsForItsLifeEndsAndGoesBackOnce) {
  PoolEntry entry("Fx/RigFx");
  auto* fx = pools.Spawn<AnimatedRigFx>(entry, {0, 0});
  ASSERT_NE(fx, nullptr);
  ember::Node& node = fx->GetNode();
  // The effect was spawned at the origin, so the position checked next can come only from Play.
  fx->Play({2, 3}, ERigFxType::ElderTreeUlt, 0);
  EXPECT_EQ(node.WorldPosition(), (ember::Vec2{2, 3}));
  ASSERT_NE(fx->Current(), nullptr);
  ember::anim::Skeleton* tree = fx->Current()->skeleton.Get();
  EXPECT_TRUE(tree->GetNode().ActiveSelf());
  EXPECT_FALSE(node.Find("Shield")->ActiveSelf());
  // With a life of one second, the loop still runs at 0.95 s and the end clip has begun by 1.05 s.
  // That clip takes 0.5 s, so the effect is back by 1.55 s.
  Step(0.95);
  EXPECT_EQ(tree->State().Current(0)->Name(), "loop") << "a life of 0 plays one second before the end";
  Step(0.1);
  EXPECT_EQ(tree->State().Current(0)->Name(), "end");
  EXPECT_EQ(Out<AnimatedRigFx>("Fx/RigFx"), 1u);
  Step(0.5);
  EXPECT_EQ(Out<AnimatedRigFx>("Fx/RigFx"), 0u) << "released when the end completes";
  // The pointer is still good after the release, because the pool keeps the node and only switches
  // it off.
  EXPECT_FALSE(tree->GetNode().ActiveSelf());

  // Two variants of one type: both show, the later one is animated and timed (it has no end).
  fx = pools.Spawn<AnimatedRigFx>(entry, {0, 0});
  fx->Play({0, 0}, ERigFxType::BlockAttack, 0.5f);
  EXPECT_TRUE(fx->GetNode().Find("Shield")->ActiveSelf());
  EXPECT_TRUE(fx->GetNode().Find("Guard")->ActiveSelf());
  EXPECT_EQ(fx->Current()->skeleton->GetNode().Name(), "Guard");
  // Shield has an end clip, so timing by it would keep the effect out until about 1 s. At 0.55 s
  // it is gone, which shows that Guard's entry decided.
  Step(0.55);
  EXPECT_EQ(Out<AnimatedRigFx>("Fx/RigFx"), 0u) << "no end animation: released after its life";
}

TEST_F(AnimatedFxTest, AReplayRestartsTheLifeAndAnUnknownTypeGoesBackAtOnce) {
  PoolEntry entry("Fx/RigFx");
  auto* fx = pools.Spawn<AnimatedRigFx>(entry, {0, 0});
  fx->Play({0, 0}, ERigFxType::ElderTreeUlt, 1.0f);
  Step(0.8);
  fx->Play({0, 0}, ERigFxType::ElderTreeUlt, 1.0f);  // the first routine must never release
  // The first play would end at 1.0 s and release at 1.5 s; the replay at 0.8 s moves these to 1.8
  // and 2.3 s. This step stops at 2.2 s, between the two releases.
  Step(0.8 + 0.5 + 0.1);
  EXPECT_EQ(Out<AnimatedRigFx>("Fx/RigFx"), 1u) << "the first play's end would have come by now";
  Step(0.8);
  EXPECT_EQ(Out<AnimatedRigFx>("Fx/RigFx"), 0u);

  fx = pools.Spawn<AnimatedRigFx>(entry, {0, 0});
  // The template has no entry for this value, so Play itself hands the effect back and no frame is
  // needed before the check.
  fx->Play({0, 0}, static_cast<ERigFxType>(7), 1.0f);
  EXPECT_EQ(Out<AnimatedRigFx>("Fx/RigFx"), 0u);
  EXPECT_FALSE(fx->GetNode().Find("Tree")->ActiveSelf()) << "nothing shows";

  // Destroyed while it waits: nothing more happens, and nothing is released.
  auto* ult = pools.Spawn<AnimatedElderTreeUlt>(PoolEntry("Fx/ElderTreeUlt"), {0, 0});
  ult->Play({1, 1}, 0.3f);
  ult->GetNode().Destroy();
  // Long enough for the 0.3 s life and the 0.5 s end clip, so a routine that outlived its node
  // would have released by now.
  Step(1.5);
  EXPECT_EQ(Out<AnimatedElderTreeUlt>("Fx/ElderTreeUlt"), 1u) << "counted out, never handed back";
}

TEST_F(AnimatedFxTest, TimedEffectsLiveTheirLifeInGameTimeStretchedBySlowMotionAndHeldByPause) {
  ember::Node& hero = scene.AddChild("Hero");
  hero.SetPosition({4, -2});
  // Each effect has its own type and its own form of Play, so the calls are wrapped in functions
  // and one loop can test them. life is in game seconds.
  struct Case {
    const char* path;
    double life;
    std::function<void()> play;
    std::function<std::size_t()> out;
  };
  // Shield takes its 0.8 s from its template; the other templates set no lifetime, so those values
  // come from the effect classes. BossDead stays 1.6 s though its clips last 0.5 s, so the clip
  // does not end it.
  std::vector<Case> cases = {
      {"Fx/BossDead", 1.6, [&] { pools.Spawn<AnimatedBossDeadFx>(PoolEntry("Fx/BossDead"), {0, 0})->Play(); },
       [&] { return Out<AnimatedBossDeadFx>("Fx/BossDead"); }},
      {"Fx/HitM7", 0.333, [&] { pools.Spawn<AnimatedHitM7>(PoolEntry("Fx/HitM7"), {0, 0})->Play(); },
       [&] { return Out<AnimatedHitM7>("Fx/HitM7"); }},
      {"Fx/CritBuff", 0.633,
       [&] { pools.Spawn<AnimatedCritBuff>(PoolEntry("Fx/CritBuff"), {0, 0})->Play({1, 1}); },
       [&] { return Out<AnimatedCritBuff>("Fx/CritBuff"); }},
      {"Fx/ForgeBuff", 0.633,
       [&] { pools.Spawn<InGameForgeBuffFx>(PoolEntry("Fx/ForgeBuff"), {0, 0})->Play(&hero, false); },
       [&] { return Out<InGameForgeBuffFx>("Fx/ForgeBuff"); }},
      {"Fx/Shield", 0.8, [&] { pools.Spawn<AnimatedShieldFx>(PoolEntry("Fx/Shield"), {0, 0})->Play(); },
       [&] { return Out<AnimatedShieldFx>("Fx/Shield"); }},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.path);
    engine.SetTimeScale(0.5f);  // slow motion: twice the real time
    one.play();
    // At half speed this stops 0.05 game seconds short of the end: for a life of 0.8 it runs 1.5
    // real seconds, which is 0.75 in the game. Frames of 0.01 keep the error of a step below that
    // gap.
    Step(one.life * 2 - 0.1, 0.01);
    EXPECT_EQ(one.out(), 1u);
    engine.SetTimeScale(0);
    // Five real seconds are longer than any life in the table, so a timer on real time would run
    // out here.
    Step(5);
    EXPECT_EQ(one.out(), 1u) << "pause holds it";
    engine.SetTimeScale(1);
    // Back at full speed, 0.1 s carries the life about 0.05 s past its end, 0.85 for a life of
    // 0.8. This works only if the time before the pause was kept.
    Step(0.1, 0.01);
    EXPECT_EQ(one.out(), 0u);
  }
  auto* forge = pools.Spawn<InGameForgeBuffFx>(PoolEntry("Fx/ForgeBuff"), {0, 0});
  forge->Play(&hero, true);
  // The effect was spawned at the origin and takes its place from the hero node.
  EXPECT_EQ(forge->WorldPosition(), (ember::Vec2{4, -2}));
  EXPECT_EQ(forge->skeletonAnimation->State().Current(0)->Name(), "skill");
  // Plays the same effect again while it is still out, so the release seen next is that of the
  // earlier play's object.
  forge->Play(nullptr, true);
  EXPECT_EQ(Out<InGameForgeBuffFx>("Fx/ForgeBuff"), 0u) << "no hero: back at once";
  pools.Spawn<AnimatedCritBuff>(PoolEntry("Fx/CritBuffBare"), {0, 0})->Play({0, 0});
  EXPECT_EQ(Out<AnimatedCritBuff>("Fx/CritBuffBare"), 0u) << "no skeleton: back at once";
}

TEST_F(AnimatedFxTest, AHealShowsOnlyItsVariantFlippedAndComesBackHiddenAndUnflipped) {
  auto* fx = pools.Spawn<AnimatedHealFx>(PoolEntry("Fx/Heal"), {0, 0});
  ember::Node* glow = fx->GetNode().Find("Glow");
  ember::Node* flash = fx->GetNode().Find("Flash");
  // Hidden as soon as it is spawned, before Play has chosen a variant.
  EXPECT_FALSE(glow->ActiveSelf());
  fx->Play(EHealFxType::Heal, true);
  EXPECT_TRUE(glow->ActiveSelf());
  EXPECT_FALSE(flash->ActiveSelf());
  EXPECT_TRUE(glow->GetComponent<ember::scene::SpriteRenderer>()->flip_x);
  EXPECT_EQ(glow->GetComponent<ember::anim::Animator>()->CurrentState(), "heal_fx");
  Step(0.55);
  EXPECT_EQ(Out<AnimatedHealFx>("Fx/Heal"), 0u);
  EXPECT_FALSE(glow->ActiveSelf());
  // The flip has to be undone on the way back, or the next user of this pooled object could start
  // out mirrored.
  EXPECT_FALSE(glow->GetComponent<ember::scene::SpriteRenderer>()->flip_x);

  fx = pools.Spawn<AnimatedHealFx>(PoolEntry("Fx/Heal"), {0, 0});
  fx->Play(static_cast<EHealFxType>(5), false);
  EXPECT_EQ(Out<AnimatedHealFx>("Fx/Heal"), 0u) << "an unknown kind goes back at once";
}

TEST_F(AnimatedFxTest, DeathsPickFeathersForFliersCallBackAtTheirEndAndGoBack) {
  std::vector<std::string> calls;
  auto* fx = pools.Spawn<AnimatedFbfEnemyDeadFx>(PoolEntry("Fx/Dead"), {0, 0});
  // crow_flier is in the template's list, so it gets the 0.6 s feather state: no call at 0.55 s,
  // one call by 0.65 s.
  fx->PlayAnimationDead("crow_flier", [&] { calls.push_back("crow"); });
  EXPECT_EQ(fx->AnimName(), "diefeather");
  Step(0.55);
  EXPECT_TRUE(calls.empty());
  Step(0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"crow"}));
  EXPECT_EQ(Out<AnimatedFbfEnemyDeadFx>("Fx/Dead"), 0u);
  fx = pools.Spawn<AnimatedFbfEnemyDeadFx>(PoolEntry("Fx/Dead"), {0, 0});
  // An id outside the list gets the bone state, which is over after 0.4 s.
  fx->PlayAnimationDead("goblin_walker", [&] { calls.push_back("goblin"); });
  EXPECT_EQ(fx->AnimName(), "diebone");
  Step(0.45);
  EXPECT_EQ(calls, (std::vector<std::string>{"crow", "goblin"}));

  // The rig version makes the same choice with its own clip names, and its end comes from the 0.5
  // s clip.
  auto* rig = pools.Spawn<AnimatedEnemyDeadFx>(PoolEntry("Fx/RigDead"), {0, 0});
  rig->PlayAnimationDead("bat_flier", [&] { calls.push_back("bat"); });
  EXPECT_EQ(rig->skeletonAnimation->State().Current(0)->Name(), "die_feather");
  Step(0.6);
  EXPECT_EQ(calls.back(), "bat");
  EXPECT_EQ(Out<AnimatedEnemyDeadFx>("Fx/RigDead"), 0u);
}

TEST_F(AnimatedFxTest, WithEffectsHiddenOnlyDeathsShow) {
  // Set before the manager is added. One frame then passes before the test relies on IsHideEffect.
  PresentationSettings::Current().effectSetting.Set(false);
  FxManager& fx = scene.AddChild("Fx").AddComponent<FxManager>();
  fx.poolEntryFxDead = PoolEntry("Fx/Dead");
  fx.poolEntryFxBossDead = PoolEntry("Fx/BossDead");
  fx.poolEntryFxHitM7 = PoolEntry("Fx/HitM7");
  fx.poolEntryFxHeal = PoolEntry("Fx/Heal");
  fx.poolEntryRigFx = PoolEntry("Fx/RigFx");
  fx.poolEntryFxShield = PoolEntry("Fx/Shield");
  engine.Frame(0.02);
  ASSERT_TRUE(fx.IsHideEffect());
  int finished = 0;
  // Six effects are asked for and the two deaths get through. The ordinary death must run even
  // when effects are hidden, because its callback tells the caller that it has finished.
  fx.PlayFxDie("goblin_walker", {1, 2}, {2, 2}, [&] { ++finished; });
  fx.PlayFxBossDie({0, 0});
  fx.PlayFxHitM7({0, 0}, {3, 2});
  fx.PlayFxHeal({0, 0}, {1, 1}, EHealFxType::Heal, false);
  fx.PlayFxRig({0, 0}, ERigFxType::ElderTreeUlt, 1);
  fx.PlayFxShield({0, 0}, {1, 1}, 1);
  EXPECT_EQ(Out<AnimatedFbfEnemyDeadFx>("Fx/Dead"), 1u);
  EXPECT_EQ(Out<AnimatedBossDeadFx>("Fx/BossDead"), 1u);
  // The counts are unsigned, so a sum of 0 means that each of the four is 0.
  EXPECT_EQ(Out<AnimatedHitM7>("Fx/HitM7") + Out<AnimatedHealFx>("Fx/Heal") + Out<AnimatedRigFx>("Fx/RigFx") +
                Out<AnimatedShieldFx>("Fx/Shield"),
            0u);
  // Longer than the 0.4 s bone state, so the callback has come exactly once.
  Step(0.5);
  EXPECT_EQ(finished, 1);

  // The stored setting is not touched here; the manager learns of the change from the value the
  // event carries.
  EventDispatcher::Instance().PostEvent(EventID::EffectSettingChanged, true);
  fx.PlayFxHitM7({0, 0}, {3, 2});
  EXPECT_EQ(Out<AnimatedHitM7>("Fx/HitM7"), 1u) << "the next effect follows the change at once";
  std::vector<AnimatedHitM7*> hits;
  scene.GetComponentsInChildren(hits);
  int scaled = 0;
  // Counting the matches, instead of reading the first hit, keeps the check independent of how
  // many such nodes lie under the scene.
  for (AnimatedHitM7* hit : hits) scaled += hit->LocalScale() == ember::Vec2{3, 2} ? 1 : 0;
  EXPECT_EQ(scaled, 1) << "scaled by the area's two sizes";
}

TEST_F(AnimatedFxTest, CardTrailsFlyToTheCellsThatHoldAHeroEvenWithEffectsHidden) {
  PresentationSettings::Current().effectSetting.Set(false);
  FxManager& fx = scene.AddChild("Fx").AddComponent<FxManager>();
  fx.poolEntryCardTrail = PoolEntry("Fx/CardTrail");
  std::vector<Cell*> cells;
  for (int i = 0; i < 3; ++i) {
    ember::Node& node = scene.AddChild("Cell" + std::to_string(i));
    node.SetPosition({static_cast<float>(i * 2), -4});
    cells.push_back(&node.AddComponent<Cell>());
  }
  // Lies between two filled cells, so a wait spent on it would delay the trail to the third.
  cells[1]->empty = true;
  engine.Frame(0.02);
  fx.PlayCardBuffTrail({0, 0}, {cells[0], cells[1], cells[2]}, ECardTier::Epic, 15);
  EXPECT_EQ(Out<AnimatedCardTrailFx>("Fx/CardTrail"), 1u) << "the first flies at once";
  Step(0.2);
  EXPECT_EQ(Out<AnimatedCardTrailFx>("Fx/CardTrail"), 2u) << "the empty cell is skipped without a wait";
  // A trail flies for 1.5 s at most and the second left within the first 0.2 s, so both have
  // landed by 1.8 s.
  Step(1.6);
  EXPECT_EQ(cells[0]->buffs, 1);
  EXPECT_EQ(cells[1]->buffs, 0);
  EXPECT_EQ(cells[2]->buffs, 1);
}

// Works on the component directly, without a pool or a template, so the end of a flight shows as
// the node switching itself off.
TEST(AnimatedCardTrailFx, LobsEasedToTheCellTurnsAlongItAndCallsOnArrivalUnlessTold) {
  ember::Engine engine;
  ember::Node& node = engine.CreateScene("SceneGamePlay").AddChild("Trail");
  auto& sprite = node.AddComponent<ember::scene::SpriteRenderer>();
  auto& trail = node.AddComponent<AnimatedCardTrailFx>();
  trail.spriteRenderer = sprite;
  // Starts red, so green rises from 0 to 1 only if Setup sets the colour.
  sprite.tint = ember::Color{1, 0, 0, 1};
  std::vector<ember::Vec2> arrived;
  trail.Setup({0, 0}, {6, 0}, ECardTier::None, [&](ember::Vec2 at) { arrived.push_back(at); });
  EXPECT_EQ(sprite.tint.g, 1) << "tier None is white";
  // Flight time and height are checked as ranges, 0.8 to 1.5 s and 2 to 5 units, and not as fixed
  // values.
  EXPECT_GE(trail.MoveTime(), 0.8f);
  EXPECT_LE(trail.MoveTime(), 1.5f);
  EXPECT_GE(trail.Height(), 2.f);
  EXPECT_LE(trail.Height(), 5.f);
  engine.Frame(0.05);
  EXPECT_GT(node.WorldPosition().y, 0) << "it lobs";
  EXPECT_GT(node.Rotation(), 0) << "rising: turned upward along its way";
  // Forty frames are 2 s, more than the longest flight. The limit also stops the loop if the node
  // never switches off.
  for (int i = 0; i < 40 && node.ActiveSelf(); ++i) engine.Frame(0.05);
  EXPECT_FALSE(node.ActiveSelf());
  EXPECT_EQ(arrived, (std::vector<ember::Vec2>{{6, 0}}));
  EXPECT_EQ(node.WorldPosition(), (ember::Vec2{6, 0}));

  // The first arrival switched the node off, so it must be on again before the second flight.
  node.SetActive(true);
  trail.Setup(
      {0, 0}, {1, 1}, ECardTier::Rare, [&](ember::Vec2 at) { arrived.push_back(at); }, [] { return false; });
  for (int i = 0; i < 40 && node.ActiveSelf(); ++i) engine.Frame(0.05);
  // Still the one arrival of the first flight: the trail flew and ended, but its callback was held
  // back.
  EXPECT_EQ(arrived.size(), 1u) << "the condition said no";
  // 9 is outside the tiers used here and still gives a colour with full blue.
  EXPECT_EQ(AnimatedCardTrailFx::TierColour(static_cast<ECardTier>(9)).b, 1);
}

TEST_F(AnimatedFxTest, AnAttackImpactShowsTheLookOfTheEnemyFamilyAndGoesBackAfterItsTime) {
  // Pins both ends of each family: G21 to G25 give 1, G31 to G35 give 2, G41 to G45 give 3. The
  // rest fall to 0: a number past the range, a small g, an id too short and an empty one.
  const std::pair<const char*, int> looks[] = {{"G21", 1}, {"G25", 1}, {"G31", 2}, {"G35", 2}, {"G41", 3},
                                               {"G45", 3}, {"G26", 0}, {"g21", 0}, {"G2", 0},  {"", 0}};
  for (const auto& [id, look] : looks) EXPECT_EQ(InGameFxEnemyAttack::LookIndex(id), look) << id;
  PoolEntry entry("Fx/EnemyAttack");
  auto* fx = pools.Spawn<InGameFxEnemyAttack>(entry, {1, 2});
  ASSERT_NE(fx, nullptr);
  fx->Setup();
  // G32 belongs to look 2, the third name in fxHitPrefab, which is Ice.
  fx->ShowFx("G32");
  ember::Node* impact = &fx->GetNode();
  EXPECT_FALSE(impact->Find("Common")->ActiveSelf());
  EXPECT_TRUE(impact->Find("Ice")->ActiveSelf());
  // Just past the activeTime of 0.5 s in the template.
  Step(0.55);
  EXPECT_EQ(Out<InGameFxEnemyAttack>("Fx/EnemyAttack"), 0u);
}

TEST_F(AnimatedFxTest, ARocketShowsOnlyItsVariantAndOneWithoutAVariantGoesBackAtOnce) {
  PoolEntry entry("Fx/Rocket");
  auto* fx = pools.Spawn<AnimatedRocketFx>(entry, {0, 0});
  ASSERT_NE(fx, nullptr);
  fx->Play({3, 4}, ERocketFxType::EffectBR2);
  EXPECT_TRUE(fx->GetNode().Find("Blast")->ActiveSelf());
  EXPECT_FALSE(fx->GetNode().Find("One")->ActiveSelf());
  // Past the 0.5 s of the entry that was not chosen, so an effect still out is using its own
  // lifetime.
  Step(0.6);
  EXPECT_EQ(Out<AnimatedRocketFx>("Fx/Rocket"), 1u) << "the blast lives a second";
  Step(0.5);
  EXPECT_EQ(Out<AnimatedRocketFx>("Fx/Rocket"), 0u);
  EXPECT_FALSE(fx->GetNode().Find("Blast")->ActiveSelf()) << "back in the pool with every variant off";
  fx = pools.Spawn<AnimatedRocketFx>(entry, {0, 0});
  // The template lists no entry of this type, so the release happens inside Play.
  fx->Play({0, 0}, ERocketFxType::RocketR4Fx);
  EXPECT_EQ(Out<AnimatedRocketFx>("Fx/Rocket"), 0u);
}

TEST_F(AnimatedFxTest, ABareEffectPlaysOneOfItsAnimationsAndSwitchesItselfOffAtTheEnd) {
  ember::Node& bare = templates.Instantiate("Fx/Bare", scene);
  // Nothing calls Play here; the effect picks and starts its clip by itself once a frame has run.
  engine.Frame(0.05);
  auto* skeleton = bare.GetComponent<ember::anim::Skeleton>();
  ASSERT_NE(skeleton, nullptr);
  ASSERT_NE(skeleton->State().Current(0), nullptr);
  // The choice is one of two, so the test accepts both. Each clip lasts 0.5 s, so the timing below
  // holds for either.
  const std::string played = skeleton->State().Current(0)->Name();
  EXPECT_TRUE(played == "hit" || played == "skill") << played;
  Step(0.6);
  // This node was instantiated directly and not spawned from a pool, so its end is checked on the
  // node and not with Out.
  EXPECT_FALSE(bare.ActiveSelf());
}

}  // namespace
}  // namespace emberwall

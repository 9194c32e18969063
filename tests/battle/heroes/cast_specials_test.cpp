// What is special to each hero of the cast, against the numbers its abilities are built to: the shapes its
// strikes cover, how often its grounds tick, how its skull hops, when its saw stops, who its marks and signs
// execute and whom its aura quickens. The deliveries are built in code on the tests' own small hero; the
// enemies are the fixture's plain ones.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/board/character_group.h"
#include "battle/board/character_group_animation_controller.h"
#include "battle/board/character_group_grid.h"
#include "battle/combat/damage_dealer_enemy.h"
#include "battle/combat/damage_input.h"
#include "battle/enemies/effect_data.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/heroes/cast/blaze_blade.h"
#include "battle/heroes/cast/dagger_imp.h"
#include "battle/heroes/cast/dark_slime.h"
#include "battle/heroes/cast/ghost_blade.h"
#include "battle/heroes/cast/hellfire_demon.h"
#include "battle/heroes/cast/pyro_slime.h"
#include "battle/heroes/cast/saw_alligator.h"
#include "battle/heroes/cast/skeleton_archer.h"
#include "battle/heroes/cast/spark_keeper.h"
#include "battle/heroes/cast/thunder_sentinel.h"
#include "battle/heroes/cast/voodoll.h"
#include "battle/heroes/hero_fixture.h"
#include "battle/heroes/special_scene.h"
#include "battle/projectiles/projectile_movements.h"
#include "engine/anim/clip_data.h"
#include "engine/anim/rig_data.h"
#include "engine/anim/rig_library.h"
#include "engine/anim/skeleton.h"
#include "engine/data/templates.h"

namespace emberwall {
namespace {

using testing::SpecialScene;

// Both areas are tested against enemy centres. The oval has half axes 2 and 1: for the enemy at
// the side (1.9 / 2) squared is about 0.9, inside, while for the one above 1.1 squared is 1.21,
// outside.
TEST(CastSpecialsTest, TheThunderboltStrikesCentresInItsOvalAndTheRainItsBoxOnce) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  EnemyControllerBase& side = scene.Enemy({1.9f, 0});
  EnemyControllerBase& above = scene.Enemy({0, 1.1f});
  scene.Step(0.02);  // the field's index learns where they stand
  auto& bolt = scene.Delivery<ThunderboltDelivery>();
  bolt.area = {4, 2};
  bolt.Init(&hero, {});
  bolt.CheckHit();
  EXPECT_DOUBLE_EQ(scene.Hp(side), 900) << "1.9 to the side lies inside the 4 x 2 oval";
  EXPECT_DOUBLE_EQ(scene.Hp(above), 1000) << "1.1 up lies outside it, whatever the enemy's size";

  EnemyControllerBase& target = scene.Enemy({3, 5});
  // With the offset the 2 x 2 box spans y from 4.5 to 6.5, so it holds this centre at 6.4. A box
  // centred on the target itself would end at 6 and miss it.
  EnemyControllerBase& over = scene.Enemy({3, 5.5f + 0.9f});
  scene.Step(0.02);  // the field's index learns where they stand
  auto& rain = scene.Delivery<RainArrowDelivery>();
  // Taken while the rain is still out, so that its return can be asked about after the step.
  const ember::Ref<HeroAbilityDelivery> rainRef(&rain);
  rain.area = {2, 2};
  rain.offset = {0, 0.5f};
  rain.Init(&hero, {});
  rain.SetTargetPosition(target.WorldPosition());
  rain.Activate();
  EXPECT_DOUBLE_EQ(scene.Hp(target), 900);
  EXPECT_DOUBLE_EQ(scene.Hp(over), 900) << "the box is centred half a unit above the target";
  // The extra second gives a repeated strike time to land; the health must not move from 900.
  scene.Step(1);
  EXPECT_DOUBLE_EQ(scene.Hp(target), 900) << "one strike per rain";
  EXPECT_TRUE(scene.Home(rainRef)) << "a rain with no figure goes home at once";
}

// Spear and ground take one record but different numbers from it: the ground deals
// groundDamagePercent, 10 % of the hero's 100, and not the spear's 200 %.
TEST(CastSpecialsTest, TheSpearsAreasGrowWithItsRecordAndItsGroundTicksAtOnceThenEachTick) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  ThunderSpearData record;
  record.damagePercent = 200;
  // Grows an area by this percentage: the default 2 x 1 becomes 3 x 1.5.
  record.aoeMultiply = 50;
  record.isEffect = true;
  record.duration = 2;
  record.tick = 0.5f;
  record.groundDamagePercent = 10;
  auto& spear = scene.Delivery<ThunderSpearDelivery>();
  spear.areaDefault = {2, 1};
  spear.SetupData(record);
  EXPECT_FLOAT_EQ(spear.area.x, 3);
  EXPECT_FLOAT_EQ(spear.area.y, 1.5f);

  EnemyControllerBase& standing = scene.Enemy({0, 0});
  auto& ground = scene.Delivery<LightningGroundDelivery>();
  ground.areaDefault = {2, 1};
  ground.SetupData(record);
  EXPECT_FLOAT_EQ(ground.area.x, 3);
  ground.Init(&hero, {});
  ground.Activate();
  EXPECT_NEAR(scene.Hp(standing), 990, 1e-3) << "the first tick lands at once";
  // Runs a second past the ground's duration to catch a fifth hit. 2 / 0.5 gives four hits, the
  // one at once included, so 1000 - 4 x 10 leaves 960.
  scene.Step(3);
  EXPECT_NEAR(scene.Hp(standing), 960, 1e-3) << "duration 2 at tick 0.5: four hits";

  // A ground whose record gives it no tick still spends its time and goes home.
  record.tick = 0;
  // With a tick of 0 there are no hits to count down, so the time alone has to end this ground.
  // Half a second is well past its 0.2.
  record.duration = 0.2f;
  auto& untimed = scene.Delivery<LightningGroundDelivery>();
  const ember::Ref<HeroAbilityDelivery> untimedRef(&untimed);
  untimed.SetupData(record);
  untimed.Init(&hero, {});
  untimed.Activate();
  scene.Step(0.5);
  EXPECT_TRUE(scene.Home(untimedRef));

  // Stacking leaves the ground's statuses alone; only a replacement changes them.
  HeroAbilityThunderSpear skill;
  // A bare skill is enough here, since stacking works on its record without a hero or a scene.
  skill.data.effectDataList = {std::make_shared<StunEffectData>(100, 1)};
  ThunderSpearData upgrade;
  upgrade.effectDataList = {std::make_shared<StunEffectData>(100, 2)};
  upgrade.damagePercent = 50;
  skill.AddData(upgrade);
  // Lists in a record normally join, which would give 2. This skill leaves its list out of the
  // fold, while damagePercent still adds.
  EXPECT_EQ(skill.data.effectDataList.size(), 1u);
  EXPECT_FLOAT_EQ(skill.data.damagePercent, 50);
}

TEST(CastSpecialsTest, TheSkullHopsToTheNearestOtherEnemyAndBackAndEachHitCarriesItsEffects) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  EnemyControllerBase& a = scene.Enemy({0, 2});
  EnemyControllerBase& b = scene.Enemy({1.5f, 2});
  VoodollParalyzingSkullData record;
  // Counts hits, not hops after the first hit: 3 gives A, B, A, and so 1000 - 200 for A and 1000 -
  // 100 for B.
  record.bounceCount = 3;
  record.damagePercent = 100;
  EffectDataList slow = {std::make_shared<SlowMovementEffectData>(100, 5, 20)};
  auto& skull = scene.Delivery<ParalyzingSkullDelivery>({0, -3});
  // Taken before the flight, because the skull has gone home by the time it is asked about.
  const ember::Ref<HeroAbilityDelivery> skullRef(&skull);
  skull.Setup(&hero, slow, record, &a, 2, 0.3f, 8, -1);
  scene.Step(2);
  EXPECT_DOUBLE_EQ(scene.Hp(a), 800) << "A, then B, then A again";
  EXPECT_DOUBLE_EQ(scene.Hp(b), 900);
  // B is the second enemy struck, so finding it slowed shows that the effects travel with the hop
  // and are not spent on the first hit.
  EXPECT_TRUE(b.StatusApplier()->HasStatus(EEnemyStatus::Slowed));
  EXPECT_TRUE(scene.Home(skullRef)) << "home after its last hit";

  // With a count of 1 the skull does not hop: B drops from 900 to 800 and A, though near, stays at
  // the 800 left from before.
  record.bounceCount = 1;
  auto& single = scene.Delivery<ParalyzingSkullDelivery>({0, -3});
  single.Setup(&hero, {}, record, &b, 2, 0.3f, 8, -1);
  scene.Step(2);
  EXPECT_DOUBLE_EQ(scene.Hp(b), 800) << "one hit";
  EXPECT_DOUBLE_EQ(scene.Hp(a), 800);
}

// Both lives fit distance / speed + 0.25 with the speed held at 0.01 or more: 4 / 8 + 0.25 is
// 0.75, and 4 / 0.01 + 0.25 is 400.25. The floor keeps a speed of 0 from dividing by zero.
TEST(CastSpecialsTest, TheSawLivesForItsTravelAndSpinsInTicksWhenItStops) {
  SawAlligatorNormalAttackData record;
  record.TravelDistance = 4;
  record.FlySpeed = 8;
  EXPECT_FLOAT_EQ(HeroAbilitySawAlligatorNormalAttack::SawLife(record), 0.75f);
  record.FlySpeed = 0;
  EXPECT_FLOAT_EQ(HeroAbilitySawAlligatorNormalAttack::SawLife(record), 400.25f) << "the speed floor";

  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  EnemyControllerBase& passed = scene.Enemy({0, -2});
  // The saw sets out from y = -4 and stops after four units at y = 0, so this enemy is half a unit
  // beyond the stop and inside the spin's radius of 1.
  EnemyControllerBase& waiting = scene.Enemy({0, 0.5f});
  // Starts again from the defaults so that the speed of 0 used above does not leak into the
  // flight.
  record = SawAlligatorNormalAttackData();
  record.DamagePercent = 100;
  record.DamageDotPercent = 10;
  record.FlySpeed = 8;
  record.TravelDistance = 4;
  record.EnableDotAfterTravel = true;
  record.DotDuration = 2;
  record.TickInterval = 0.5f;
  record.AoeRadius = 1;
  auto& saw = scene.Delivery<GiantSawDelivery>({0, -4});
  const ember::Ref<HeroAbilityDelivery> sawRef(&saw);
  saw.size = 0.5f;
  saw.SetMovement(std::make_unique<ProjectileDirectedMovement>(ember::Vec2{0, -4}, ember::Vec2{0, 4}),
                  {0, -4});
  saw.Init(&hero, {});
  saw.Setup(record);
  saw.SetupProjectile(record.FlySpeed, HeroAbilitySawAlligatorNormalAttack::SawLife(record));
  // Four units at speed 8 take 0.5 s, so at 0.6 s the saw has stopped and is spinning. The small
  // step keeps the moment of the stop fine enough to check.
  scene.Step(0.6, 1.0 / 60);
  EXPECT_DOUBLE_EQ(scene.Hp(passed), 900) << "cut once on the way";
  EXPECT_TRUE(saw.IsDotActive()) << "stopped after four units";
  // Read from the enemy instead of taken as 1000, so a cut by the arriving blade would not be
  // counted as spin damage.
  const double before = scene.Hp(waiting);
  // Covers the rest of the two seconds of spin and a little more. 2 / 0.5 gives four ticks, each
  // 10 % of the hero's 100.
  scene.Step(2.2, 1.0 / 60);
  EXPECT_NEAR(before - scene.Hp(waiting), 40, 1e-3) << "four ticks of 10 in two seconds of spin";
  EXPECT_TRUE(scene.Home(sawRef));
}

TEST(CastSpecialsTest, AMarkExecutesStrictlyBelowItsThresholdTheBossOneForBosses) {
  struct Case {
    EnemyType type;
    double hp;  // of 1000
    bool executed;
  };
  // Of 1000 health the normal threshold is 200 and the boss one 50. A boss at 199 therefore lives
  // where a normal enemy dies, and dies at 49. BossWorld at 199 dies, so it is judged by the
  // normal threshold in spite of its name.
  for (const Case& c : {Case{EnemyType::Normal, 199, true}, Case{EnemyType::Normal, 201, false},
                        Case{EnemyType::Boss, 199, false}, Case{EnemyType::Boss, 49, true},
                        Case{EnemyType::BossWorld, 199, true}}) {
    // Packs type and health into one number for the failure message; the health is below 10000, so
    // the last four digits are the health.
    SCOPED_TRACE(static_cast<int>(c.type) * 10000 + c.hp);
    SpecialScene scene;
    HeroBase& hero = scene.Hero();
    EnemyControllerBase& enemy = scene.Enemy({0, 0}, 1000, c.type);
    // Lowers the current health only. The enemy was made with 1000, and the share is measured
    // against that.
    enemy.StatModifier()->SetCurrentHp(BigNumber(c.hp));
    DaggerImpNormalAttackData record;
    record.normalEnemyExecutePercent = 20;
    record.bossEnemyExecutePercent = 5;
    record.duration = 1;
    auto& mark = scene.Delivery<CursedDaggerEffectDelivery>();
    mark.Init(&hero, {});
    mark.SetupEffect(&enemy, record);
    scene.Step(0.1);
    EXPECT_EQ(enemy.IsDead(), c.executed);
  }
}

TEST(CastSpecialsTest, ACursedDaggerPiercesItsCountOfEnemiesAndMarksEach) {
  SpecialScene scene;
  // Registers the mark as a template built in code, under the path that the dagger's pool entry
  // names further down. It has to exist before the first hit asks the pool for a mark.
  scene.templates.AddSource("Hero/Delivery/TestMark",
                            R"(<CursedDaggerEffectDelivery id="TestMark" with="DamageDealerEnemyOneTime">
                                 <Node id="tfDelivery"/><Node id="fxImpactPrefab"/></CursedDaggerEffectDelivery>)");
  HeroBase& hero = scene.Hero();
  // The enemies stand 1.5 apart on the dagger's line, in the order in which it reaches them.
  EnemyControllerBase* line[] = {&scene.Enemy({0, -2}), &scene.Enemy({0, -0.5f}), &scene.Enemy({0, 1}),
                                 &scene.Enemy({0, 2.5f})};
  DaggerImpNormalAttackData record;
  record.numberOfEnemies = 3;
  record.duration = 5;
  // Set high so that a single hit is enough: 100 off 1000 leaves 90 %, below 95 %, and the mark
  // executes. A death in the line therefore proves both the hit and the mark.
  record.normalEnemyExecutePercent = 95;
  auto& dagger = scene.Delivery<CursedDaggerDelivery>({0, -4});
  dagger.poolEntryEffect.prefab = "Hero/Delivery/TestMark";
  dagger.poolEntryEffect.maxSize = 8;
  dagger.SetMovement(std::make_unique<ProjectileDirectedMovement>(ember::Vec2{0, -4}, ember::Vec2{0, 4}),
                     {0, -4});
  dagger.Init(&hero, {});
  dagger.Setup(record);
  dagger.SetupProjectile(10, 3);
  // At speed 10 the dagger has time to cover the 6.5 units to the fourth enemy, so only its count
  // of three keeps that one unhurt.
  scene.Step(1.5, 1.0 / 60);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(line[i]->IsDead()) << "hit, marked, then executed below 95 %: " << i;
  EXPECT_FALSE(line[3]->IsDead()) << "the dagger stopped at its third enemy";
  EXPECT_DOUBLE_EQ(scene.Hp(*line[3]), 1000);
}

// The sign strikes 0.4 s after its trigger: an execution, through a real kill, when the target is below its
// share and of a listed type; otherwise a hit.
TEST(CastSpecialsTest, TheBrutalSignExecutesListedTypesBelowItsShareAndStrikesTheRest) {
  // The field after is the health expected at the end, where 0 stands for dead. It is apart from
  // executed because an enemy can also die of the plain strike.
  struct Case {
    EnemyType type;
    double hp;
    bool executed;
    double after;
  };
  // The share is 25 % of 1000, so 250. The normal enemy at 200 is executed. The elite at 200 is
  // not a listed type, but the strike of 300 kills it all the same. The normal one at 900 is above
  // the share and keeps 900 - 300 = 600.
  for (const Case& c : {Case{EnemyType::Normal, 200, true, 0}, Case{EnemyType::Elite, 200, false, 0},
                        Case{EnemyType::Normal, 900, false, 600}}) {
    SpecialScene scene;
    HeroBase& hero = scene.Hero();
    EnemyControllerBase& enemy = scene.Enemy({0, 0}, 1000, c.type);
    enemy.StatModifier()->SetCurrentHp(BigNumber(c.hp));
    // Put on beforehand so that its absence after an execution shows a kill that went through the
    // enemy's own death, not health merely set to 0.
    enemy.StatusApplier()->ApplyEffect({std::make_shared<SlowMovementEffectData>(100, 30, 20)});
    BrutalSignData record;
    record.damagePercent = 300;
    record.duration = 1;
    record.healthPercent = 25;
    record.enemyTypes = {EnemyType::Normal};
    auto& sign = scene.Delivery<BrutalSignDelivery>();
    const ember::Ref<HeroAbilityDelivery> signRef(&sign);
    sign.SetupSign(&enemy, record);
    sign.Init(&hero, {});
    // Ends before the 0.4 s delay is over, so even an enemy that is due to be executed must still
    // be alive.
    scene.Step(0.3);
    EXPECT_EQ(enemy.IsDead(), false) << "the blade waits for its delay";
    // Brings the total to 1.7 s, past both the delay and the record's duration of 1 s.
    scene.Step(1.4);
    // Dead is expected for the execution and for a strike that takes all the health. The elite
    // falls under the second and meets neither check below.
    EXPECT_EQ(enemy.IsDead(), c.executed || c.after == 0);
    if (c.executed) {
      EXPECT_FALSE(enemy.StatusApplier()->HasStatus(EEnemyStatus::Slowed)) << "a kill clears its statuses";
    } else if (c.after > 0) {
      EXPECT_DOUBLE_EQ(scene.Hp(enemy), c.after) << "the wait ran out: a strike of 300 %";
    }
    EXPECT_TRUE(scene.Home(signRef));
  }
}

// Both abilities play the clip named skill and both hear its events and its end. Each must react
// only to a cast of its own, or one would close or trigger the other's.
TEST(CastSpecialsTest, TheImpsAttackAndSignShareTheirClipWithoutStarvingEachOther) {
  SpecialScene scene;
  HeroBase& hero = scene.Build("archer", {0, -4});
  auto& attack = hero.GetNode().AddChild("NormalAttack").AddComponent<HeroAbilityDaggerImpNormalAttack>();
  attack.abilityID = "NormalAttack";
  auto& sign = hero.GetNode().AddChild("BrutalSign").AddComponent<HeroAbilityBrutalSign>();
  sign.abilityID = "BrutalSign";
  // The sign is listed ahead of the attack, so a sign that took every event for itself would show
  // up in the first half.
  hero.AbilityCaster()->abilities = {sign, attack};
  hero.CustomInit("archer", 1, 0);
  HeroAnimationController& animation = *hero.AnimationController();
  HeroAnimation* clip = animation.GetAnimation("skill");
  ASSERT_NE(clip, nullptr);

  attack.Activate();
  sign.OnAnimationEvent("skill");  // heard by both: the sign, not casting, ignores it
  // The clip's end is raised by hand, which keeps the test free of the clip's length.
  clip->onComplete();
  EXPECT_FALSE(attack.isCasting) << "the clip's end reaches the attack that started it";

  sign.Activate();
  ASSERT_TRUE(sign.isCasting);
  clip->onComplete();
  EXPECT_FALSE(sign.isCasting) << "and the sign, when it started it";
}

// A board of 18 empty cells, for an imp standing on cell 0.
CharacterGroupGrid& AuraBoard(SpecialScene& scene) {
  CharacterGroupGrid& grid = scene.Board();
  scene.Step(0.02);
  return grid;
}

// An imp on cell 0 whose aura has `record`.
HeroAbilityBrutalAura& AuraImp(SpecialScene& scene, const BrutalAuraData& record) {
  // The imp is placed by world position and told its cell by id further down. The aura finds its
  // neighbours through that id, so the id must be set before it is cast.
  HeroBase& imp = scene.Build("archer", {0, -4});
  auto& aura = imp.GetNode().AddChild("BrutalAura").AddComponent<HeroAbilityBrutalAura>();
  aura.abilityID = "BrutalAura";
  // Put on the caster before CustomInit, which initialises the hero with this list.
  imp.AbilityCaster()->abilities = {aura};
  imp.CustomInit("archer", 1, 0);
  imp.SetCharacterGroupId(0);
  // Hands over a shared copy, so the caller's record stays its own and later changes to it do not
  // reach the aura.
  aura.ModifyData(std::make_shared<BrutalAuraData>(record));
  return aura;
}

TEST(CastSpecialsTest, TheAuraQuickensTheHeroesAroundItsCellAndACornerHasThree) {
  SpecialScene scene;
  CharacterGroupGrid& grid = AuraBoard(scene);
  BrutalAuraData record;
  // More than the three neighbours, so it is the corner that limits the count here and not this
  // cap.
  record.numberTargets = 5;
  record.atkSpdPercent = 50;
  record.duration = 4;
  HeroAbilityBrutalAura& aura = AuraImp(scene, record);

  std::vector<HeroBase*> around;
  // Cells are numbered in rows of six: 1 lies beside cell 0, 6 in the next row and 7 diagonally.
  // Cell 2 comes last, at index 3, as the hero who is out of reach.
  for (CharacterGroup* cell : {grid.GetById(1), grid.GetById(6), grid.GetById(7), grid.GetById(2)}) {
    ASSERT_NE(cell, nullptr);
    HeroBase& hero = scene.Spawn("archer");
    cell->SetHeroList({ember::Ref<HeroBase>(&hero)});
    around.push_back(&hero);
  }
  // Read before the cast, and from a hero who will be quickened, as the measure for all four.
  const float base = around[0]->StatModifier()->FinalAtkSpeed();
  aura.OnActivate();
  int quickened = 0;
  for (int i = 0; i < 3; ++i) quickened += around[i]->StatModifier()->FinalAtkSpeed() > base ? 1 : 0;
  EXPECT_EQ(quickened, 3) << "a corner cell has three neighbours, and all of them hold heroes";
  EXPECT_FLOAT_EQ(around[3]->StatModifier()->FinalAtkSpeed(), base) << "two cells away";
  EXPECT_NEAR(around[0]->StatModifier()->FinalAtkSpeed(), base * 1.5f, 1e-4);
  scene.Step(3);
  // The first buff would end at 4 s. This cast at 3 s moves the end to 7 s, so the speed must
  // still be 1.5 times the base at 6 s and back at the base by 7.5 s. The factor must not grow,
  // which it would if the second cast added a buff.
  aura.OnActivate();  // again, while the first still lasts: only its end moves
  EXPECT_NEAR(around[0]->StatModifier()->FinalAtkSpeed(), base * 1.5f, 1e-4);
  scene.Step(3);
  EXPECT_NEAR(around[0]->StatModifier()->FinalAtkSpeed(), base * 1.5f, 1e-4) << "the end moved to 7 s";
  scene.Step(1.5);
  EXPECT_FLOAT_EQ(around[0]->StatModifier()->FinalAtkSpeed(), base);
}

// The aura shows where it works: rising over the imp's own cell and over each cell it quickens, each look
// hidden again once it has played.
TEST(CastSpecialsTest, TheAuraRisesOverItsOwnCellAndEachCellItQuickens) {
  SpecialScene scene;
  // The smallest rig that can play: one part, and a clip that has a name and a length but moves
  // nothing. It is added before any skeleton asks for it by name.
  ember::anim::RigLibrary::Current().Add(
      ember::anim::RigData::Parse(R"({ "name": "aura_look", "atlas": "rigs", "size": [64, 64],
        "parts": [ { "name": "ring", "parent": "", "x": 0, "y": 0, "sprite": "aura_look/ring" } ] })",
                                  "aura_look.json"),
      ember::anim::ClipSet::Parse(R"({ "clips": { "buff_speed": { "duration": 0.9 } } })",
                                  "aura_look.anim.json"));
  auto look = [](ember::Node& parent, const char* name) -> ember::anim::Skeleton& {
    ember::Node& node = parent.AddChild(name);
    auto& skeleton = node.AddComponent<ember::anim::Skeleton>();
    skeleton.SetRig("aura_look");
    // Starts hidden, so a look found active after the cast was shown by the aura.
    node.SetActive(false);
    return skeleton;
  };
  CharacterGroupGrid& grid = AuraBoard(scene);
  // Cell 1 is a direct neighbour of the imp's cell 0, so its hero is within the aura's reach.
  CharacterGroup& beside = *grid.GetById(1);
  ember::Node& overlays = beside.GetNode().AddChild("Overlays");
  auto& controller = overlays.AddComponent<CharacterGroupAnimationController>();
  ember::anim::Skeleton* cellLook = &look(overlays, "BrutalAura");
  controller.saBrutalAuraBuff = *cellLook;
  // The look is reached in two steps, from the cell to its controller and from there to the
  // skeleton, so both links must be set before the cast.
  beside.animationController = controller;
  BrutalAuraData record;
  record.numberTargets = 1;
  record.atkSpdPercent = 50;
  record.duration = 4;
  HeroAbilityBrutalAura& aura = AuraImp(scene, record);
  // The imp's own look hangs on the hero's node, the parent of the ability's node, and not on the
  // board's cell.
  ember::anim::Skeleton& own = look(*aura.GetNode().Parent(), "auraLook");
  aura.casterLook = own;
  HeroBase& neighbour = scene.Spawn("archer");
  beside.SetHeroList({ember::Ref<HeroBase>(&neighbour)});
  scene.Step(0.02);

  aura.OnActivate();
  // Checked straight after the cast with no step between, so both looks must appear, already
  // playing, in the cast itself.
  for (ember::anim::Skeleton* shown : {&own, cellLook}) {
    ASSERT_TRUE(shown->GetNode().ActiveSelf());
    ASSERT_NE(shown->State().Current(0), nullptr);
    EXPECT_EQ(shown->State().Current(0)->Name(), "buff_speed");
  }
  // Longer than the clip's 0.9 s, so the look has finished playing.
  scene.Step(1);
  EXPECT_FALSE(own.GetNode().ActiveSelf()) << "the imp's own look hides once played";
}

TEST(CastSpecialsTest, TheFireballLeavesGroundCentredOnItsEnemyAndTheMeteorGrowsWithItsRecord) {
  AbilityMeteorData first, second;
  first.damagePercent = 100;
  first.chanceActive2 = 10;
  first.duration = 2;
  first.areaTickMulti = 1;
  first.tick = 0.5f;
  second.damagePercent = 50;
  second.chanceActive2 = 20;
  second.duration = 9;
  second.tick = 3;
  // Damage and chance add, 100 + 50 and 10 + 20. Duration and tick are not summed to 11 and 3.5
  // but stay at 2 and 0.5, so a stacked row cannot change how often the ground hits.
  FoldUpgrade(first, second);
  EXPECT_FLOAT_EQ(first.damagePercent, 150);
  EXPECT_FLOAT_EQ(first.chanceActive2, 30);
  EXPECT_FLOAT_EQ(first.duration, 2) << "the ground's numbers keep the first record's";
  EXPECT_FLOAT_EQ(first.tick, 0.5f);

  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  // The ground is a template built in code, with the components it needs, so that the fireball's
  // pool entry can name it by path.
  scene.templates.AddSource(
      "Hero/Delivery/TestGround",
      R"(<BurningGroundDelivery id="TestGround" with="DamageDealerEnemyOneTime HeroAbilityEffectApplier" areaDefault="2 1">
           <Node id="tfDelivery"/><Node id="fxImpactPrefab"/></BurningGroundDelivery>)");
  EnemyControllerBase& struck = scene.Enemy({0, 0});
  auto& fireball = scene.Delivery<HellfireNormalAttackDelivery>({0, -3});
  fireball.burningGroundDeli.prefab = "Hero/Delivery/TestGround";
  fireball.burningGroundDeli.maxSize = 4;
  // Set after the fold, so the fireball carries the folded record with this one number on top:
  // each ground tick deals 10 % of 100.
  first.damageTickPercent = 10;
  fireball.SetMovement(std::make_unique<ProjectileDirectedMovement>(ember::Vec2{0, -3}, ember::Vec2{0, 0}),
                       {0, -3});
  fireball.Init(&hero, {});
  fireball.SetupProjectile(10, 2);
  fireball.SetupData(first, {});
  // Three units at speed 10 take about 0.3 s, which leaves less than one tick of 0.5 s for the
  // ground. So 100 for the hit and 10 for the first tick leave 890. The hit is the hero's plain
  // damage, not the record's 150 %.
  scene.Step(0.5, 1.0 / 60);
  EXPECT_NEAR(scene.Hp(struck), 890, 1e-3) << "the fireball's hit and the ground's first tick at once";
  // Outlasts the ground's two seconds. 2 / 0.5 makes four ticks, one of which has already landed,
  // so three more take 890 to 860.
  scene.Step(2, 1.0 / 60);
  EXPECT_NEAR(scene.Hp(struck), 860, 1e-3) << "four ticks in all";

  AbilityMeteorData grown;
  // Grows the default area by half, from 2 x 1 to 3 x 1.5, and the figure's end size by the same
  // factor, so that what is seen matches what is hit.
  grown.areaMulti = 50;
  auto& meteor = scene.Delivery<MeteorDelivery>();
  meteor.areaDefault = {2, 1};
  meteor.SetupData(grown, {0, 0});
  EXPECT_FLOAT_EQ(meteor.area.x, 3);
  EXPECT_FLOAT_EQ(meteor.area.y, 1.5f);
  EXPECT_FLOAT_EQ(meteor.endSize.x, 1.5f);
}

TEST(CastSpecialsTest, ThrownBladesCutEachEnemyOnceAndTheReapGrowsWithItsSize) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  EnemyControllerBase& crossed = scene.Enemy({0, 0});
  GhostsBladeReapCallData record;
  record.damagePercent = 100;
  // Added as a share of the blade's own size: 0.4 x (1 + 0.5) is 0.6.
  record.sizeIncrease = 0.5f;
  auto& blade = scene.Delivery<BoomerangDelivery>({0, -3});
  blade.size = 0.4f;
  blade.SetMovement(std::make_unique<ProjectileBoomerangArcMovementHorizontal>(
                        ember::Vec2{0, -3}, ember::Vec2{0, 2}, 0.0f, false, -1),
                    {0, -3});
  blade.Init(&hero, {});
  blade.Setup(record);
  EXPECT_FLOAT_EQ(blade.CurrentSize(), 0.6f);
  blade.SetupProjectile(8, 5);
  // The blade passes the origin on its way to y = 2 and again on its way back. A blade that forgot
  // whom it had cut would leave 800.
  scene.Step(3, 1.0 / 60);
  EXPECT_DOUBLE_EQ(scene.Hp(crossed), 900) << "out and back, one cut";

  BlazeBladeNormalAttackData slash_record;
  slash_record.damagePercent = 150;
  EffectDataList explosion = {std::make_shared<ExplosionEffectData>(100)};
  // The slash gets a column of its own at x = 3, away from the boomerang's enemy. These two stand
  // one behind the other, so the second is hurt only if the slash goes on after its first hit.
  EnemyControllerBase& first = scene.Enemy({3, 0});
  EnemyControllerBase& second = scene.Enemy({3, 1});
  auto& slash = scene.Delivery<BlazeSlashDelivery>({3, -3});
  slash.size = 0.4f;
  slash.SetMovement(std::make_unique<ProjectileDirectedMovement>(ember::Vec2{3, -3}, ember::Vec2{3, 4}),
                    {3, -3});
  slash.Init(&hero, explosion);
  slash.Setup(slash_record);
  slash.SetupProjectile(10, 1);
  // At speed 10 the slash covers 4.5 units, from y = -3 to 1.5, and so has passed both enemies.
  // Each loses 150 % of 100.
  scene.Step(0.45, 1.0 / 60);
  EXPECT_DOUBLE_EQ(scene.Hp(first), 850);
  EXPECT_DOUBLE_EQ(scene.Hp(second), 850) << "the slash flies on through";
  EXPECT_TRUE(second.StatusApplier()->HasStatus(EEnemyStatus::Exploded));
}

TEST(CastSpecialsTest, TheBlazeAttacksChanceDecidesTheSlashAndTheDiggingNeverCrits) {
  SpecialScene scene;
  HeroBase& hero = scene.Build("archer");
  auto& attack = hero.GetNode().AddChild("NormalAttack").AddComponent<BlazeBladeNormalAttack>();
  attack.abilityID = "NormalAttack";
  hero.AbilityCaster()->abilities = {attack};
  hero.CustomInit("archer", 1, 0);
  // The two ends of the range make the outcome certain whatever the random roll: 0 must never give
  // a slash and 100 must give one on all fifty casts.
  for (float chance : {0.f, 100.f}) {
    auto record = std::make_shared<BlazeBladeNormalAttackData>();
    record->chanceActive = chance;
    attack.ModifyData(record);
    int slashes = 0;
    for (int i = 0; i < 50; ++i) {
      attack.Activate();
      // The choice is made in Activate and read back here, so every cast needs its own call before
      // it is counted.
      slashes += attack.IsActiveSkill() ? 1 : 0;
    }
    EXPECT_EQ(slashes, chance > 0 ? 50 : 0) << chance;
  }

  // Forces a critical before the mound takes its input from the hero. A hit marked as not
  // critical, with the plain base damage of 100, then shows that the digging ignores the force.
  hero.StatModifier()->SetForceCriticalNextHit(true);
  auto& mound = scene.Delivery<DiggingDelivery>();
  mound.Init(&hero, {});
  EXPECT_FALSE(mound.Input()->isCritical);
  EXPECT_DOUBLE_EQ(mound.Input()->baseDamage.ToDouble(), 100);
}

}  // namespace
}  // namespace emberwall

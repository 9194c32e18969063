// The Legend and Mythic heroes' own abilities against their numbers: the channelled frozen stream, the ice
// path and ice field slows, the icy fortress, the punch chain and the power punch, the giant fists, the webs,
// the flame slash and the awakening, the split-shot fan and the tsunami sword. Each runs in a small scene of
// its own: a hero of the tests' Legend row ("sage", 1000 damage), enemies from a plain template, and
// deliveries without figures unless the timing of a clip is what the test is about.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/heroes/cast/blizzard_queen.h"
#include "battle/heroes/cast/evil_sword.h"
#include "battle/heroes/cast/glacial_beast.h"
#include "battle/heroes/cast/glacier_spirit.h"
#include "battle/heroes/cast/hellfist.h"
#include "battle/heroes/cast/medusa.h"
#include "battle/heroes/cast/mother_arachne.h"
#include "battle/heroes/cast/queen_slime.h"
#include "battle/heroes/hero_fixture.h"
#include "battle/projectiles/flame_piercing_delivery.h"
#include "battle/projectiles/mystic_snake_delivery.h"
#include "battle/projectiles/tide_projectiles.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "engine/anim/clip_data.h"
#include "engine/anim/rig_data.h"
#include "engine/anim/rig_library.h"
#include "engine/anim/skeleton.h"
#include "engine/data/templates.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

// A shot that only remembers where it was sent: the fan and the normal attacks are judged by their launches.
class RecordedShot : public HeroAbilityDelivery {
 public:
  static std::vector<ember::Vec2>& Targets() {
    static std::vector<ember::Vec2> targets;
    return targets;
  }
  void Launch(const HeroProjectileLaunch& launch) override {
    Targets().push_back(launch.target - launch.start);
    ReturnToPool();
  }
  DESCRIBE(RecordedShot, HeroAbilityDelivery)
};

namespace {

using testing::HeroField;

constexpr const char* kRig = R"({ "name": "test_caster", "atlas": "rigs", "size": [64, 64],
  "parts": [ { "name": "body", "parent": "", "x": 0, "y": 0, "sprite": "test_caster/body" } ] })";
// A hero figure with every clip these heroes play, each firing its ability once.
constexpr const char* kClips = R"({ "clips": {
  "idle": { "duration": 1 }, "move": { "duration": 0.5 },
  "attack": { "duration": 0.3, "events": [[0.1, "attack"]] },
  "attack2": { "duration": 0.3, "events": [[0.1, "attack"]] },
  "skill": { "duration": 0.4, "events": [[0.2, "skill"]] },
  "ult": { "duration": 0.5, "events": [[0.25, "ult"]] },
  "ult_start": { "duration": 0.4 }, "ult_loop": { "duration": 0.5 }, "ult_end": { "duration": 0.3 } } })";

constexpr const char* kEnemy = R"(
<EnemyControllerBase id="target" size="0.3"
    with="EnemyMoveByWalkComponent EnemyStatModifier EnemyStatusApplier EnemyAbilityCaster CircleCollider"
    radius="0.3">
  <EnemyAnimationController id="body"/>
</EnemyControllerBase>)";

std::string Delivery(const std::string& kind) {
  return "<" + kind + " id=\"" + kind + "\" with=\"DamageDealerEnemyOneTime HeroAbilityEffectApplier\">" +
         "<Node id=\"tfDelivery\"/><Node id=\"fxImpactPrefab\" active=\"false\"/></" + kind + ">";
}

class CastScene : public HeroField {
 public:
  CastScene() : templates(testing::ShippedTemplatesFolder().string()) {
    ember::anim::RigLibrary::Current().Add(ember::anim::RigData::Parse(kRig, "test_caster.json"),
                                           ember::anim::ClipSet::Parse(kClips, "test_caster.anim.json"));
    templates.AddSource("Enemy/target", kEnemy);
    testing::AddShippedTemplate(templates, "Fx/EnemyDeadFx");
    for (const char* kind :
         {"RecordedShot", "FrozenStreamDelivery", "IcePathDelivery", "IceFieldsDelivery",
          "IcyFortressDelivery", "PowerPunchDelivery", "GiantFistDelivery", "FrostbiteDelivery",
          "SpinWebDelivery", "FlameSlashDelivery", "TsunamiSwordDelivery", "MysticSnakeDelivery",
          "FlamePiercingDelivery", "TideBladeDelivery", "TideBringerDelivery"})
      templates.AddSource(std::string("Test/") + kind, Delivery(kind));
    templates.AddSource("Test/TideBringerProjectile",
                        R"(<TideBringerProjectile id="TideBringerProjectile" size="0.2"
    with="DamageDealerEnemyOneTime HeroAbilityEffectApplier"
    poolEntry='{"prefab": "Test/TideBringerDelivery", "maxSize": 2}'>
  <Node id="tfDelivery"/><Node id="fxImpactPrefab" active="false"/></TideBringerProjectile>)");
    PoolManager::SetTemplates(&templates);
    row.id = "target";
    row.type = EnemyType::Normal;
    row.hp.Set(BigNumber(1000000));
    row.attackRange = 1;
    RecordedShot::Targets().clear();
  }
  ~CastScene() { PoolManager::SetTemplates(nullptr); }

  // A hero of the "sage" row at `at`, with a figure that plays the test clips and a muzzle 1 unit up.
  HeroBase& Hero(ember::Vec2 at = {0, -5}) {
    HeroBase& hero = Build("sage", at);
    ember::Node& figure = hero.GetNode().AddChild("figure");
    auto& skeleton = figure.AddComponent<ember::anim::Skeleton>();
    skeleton.SetRig("test_caster");
    hero.AnimationController()->skeletonAnimation = skeleton;
    muzzle = &hero.GetNode().AddChild("muzzle");
    muzzle->SetPosition({0, 1});
    return hero;
  }
  template <typename T>
  T& Give(HeroBase& hero, const std::string& id, const std::string& delivery) {
    auto& ability = hero.GetNode().AddChild(id).AddComponent<T>();
    ability.abilityID = id;
    ability.tfAtkMuzzle = *muzzle;
    ability.poolEntry.prefab = "Test/" + delivery;
    hero.AbilityCaster()->abilities.emplace_back(ability);
    return ability;
  }
  void Init(HeroBase& hero) { hero.CustomInit("sage", 1, 0); }
  // As the tests' "archer" row instead: 100 damage and never a critical hit, so each strike counts exactly.
  void InitPlain(HeroBase& hero) { hero.CustomInit("archer", 1, 0); }

  // Each enemy keeps a row of its own: its stats read the row for as long as it lives.
  EnemyControllerBase& Enemy(ember::Vec2 at, EnemyType type = EnemyType::Normal) {
    rows.push_back(std::make_unique<EnemyBasicStatDataConfig>(row));
    rows.back()->type = type;
    auto* enemy = PoolManager::Ins().Spawn<EnemyControllerBase>("Enemy/target", at, 0, 1, 20);
    EXPECT_NE(enemy, nullptr);
    ModifyStatDataList modifiers;
    enemy->OnInit(modifiers, rows.back().get());
    return *enemy;
  }
  static double Lost(const EnemyControllerBase& enemy) {
    return 1000000 - enemy.StatModifier()->GetCurrentHp().ToDouble();
  }
  static bool Slowed(const EnemyControllerBase& enemy) {
    return enemy.StatusApplier()->HasStatus(EEnemyStatus::Slowed);
  }
  // The deliveries of the kind that are out of their pool.
  template <typename T>
  int Live() const {
    std::vector<T*> found;
    scene->GetComponentsInChildren(found);
    int count = 0;
    for (T* delivery : found) count += delivery->GetNode().ActiveInHierarchy() ? 1 : 0;
    return count;
  }

  ember::Templates templates;
  EnemyBasicStatDataConfig row;
  std::vector<std::unique_ptr<EnemyBasicStatDataConfig>> rows;
  ember::Node* muzzle = nullptr;
};

template <typename Record>
std::shared_ptr<Record> Make(Record record) {
  return std::make_shared<Record>(std::move(record));
}

// ---- Blizzard Queen

FrozenStreamData Stream(bool upgraded) {
  FrozenStreamData data;
  data.lifeTime = 1;
  data.damagePercent = 10;
  data.tickInterval = 0.25f;
  data.area = {2, 8};
  data.isUpgrade = upgraded;
  return data;
}

TEST(LegendMythicHeroesTest, TheFrozenStreamNeedsAnEnemyAboveTheMuzzleAndPoursThreeStreamsOnceUpgraded) {
  for (bool upgraded : {false, true}) {
    CastScene scene;
    HeroBase& queen = scene.Hero();
    auto& stream = scene.Give<HeroAbilityFrozenStream>(queen, "FrozenStream", "FrozenStreamDelivery");
    scene.Init(queen);
    stream.ModifyData(Make(Stream(upgraded)));
    queen.StatModifier()->AddMp(100);
    EnemyControllerBase& aside = scene.Enemy({4, 0});  // beside the column, not in it
    EXPECT_FALSE(stream.CanActivate()) << "full mana is not enough";
    EnemyControllerBase& above = scene.Enemy({0.5f, 2});
    EXPECT_TRUE(stream.CanActivate());
    scene.Step(0.6);  // "ult_start" (0.4 s) ends: the streams pour
    EXPECT_EQ(scene.Live<FrozenStreamDelivery>(), upgraded ? 3 : 1);
    scene.Step(1.2);
    EXPECT_GT(CastScene::Lost(above), 0);
    if (!upgraded) EXPECT_DOUBLE_EQ(CastScene::Lost(aside), 0) << "one column, straight up";
    // 10 % of 1000 per tick, never critical, for the stream's second: the first pass on its first frame.
    if (!upgraded) EXPECT_NEAR(CastScene::Lost(above), 100 * 5, 100.5);
  }
  FrozenStreamData on = Stream(true);
  FoldUpgrade(on, Stream(false));
  EXPECT_FALSE(on.isUpgrade) << "the added record's flag wins, so upgrade rows repeat it";
}

TEST(LegendMythicHeroesTest, AStunInTheFrozenStreamLetsItsEndPoseCutNoOtherAbilitysClip) {
  CastScene scene;
  HeroBase& queen = scene.Hero();
  auto& stream = scene.Give<HeroAbilityFrozenStream>(queen, "FrozenStream", "FrozenStreamDelivery");
  scene.Give<BlizzardQueenNormalAttack>(queen, "NormalAttack", "RecordedShot");
  scene.Init(queen);
  stream.ModifyData(Make(Stream(false)));
  scene.Enemy({0.3f, -1});
  queen.StatModifier()->AddMp(100);
  scene.Step(0.6);
  ASSERT_GT(stream.LoopTimeLeft(), 0) << "channelling";
  queen.StatusApplier()->ApplyStatusFor(EHeroStatus::Stunned, 0.3f);
  // The stun ends, the attack takes over, and the channel's timer runs out meanwhile.
  bool endPoseOverAnother = false;
  for (int frame = 0; frame < 400; ++frame) {
    scene.Step(0.02);
    const HeroActiveAbilityBase* active = queen.AbilityCaster()->ActiveAbility();
    endPoseOverAnother |=
        active && active != &stream &&
        queen.AnimationController()->CurrentAnimName() == HeroAbilityFrozenStream::STR_ANIM_ULT_END;
  }
  EXPECT_FALSE(endPoseOverAnother) << "the end pose never cuts another ability's clip";
  EXPECT_FALSE(stream.IsCasting());
  EXPECT_GE(RecordedShot::Targets().size(), 3u) << "one attack every 2 s once the stun is over";
}

TEST(LegendMythicHeroesTest, TheIcePathSlowsExactlyWhileAnEnemyStandsOnItAndHurtsEachTick) {
  CastScene scene;
  HeroBase& queen = scene.Hero();
  auto& path = scene.Give<HeroAbilityIcePath>(queen, "IcePath", "IcePathDelivery");
  scene.Init(queen);
  IcePathData data;
  data.cooldown = 30;
  data.damagePercent = 10;
  data.tickInterval = 0.5f;
  data.lifeTime = 2;
  data.slowMovePercentage = 40;
  data.area = {6, 2};
  path.ModifyData(Make(data));
  EnemyControllerBase& on = scene.Enemy({1, 0});  // the path lies at (0, 2) without a battlefield
  on.SetWorldPosition({1, 2});
  EnemyControllerBase& off = scene.Enemy({1, 6});
  scene.Step(0.5);  // cast, then the path's first frame
  EXPECT_TRUE(CastScene::Slowed(on));
  EXPECT_FALSE(CastScene::Slowed(off));
  scene.Step(0.9);
  EXPECT_NEAR(CastScene::Lost(on), 300, 1) << "a tick of 10 % of 1000 on the first frame, then each 0.5 s";
  EXPECT_DOUBLE_EQ(CastScene::Lost(off), 0);
  on.SetWorldPosition({1, 6});
  scene.Step(0.1);
  EXPECT_FALSE(CastScene::Slowed(on)) << "off the path, back to speed";
  on.SetWorldPosition({1, 2});
  scene.Step(0.1);
  EXPECT_TRUE(CastScene::Slowed(on)) << "back on, slowed again";
  scene.Step(1.5);
  EXPECT_FALSE(CastScene::Slowed(on)) << "the path's end lifts the slow";
  EXPECT_EQ(scene.Live<IcePathDelivery>(), 0);
}

// A hero sold while its grounds and streams still lie on the field: they go on hitting with the damage they
// were laid with, end as they would, and nothing calls into the hero that is gone.
TEST(LegendMythicHeroesTest, GroundsAndStreamsOfASoldHeroKeepHittingAndEndQuietly) {
  CastScene scene;
  HeroBase& queen = scene.Hero();
  auto& path = scene.Give<HeroAbilityIcePath>(queen, "IcePath", "IcePathDelivery");
  auto& stream = scene.Give<HeroAbilityFrozenStream>(queen, "FrozenStream", "FrozenStreamDelivery");
  scene.Init(queen);
  IcePathData data;
  data.cooldown = 30;
  data.damagePercent = 10;
  data.tickInterval = 0.5f;
  data.lifeTime = 2;
  data.slowMovePercentage = 40;
  data.area = {6, 2};
  path.ModifyData(Make(data));
  stream.ModifyData(Make(Stream(false)));
  EnemyControllerBase& enemy = scene.Enemy({0.3f, 2});
  queen.StatModifier()->AddMp(100);
  scene.Step(1.5);  // the stream pours; then the skill lays the path
  ASSERT_GE(scene.Live<FrozenStreamDelivery>() + scene.Live<IcePathDelivery>(), 1);
  const double before = CastScene::Lost(enemy);
  queen.GetNode().Destroy();
  scene.Step(0.6);
  EXPECT_GT(CastScene::Lost(enemy), before) << "its hits still land";
  scene.Step(3);
  EXPECT_EQ(scene.Live<FrozenStreamDelivery>() + scene.Live<IcePathDelivery>(), 0);
  EXPECT_FALSE(CastScene::Slowed(enemy)) << "the path's end still lifts its slow";
}

// ---- Glacier Spirit

TEST(LegendMythicHeroesTest, AnIceFieldCatchesInItsRectangleAndReleasesOnlyOutsideTheWiderOne) {
  CastScene scene;
  HeroBase& spirit = scene.Hero();
  auto& fields = scene.Give<HeroAbilityIceFields>(spirit, "IceFields", "IceFieldsDelivery");
  scene.Init(spirit);
  IceFieldsData data;
  data.cooldown = 30;
  data.lifeTime = 3;
  data.slowMovePercentage = 40;
  data.slowAttackPercentage = 30;
  data.aoeScale = 0.5f;  // released outside 9 x 5.4 around (0, 3)
  fields.ModifyData(Make(data));
  EnemyControllerBase& inside = scene.Enemy({0, 3});
  EnemyControllerBase& between = scene.Enemy({3.8f, 3});  // outside 6 x 3.6, inside 9 x 5.4
  scene.Enemy({0, -1});                                   // the target the skill needs, in range
  scene.Step(0.5);
  EXPECT_TRUE(CastScene::Slowed(inside));
  EXPECT_FALSE(CastScene::Slowed(between)) << "an enemy enters by the smaller rectangle only";
  inside.SetWorldPosition({3.8f, 3});
  scene.Step(0.1);
  EXPECT_TRUE(CastScene::Slowed(inside)) << "held until it leaves the wider one";
  inside.SetWorldPosition({6, 3});
  scene.Step(0.1);
  EXPECT_FALSE(CastScene::Slowed(inside));
}

TEST(LegendMythicHeroesTest, TheIcyFortressShieldsTheWallAndHealsItOnlyWhenUpgraded) {
  for (bool upgraded : {false, true}) {
    CastScene scene;
    scene.level->playerWall->SetMaxHpAndFillFull(BigNumber(1000));
    scene.wall->Setup(*scene.level->playerWall);  // the heal goes through the wall's own health
    HeroBase& spirit = scene.Hero();
    auto& fortress = scene.Give<HeroAbilityIcyFortress>(spirit, "IcyFortress", "IcyFortressDelivery");
    scene.Init(spirit);
    IcyFortressData data;
    data.lifeTime = 3;
    data.hasPassive = upgraded;
    data.lifePercentageRecovery = 20;
    data.recoveryTime = 4;
    fortress.ModifyData(Make(data));
    spirit.StatModifier()->AddMp(100);
    EXPECT_FALSE(fortress.CanActivate()) << "no enemy on the field";
    scene.Enemy({0, 4});
    scene.Step(0.6);
    EXPECT_TRUE(scene.wall->IsInvulnerableNow());
    scene.Step(4);
    EXPECT_FALSE(scene.wall->IsInvulnerableNow());
    EXPECT_FLOAT_EQ(scene.wall->restoredPercent, upgraded ? 20.f : 0.f) << "5 % a second for 4 s";
  }
}

// ---- Hellfist

TEST(LegendMythicHeroesTest, AnAttackThrowsTwoPunchesOrFiveWithTheComboStartingWithTheBackFist) {
  struct Case {
    bool combo;
    std::size_t punches;
  };
  for (const Case& c : {Case{false, 2}, Case{true, 5}}) {
    CastScene scene;
    HeroBase& hellfist = scene.Hero();
    auto& punches = scene.Give<HeroAbilityHellfistNormalAttack>(hellfist, "NormalAttack", "RecordedShot");
    punches.secondaryPoolEntry.prefab = "Test/RecordedShot";
    scene.Init(hellfist);
    HellfistNormalAttackData data;
    data.comboChance = 100;
    data.extraAttackCount = 4;
    data.comboAttackSpeedMultiplier = 0.5f;  // below 1 counts as 1
    data.isUnlockNormal = c.combo;
    punches.ModifyData(Make(data));
    scene.Enemy({0, 0});
    scene.Step(0.02);
    EXPECT_TRUE(punches.IsLeftPunch()) << "the first punch is the back fist's";
    EXPECT_FLOAT_EQ(punches.GetAttackTimeScale(), punches.ScaleTime());
    scene.Step(static_cast<double>(c.punches) * 0.43 + 0.2);  // a punch plays at 0.7: 0.43 s
    EXPECT_EQ(RecordedShot::Targets().size(), c.punches);
  }
}

TEST(LegendMythicHeroesTest, ThePowerPunchHitsAtItsOwnMultiplierAndOnlyWithAnEnemyInItsCone) {
  for (float multiply : {250.f, 400.f}) {
    CastScene scene;
    HeroBase& hellfist = scene.Hero();
    auto& punch = scene.Give<HeroAbilityPowerPunch>(hellfist, "PowerPunch", "PowerPunchDelivery");
    punch.coneRadius = 4;
    scene.Init(hellfist);
    PowerPunchData data;
    data.cooldown = 30;
    data.damageMultiply = multiply;
    data.angleDeg = 60;
    punch.ModifyData(Make(data));
    EnemyControllerBase& wide = scene.Enemy({3, -3.5f});  // level with the fist: outside a 60 degree cone
    EXPECT_FALSE(punch.CanActivate());
    EnemyControllerBase& ahead = scene.Enemy({0.3f, -1.5f});
    EXPECT_TRUE(punch.CanActivate());
    scene.Step(0.3);
    EXPECT_NEAR(CastScene::Lost(ahead), 1000 * multiply / 100, 0.5)
        << "every upgrade of the multiplier counts";
    EXPECT_DOUBLE_EQ(CastScene::Lost(wide), 0);
  }
}

TEST(LegendMythicHeroesTest, TheGiantFistsFallOneAfterAnotherAndGrowWithTheUrn) {
  CastScene scene;
  scene.artifacts->owned[EArtifactType::Urn] = 50;
  HeroBase& hellfist = scene.Hero();
  auto& fists = scene.Give<HeroAbilityGiantFist>(hellfist, "GiantFist", "GiantFistDelivery");
  fists.delayPerFist = 0.5f;
  scene.Init(hellfist);
  GiantFistData data;
  data.fistCount = 3;
  data.damageMultiply = 100;
  data.radius = 0.1f;
  fists.ModifyData(Make(data));
  EnemyControllerBase& target = scene.Enemy({0, 3});
  hellfist.StatModifier()->AddMp(100);
  scene.Step(0.3);  // the "ult" event: the first fist
  EXPECT_NEAR(CastScene::Lost(target), 1500, 1) << "100 % x (1 + 50 % of the urn)";
  scene.Step(1.2);
  EXPECT_NEAR(CastScene::Lost(target), 4500, 1) << "three fists, half a second apart";
}

// ---- Mother Arachne

TEST(LegendMythicHeroesTest, SpinWebWrapsOnlyOrdinaryEnemiesUpToItsCountAndTheyDieASecondLater) {
  CastScene scene;
  HeroBase& arachne = scene.Hero();
  auto& web = scene.Give<HeroAbilitySpinWeb>(arachne, "SpinWeb", "SpinWebDelivery");
  scene.Init(arachne);
  SpinWebData data;
  data.cooldown = 30;
  data.numberBullet = 3;
  web.ModifyData(Make(data));
  EnemyControllerBase& boss = scene.Enemy({-1, -1}, EnemyType::Boss);
  EnemyControllerBase& first = scene.Enemy({0, -1});
  EnemyControllerBase& second = scene.Enemy({1, -1});
  scene.Step(0.3);
  EXPECT_TRUE(first.IsDead()) << "marked for death counts as dead";
  EXPECT_TRUE(second.IsDead());
  EXPECT_FALSE(boss.IsDead()) << "no boss is ever wrapped";
  EXPECT_EQ(scene.Live<SpinWebDelivery>(), 0) << "webs without a figure end at once";
  scene.Step(1.2);
  EXPECT_TRUE(first.IsDead());
  EXPECT_FALSE(first.StatusApplier()->IsDeathPending()) << "the mark's second is over: it was killed";
  EXPECT_DOUBLE_EQ(CastScene::Lost(boss), 0);
}

// ---- What the run's living draw

// The giant fists, the ice fists and the webs pick among all of the run's living: an enemy still above the
// field's bounds, that no ultimate waits for, is one of them.
TEST(LegendMythicHeroesTest, FistsAndWebsReachAnEnemyStillAboveTheField) {
  GiantFistData giant;
  giant.fistCount = 1;
  giant.damageMultiply = 100;
  giant.radius = 0.5f;
  FrostbiteData ice;
  ice.fistCount = 1;
  ice.damagePercent = 100;
  SpinWebData web;
  web.numberBullet = 1;
  struct Case {
    const char* ability;
    std::function<HeroActiveAbilityBase&(CastScene&, HeroBase&)> give;
    std::shared_ptr<AbilityData> data;
  };
  const Case cases[] = {
      {"GiantFist",
       [](CastScene& scene, HeroBase& hero) -> HeroActiveAbilityBase& {
         return scene.Give<HeroAbilityGiantFist>(hero, "GiantFist", "GiantFistDelivery");
       },
       Make(giant)},
      {"Frostbite",
       [](CastScene& scene, HeroBase& hero) -> HeroActiveAbilityBase& {
         return scene.Give<HeroAbilityFrostbite>(hero, "Frostbite", "FrostbiteDelivery");
       },
       Make(ice)},
      {"SpinWeb",
       [](CastScene& scene, HeroBase& hero) -> HeroActiveAbilityBase& {
         return scene.Give<HeroAbilitySpinWeb>(hero, "SpinWeb", "SpinWebDelivery");
       },
       Make(web)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ability);
    CastScene scene;
    HeroBase& hero = scene.Hero();
    HeroActiveAbilityBase& ability = c.give(scene, hero);
    scene.Init(hero);
    ability.ModifyData(c.data);
    // The field's top edge is 10.8; this enemy's circle starts at 12.2.
    EnemyControllerBase& above = scene.Enemy({0, 12.5f});
    ASSERT_FALSE(scene.mobs->IsEnemyInBoundMap());
    scene.Step(0.02);
    ability.OnActivate();
    scene.Step(0.3);
    EXPECT_TRUE(CastScene::Lost(above) > 0 || above.IsDead()) << "struck or wrapped where it stands";
  }
}

// ---- Evil Sword

TEST(LegendMythicHeroesTest, TheFlameSlashScalesItsBoxAndSlashesTwiceWithItsPassive) {
  for (bool twice : {false, true}) {
    CastScene scene;
    HeroBase& sword = scene.Hero();
    auto& slash = scene.Give<HeroAbilityFlameSlash>(sword, "FlameSlash", "FlameSlashDelivery");
    scene.Init(sword);
    FlameSlashData data;
    data.damagePercent = 100;
    data.cooldown = 30;
    data.aoeScale = 150;  // the 3 x 4 box becomes 4.5 x 6, rising from the muzzle at (0, -4)
    data.hasPassive = twice;
    slash.ModifyData(Make(data));
    EnemyControllerBase& inside = scene.Enemy({1.2f, -3.2f});  // within half the range of 5, inside the box
    EnemyControllerBase& above = scene.Enemy({0, 2.5f});       // beyond the box's top at y 2
    ASSERT_EQ(slash.GetFlameSlashTarget(), &inside);
    scene.Step(1);
    EXPECT_NEAR(CastScene::Lost(inside), twice ? 2000 : 1000, 1);
    EXPECT_DOUBLE_EQ(CastScene::Lost(above), 0);
  }
}

// The slash plays its further looks with its own figure.
TEST(LegendMythicHeroesTest, TheFlameSlashPlaysItsFurtherLooksWithIt) {
  CastScene scene;
  scene.templates.AddSource("Test/LookedSlash", R"(
<FlameSlashDelivery id="LookedSlash" with="DamageDealerEnemyOneTime HeroAbilityEffectApplier"
    skeletonAnimation="figure" skeletonDataList="embers">
  <Skeleton id="figure" rig="test_caster"/>
  <Skeleton id="embers" rig="test_caster"/>
  <Node id="tfDelivery"/><Node id="fxImpactPrefab" active="false"/>
</FlameSlashDelivery>)");
  HeroBase& sword = scene.Hero();
  auto& slash = scene.Give<HeroAbilityFlameSlash>(sword, "FlameSlash", "LookedSlash");
  scene.Init(sword);
  FlameSlashData data;
  data.damagePercent = 100;
  data.cooldown = 30;
  data.aoeScale = 100;
  slash.ModifyData(Make(data));
  scene.Enemy({0, -3});
  scene.Step(0.3);  // the hero's "skill" event has sent the slash, whose own "skill" still plays
  std::vector<FlameSlashDelivery*> found;
  scene.scene->GetComponentsInChildren(found);
  std::erase_if(found, [](FlameSlashDelivery* slash) { return !slash->GetNode().ActiveInHierarchy(); });
  ASSERT_EQ(found.size(), 1u);
  ember::anim::Skeleton* embers = found[0]->GetNode().Find("embers")->GetComponent<ember::anim::Skeleton>();
  ASSERT_NE(embers->State().Current(0), nullptr);
  EXPECT_EQ(embers->State().Current(0)->Name(), "skill");
  EXPECT_FALSE(embers->State().Current(0)->Loop());
}

// The awakening for its record's time: more damage and attack speed, the slash ready at once, no mana from
// the shots, a critical bonus only with its own passive, and its flame over the hero until it burns out.
TEST(LegendMythicHeroesTest, TheAwakeningQuickensTheSwordForItsTimeUnderItsFlame) {
  for (const bool passive : {false, true}) {
    SCOPED_TRACE(passive ? "with its passive" : "without its passive");
    CastScene scene;
    HeroBase& sword = scene.Hero();
    auto& awaken = scene.Give<HeroAbilityFlameAwaken>(sword, "FlameAwaken", "FlameSlashDelivery");
    auto& slash = scene.Give<HeroAbilityFlameSlash>(sword, "FlameSlash", "FlameSlashDelivery");
    auto& attack = scene.Give<EvilSwordNormalAttack>(sword, "NormalAttack", "RecordedShot");
    ember::Node& shown = sword.GetNode().AddChild("FlameAwaken");
    shown.AddComponent<FlameAwakenDelivery>();
    auto& flame = shown.AddComponent<ember::anim::Skeleton>();
    flame.SetRig("test_caster");
    shown.SetActive(false);
    awaken.ultimate = flame;
    scene.Init(sword);
    FlameAwakenData data;
    data.damagePercentage = 50;
    data.atkSpeedPercentage = 40;
    data.duration = 2;
    data.hasPassive = passive;
    data.critChancePercentage = 25;
    awaken.ModifyData(Make(data));
    slash.cooldownTimer = 20;
    scene.Enemy({0, 0});
    HeroBasicStatModifier& stats = *sword.StatModifier();
    stats.AddMp(100);
    const double damage = stats.FinalDamage().ToDouble();
    const float speed = stats.FinalAtkSpeed();
    const float critical = stats.FinalCriticalChance();
    scene.Step(0.6);  // the "ult" clip completes
    EXPECT_FLOAT_EQ(slash.cooldownTimer, 0.f) << "the slash is ready at once";
    EXPECT_FALSE(attack.isRegenMana);
    EXPECT_NEAR(stats.FinalDamage().ToDouble(), damage * 1.5, 1);
    EXPECT_NEAR(stats.FinalAtkSpeed(), speed * 1.4f, 0.01f);
    EXPECT_NEAR(stats.FinalCriticalChance(), critical + (passive ? 25 : 0), 0.01f);
    ASSERT_TRUE(shown.ActiveSelf()) << "the flame shows while the sword is awake";
    ASSERT_NE(flame.State().Current(0), nullptr);
    EXPECT_EQ(flame.State().Current(0)->Name(), "ult");
    EXPECT_TRUE(flame.State().Current(0)->Loop());
    scene.Step(2.1);
    EXPECT_TRUE(attack.isRegenMana);
    EXPECT_NEAR(stats.FinalDamage().ToDouble(), damage, 1);
    EXPECT_NEAR(stats.FinalAtkSpeed(), speed, 0.01f);
    EXPECT_NEAR(stats.FinalCriticalChance(), critical, 0.01f);
    scene.Step(0.6);  // the flame's last "ult" plays out
    EXPECT_FALSE(shown.ActiveSelf()) << "the flame hides once it has burnt out";
  }
}

TEST(LegendMythicHeroesTest, TheFlameCutsEachEnemyOnItsLineOnceAndNeedsItsPassive) {
  for (bool unlocked : {false, true}) {
    CastScene scene;
    HeroBase& sword = scene.Hero();
    auto& attack = scene.Give<EvilSwordNormalAttack>(sword, "NormalAttack", "RecordedShot");
    attack.poolEntrySkill.prefab = "Test/FlamePiercingDelivery";
    attack.flySpeed = 12;
    attack.lifeTime = 1;
    scene.InitPlain(sword);
    EvilSwordNormalAttackData data;
    data.chanceActive = 100;
    data.damagePercent = 50;
    data.hasPassive = unlocked;
    attack.ModifyData(Make(data));
    std::vector<EnemyControllerBase*> line;
    for (float y : {-2.f, 0.f, 2.f}) line.push_back(&scene.Enemy({0, y}));
    EnemyControllerBase& aside = scene.Enemy({2, 0});
    scene.Step(0.15);  // the "attack" event has sent the flame (or the shot)
    sword.GetNode().SetActive(false);
    scene.Step(1);
    EXPECT_EQ(RecordedShot::Targets().size(), unlocked ? 0u : 1u) << "the roll alone never unlocks it";
    for (EnemyControllerBase* enemy : line) EXPECT_NEAR(CastScene::Lost(*enemy), unlocked ? 50 : 0, 0.01);
    EXPECT_DOUBLE_EQ(CastScene::Lost(aside), 0);
    EXPECT_EQ(scene.Live<FlamePiercingDelivery>(), 0) << "home at the end of its life";
  }
}

// ---- Medusa

TEST(LegendMythicHeroesTest, SplitShotFansItsDartsSymmetricallyAboutTheTarget) {
  struct Case {
    int bullets;
    float angle;
    std::vector<float> degrees;
  };
  for (const Case& c : {Case{3, 15, {-15, 0, 15}}, Case{4, 10, {-15, -5, 5, 15}}}) {
    CastScene scene;
    HeroBase& medusa = scene.Hero();
    auto& split = scene.Give<HeroAbilitySplitShot>(medusa, "SplitShot", "RecordedShot");
    scene.Init(medusa);
    SplitShotData data;
    data.cooldown = 30;
    data.numberBullets = c.bullets;
    data.angle = c.angle;
    split.ModifyData(Make(data));
    scene.Enemy({0, 0});
    scene.Step(0.3);
    ASSERT_EQ(RecordedShot::Targets().size(), c.degrees.size());
    for (std::size_t i = 0; i < c.degrees.size(); ++i) {
      const ember::Vec2 d = RecordedShot::Targets()[i];
      const float degrees = std::atan2(-d.x, d.y) * 180 / 3.14159265f;  // counter-clockwise from up
      EXPECT_NEAR(degrees, c.degrees[i], 0.5f);
    }
  }
  SplitShotData on;
  on.hasPassive = true;
  SplitShotData off;
  FoldUpgrade(on, off);
  EXPECT_FALSE(on.hasPassive) << "an added record without the passive turns it off";
}

// The snake's strikes by its count and range, on two enemies 1.5 apart: only the last struck is excluded, so
// it goes back and forth while strikes remain and someone is in range.
TEST(LegendMythicHeroesTest, TheSnakeStrikesItsCountHoppingToTheNearestOtherEnemy) {
  struct Case {
    int bounces;
    float range;
    double near, far;  // lost by the enemy struck first and by the other
  };
  for (const Case& c :
       {Case{4, 3, 100, 100}, Case{3, 3, 100, 50}, Case{1, 3, 50, 0}, Case{0, 3, 50, 0}, Case{4, 1, 50, 0}}) {
    CastScene scene;
    HeroBase& medusa = scene.Hero();
    auto& attack = scene.Give<MedusaNormalAttack>(medusa, "NormalAttack", "RecordedShot");
    attack.poolEntrySkill.prefab = "Test/MysticSnakeDelivery";
    attack.flySpeed = 12;
    attack.lifeTime = 3;
    scene.InitPlain(medusa);
    MedusaNormalAttackData data;
    data.bounceCount = c.bounces;
    data.bounceRange = c.range;
    data.damagePercent = 50;
    data.hasPassive = true;
    data.chanceActive = 100;
    attack.ModifyData(Make(data));
    EnemyControllerBase& a = scene.Enemy({0, -1});
    EnemyControllerBase& b = scene.Enemy({1.5f, -1});
    scene.Step(0.15);  // the "attack" event has sent the snake
    medusa.GetNode().SetActive(false);
    scene.Step(2);
    EXPECT_TRUE(RecordedShot::Targets().empty()) << "the snake replaces the shot";
    const double first = std::max(CastScene::Lost(a), CastScene::Lost(b));
    const double second = std::min(CastScene::Lost(a), CastScene::Lost(b));
    EXPECT_NEAR(first, c.near, 0.01) << c.bounces << " strikes in range " << c.range;
    EXPECT_NEAR(second, c.far, 0.01) << c.bounces << " strikes in range " << c.range;
    EXPECT_EQ(scene.Live<MysticSnakeDelivery>(), 0) << "home after its last strike";
  }
}

// ---- Queen Slime

TEST(LegendMythicHeroesTest, TheTsunamiSwordSlashesOnItsIntervalAndDoublesWithItsUpgrade) {
  for (bool doubled : {false, true}) {
    CastScene scene;
    HeroBase& queen = scene.Hero();
    auto& sword = scene.Give<HeroAbilityTsunamiSword>(queen, "TsunamiSword", "TsunamiSwordDelivery");
    scene.Init(queen);
    TsunamiSwordData data;
    data.coneRadius = 6;
    data.coneAngleDeg = 60;
    data.numberAttacks = 4;
    data.tickInterval = 0.5f;
    data.damagePercent = 10;
    data.speedProjectiles = 0.5f;
    data.IsTsunami1 = doubled;
    sword.ModifyData(Make(data));
    EnemyControllerBase& above = scene.Enemy({0, -1});
    queen.StatModifier()->AddMp(100);
    scene.Step(0.3);  // the "ult" event: the first slash at once
    EXPECT_NEAR(CastScene::Lost(above), doubled ? 200 : 100, 1);
    scene.Step(1.6);
    EXPECT_NEAR(CastScene::Lost(above), doubled ? 800 : 400, 1) << "slashes at 0, 0.5, 1.0 and 1.5 s";
    EXPECT_EQ(scene.Live<TsunamiSwordDelivery>(), 0) << "gone after its last slash";
  }
}

TEST(LegendMythicHeroesTest, TheTideBladeCutsWeakenedEnemiesHarderStrictlyBelowItsThreshold) {
  TideBladeData blade;
  blade.damagePercent = 100;
  blade.damageExtra = 2;
  blade.belowHp = 50;
  EXPECT_FLOAT_EQ(blade.PercentAgainst(30), 100) << "the bonus needs the upgrade";
  blade.IsTideBlade = true;
  EXPECT_FLOAT_EQ(blade.PercentAgainst(30), 200);
  EXPECT_FLOAT_EQ(blade.PercentAgainst(50), 100);
}

TEST(LegendMythicHeroesTest, TheTideBringerBurstsOnItsFirstEnemyIntoACone) {
  CastScene scene;
  HeroBase& queen = scene.Hero();
  scene.InitPlain(queen);
  EnemyControllerBase& first = scene.Enemy({0, -1});
  EnemyControllerBase& behind = scene.Enemy({0.5f, 0.6f});  // within 3 and 45 degrees of the way it flew
  EnemyControllerBase& aside = scene.Enemy({2.5f, -1.2f});  // beside the burst, out of the cone
  auto* shot =
      PoolManager::Ins().Spawn<TideBringerProjectile>("Test/TideBringerProjectile", {0, -4}, 0, 1, 2);
  ASSERT_NE(shot, nullptr);
  shot->Init(&queen, {});
  shot->Launch(HeroProjectileLaunch::Toward({0, -4}, {0, 0}, 12, 1, false));
  shot->SetArea(3, 90);
  scene.Step(0.5);
  EXPECT_NEAR(CastScene::Lost(first), 100, 0.01) << "the splash alone hurts: the shot deals nothing";
  EXPECT_NEAR(CastScene::Lost(behind), 100, 0.01);
  EXPECT_DOUBLE_EQ(CastScene::Lost(aside), 0);
  EXPECT_EQ(scene.Live<TideBringerProjectile>(), 0);
}

// A blade held still at the muzzle, opening upwards: its ring sector cuts each enemy in it once, twice as
// hard below the threshold once upgraded, but not one above its box's half height nor one behind it.
TEST(LegendMythicHeroesTest, TheTideBladeCutsItsRingSectorOnceEachInItsBox) {
  CastScene scene;
  HeroBase& queen = scene.Hero();
  scene.InitPlain(queen);
  EnemyControllerBase& weak = scene.Enemy({0, -3});
  EnemyControllerBase& side = scene.Enemy({1.0f, -3.4f});  // 59 degrees off its way, 1.17 out
  EnemyControllerBase& high = scene.Enemy({0, -2.5f});     // in the sector, above the box's top
  EnemyControllerBase& back = scene.Enemy({0, -4.8f});     // behind the blade
  weak.ReducedCurrentHpByPercentageOfMaxHp(70);
  const double weakBefore = CastScene::Lost(weak);
  TideBladeData data;
  data.damagePercent = 100;
  data.innerRadius = 0.3f;
  data.outerRadius = 1.6f;
  data.arcAngleDeg = 120;
  data.IsTideBlade = true;
  data.damageExtra = 2;
  data.belowHp = 50;
  auto* blade = PoolManager::Ins().Spawn<TideBladeDelivery>("Test/TideBladeDelivery", {0, -4}, 0, 1, 2);
  ASSERT_NE(blade, nullptr);
  blade->Init(&queen, {});
  blade->Launch(HeroProjectileLaunch::Toward({0, -4}, {0, 0}, 0, 0.5f, false));
  blade->SetArea(data.innerRadius, data.outerRadius, data.arcAngleDeg);
  blade->Setup(data);
  scene.Step(0.4);
  EXPECT_EQ(blade->StruckCount(), 2u);
  EXPECT_NEAR(CastScene::Lost(weak) - weakBefore, 200, 0.01) << "at 30 percent, below 50: twice";
  EXPECT_NEAR(CastScene::Lost(side), 100, 0.01);
  EXPECT_DOUBLE_EQ(CastScene::Lost(high), 0);
  EXPECT_DOUBLE_EQ(CastScene::Lost(back), 0);
  scene.Step(0.2);
  EXPECT_EQ(scene.Live<TideBladeDelivery>(), 0) << "home at the end of its life";
}

}  // namespace
}  // namespace emberwall

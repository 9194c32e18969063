/*
 * Tests the lightning bolt, which has no flight: Apply strikes the enemy at once and leaves a
 * stretched picture on screen for a while. The fixture registers a small rig and clip of its own
 * and a template that wires them to the projectile, then spawns bolts from the pool. The tests
 * cover the strike and the return to the pool, a missing target, the ultimate's damage set-up, and
 * the bone positions that join the source to the enemy.
 */
#include <gtest/gtest.h>

#include "battle/combat/damage_input.h"
#include "battle/projectiles/lightning_chain_projectile.h"
#include "battle/projectiles/lightning_chain_rig.h"
#include "engine/anim/rig_library.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_instance.h"
#include "shot_fixture.h"

namespace emberwall {
namespace {

// The bolt's rig in rig pixels: a spark, the bolt drawn 256 px along +x, and a burst hanging from the spark.
constexpr const char* kRig = R"({ "name": "test_bolt", "atlas": "rigs", "size": [288, 64],
  "parts": [ { "name": "unit", "parent": "", "x": 0, "y": 32, "sprite": "test_bolt/unit" },
             { "name": "bolt", "parent": "unit", "x": 0, "y": 0, "sprite": "test_bolt/bolt" },
             { "name": "target", "parent": "unit", "x": 256, "y": 0, "sprite": "test_bolt/target" } ] })";
// Moves the target bone by 40 pixels on both axes from the first key on. Unless the rig component
// places the bone after the clip, the end of the bolt would miss the enemy.
constexpr const char* kClips = R"({ "clips": { "hit": { "duration": 0.5,
  "bones": { "target": { "translate": [[0, 40, 40]] } } } } })";

class LightningChainTest : public testing::ShotFixture {
 protected:
  LightningChainTest() {
    // The rig goes into the library under the name that the template's Skeleton element asks for,
    // before any bolt is spawned.
    ember::anim::RigLibrary::Current().Add(ember::anim::RigData::Parse(kRig, "test_bolt.json"),
                                           ember::anim::ClipSet::Parse(kClips, "test_bolt.anim.json"));
    templates.AddSource("Test/Bolt", R"(
<LightningChainProjectile id="Bolt" with="DamageDealerEnemyOneTime HeroAbilityEffectApplier"
    lightningChainRig="Picture" canCritical="true">
  <Node id="tfDelivery"/>
  <Node id="fxImpactPrefab" active="false"/>
  <Node id="Start"/>
  <Node id="End"/>
  <Skeleton id="Picture" rig="test_bolt" with="LightningChainRig" tfStart="../Start" tfEnd="../End"/>
</LightningChainProjectile>)");
  }
  LightningChainProjectile& Bolt(HeroBase* hero) {
    auto* bolt = PoolManager::Ins().Spawn<LightningChainProjectile>(PoolEntry("Test/Bolt"), {0, 0});
    EXPECT_NE(bolt, nullptr);
    bolt->Init(hero, {});
    return *bolt;
  }
};

TEST_F(LightningChainTest, ABoltStrikesAtOnceAndShowsForHalfASecondEvenOverAnEnemyItKilled) {
  HeroBase& hero = Hero();
  row.hp.Set(BigNumber(500));
  EnemyControllerBase& enemy = Spawn({2, 3});
  LightningChainProjectile& bolt = Bolt(&hero);
  bolt.SetRegenMana(true);
  bolt.Apply({0, 0}, &enemy);
  EXPECT_TRUE(enemy.IsDead()) << "1000 against 500";
  EXPECT_GT(hero.StatModifier()->CurrentMp(), 0);
  EXPECT_TRUE(bolt.lightningChainRig->GetNode().ActiveSelf());
  // The two steps bracket the half second: at 0.45 s the bolt is still out, at 0.55 s it is back.
  // The enemy has been dead since the strike, so its death must not cut the picture short.
  Step(0.45);
  EXPECT_FALSE(InPool(bolt));
  Step(0.1);
  EXPECT_TRUE(InPool(bolt));
  EXPECT_FALSE(bolt.lightningChainRig->GetNode().ActiveSelf()) << "the picture is switched off";
}

TEST_F(LightningChainTest, AGoneTargetEndsTheBoltWithoutAHit) {
  HeroBase& hero = Hero();
  LightningChainProjectile& bolt = Bolt(&hero);
  bolt.Apply({0, 0}, nullptr);
  EXPECT_TRUE(bolt.IsExpired());
  EXPECT_TRUE(InPool(bolt));
}

TEST_F(LightningChainTest, AnUltimateBoltDealsItsShareAndNeverCrits) {
  HeroBase& hero = Hero();
  EnemyControllerBase& enemy = Spawn({0, 3});
  hero.StatModifier()->SetForceCriticalNextHit(true);
  LightningChainProjectile& plain = Bolt(&hero);
  EXPECT_TRUE(plain.Input()->isCritical) << "the default set-up may crit";
  plain.ReturnToPool();
  // Forced again for the second bolt, so that its plain hit is the work of SetupDamageDealer and
  // not of a flag that was never set.
  hero.StatModifier()->SetForceCriticalNextHit(true);
  LightningChainProjectile& bolt = Bolt(&hero);
  bolt.SetupDamageDealer(150);
  EXPECT_FALSE(bolt.Input()->isCritical);
  bolt.Apply({0, 0}, &enemy);
  // 150 percent of the hero's 1000; a critical would have doubled it to 3000.
  EXPECT_DOUBLE_EQ(Lost(enemy), 1500);
  EXPECT_EQ(hero.StatModifier()->CurrentMp(), 0) << "no mana unless asked";
}

TEST_F(LightningChainTest, ThePictureStretchesFromTheSourceToTheEnemyWhateverTheClipDoes) {
  HeroBase& hero = Hero();
  EnemyControllerBase& enemy = Spawn({2, 2});
  LightningChainProjectile& bolt = Bolt(&hero);
  // Source and enemy share y = 2, so the bolt lies flat along +x, from x = 0 to x = 2.
  bolt.Apply({0, 2}, &enemy);
  Step(1.0 / 60);
  LightningChainRig& rig = *bolt.lightningChainRig;
  ember::anim::Skeleton& skeleton = *rig.skeletonAnimation;
  // A negative index would mean that the bone was not found in the rig, and the lookups below
  // could not use it.
  ASSERT_GE(rig.UnitBone(), 0);
  ASSERT_GE(rig.TargetBone(), 0);
  const ember::Affine to_world = skeleton.ToWorld();
  const ember::anim::SkeletonInstance& figure = skeleton.Instance();
  auto at = [&](int bone) { return to_world.Apply(figure.BoneWorld(bone).Translation()); };
  EXPECT_NEAR(at(rig.UnitBone()).x, 0, 1e-3);
  EXPECT_NEAR(at(rig.UnitBone()).y, 2, 1e-3);
  EXPECT_NEAR(at(rig.TargetBone()).x, 2, 1e-3) << "the clip's own offset is overridden";
  EXPECT_NEAR(at(rig.TargetBone()).y, 2, 1e-3);
  const int bolt_bone = figure.Rig().Find("bolt");
  const ember::Affine& stretched = figure.BoneWorld(bolt_bone);
  // With the bolt flat, the matrix entry a is its scale along its length. The drawn 256 pixels
  // must shrink to 128, so a is about 0.5; at 64 pixels a unit that is the distance of 2.
  EXPECT_NEAR(stretched.a * 256, 128, 0.5) << "two world units are 128 rig pixels";
}

}  // namespace
}  // namespace emberwall

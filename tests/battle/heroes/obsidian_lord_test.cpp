// Obsidian Lord against his numbers: the dark rift's one strike and its critical, the hollow strike's
// volley, and the shadow's hops, growing square and executions. The deliveries are built in code on the
// tests' own small hero; the enemies are the fixture's plain ones.
#include "battle/heroes/cast/obsidian_lord.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/special_scene.h"
#include "battle/projectiles/hero_projectile.h"

namespace emberwall {
namespace {

using testing::SpecialScene;

// A critical rift hits at the hero's plain damage times its percent, multiplied once by the critical where
// the hit is dealt; a second "hit" of its clip strikes nothing more.
TEST(ObsidianLordTest, ACriticalDarkRiftIsMultipliedOnceAndItStrikesOnce) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  EnemyControllerBase& inside = scene.Enemy({0.5f, 2});
  EnemyControllerBase& aside = scene.Enemy({3, 2});
  scene.Step(0.02);
  auto& rift = scene.Delivery<DarkRiftDelivery>({0, -2});
  rift.area = {2, 8};
  rift.Init(&hero, {});
  rift.SetPercentScalar(2);
  hero.StatModifier()->SetForceCriticalNextHit(true);
  rift.OnSkillEvent("hit");
  EXPECT_DOUBLE_EQ(scene.Hp(inside), 1000 - 100 * 2 * 1.5) << "200 % of 100, times the 150 % critical once";
  EXPECT_DOUBLE_EQ(scene.Hp(aside), 1000) << "3 to the side lies outside the 2 wide column";
  EXPECT_EQ(hero.StatModifier()->FinalDamage().ToDouble(), 100) << "the hero's damage is left as it was";
  rift.OnSkillEvent("hit");
  EXPECT_DOUBLE_EQ(scene.Hp(inside), 700) << "one strike a cast";
}

TEST(ObsidianLordTest, AHollowStrikeFiresItsVolleyInPlaceOfThePlainShot) {
  SpecialScene scene;
  HeroBase& hero = scene.Hero();
  scene.Enemy({0, 1});
  ember::Node& shotTemplate = scene.scene->AddChild("HollowStrike");
  shotTemplate.AddComponent<DamageDealerEnemyOneTime>();
  shotTemplate.AddComponent<HeroAbilityEffectApplier>();
  shotTemplate.AddComponent<HeroProjectile>().moveType = EProjectileMoveType::Direction;
  shotTemplate.SetActive(false);
  auto& attack = hero.GetNode().AddChild("NormalAttack").AddComponent<ObsidianLordNormalAttack>();
  attack.poolEntrySkill = PoolEntry(shotTemplate);
  attack.flySpeed = 0.001f;  // they stay where they leave, to be counted
  attack.lifeTime = 5;
  attack.Setup(&hero);
  scene.Step(0.1);  // the hero finds its target
  attack.obsidianLordData = {};
  attack.AddData([] {
    ObsidianLordNormalAttackData row;
    row.chanceActive = 100;
    row.numberBullets = 2;
    row.duration = 0.5f;
    return row;
  }());
  ObsidianLordNormalAttackData more;
  more.numberBullets = 3;
  attack.AddData(more);
  ASSERT_EQ(attack.obsidianLordData.numberBullets, 5);

  auto shotsOut = [&] {
    std::vector<HeroProjectile*> found;
    scene.scene->GetComponentsInChildren(found);
    int out = 0;
    for (HeroProjectile* shot : found) out += shot->GetNode().ActiveInHierarchy() ? 1 : 0;
    return out;
  };
  attack.OnActivate();
  EXPECT_EQ(shotsOut(), 1) << "the first shot at once, and no plain shot";
  scene.Step(0.52);
  EXPECT_EQ(shotsOut(), 2) << "the next after its wait";
  scene.Step(2);
  EXPECT_EQ(shotsOut(), 5);
}

TEST(ObsidianLordTest, TheShadowHopsItsCountAndItsSquareGrowsWithEachHop) {
  struct Case {
    int jumps;
    bool grows;
    std::vector<float> sides;  // of the square struck at each landing
  };
  for (const Case& c :
       {Case{0, false, {2}}, Case{1, false, {2}}, Case{3, false, {2, 2, 2}}, Case{3, true, {2, 3, 4}}}) {
    SCOPED_TRACE(::testing::Message() << c.jumps << " jumps" << (c.grows ? ", growing" : ""));
    SpecialScene scene;
    HeroBase& hero = scene.Hero();
    auto& shadow = scene.Delivery<ShadowDevourDelivery>({0, -2});
    const ember::Ref<HeroAbilityDelivery> kept(&shadow);
    shadow.Init(&hero, {});
    shadow.SetMoveMode(true, true);
    shadow.SetData(c.jumps, 2, 4, 2.5f, 0.35f, 0, 1, false, c.grows);
    std::vector<float> sides;
    int hopsSeen = 0;
    shadow.Activate();
    for (int frame = 0; frame < 200 && kept && kept->GetNode().ActiveSelf(); ++frame) {
      scene.Step(0.02);
      if (shadow.HopsDone() > hopsSeen) {  // its count and area stay as they were once it is home
        ++hopsSeen;
        sides.push_back(shadow.CurrentArea().x - (c.grows ? 1 : 0));  // grown once the hop is done
      }
    }
    EXPECT_FALSE(kept && kept->GetNode().ActiveSelf()) << "back in its pool after its last hop";
    EXPECT_EQ(sides, c.sides);
  }
}

TEST(ObsidianLordTest, TheShadowExecutesTheWeakenedButNeverABoss) {
  struct Case {
    float threshold;  // a fraction up to 1, a percent above
    double hp;        // of 1000
    EnemyType type;
    bool executed;
  };
  const Case cases[] = {{20, 200, EnemyType::Normal, true},
                        {0.2f, 200, EnemyType::Normal, true},
                        {20, 210, EnemyType::Normal, false},
                        {20, 100, EnemyType::Boss, false},
                        {20, 100, EnemyType::BossWorld, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.threshold << " at " << c.hp);
    SpecialScene scene;
    HeroBase& hero = scene.Hero();
    EnemyControllerBase& enemy = scene.Enemy({0, 2}, 1000, c.type);
    enemy.StatModifier()->SetCurrentHp(BigNumber(c.hp));
    scene.Step(0.02);
    auto& shadow = scene.Delivery<ShadowDevourDelivery>({0, 2});
    shadow.Init(&hero, {});
    shadow.SetData(1, 2, 4, 2.5f, 0.35f, c.threshold, 0.5f, true, false);
    shadow.DoImpact({0, 2}, {2, 2});
    EXPECT_EQ(enemy.IsDead(), c.executed);
    if (!c.executed) EXPECT_DOUBLE_EQ(scene.Hp(enemy), c.hp - 50) << "half the hero's damage";
  }
}

}  // namespace
}  // namespace emberwall

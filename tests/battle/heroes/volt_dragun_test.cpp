// Volt Dragun against his numbers: how many shots his bursts have, the piercing shot that ends an upgraded
// Power Shot and strikes each enemy once, and Arcane Blast's copies in his cell, which weaken all three for
// its time and are gone at its end. The shipped Volt Dragun stands on a board of the game's cells; the
// piercing shot is built in code for the tests' small hero ("archer", final damage 100).
#include "battle/heroes/cast/volt_dragun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/board/character_group.h"
#include "battle/board/character_group_grid.h"
#include "battle/combat/damage_dealer_enemy.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/heroes/hero_ability_caster.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/hero_fixture.h"
#include "battle/heroes/shipped_cast_field.h"
#include "battle/projectiles/projectile_movements.h"
#include "config/hero_upgrade_cost_global_data_config.h"
#include "engine/data/templates.h"
#include "engine/scene/art_library.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {
namespace {

// Gives a test the shipped hero standing in a real board cell, so both his abilities and the
// cell's head count can be read. Dragun() must run before a test touches cell.
class DragunScene : public testing::ShippedCastField {
 public:
  // Volt Dragun alone in cell 0 of a board of 18 empty cells.
  HeroBase& Dragun(int level = 1, int star = 0) {
    CharacterGroupGrid& grid = Board();
    Step(0.02);  // the grid learns its cells
    cell = grid.GetById(0);
    // He is built under the cell's own node, initialised, and only then entered in the cell's
    // group. The head counts below rest on that entry: 3 with two copies beside him, 1 when they
    // have gone.
    ember::Node& node = templates.Instantiate("Hero/volt_dragun", cell->GetNode());
    auto* hero = node.GetComponent<HeroBase>();
    hero->CustomInit("volt_dragun", level, star);
    hero->SetCharacterGroupId(0);
    cell->AddCharToGroup(*hero);
    return *hero;
  }
  template <class T>
  static T& Ability(const HeroBase& hero, const char* id) {
    // The id must name an ability the hero has, since the result is dereferenced unchecked. An
    // ability of another type throws std::bad_cast, which fails the test at the lookup.
    return dynamic_cast<T&>(*hero.AbilityCaster()->GetAbility(id));
  }

  // Null until Dragun() has run; it points at a cell of the board and owns nothing.
  CharacterGroup* cell = nullptr;
};

TEST(VoltDragunTest, ArcaneBlastCallsTwoWeakenedCopiesIntoHisCellForItsTimeAndNoSecondBlastWhileItRuns) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  DragunScene scene;
  HeroBase& dragun = scene.Dragun();
  auto& blast = DragunScene::Ability<HeroAbilityArcaneBlast>(dragun, "ArcaneBlast");
  auto& attack = DragunScene::Ability<DragunNormalAttack>(dragun, "NormalAttack");
  HeroBasicStatModifier& stats = *dragun.StatModifier();
  // Taken before the blast, as the base for both the weakened damage and its full return.
  const double damage = stats.FinalDamage().ToDouble();
  stats.AddPercentageMp(100);
  ASSERT_TRUE(blast.CanActivate());
  blast.Activate();
  scene.Step(1);
  ASSERT_EQ(blast.Copies().List().size(), 2u);
  EXPECT_EQ(scene.cell->GetHeroInGroupQueueCount(), 3) << "the copies stand in his cell";
  for (const ember::Ref<HeroBase>& copy : blast.Copies().List()) {
    ASSERT_TRUE(copy);
    EXPECT_TRUE(DragunScene::Ability<HeroAbilityArcaneBlast>(*copy, "ArcaneBlast").IsClone());
    EXPECT_FALSE(DragunScene::Ability<DragunNormalAttack>(*copy, "NormalAttack").isRegenMana);
  }
  // The share comes from the shipped data, so rebalancing does not break the test: a percentage of
  // 40 would leave 60 % of the base. The tolerance is one point of damage.
  EXPECT_NEAR(stats.FinalDamage().ToDouble(), damage * (1 - blast.data.damagePercentage / 100), 1);
  EXPECT_FALSE(attack.isRegenMana);

  // Mana from a neighbour or an artifact while it runs starts no second blast.
  stats.AddPercentageMp(100);
  // His mana is full again, so the refusal can come only from the blast still running. Activate()
  // is then called regardless, to show that a direct call adds no copies either.
  EXPECT_FALSE(blast.CanActivate());
  blast.Activate();
  scene.Step(0.5);
  EXPECT_EQ(blast.Copies().List().size(), 2u);
  stats.ConsumeMp();  // or the hero casts it again as soon as this one ends

  // A second and a half of the blast has passed already, so this step goes well beyond its end.
  scene.Step(blast.data.duration + 1);
  EXPECT_FALSE(blast.IsActive());
  EXPECT_TRUE(blast.Copies().List().empty());
  EXPECT_EQ(scene.cell->GetHeroInGroupQueueCount(), 1) << "only he is left in his cell";
  EXPECT_NEAR(stats.FinalDamage().ToDouble(), damage, 1);
  EXPECT_TRUE(attack.isRegenMana);
}

TEST(VoltDragunTest, ASoldDragunTakesHisCopiesWithHim) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  DragunScene scene;
  HeroBase& dragun = scene.Dragun();
  auto& blast = DragunScene::Ability<HeroAbilityArcaneBlast>(dragun, "ArcaneBlast");
  dragun.StatModifier()->AddPercentageMp(100);
  blast.Activate();
  scene.Step(1);
  // The list is copied by value because the ability dies with his node. The Refs in it stay usable
  // and turn false once the heroes they point to are gone.
  std::vector<ember::Ref<HeroBase>> copies = blast.Copies().List();
  ASSERT_EQ(copies.size(), 2u);
  // The cell is told first and the node destroyed after. The final count of 0 covers the copies
  // too: they must leave the group as well as the scene.
  scene.cell->RemoveHero(&dragun);
  dragun.GetNode().Destroy();
  scene.Step(0.1);
  for (const ember::Ref<HeroBase>& copy : copies) EXPECT_FALSE(copy) << "a copy outlived him";
  EXPECT_EQ(scene.cell->GetHeroInGroupQueueCount(), 0);
}

TEST(VoltDragunTest, BurstsHaveFromTheirFewestToTheirMostShotsAndAnUpgradedPowerShotEndsPiercing) {
  if (!testing::HasBakedAssets()) GTEST_SKIP() << "needs the baked assets (EMBERWALL_ASSETS)";
  DragunScene scene;
  HeroBase& dragun = scene.Dragun();
  auto& attack = DragunScene::Ability<DragunNormalAttack>(dragun, "NormalAttack");
  auto& power = DragunScene::Ability<HeroAbilityPowerShot>(dragun, "PowerShot");
  // Clears the shipped numbers, so that only the fields set here decide the burst; a chance of 100
  // makes each activation a burst.
  attack.dragunNormalAttackData = {};
  attack.dragunNormalAttackData.chance = 100;
  attack.dragunNormalAttackData.minShot = 2;
  attack.dragunNormalAttackData.maxShot = 4;
  std::set<int> counts;
  // Each Activate() starts a fresh count instead of adding to the shots still waiting, or numbers
  // above 4 would turn up. If the three counts are equally likely, 60 draws miss one of them less
  // than once in a billion runs.
  for (int i = 0; i < 60; ++i) {
    attack.Activate();
    counts.insert(attack.ShotsLeft());
  }
  EXPECT_EQ(counts, (std::set<int>{2, 3, 4}));
  attack.SetAlwaysMaximumShot(true);
  attack.Activate();
  EXPECT_EQ(attack.ShotsLeft(), 4);

  power.powerShotData.minShot = 2;
  power.powerShotData.maxShot = 4;
  power.powerShotData.isUpgrade = true;
  power.powerShotData.damagePercentage = 300;
  power.SetAlwaysMaximumShot(true);
  power.Activate();
  ASSERT_EQ(power.ShotsLeft(), 5) << "one more shot when upgraded";
  std::vector<std::string> fired;
  // Ends only because each OnActivate() takes one off ShotsLeft(), starting from the maximum of 4
  // plus the upgrade's one.
  while (power.ShotsLeft() > 0) {
    // Shots are looked for under the persistent root as well as the scene, once before firing and
    // once after. A shot counts as fired if it is active now and was not in the first list.
    std::vector<HeroProjectile*> before;
    scene.engine.Persistent().GetComponentsInChildren(before);
    scene.scene->GetComponentsInChildren(before);
    power.OnActivate();
    std::vector<HeroProjectile*> after;
    scene.engine.Persistent().GetComponentsInChildren(after);
    scene.scene->GetComponentsInChildren(after);
    for (HeroProjectile* shot : after) {
      if (std::find(before.begin(), before.end(), shot) != before.end() && shot->isActive) continue;
      // The piercing shot is itself a HeroProjectile, so the same search finds both kinds and the
      // cast tells them apart.
      if (shot->isActive) fired.push_back(dynamic_cast<PowerShotDelivery*>(shot) ? "piercing" : "plain");
    }
  }
  EXPECT_EQ(fired, (std::vector<std::string>{"plain", "plain", "plain", "plain", "piercing"}));
}

TEST(VoltDragunTest, ThePiercingShotStrikesEachEnemyOnItsWayOnceAtItsPercent) {
  testing::TestEnemyRows rows;
  testing::HeroField field;
  ember::Templates templates(testing::ShippedTemplatesFolder().string());
  testing::AddTestEnemy(templates);
  testing::AddShippedTemplate(templates, "Fx/EnemyDeadFx");
  // The pool manager is handed a pointer to a local object, so it has to be cleared before this
  // test returns.
  PoolManager::SetTemplates(&templates);
  HeroBase& hero = field.Spawn("archer", {0, -4});
  std::vector<EnemyControllerBase*> line;
  for (const float y : {0.f, 1.5f, 3.f}) line.push_back(testing::SpawnTestEnemy(rows.EnemyRow(1000), {0, y}));
  field.Step(0.02);
  ember::Node& node = field.scene->AddChild("lance");
  node.AddComponent<DamageDealerEnemyOneTime>();
  node.AddComponent<HeroAbilityEffectApplier>();
  auto& lance = node.AddComponent<PowerShotDelivery>();
  lance.size = 0.3f;
  lance.Init(&hero, {});
  lance.SetMovement(std::make_unique<ProjectileDirectedMovement>(ember::Vec2{0, 1}), {0, -2});
  lance.SetupProjectile(8, 2);
  // With critical hits off the result is exact: 300 % of 100 damage takes 300 from 1000 and leaves
  // 700, where a second strike would leave 400.
  lance.SetupDamageDealer(300, 0, /*canCritical=*/false, EAbilityKind::Passive);
  // At speed 8 the shot covers 12 units in this time, from y = -2 to 10, well past the last enemy
  // at 3.
  field.Step(1.5);
  for (EnemyControllerBase* enemy : line)
    EXPECT_DOUBLE_EQ(enemy->StatModifier()->GetCurrentHp().ToDouble(), 700) << "struck once at 300 %";
  PoolManager::SetTemplates(nullptr);
}

TEST(VoltDragunTest, PowerShotUpgradesAddTheirCooldownsAndTheLastPiercingPercentHolds) {
  PowerShotData record;
  record.cooldown = 8;
  record.damagePercentage = 150;
  PowerShotData row;
  row.cooldown = -1;
  row.damagePercentage = 200;
  row.maxShot = 1;
  // The two fields fold differently: the cooldown is summed, 8 + -1 = 7, while the percentage is
  // replaced, giving 200 and not 350.
  ASSERT_TRUE(FoldUpgrade(record, row));
  EXPECT_FLOAT_EQ(record.cooldown, 7);
  EXPECT_FLOAT_EQ(record.damagePercentage, 200);
  EXPECT_EQ(record.maxShot, 1);
}

}  // namespace
}  // namespace emberwall

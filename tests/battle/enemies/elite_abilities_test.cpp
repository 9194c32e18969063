/*
 * Runs the elites' summons, sidestep, volleys and cleave on small enemies and reads the results
 * from the mob manager, the bolts in the scene, the wall's record of hits and the heroes'
 * statuses. A test gives an enemy the ability, sets its numbers, then calls it directly or
 * provokes it with damage or an ordinary attack. Where an ability could also come up by itself, a
 * cooldown of 100 s, followed by a timer reset, keeps it quiet. Summons need the tables and the
 * templates in place first, which the fixture sees to before it initialises the mob manager.
 */
#include "battle/enemies/abilities/elite_abilities.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../../config/table_fixture.h"
#include "battle/enemies/enemy_fixture.h"
#include "battle/enemies/enemy_projectile.h"
#include "battle/waves/mob_manager.h"
#include "config/global_data_config_loader.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

using testing::EnemyFixture;

constexpr const char* kBoltTemplate = R"(
<EnemyProjectile id="bolt" moveType="Bezier" with="CircleCollider DamageDealerHero" trigger="true" radius="0.1"/>)";

// Summons come from the grunt's row of the tests' own enemy table, through a mob manager of the run.
class EliteAbilityTest : public EnemyFixture {
 protected:
  EliteAbilityTest() {
    GlobalDataConfigLoader& tables = ::emberwall::testing::Service<GlobalDataConfigLoader>(scene, "Tables");
    tables.SetFolder(testing::FixtureTables("enemies"));
    tables.Init();
    templates.AddSource("Projectile/bolt", kBoltTemplate);
    MobManager::UseTemplates(&templates);
    MakeBounds();
    mob = &scene.AddChild("Mob").AddComponent<MobManager>();
    mob->Init();
  }
  // UseTemplates is static and was given the address of this fixture's own templates, so the
  // pointer is withdrawn before they are destroyed.
  ~EliteAbilityTest() override { MobManager::UseTemplates(nullptr); }

  // Enemies that a test spawns itself are not in this list: it is still empty while a witch stands
  // on the field.
  std::size_t Summoned() const { return mob->SummoningEnemiesAlive().size(); }
  // Bolts that went back to their pool may remain in the scene as inactive nodes, so only those
  // active in the hierarchy count as flying.
  std::size_t BoltsInFlight() {
    std::vector<EnemyProjectile*> found;
    scene.GetComponentsInChildren(found);
    return static_cast<std::size_t>(std::count_if(found.begin(), found.end(), [](EnemyProjectile* shot) {
      return shot->GetNode().ActiveInHierarchy();
    }));
  }

  // The scene's node owns the component; this is just a pointer to it.
  MobManager* mob = nullptr;
};

TEST_F(EliteAbilityTest, AWarCrySummonsItsCountRoundedHalfToEven) {
  EnemyControllerBase& chief = Spawn({0, 10});
  EnemyAbilityHornHorn& cry = Give<EnemyAbilityHornHorn>(chief, "cry");
  cry.summonId = "grunt";
  cry.SetAbilityBase(AbilityParam::Cooldown, 100);
  cry.ResetCooldownTimer();
  std::size_t expected = 0;
  for (const auto& [count, summoned] :
       std::vector<std::pair<float, std::size_t>>{{1, 1}, {2.5f, 2}, {3.5f, 4}}) {
    cry.SetAbilityBase(AbilityParam::SummonCount, count);
    cry.OnActivate();
    // Earlier summons stay alive, so the expected total runs 1, 3, 7: 2.5 rounds to the even 2 and
    // 3.5 to the even 4.
    expected += summoned;
    EXPECT_EQ(Summoned(), expected) << "SummonCount " << count;
  }
  cry.summonId = "no_such_enemy";
  cry.OnActivate();
  EXPECT_EQ(Summoned(), expected) << "an enemy without a row summons nothing";
}

TEST_F(EliteAbilityTest, AHurtWitchConjuresOnceAtItsThresholdAndTheWaitIsCountedUntilItLands) {
  EnemyControllerBase& witch = Spawn({2, 10});
  EnemyAbilityCrazyGoose& goose = Give<EnemyAbilityCrazyGoose>(witch, "goose");
  goose.summonId = "grunt";
  // IndexCount is the threshold in percent of the hit points. It is set before Setup so that the
  // ability is set up with it.
  goose.SetAbilityBase(AbilityParam::IndexCount, 50);
  goose.Setup(&witch);
  witch.TakeDamage(testing::Hit(40), ElementType::None);
  Step(0.5);
  EXPECT_EQ(Summoned(), 0u) << "60 of 100 is above half";
  // This leaves 50 of 100. Reaching the threshold is enough; the witch need not fall below it.
  witch.TakeDamage(testing::Hit(10), ElementType::None);
  // The witch came from the fixture and is not counted here, so the 1 is the pending summon alone.
  // After the landing the live summon takes its place and the amount stays 1.
  EXPECT_EQ(mob->GetAllEnemyAliveAmount(), 1) << "the summon on its way counts until it lands";
  Step(0.5);
  ASSERT_EQ(Summoned(), 1u) << "at half, after its delay";
  EXPECT_NEAR(mob->SummoningEnemiesAlive().front()->WorldPosition().x, witch.WorldPosition().x, 0.5f)
      << "at the witch's feet";
  EXPECT_EQ(mob->GetAllEnemyAliveAmount(), 1) << "the pending count is settled";
  witch.TakeDamage(testing::Hit(30), ElementType::None);
  Step(0.5);
  EXPECT_EQ(Summoned(), 1u) << "never twice in a life";
}

TEST_F(EliteAbilityTest, AThresholdOfNoneConjuresOnlyAsTheWitchDies) {
  EnemyControllerBase& witch = Spawn({2, 10});
  EnemyAbilityCrazyGoose& goose = Give<EnemyAbilityCrazyGoose>(witch, "goose");
  goose.summonId = "grunt";
  // One hit point is left, and no IndexCount was set, so wounds alone must not conjure anything.
  witch.TakeDamage(testing::Hit(99), ElementType::None);
  Step(0.5);
  EXPECT_EQ(Summoned(), 0u);
  witch.TakeDamage(testing::Hit(5), ElementType::None);
  Step(0.4);
  EXPECT_EQ(Summoned(), 1u);
}

TEST_F(EliteAbilityTest, ASidestepKeepsToTheFieldAndLeavesANearEdge) {
  struct Case {
    float x, distance, to;
  };
  // Near an edge the step leads inward: -4.5 goes to -2.5 and 4.5 to 2.5. From the middle it goes
  // right, and a step of 20 is cut off at the field's edge, x = 5.
  for (const Case c : {Case{-4.5f, 2, -2.5f}, Case{4.5f, 2, 2.5f}, Case{0, 20, 5}}) {
    EnemyControllerBase& witch = Spawn({c.x, 10});
    EnemyAbilityItchyFeet* found = AbilityOfKind<EnemyAbilityItchyFeet>(witch);
    // A witch from the pool may still carry the ability from an earlier round, so it is given only
    // when it is missing; a second copy would step as well.
    EnemyAbilityItchyFeet& step = found ? *found : Give<EnemyAbilityItchyFeet>(witch, "step");
    step.SetAbilityBase(AbilityParam::DashDistance, c.distance);
    step.SetAbilityBase(AbilityParam::Cooldown, 100);  // only the test's own step
    step.ResetCooldownTimer();
    step.OnStartAbility();
    Step(0.5);
    EXPECT_NEAR(witch.WorldPosition().x, c.to, 1e-4) << "from " << c.x << " by " << c.distance;
    witch.ReturnToPool();
  }
}

TEST_F(EliteAbilityTest, AVolleyLoosesItsFirstTwoBoltsApartAndTheRestTogether) {
  struct Case {
    float count;
    std::vector<std::size_t> inFlight;  // at 0.05, 0.15 and 0.25 s
  };
  // A count of 2.5 ends in three bolts. With 5, the third, fourth and fifth leave together.
  for (const Case& c : {Case{1, {1, 1, 1}}, Case{2.5f, {1, 2, 3}}, Case{5, {1, 2, 5}}}) {
    EnemyControllerBase& witch = Spawn({0, 10});
    EnemyAbillityOverbow* found = AbilityOfKind<EnemyAbillityOverbow>(witch);
    EnemyAbillityOverbow& volley = found ? *found : Give<EnemyAbillityOverbow>(witch, "volley");
    volley.poolEntry = PoolEntry("Projectile/bolt");
    volley.SetAbilityBase(AbilityParam::ProjectileCount, c.count);
    // In this ability ProjectileSpeed works as the gap between shots: the first leaves at once,
    // the second after 0.1 s and the rest after 0.2 s.
    volley.SetAbilityBase(AbilityParam::ProjectileSpeed, 0.1f);
    volley.OnActivate();
    // The samples lie midway between the shots, so rounding in the frame times cannot move a bolt
    // across a sample.
    Step(0.05);
    for (std::size_t i = 0; i < c.inFlight.size(); ++i) {
      EXPECT_EQ(BoltsInFlight(), c.inFlight[i]) << c.count << " bolts, at " << 0.05 + 0.1 * i << " s";
      Step(0.1);
    }
    witch.Kill();
    // The count covers the whole scene, so the bolts of this round must be gone before the next
    // one starts.
    Step(3);
  }
}

TEST_F(EliteAbilityTest, ABowThatAlwaysComesUpShootsOneBoltInPlaceOfThePlainAttackAtItsOwnPace) {
  row.hps = 0.5f;  // an attack speed of 2
  EnemyControllerBase& witch = Spawn({0, 1});
  EnemyAbilityOverBow& bow = Give<EnemyAbilityOverBow>(witch, "bow");
  bow.poolEntry = PoolEntry("Projectile/bolt");
  auto& listed = witch.AbilityCaster()->abilities;
  // The ability given last stands last in the list. The rotation moves it to the front and keeps
  // the order of the others.
  std::rotate(listed.begin(), listed.end() - 1, listed.end());  // ahead of the plain attack
  bow.SetAbilityBase(AbilityParam::ChanceActive, 0);
  EXPECT_FALSE(bow.CanActivate()) << "at 0 it practically never comes up";
  bow.SetAbilityBase(AbilityParam::ChanceActive, 100);
  // The span takes in the first bolt, due at 0.5 + 0.42 = 0.92 s.
  Step(1.2);
  EXPECT_TRUE(wall.hits.empty()) << "no plain strike while the bow comes up";
  EXPECT_EQ(BoltsInFlight(), 1u) << "one bolt, 0.42 s after the first attack at 0.5 s";
  // The attack speed of 2 does not hurry the bow's own shot.
  EXPECT_FLOAT_EQ(bow.scaleTime, 1);
}

TEST_F(EliteAbilityTest, ACleaveHitsTheWallAndStunsEveryHeroOfItsRowOnly) {
  std::vector<CharacterGroup*> cells = MakeBoard();
  // Cells 7 and 10 share row 1, while cell 1 lies in another. Three heroes stand on cell 7 to show
  // that the stun reaches each member of a group.
  std::vector<HeroBase*> row_one{&PutHero(*cells[7]), &PutHero(*cells[7]), &PutHero(*cells[7]),
                                 &PutHero(*cells[10])};
  HeroBase& other_row = PutHero(*cells[1]);
  EnemyControllerBase& chief = Spawn({0, 1});
  EnemyBetterElderSkillAbility& cleave = Give<EnemyBetterElderSkillAbility>(chief, "cleave");
  cleave.row = 1;
  cleave.SetAbilityBase(AbilityParam::DamagePercent, 150);
  cleave.SetAbilityBase(AbilityParam::Cooldown, 100);
  cleave.ResetCooldownTimer();
  cleave.OnActivate();
  ASSERT_EQ(wall.hits.size(), 1u);
  // 150 percent of the enemy's damage of 8.
  EXPECT_FLOAT_EQ(wall.hits.front().damage, 12);
  for (HeroBase* hero : row_one) EXPECT_TRUE(hero->StatusApplier()->HasStatus(EHeroStatus::Stunned));
  EXPECT_FALSE(other_row.StatusApplier()->HasStatus(EHeroStatus::Stunned));
  Step(3.1);
  EXPECT_FALSE(row_one.front()->StatusApplier()->HasStatus(EHeroStatus::Stunned)) << "for 3 seconds";
}

}  // namespace
}  // namespace emberwall

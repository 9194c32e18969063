/*
 * Follows an ordinary enemy through its life: walking to the wall, attacking, taking hits, being
 * stunned or rooted, dying once and returning to its pool, then covers the modifiers handed to
 * summons and the search for enemies in a box. Most tests spawn a grunt of 100 hit points, speed 2
 * and range 1 on the fixture's field, act on it directly and step frames to let its states change.
 * Deaths reach the tests through the fixture's slain list, filled by the EnemySlain event. The box
 * tests use the game's own enemies and are skipped when the baked assets are absent.
 */
#include "battle/enemies/enemy_controller_base.h"

#include <gtest/gtest.h>

#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_fixture.h"
#include "battle/enemies/enemy_neighbours.h"
#include "battle/enemies/move_component.h"
#include "battle/modifiers/enemy_stat_modifier_pipeline.h"

namespace emberwall {
namespace {

using testing::EnemyFixture;
using testing::Hit;
using testing::ShippedEnemyField;

using EnemyUnitTest = EnemyFixture;

// A status's hit, whose number the enemy shows itself.
HeroDamageInfo PoisonHit(double damage) {
  // The second argument fills heroId, so the status's name stands where a hero's id would.
  HeroDamageInfo hit = Hit(damage, "POISON_DOT");
  hit.statusSource = EEnemyStatus::Poisoned;
  return hit;
}

TEST_F(EnemyUnitTest, WalksDownItsLaneStopsWhereItsRangeReachesTheWallAndHitsIt) {
  EnemyControllerBase& enemy = Spawn({0.5f, 6});
  EXPECT_TRUE(enemy.IsMoveState()) << "no spawn animation: it walks at once";
  Step(1.0);
  // One frame at 60 a second moves it 0.033, so the tolerance of 0.05 allows for a single frame
  // more or less.
  EXPECT_NEAR(enemy.WorldPosition().y, 4, 0.05) << "2 units a second down the lane";
  EXPECT_FLOAT_EQ(enemy.WorldPosition().x, 0.5f) << "x stays";
  // From y = 4 three more seconds would carry it to -2. It stops at 1 instead, the wall's y of 0
  // plus its range, after about 1.5 of them.
  Step(3.0);
  EXPECT_NEAR(enemy.WorldPosition().y, 1, 0.05) << "stops where a range of 1 reaches the wall";
  EXPECT_FALSE(enemy.IsMoveState());
  Step(2.5);
  ASSERT_GE(wall.hits.size(), 1u);
  EXPECT_FLOAT_EQ(wall.hits.front().damage, 8);
  EXPECT_EQ(wall.hits.front().attacker, ember::Ref<ember::Object>(&enemy));
}

TEST_F(EnemyUnitTest, AHitLowersHitPointsAndOnlyARealHitCountsAsTheFirst) {
  EnemyControllerBase& enemy = Spawn();
  int first_hits = 0;
  enemy.onFirstHit.Add(ember::Lifetime::Static(), [&] { ++first_hits; });

  enemy.TakeDamage(PoisonHit(0), ElementType::None);
  EXPECT_EQ(first_hits, 0);
  EXPECT_EQ(TextsShown(), 0u) << "no text and no animation for a hit of 0";

  // Two hits of 30 take 100 to 40. The first of them raises onFirstHit because the hit of 0 before
  // it did not use that up.
  enemy.TakeDamage(PoisonHit(30), ElementType::None);
  enemy.TakeDamage(PoisonHit(30), ElementType::None);
  EXPECT_EQ(first_hits, 1);
  EXPECT_EQ(enemy.GetCurrentHp(), BigNumber(40));
  EXPECT_EQ(TextsShown(), 2u);
}

TEST_F(EnemyUnitTest, TheKillingHitIsAFirstHitAndASecondKillInTheSameFrameIsIgnored) {
  EnemyControllerBase& enemy = Spawn();
  int first_hits = 0;
  enemy.onFirstHit.Add(ember::Lifetime::Static(), [&] { ++first_hits; });
  enemy.TakeDamage(PoisonHit(500), ElementType::None);
  // No frame runs between the two hits and the Kill, so the enemy must refuse them by its own dead
  // state and not by having left the field.
  enemy.TakeDamage(PoisonHit(500), ElementType::None);
  enemy.Kill();
  EXPECT_EQ(first_hits, 1);
  EXPECT_TRUE(enemy.IsDead());
  EXPECT_TRUE(enemy.IsDieState());
  ASSERT_EQ(slain.size(), 1u) << "one death, one EnemySlain";
  EXPECT_EQ(slain.front(), &enemy);
  EXPECT_EQ(TextsShown(), 1u) << "hits after the death are ignored";
}

TEST_F(EnemyUnitTest, ADeadEnemyGoesBackToItsPoolAfterItsDelayAndTheNextSpawnIsANewLife) {
  EnemyControllerBase& enemy = Spawn();
  // The pool reuses the object, so its address cannot tell one life from the next; the life count
  // can, and is kept here for the comparison below.
  const std::uint32_t life = enemy.LifeCount();
  enemy.TakeDamage(Hit(500), ElementType::None);
  Step(0.3);
  EXPECT_TRUE(enemy.GetNode().ActiveSelf()) << "waits delayDyingTime";
  // 0.7 seconds have now passed since the death, beyond the template's delay of 0.5.
  Step(0.4);
  EXPECT_FALSE(enemy.GetNode().ActiveSelf());

  EnemyControllerBase& again = Spawn();
  EXPECT_EQ(&again, &enemy) << "the pool hands the same object out again";
  EXPECT_NE(again.LifeCount(), life);
  EXPECT_FALSE(again.IsDead());
  EXPECT_EQ(again.GetCurrentHp(), BigNumber(100));
}

TEST_F(EnemyUnitTest, WithNoDyingDelayTheEnemyIsPooledBeforeEnemySlainIsPosted) {
  EnemyControllerBase& enemy = Spawn();
  enemy.delayDyingTime = 0;
  // Starts true so that the test also fails if EnemySlain is never posted.
  bool active_when_slain = true;
  auto handle =
      EventDispatcher::Instance().RegisterListener(EventID::EnemySlain, [&](const std::any& payload) {
        active_when_slain = Payload<EnemyControllerBase*>(payload)->GetNode().ActiveSelf();
      });
  enemy.Kill();
  // The listener refers to a local variable, so it has to go before the test returns.
  EventDispatcher::Instance().RemoveListener(EventID::EnemySlain, handle);
  EXPECT_FALSE(active_when_slain);
}

TEST_F(EnemyUnitTest, PercentLossThresholdsAndMissChances) {
  EnemyControllerBase& enemy = Spawn();
  // Leaves exactly 50 of 100, the boundary that tells "below" from "at or below" in the two checks
  // that follow.
  enemy.TakeDamage(Hit(50), ElementType::None);
  EXPECT_EQ(TextsShown(), 1u) << "the hit's number";
  EXPECT_FALSE(enemy.IsEnemyBelowHpPercentage(50)) << "strictly below";
  EXPECT_TRUE(enemy.IsEnemyBelowHpPercentage(51));

  // At the two ends of the range the answer is certain, so a single call is enough to check each.
  enemy.SetMissHeroProjectileChance(1.5f);
  EXPECT_TRUE(enemy.ShouldMissHeroProjectile()) << "held at 1";
  enemy.SetMissHeroProjectileChance(-1);
  EXPECT_FALSE(enemy.ShouldMissHeroProjectile()) << "held at 0";

  enemy.ShowMissText();
  EXPECT_EQ(TextsShown(), 2u) << "the miss text";
  enemy.ReducedCurrentHpByPercentageOfMaxHp(100);
  EXPECT_TRUE(enemy.IsDead());
  EXPECT_EQ(TextsShown(), 2u) << "a percentage loss shows no text";
  EXPECT_EQ(slain.size(), 1u);
}

TEST_F(EnemyUnitTest, AStunStopsTheEnemyAndDropsItsAbilityUntilItEnds) {
  EnemyControllerBase& enemy = Spawn({0, 1});
  // Long enough for the attack to begin but not to land: the wall must still be without a hit when
  // it is checked during the stun.
  Step(1.1);
  EXPECT_TRUE(enemy.IsAttackState()) << "in range at spawn: it attacks once its first interval is over";
  enemy.StatusApplier()->AddStatus(EEnemyStatus::Stunned);
  // A few frames let the state machine take up the new status; the state is not expected to change
  // inside AddStatus.
  Step(0.05);
  EXPECT_TRUE(enemy.IsDisableState());
  EXPECT_EQ(enemy.AbilityCaster()->CurrentAbility(), nullptr) << "the cast is dropped";
  Step(2);
  EXPECT_TRUE(wall.hits.empty()) << "a stunned enemy does not attack";
  enemy.StatusApplier()->RemoveStatus(EEnemyStatus::Stunned);
  Step(0.05);
  EXPECT_FALSE(enemy.IsDisableState());
  Step(2);
  EXPECT_FALSE(wall.hits.empty());
}

TEST_F(EnemyUnitTest, AFootLockedEnemyStandsButStillAttacksInRange) {
  EnemyControllerBase& far = Spawn({-1, 8});
  EnemyControllerBase& near = Spawn({1, 1});
  far.StatusApplier()->AddStatus(EEnemyStatus::FootLocked);
  near.StatusApplier()->AddStatus(EEnemyStatus::FootLocked);
  // Only the near enemy has the wall within its range of 1, so the hits checked below are its own,
  // while the far one has nothing to do but stand idle.
  Step(2.5);
  EXPECT_FLOAT_EQ(far.WorldPosition().y, 8);
  EXPECT_TRUE(far.IsIdleState());
  EXPECT_FALSE(wall.hits.empty());
}

TEST_F(EnemyUnitTest, TheLostLevelFreezesEveryEnemyForGood) {
  EnemyControllerBase& enemy = Spawn({0, 6});
  Step(0.2);
  EventDispatcher::Instance().PostEvent(EventID::SubChapterFailed);
  // Read after the event and before the next frame. An enemy still walking would be 2 units lower
  // after the second that follows.
  const float y = enemy.WorldPosition().y;
  Step(1);
  EXPECT_TRUE(enemy.IsEndGameState());
  EXPECT_FLOAT_EQ(enemy.WorldPosition().y, y);
}

TEST_F(EnemyUnitTest, WithoutAWallAnEnemyStaysInert) {
  // Must come before the spawn, since the enemy is set up there; with no wall it is left without a
  // state machine, so no state drives it.
  level.playerWall = nullptr;
  EnemyControllerBase& enemy = Spawn({0, 6});
  Step(0.5);
  EXPECT_FLOAT_EQ(enemy.WorldPosition().y, 6);
  EXPECT_EQ(enemy.StateMachine(), nullptr);
}

TEST(EnemyLaneWalk, ArrivesExactlyWhenTheStepCoversTheRest) {
  ember::Engine engine;
  ember::Node& node = engine.CreateScene("S").AddChild("walker");
  node.SetPosition({3, 0.03f});
  auto& move = node.AddComponent<EnemyMoveByWalkComponent>();
  move.SetMoveSpeed(2);
  // The target's x of 0 is not walked to: the walker is expected at x = 3 still, with y exactly 0
  // and not a little past it.
  move.SetMoveTarget({0, 0});
  move.SetMoving(true);
  move.Move();
  EXPECT_EQ(node.WorldPosition(), (ember::Vec2{3, 0}));
  // 0.9 is held to 0.5, which halves the speed of 2.
  move.SetSlowMultiplier(0.9f);
  EXPECT_FLOAT_EQ(move.MoveSpeed(), 1) << "a slow multiplier is held to 0.1..0.5";
}

}  // namespace
}  // namespace emberwall

namespace emberwall {
namespace {

// A tower rule that makes every enemy 10 % faster.
struct FasterEnemies : IEnemyStatModifierProvider {
  int Priority() const override { return 0; }
  bool CanApply(EnemyControllerBase&) override { return true; }
  // Builds a new modifier on each call, so enemies given this rule do not share one object.
  ModifyStatDataList GetStatModifiers() override {
    return {std::make_shared<ModifyStatData>("tower", EStatType::MoveSpeed, EValueModifyType::Percent, 10)};
  }
};

TEST_F(EnemyUnitTest, ASummonGetsItsSummonersSpawnModifiersOnceAndNoneOfItsLaterSlows) {
  auto rule = std::make_shared<FasterEnemies>();
  // Registered before either enemy is initialised so that both get it, and unregistered afterwards
  // because the pipeline is static and would go on speeding up enemies in later tests.
  EnemyStatModifierPipeline::Register(rule);
  ModifyStatDataList spawn{
      std::make_shared<ModifyStatData>("wave", EStatType::Damage, EValueModifyType::Percent, 50)};
  auto* summoner = PoolManager::Ins().Spawn<EnemyControllerBase>("Enemy/grunt", {0, 10}, 0, 1, 20);
  // Initialised directly because the fixture's Spawn would pass an empty modifier list in place of
  // the wave's.
  summoner->OnInit(spawn, &row);
  summoner->StatModifier()->AddModifyStat(
      std::make_shared<ModifyStatData>("slow", EStatType::MoveSpeed, EValueModifyType::Percent, -50));

  // Taken after the slow was added, so the test can tell the modifiers given at spawn from those
  // gained later.
  ModifyStatDataList handed = summoner->ModifiersForSummon();
  auto* summon = PoolManager::Ins().Spawn<EnemyControllerBase>("Enemy/grunt", {1, 10}, 0, 1, 20);
  summon->OnInit(handed, &row);
  EnemyStatModifierPipeline::Unregister(rule.get());

  // 8 raised by 50 % is 12. The speed is 2 x 1.1 = 2.2; a tower bonus both handed over and applied
  // anew would give more. The summoner's percentages are summed, 2 x (1 + 0.1 - 0.5) = 1.2, where
  // multiplying them in turn would give 1.1.
  EXPECT_FLOAT_EQ(summon->StatModifier()->Dmg(), 12) << "the wave's +50 % damage comes along";
  EXPECT_FLOAT_EQ(summon->StatModifier()->MoveSpeed(), 2.2f) << "the tower's +10 % once, no slow";
  EXPECT_FLOAT_EQ(summoner->StatModifier()->MoveSpeed(), 1.2f) << "the summoner keeps its own slow";
  EXPECT_EQ(summoner->ModifiersForSummon().size(), 1u) << "what it hands out never grows";
}

TEST_F(EnemyUnitTest, AnEnemyKilledInsideAnothersDeathDiesCleanlyOnce) {
  EnemyControllerBase& first = Spawn({0, 10});
  EnemyControllerBase& second = Spawn({1, 10});
  // Gives the second enemy a status to lose, so the check after its death has something to show.
  second.StatusApplier()->AddStatus(EEnemyStatus::Stunned);
  auto chain =
      EventDispatcher::Instance().RegisterListener(EventID::EnemySlain, [&](const std::any& payload) {
        // Runs while the first death is still being reported. The comparison with first is needed
        // because the second death posts the same event and comes back through this listener.
        if (Payload<EnemyControllerBase*>(payload) == &first) second.TakeDamage(Hit(500), ElementType::None);
      });
  first.TakeDamage(Hit(500), ElementType::None);
  EventDispatcher::Instance().RemoveListener(EventID::EnemySlain, chain);
  EXPECT_EQ(slain, (std::vector<EnemyControllerBase*>{&first, &second}));
  EXPECT_TRUE(second.IsDieState());
  EXPECT_FALSE(second.StatusApplier()->HasStatus(EEnemyStatus::Stunned)) << "its statuses went with it";
  Step(0.6);
  EXPECT_FALSE(first.GetNode().ActiveSelf());
  EXPECT_FALSE(second.GetNode().ActiveSelf());
  EXPECT_EQ(slain.size(), 2u);
}

// A shot finds what it may hit by the hit circles near it, then hits when it meets the enemy's body: the
// circle of `size` around its centre. The game's enemies must be found wherever that body is: a flier whose
// circle stayed at its feet was found by no shot that reached its body (a wasp at the wall outlived every
// hero), and a broad enemy whose circle was narrower than its `size` let a shot graze its body unfound (a
// brute at the wall's corner outlived the tutorial's last wave).
class ShippedHitCircleTest : public ShippedEnemyField {};

TEST_F(ShippedHitCircleTest, AShotAtTheBodyOfAnyEnemyFindsItsHitCircle) {
  for (const char* id :
       {"thorn_wasp", "lava_bat", "ember_wisp", "goblin_walker", "goblin_brute", "frost_troll",
        "marsh_huntress", "kobold_shieldbearer", "goblin_warchief", "magma_wyrm", "stone_golem", "BG", "BP",
        "zues", "thror", "kraken", "dragon_lord", "elder_tree", "old_man"}) {
    EnemyControllerBase* enemy = SpawnShipped(id, {2, -2.4f});
    ASSERT_NE(enemy, nullptr) << id;
    Step(0.05);
    const ember::Vec2 body = enemy->CenterPosition();
    // The body's middle and the rim of its hit circle, either side.
    for (const ember::Vec2 at :
         {body, body + ember::Vec2{enemy->Size() * 0.95f, 0}, body - ember::Vec2{enemy->Size() * 0.95f, 0}}) {
      // The box is tiny, close to a point, and the side points lie at 95 % of the body's radius,
      // just inside the rim. The search must return this very enemy, not merely some enemy.
      bool found = false;
      ForEachEnemyInBox(at, {0.02f, 0.02f}, [&](EnemyControllerBase& near) {
        found = found || &near == enemy;
        return true;
      });
      EXPECT_TRUE(found) << id << ": a shot " << at.x - body.x << " beside its body, "
                         << body.y - enemy->WorldPosition().y << " above its feet, finds nothing";
    }
    // Every id is spawned at the same spot, so the last one is switched off before the next
    // arrives.
    enemy->GetNode().SetActive(false);
  }
}

// A walk that stops early meets the enemies a full walk meets, in its order, and stops where its visit says
// so; an enemy switched off by an earlier visit is passed over in both.
TEST_F(ShippedHitCircleTest, AWalkThatStopsEarlyMeetsTheFullWalksEnemiesInItsOrder) {
  for (const float x : {-1.5f, 0.0f, 1.5f, 3.0f})
    ASSERT_NE(SpawnShipped("goblin_walker", {x, -2.4f}), nullptr);
  Step(0.05);
  // The centre is the midpoint of the outermost walkers, 2.25 from each, which is less than half
  // the width of 5, so all four are inside.
  const ember::Vec2 centre{0.75f, -2.4f}, size{5, 4};
  std::vector<EnemyControllerBase*> all;
  ForEachEnemyInBox(centre, size, [&](EnemyControllerBase& enemy) {
    all.push_back(&enemy);
    return true;
  });
  // An assertion that ends the test, because the entries of this list are indexed below. Later
  // checks follow the order found here, whatever order the enemies were spawned in.
  ASSERT_EQ(all.size(), 4u);
  for (const bool until : {false, true}) {
    SCOPED_TRACE(until ? "stopping early" : "full");
    // The pass before switched this enemy off, so it is put back for both walks to start from the
    // same field.
    all[1]->GetNode().SetActive(true);
    std::vector<EnemyControllerBase*> met;
    const auto visit = [&](EnemyControllerBase& enemy) {
      met.push_back(&enemy);
      // Switches off the next enemy in line while the walk is under way. The visit then returns
      // false at its second enemy, all[2], so neither walk is expected to reach all[3].
      if (met.size() == 1) all[1]->GetNode().SetActive(false);
      return met.size() < 2;
    };
    if (until) {
      ForEachEnemyInBoxUntil(centre, size, visit);
    } else {
      ForEachEnemyInBox(centre, size, visit);
    }
    EXPECT_EQ(met, (std::vector<EnemyControllerBase*>{all[0], all[2]}));
  }
}

}  // namespace
}  // namespace emberwall

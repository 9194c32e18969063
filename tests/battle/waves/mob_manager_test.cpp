/*
 * Checks how spawn points are picked, how living and pending enemies are counted, how templates
 * are looked up and how the living are found. The fixture's mob_ is a campaign spawner, so these
 * shared rules run as a real mode uses them, and one test builds a bare MobManager instead. Spawn
 * points are taken from the map bounds, while the living are found through the battlefield's space
 * and need hit points. That is why some tests set hit points or run a frame before they ask.
 */
#include "battle/waves/mob_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/enemies/enemy_stat_modifier.h"
#include "presentation/pools/pool_manager.h"
#include "wave_fixture.h"

namespace emberwall::testing {
namespace {

using MobManagerTest = WaveFixture;

TEST_F(MobManagerTest, BossesAndGolemsComeFromTheMiddleLaneAndDeadPointsLeaveForGood) {
  EXPECT_EQ(mob_->GetBossAndGolemSpawnPoint(), ember::Vec2(0, 10)) << "of three points the second";
  for (float x : {4.0f, 6.0f}) {
    ember::Node& point = scene_.AddChild("Lane");
    point.SetPosition({x, 10});
    bounds_->tfSpawnPoints.emplace_back(point);
  }
  // A second Init takes the points afresh instead of adding to the old ones: five in all, at x -2,
  // 0, 2, 4 and 6.
  mob_->Init();
  EXPECT_EQ(mob_->GetBossAndGolemSpawnPoint(), ember::Vec2(2, 10)) << "of five points the third";
  mob_->SpawnPoints()[0]->Destroy();
  tables_.Engine().Frame(0.02);
  // The points left are at 0, 2, 4 and 6, so the middle may be 2 or 4. Repeated picks give both
  // choices, and a wrong return of the destroyed lane, a chance to show.
  for (int i = 0; i < 8; ++i) {
    ember::Vec2 middle = mob_->GetBossAndGolemSpawnPoint();
    EXPECT_TRUE(middle == ember::Vec2(2, 10) || middle == ember::Vec2(4, 10))
        << "of four, the second or third";
    EXPECT_NE(mob_->GetSpawnPoint(), ember::Vec2(-2, 10));
  }
  EXPECT_EQ(mob_->SpawnPoints().size(), 4u);
}

TEST_F(MobManagerTest, AnOffsetIsDrawnOnEveryPickButOnlyUsedWhenAsked) {
  mob_->range = {1, 1};
  ember::Vec2 lane = mob_->GetSpawnPoint();
  EXPECT_EQ(lane.y, 10);
  EXPECT_NE(mob_->RandomPosition(), ember::Vec2()) << "drawn even when not used";
  mob_->isRandomizeSpawnPosition = true;
  ember::Vec2 moved = mob_->GetSpawnPoint();
  // RandomPosition gives back the last offset drawn, not a new one, so it can be compared with the
  // pick just made. The lane itself is random, which is why y is checked and x is not.
  EXPECT_NEAR(moved.y, 10 + mob_->RandomPosition().y, 1e-5);
  EXPECT_LE(std::abs(moved.y - 10), 1);
}

TEST_F(MobManagerTest, WithoutPointsSpawnsFallBackToTheSpawnersOwnPlace) {
  // Emptied before the new spawner is made, so it has no point to find and must use its own node's
  // position.
  bounds_->tfSpawnPoints.clear();
  auto& bare = scene_.AddChild("Bare").AddComponent<MobManager>();
  bare.GetNode().SetPosition({3, 3});
  EXPECT_EQ(bare.GetSpawnPoint(), ember::Vec2(3, 3));
  EXPECT_EQ(bare.GetBossAndGolemSpawnPoint(), ember::Vec2(3, 3));
  EXPECT_EQ(bare.GetBossRaidSpawnPoint(), ember::Vec2(3, 3));
}

TEST_F(MobManagerTest, CountsPendingSummonsNeverBelowZeroAndCleanUpEmptiesEverything) {
  mob_->CompletePendingSummoningEnemy();
  EXPECT_EQ(mob_->PendingSummoningEnemyCount(), 0);
  mob_->RegisterPendingSummoningEnemy();
  EXPECT_EQ(mob_->GetAllEnemyAliveAmount(), 1) << "a summon on its way counts with no enemy on the field";
  Play({Wave(1, {Profile("grunt", 2, 0, 60)})});
  mob_->SpawnGolem("rock");
  mob_->SpawnGolem("grunt");  // not a golem: nothing
  // Two grunts, one golem and the pending summon make four.
  EXPECT_EQ(mob_->GetAllEnemyAliveAmount(), 4);
  mob_->CleanUpAllEnemies();
  // Pending summons are part of this total, so zero also means that their count was reset.
  EXPECT_EQ(mob_->GetAllEnemyAliveAmount(), 0);
}

TEST_F(MobManagerTest, AMissingTemplateIsLookedUpAgainLater) {
  // This first miss must not be remembered, or the template added next would stay hidden.
  EXPECT_EQ(mob_->GetEnemyPrefabById("late"), nullptr);
  templates_.AddSource("Enemy/late", std::string(R"(<RecordingEnemy id="late")") + kParts + "/>");
  ASSERT_NE(mob_->GetEnemyPrefabById("late"), nullptr);
  EXPECT_EQ(mob_->GetEnemyPrefabById("late"), mob_->GetEnemyPrefabById("late")) << "then cached";
}

TEST_F(MobManagerTest, TheLivingAreTheLiveEnemiesOfTheFieldsSpaceARaidBossThatNoListHoldsAmongThem) {
  EXPECT_TRUE(mob_->GetAllEnemiesAlive().empty());
  EXPECT_EQ(mob_->GetRandomEnemyAlive(), nullptr);
  EXPECT_FALSE(mob_->IsEnemyInBoundMap());
  Play({Wave(1, {Profile("grunt", 2, 0, 60)})});
  mob_->SpawnGolem("rock");
  EXPECT_TRUE(mob_->GetAllEnemiesAlive().empty()) << "none has hit points yet";
  const std::vector<ember::Ref<EnemyControllerBase>>* lists[] = {&mob_->EnemiesAlive(), &mob_->GolemsAlive()};
  for (const auto* list : lists) {
    for (const auto& enemy : *list) enemy->StatModifier()->SetCurrentHp(BigNumber(10));
  }
  ASSERT_EQ(mob_->GetAllEnemiesAlive().size(), 3u) << "wave enemies and the golem";
  EXPECT_NE(mob_->GetRandomEnemyAlive(), nullptr);
  // The rectangle reads as left, bottom, width and height: y from -3 to 17 holds the lanes at y
  // 10, while the second one spans 40 to 45 and lies above them.
  bounds_->boundsMap = {-5, -3, 10, 20};
  EXPECT_TRUE(mob_->IsEnemyInBoundMap());
  bounds_->boundsMap = {-5, 40, 10, 5};
  EXPECT_FALSE(mob_->IsEnemyInBoundMap()) << "every one of them below that rectangle";

  EnemyControllerBase* first = mob_->EnemiesAlive()[0].Get();
  mob_->AddEnemiesAlive(*first);
  EXPECT_EQ(mob_->GetAllEnemiesAlive().size(), 3u) << "listed twice, answered once";
  // Hit points drop to zero with no slain event, so the enemy is still listed and has to be left
  // out for being dead.
  first->StatModifier()->SetCurrentHp(BigNumber(0));
  std::vector<EnemyControllerBase*> alive = mob_->GetAllEnemiesAlive();
  EXPECT_EQ(alive.size(), 2u);
  EXPECT_EQ(std::count(alive.begin(), alive.end(), first), 0) << "the dead are left out";

  // A raid or gate boss is spawned into no list, and it is one of the living all the same.
  const PoolEntry* entry = mob_->GetEnemyPoolEntry("chief");
  ASSERT_NE(entry, nullptr);
  // Spawned straight from the pool, past the spawner's lists, at y 42.5 inside the rectangle set
  // above.
  auto* boss = PoolManager::Ins().Spawn<EnemyControllerBase>(*entry, {0, 42.5f});
  ASSERT_NE(boss, nullptr);
  boss->StatModifier()->SetCurrentHp(BigNumber(10));
  tables_.Engine().Frame(0.02);  // the space reads where it stands
  alive = mob_->GetAllEnemiesAlive();
  EXPECT_EQ(std::count(alive.begin(), alive.end(), boss), 1);
  EXPECT_TRUE(mob_->IsEnemyInBoundMap()) << "it stands in the rectangle the others are below";
}

}  // namespace
}  // namespace emberwall::testing

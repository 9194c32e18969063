/*
 * Checks what sets bosses, the gate boss and golems apart from ordinary enemies: how much of a hit
 * they take, when their deaths are announced, and how a boss stops when the run is lost. The
 * fixture adds small templates and appends the ids of three events to a list in the order they
 * arrive. Tests spawn with a shared row of 100 hit points, deal hits directly and step frames past
 * the dying delay, so whether a check comes before or after a step matters.
 */
#include "battle/enemies/enemy_boss.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/enemies/enemy_boss_resource.h"
#include "battle/enemies/enemy_fixture.h"
#include "battle/enemies/golem.h"
#include "engine/anim/feedback.h"
#include "presentation/camera/camera_manager.h"

namespace emberwall {
namespace {

using testing::EnemyFixture;
using testing::Hit;

// The Fruit's share of a spawned enemy, set as the artifact would set it.
struct FruitAccess : EnemyControllerBase {
  // Naming the inherited member through this struct gives a pointer to a member of the base, so it
  // applies to any EnemyControllerBase with no cast to FruitAccess.
  static constexpr auto kField = &FruitAccess::dmgTakenIncreaseByArtifact;
};

// Shared by the three boss templates. The dying delay of 1 second is why the tests step 1.1 after
// a death.
constexpr const char* kBossParts =
    R"(size="1" delayDyingTime="1" with="EnemyMoveByWalkComponent MajorEnemyStatModifier EnemyStatusApplier EnemyAbilityCaster CircleCollider" radius="1")";

class BossTest : public EnemyFixture {
 protected:
  BossTest() {
    templates.AddSource("Enemy/boss", std::string("<EnemyBoss id=\"boss\" ") + kBossParts + "/>");
    templates.AddSource("Enemy/bossP2", std::string("<EnemyBossP2 id=\"bossP2\" ") + kBossParts + "/>");
    templates.AddSource(
        "Enemy/tus",
        std::string("<EnemyBossTus id=\"tus\" unitDrExceptMythicEnabled=\"true\" ") + kBossParts + "/>");
    templates.AddSource("Enemy/gate", R"(
<EnemyBossResource id="gate" size="1" delayDyingTime="1" radius="1" abilities="attack"
    with="EnemyMoveByWalkComponent BossResourceStatModifier EnemyStatusApplier EnemyAbilityCaster CircleCollider">
  <EnemyAnimationController id="body"/>
  <EnemyMeleeAttackAbility id="attack" abilityID="NormalAttack"/>
</EnemyBossResource>)");
    templates.AddSource("Enemy/golem", R"(
<Golem id="golem" size="1" delayDyingTime="1" radius="1"
    with="EnemyMoveByWalkComponent GolemStatModifier EnemyStatusApplier EnemyAbilityCaster CircleCollider"/>)");
    // Spawn passes this one row to every enemy, so the plain grunt and the golem are of type Boss
    // as well; the row is not what tells them apart in these tests.
    row.type = EnemyType::Boss;
    for (EventID id : {EventID::EnemySlain, EventID::BossSlain, EventID::GolemChallengeCompleted}) {
      handles_.emplace_back(id, EventDispatcher::Instance().RegisterListener(
                                    id, [this, id](const std::any&) { events.push_back(id); }));
    }
  }
  ~BossTest() override {
    // The dispatcher is reached through a static instance and the listeners capture this, so each
    // must be removed here, under the id it was registered for.
    for (auto& [id, handle] : handles_) EventDispatcher::Instance().RemoveListener(id, handle);
  }

  std::vector<EventID> events;

 private:
  std::vector<std::pair<EventID, EventDispatcher::Handle>> handles_;
};

TEST_F(BossTest, TheFruitRaisesBossHitsAloneAndBossesTakeTheSecondArmorFormula) {
  EnemyControllerBase& boss = Spawn({0, 10}, "Enemy/boss");
  boss.*FruitAccess::kField = 0.2f;
  boss.TakeDamage(Hit(50));
  EXPECT_NEAR(boss.GetCurrentHp().ToDouble(), 40, 1e-3) << "a hit of 50 becomes 60";

  EnemyControllerBase& grunt = Spawn();
  grunt.*FruitAccess::kField = 0.2f;
  grunt.TakeDamage(Hit(50), ElementType::None);
  EXPECT_EQ(grunt.GetCurrentHp(), BigNumber(50)) << "an ordinary enemy's hit is not raised";
}

TEST_F(BossTest, TheCampaignBossPostsItsDeathAfterItsDelayTheOthersAtOnce) {
  EnemyControllerBase& boss = Spawn({0, 10}, "Enemy/boss");
  boss.TakeDamage(Hit(500), ElementType::Fire);
  EXPECT_TRUE(boss.IsDead());
  EXPECT_TRUE(events.empty()) << "EnemySlain and BossSlain wait for the dying delay";
  Step(1.1);
  EXPECT_EQ(events, (std::vector{EventID::EnemySlain, EventID::BossSlain}));

  events.clear();
  EnemyControllerBase& second = Spawn({2, 10}, "Enemy/bossP2");
  second.TakeDamage(Hit(500));
  EXPECT_EQ(events, (std::vector{EventID::EnemySlain, EventID::BossSlain})) << "in the frame of the death";
  // This lands within the dying delay of an enemy already dead, and must add no further events.
  second.TakeDamage(Hit(500));
  EXPECT_EQ(events.size(), 2u) << "once per life";
}

// Each boss's death shakes the battlefield through the run's camera manager.
TEST_F(BossTest, EveryBossDeathShakesTheBattlefield) {
  ember::anim::Feedback* shake = CameraManager::Ins().shakeFeedback.Get();
  ASSERT_NE(shake, nullptr) << "the gameplay scene's camera manager carries its shake";
  for (const char* path : {"Enemy/boss", "Enemy/bossP2", "Enemy/tus"}) {
    // Stopping first makes a playing shake belong to this boss and not to the one before. A hit of
    // 5000 is enough for the third boss too: a tenth of it is 500, against 100 hit points.
    shake->Stop();
    Spawn({0, 10}, path).TakeDamage(Hit(5000));
    EXPECT_TRUE(shake->IsPlaying()) << path;
    Step(1.1);
  }
}

TEST_F(BossTest, TheShruggingBossKeepsATenthOfAnOrdinaryHeroHitAndNothingAboveAHundredPercent) {
  auto& tus = static_cast<EnemyBossTus&>(Spawn({0, 10}, "Enemy/tus"));
  tus.TakeDamage(Hit(100, ""), ElementType::Fire);
  EXPECT_NEAR(tus.GetCurrentHp().ToDouble(), 90, 1e-3) << "the element is ignored; 90 % is shrugged off";
  EXPECT_EQ(TextsShown(), 1u) << "the part that lands shows its number";
  tus.unitDrPercent = 150;
  tus.TakeDamage(Hit(100, ""));
  EXPECT_NEAR(tus.GetCurrentHp().ToDouble(), 90, 1e-3);
  EXPECT_EQ(TextsShown(), 1u) << "a hit shrugged off whole shows none";
  // Taken as it stands, -5 % would turn 30 into 31.5 and leave 58.5; the expected 60 means the
  // share is held at zero.
  tus.unitDrPercent = -5;
  tus.TakeDamage(Hit(30, ""));
  EXPECT_NEAR(tus.GetCurrentHp().ToDouble(), 60, 1e-3) << "a negative share reduces nothing";
}

TEST_F(BossTest, AGolemCountsEveryHitAndCompletesItsChallengeBeforeItsSlainEvent) {
  EnemyControllerBase& golem = Spawn({0, 10}, "Enemy/golem");
  int per_hp = 0;
  int dead = 0;
  golem.onPerHp.Add(ember::Lifetime::Static(), [&] { ++per_hp; });
  golem.onDead.Add(ember::Lifetime::Static(), [&] { ++dead; });
  golem.TakeDamage(Hit(40));
  // The first hit leaves 60 and this one kills. The third meets a dead golem: it still raises
  // onPerHp, but neither onDead nor an event again.
  golem.TakeDamage(Hit(80));
  golem.TakeDamage(Hit(80));
  EXPECT_EQ(per_hp, 3) << "also after the death";
  EXPECT_EQ(dead, 1);
  EXPECT_EQ(events, (std::vector{EventID::GolemChallengeCompleted, EventID::EnemySlain}));
  EXPECT_TRUE(golem.IsDead());
  Step(1.1);
  EXPECT_FALSE(golem.GetNode().ActiveSelf()) << "back in its pool";
}

// The lose screen lets the game run again under it; a gate boss still casting there would go on striking the
// wall behind the result.
TEST_F(BossTest, ALostGateStillsItsBossSoTheWallTakesNoMoreHits) {
  EnemyControllerBase& boss = Spawn({0, 1}, "Enemy/gate");
  Step(3);
  ASSERT_FALSE(wall.hits.empty()) << "the boss strikes the wall from where it stands";
  EventDispatcher::Instance().PostEvent(EventID::SubChapterFailed, false);
  Step(0.5);  // a swing already on its way may still land
  const std::size_t hits = wall.hits.size();
  // The first 3 seconds brought at least one hit, so 5 more leave time for another if the boss
  // were still casting.
  Step(5);
  EXPECT_TRUE(boss.IsEndGameState());
  EXPECT_EQ(wall.hits.size(), hits);
}

}  // namespace
}  // namespace emberwall

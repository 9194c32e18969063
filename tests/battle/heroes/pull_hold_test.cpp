// A pull drags the enemies in its ellipse towards its centre, faster near it, and holds each Pulled exactly
// once: an enemy that two pulls hold stays Pulled until both have let go, however often the first lets go.
#include "battle/heroes/abilities/pull_hold.h"

#include <gtest/gtest.h>

#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_status_applier.h"
#include "battle/heroes/hero_fixture.h"
#include "engine/data/templates.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {
namespace {

using testing::HeroField;

class PullScene : public testing::TestEnemyRows, public HeroField {
 public:
  PullScene() : templates(testing::ShippedTemplatesFolder().string()) {
    testing::AddTestEnemy(templates);
    testing::AddShippedTemplate(templates, "Fx/EnemyDeadFx");
    PoolManager::SetTemplates(&templates);
  }
  ~PullScene() { PoolManager::SetTemplates(nullptr); }

  EnemyControllerBase& Enemy(ember::Vec2 at) {
    EnemyControllerBase* enemy = testing::SpawnTestEnemy(EnemyRow(1000), at);
    EXPECT_NE(enemy, nullptr);
    return *enemy;
  }

  ember::Templates templates;
};

TEST(PullHoldTest, ItsStepIsFasterNearTheCentreStopsWithinAUnitAndNeverOvershoots) {
  const PullSpeeds speeds{15, 5};
  const ember::Vec2 area{8, 4};  // half axes 4 and 2
  struct Case {
    ember::Vec2 from;
    float dt;
    ember::Vec2 expected;
  };
  const Case cases[] = {
      {{4, 0}, 0.1f, {3.5f, 0}},           // on the rim: 5 units a second
      {{2, 0}, 0.1f, {1.0f, 0}},           // halfway along x: 10 units a second
      {{0, 2}, 0.1f, {0, 1.5f}},           // on the rim along the short axis: 5 as well
      {{0.5f, 0.5f}, 0.1f, {0.5f, 0.5f}},  // within 1 unit: stays
      {{1.5f, 0}, 0.2f, {0, 0}},           // would pass the centre: lands on it
      {{6, 0}, 0.1f, {5.5f, 0}},           // outside the rim: rim speed
  };
  for (const Case& c : cases) {
    const ember::Vec2 moved = PullStep(c.from, {0, 0}, area, speeds, c.dt);
    EXPECT_NEAR(moved.x, c.expected.x, 1e-4f) << c.from.x << "," << c.from.y;
    EXPECT_NEAR(moved.y, c.expected.y, 1e-4f) << c.from.x << "," << c.from.y;
  }
}

TEST(PullHoldTest, AnEnemyTwoPullsHoldStaysPulledUntilBothLetGoAndOneThatLeavesIsFreed) {
  PullScene scene;
  scene.Step(0.1);
  EnemyControllerBase& held = scene.Enemy({0.5f, 3});
  EnemyControllerBase& leaving = scene.Enemy({2.5f, 3});
  EnemyStatusApplier& statuses = *held.StatusApplier();
  PullHold first, second;
  first.Begin();
  second.Begin();
  first.Step(held.CenterPosition(), {2, 2}, {}, 0.02f);
  second.Step(held.CenterPosition(), {2, 2}, {}, 0.02f);
  ASSERT_EQ(first.Alive().size(), 1u);
  EXPECT_EQ(statuses.GetRef(EEnemyStatus::Pulled), 2);
  EXPECT_FALSE(held.StatusApplier()->CanMove());

  // The first ends twice over (its time is up, then it goes back to its pool): one hold is given back.
  first.ReleaseAll();
  first.ReleaseAll();
  EXPECT_TRUE(statuses.HasStatus(EEnemyStatus::Pulled));
  EXPECT_FALSE(statuses.CanAttack());
  second.ReleaseAll();
  EXPECT_FALSE(statuses.HasStatus(EEnemyStatus::Pulled));

  // An enemy the area no longer meets is let go at once.
  PullHold wide;
  wide.Begin();
  wide.Step(leaving.CenterPosition(), {3, 3}, {}, 0.02f);
  ASSERT_TRUE(leaving.StatusApplier()->HasStatus(EEnemyStatus::Pulled));
  wide.Step(leaving.CenterPosition() + ember::Vec2{6, 0}, {3, 3}, {}, 0.02f);
  EXPECT_FALSE(leaving.StatusApplier()->HasStatus(EEnemyStatus::Pulled));
  EXPECT_TRUE(wide.Alive().empty());
  wide.ReleaseAll();
  EXPECT_EQ(leaving.StatusApplier()->GetRef(EEnemyStatus::Pulled), 0);
}

}  // namespace
}  // namespace emberwall

/*
 * Lays one pooled mine among the enemy fixture's grunts and follows it from waiting, through the
 * trigger and the blast, back to the pool. The constructor registers the rig, its clips and the
 * mine's template, Lay spawns and arms a mine, and Lost reads the damage off each enemy. The steps
 * of time are cut to the clip lengths given here, so the two have to change together.
 */
#include "battle/wall/minefield_delivery.h"

#include <gtest/gtest.h>

#include "../enemies/enemy_fixture.h"
#include "engine/anim/rig_library.h"
#include "presentation/pools/pool_entry.h"

namespace emberwall {
namespace {

constexpr const char* kRig = R"({ "name": "test_mine", "atlas": "rigs", "size": [64, 64],
  "parts": [ { "name": "base", "parent": "", "x": 0, "y": 0, "sprite": "test_mine/base" } ] })";
// The "end" clip lasts 0.6 s and fires "hit" at 0.3 s; the blast and the mine's return to the pool
// are timed by these two numbers.
constexpr const char* kClips = R"({ "clips": {
  "start": { "duration": 0.3 }, "loop": { "duration": 0.5 },
  "end": { "duration": 0.6, "events": [[0.3, "hit"]] } } })";

class MinefieldDeliveryTest : public testing::EnemyFixture {
 protected:
  MinefieldDeliveryTest() {
    ember::anim::RigLibrary::Current().Add(ember::anim::RigData::Parse(kRig, "test_mine.json"),
                                           ember::anim::ClipSet::Parse(kClips, "test_mine.anim.json"));
    templates.AddSource("Test/Mine", R"(
<MinefieldDelivery id="Mine" areaActive="1 1" areaExplosion="4 4">
  <Skeleton id="figure" rig="test_mine"/>
</MinefieldDelivery>)");
    // An enemy has to outlive a blast of 5000 for its loss to be read, and Lost subtracts from
    // this same 1e6.
    row.hp.Set(BigNumber(1e6));
  }
  MinefieldDelivery& Lay(ember::Vec2 at, float damage) {
    auto* mine = PoolManager::Ins().Spawn<MinefieldDelivery>(PoolEntry("Test/Mine"), at);
    EXPECT_NE(mine, nullptr);
    mine->Init({});
    mine->Setup(damage);
    return *mine;
  }
  static double Lost(const EnemyControllerBase& enemy) { return 1e6 - enemy.GetCurrentHp().ToDouble(); }
};

TEST_F(MinefieldDeliveryTest, AMineTriggersOnceAndItsBlastHitsEveryoneInsideAtTheHitEvent) {
  MinefieldDelivery& mine = Lay({0, 0}, 5000);
  EnemyControllerBase& far = Spawn({0, 6});
  Step(1);
  EXPECT_TRUE(mine.IsActive());
  EXPECT_FALSE(mine.IsExpired()) << "nobody stepped on it";

  EnemyControllerBase& a = Spawn({0.2f, 0});
  EnemyControllerBase& b = Spawn({-0.2f, 0});
  Step(1.0 / 60);
  EXPECT_TRUE(mine.IsExpired());
  EXPECT_EQ(mine.Cause(), MinefieldDelivery::EndCause::Hit);
  ASSERT_NE(mine.skeletonController.SkeletonAnimation(), nullptr);
  EXPECT_EQ(Lost(a) + Lost(b), 0) << "the blast waits for the clip's hit";
  EnemyControllerBase& late = Spawn({1.5f, 0});  // arrives after the trigger, inside the blast
  // 0.35 s goes past the hit at 0.3 s but not past the clip's end at 0.6 s; the 0.5 s step below
  // then passes that end.
  Step(0.35);
  EXPECT_DOUBLE_EQ(Lost(a), 5000);
  EXPECT_DOUBLE_EQ(Lost(b), 5000);
  EXPECT_DOUBLE_EQ(Lost(late), 5000);
  EXPECT_EQ(Lost(far), 0);
  Step(0.5);
  EXPECT_FALSE(mine.GetNode().ActiveSelf()) << "back in the pools once its end completes";
  EXPECT_DOUBLE_EQ(Lost(a), 5000) << "once";
}

}  // namespace
}  // namespace emberwall

/*
 * Follows a timed effect on an enemy from start to removal: the remaining time each hook sees,
 * ticks, stacking, expiry, status marks and event subscriptions. A small Burn effect on the
 * periodic base records its hooks, a fake enemy supplies the death flag and a fake applier logs
 * the marks given and taken. MakeEffect has already run the start hook when it returns, and the
 * tests then call Update by hand with chosen steps, so no engine frame is needed.
 */
#include "battle/combat/effect_base.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "battle/combat/periodic_timed_effect_base.h"
#include "battle/combat/timed_effect_base.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "config/level_unlock_behaviour.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace emberwall {
namespace {

// What an effect needs of its enemy: a death test and a status applier that counts its holders.
class FakeApplier {
 public:
  void AddStatus(EEnemyStatus status) { added.push_back(status); }
  void RemoveStatus(EEnemyStatus status) { removed.push_back(status); }
  std::vector<EEnemyStatus> added, removed;
};

// The effect bases take the enemy type as a template parameter, so a plain component with the
// members they use is enough.
class FakeEnemy : public ember::Component {
 public:
  bool IsDead() const { return dead; }
  bool dead = false;
  // Not owned, and may be null, in which case the effect runs without marking its enemy.
  FakeApplier* statusApplier = nullptr;
};

struct BurnData : EffectData {
  float tick = 1;
};
// Shares only the EffectData base with BurnData, so that a Burn can be offered a stack of the
// wrong kind.
struct ChillData : EffectData {};

// Records each hook with the remaining time it saw.
class Burn : public PeriodicTimedEffectBase<BurnData, FakeEnemy> {
 public:
  Burn(FakeEnemy& owner, std::shared_ptr<BurnData> data, float duration)
      : PeriodicTimedEffectBase(owner, std::move(data), duration) {}
  // Naming a status here makes the base mark the enemy at the start and lift the mark at the end.
  std::optional<EEnemyStatus> PrimaryStatus() const override { return EEnemyStatus::Poisoned; }

  std::vector<float> timed_seen, started_seen;
  int ticks = 0, removed = 0, stacked = 0;
  std::function<void()> on_tick;

 protected:
  void OnStart() override {
    started_seen.push_back(DurationRemaining);
    PeriodicTimedEffectBase::OnStart();
  }
  // Logs the time before handing on to the base, whose update does the ticking; an override
  // without that call would get no ticks.
  void OnUpdateTimed(float dt) override {
    timed_seen.push_back(DurationRemaining);
    PeriodicTimedEffectBase::OnUpdateTimed(dt);
  }
  void OnStacked(const std::shared_ptr<BurnData>& data) override { ++stacked; }
  // Taken from the data, so a test can set any interval, zero included.
  float TickInterval() const override { return Data()->tick; }
  void OnTick() override {
    ++ticks;
    // Lets a test act from inside a tick, for instance by removing the effect while it is still
    // updating.
    if (on_tick) on_tick();
  }
  void OnRemoved() override { ++removed; }

 public:
  // The callback captures this, so the subscription must not outlive the effect; SafeListen ends
  // it on removal.
  void Listen(EventID id) {
    SafeListen(id, [this](const std::any&) { ++heard; });
  }
  int heard = 0;
};

class EffectBaseTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, and scene and enemy are references into this
  // engine, so it has to come first.
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneGamePlay");
  FakeEnemy& enemy = scene.AddChild("Enemy").AddComponent<FakeEnemy>();
  FakeApplier applier;
  void SetUp() override { enemy.statusApplier = &applier; }
};

TEST_F(EffectBaseTest, StartSeesNoTimeYetAndTheLastTimedUpdateRunsBeforeTheRemoval) {
  auto burn = MakeEffect<Burn>(enemy, std::make_shared<BurnData>(), 2.0f);
  // The start hook runs before the duration of 2 is set, so it sees 0 and must not rely on the
  // remaining time.
  EXPECT_EQ(burn->started_seen, std::vector<float>{0.0f});
  EXPECT_EQ(applier.added, std::vector<EEnemyStatus>{EEnemyStatus::Poisoned});
  for (int i = 0; i < 4; ++i) burn->Update(0.5f);
  // The step is taken off before the hook runs, so the first update sees 1.5 and the last still
  // runs at 0.
  EXPECT_EQ(burn->timed_seen, (std::vector<float>{1.5f, 1.0f, 0.5f, 0.0f}));
  EXPECT_TRUE(burn->IsExpired());
  EXPECT_FALSE(burn->IsActive());
  // The ticks fall at 1 s and 2 s, so the second comes in the same update that ends the effect.
  EXPECT_EQ(burn->ticks, 2);
  EXPECT_EQ(applier.removed, std::vector<EEnemyStatus>{EEnemyStatus::Poisoned});
  burn->Update(0.5f);
  burn->Remove();
  EXPECT_EQ(burn->timed_seen.size(), 4u) << "an expired effect ignores updates";
  EXPECT_EQ(burn->removed, 1) << "and a second removal";
  EXPECT_EQ(applier.removed.size(), 1u);
}

TEST_F(EffectBaseTest, AnEnemyThatDiedEndsTheEffectAtTheNextUpdateAndKeepsItsMark) {
  auto burn = MakeEffect<Burn>(enemy, std::make_shared<BurnData>(), 5.0f);
  enemy.dead = true;
  burn->Update(0.5f);
  EXPECT_TRUE(burn->IsExpired());
  EXPECT_TRUE(burn->timed_seen.empty()) << "no timed hook for a dead owner";
  EXPECT_TRUE(applier.removed.empty()) << "a dead enemy's death clears its marks";
  // The removal hook still runs for a dead enemy; only the lifting of the mark is left out.
  EXPECT_EQ(burn->removed, 1);
}

TEST_F(EffectBaseTest, StackingTakesOnlyItsOwnKindAndTheBaseKeepsTheTime) {
  auto burn = MakeEffect<Burn>(enemy, std::make_shared<BurnData>(), 3.0f);
  burn->Stack(std::make_shared<ChillData>());
  EXPECT_EQ(burn->stacked, 0);
  // One of three seconds is spent before the stack, so the 2 seconds left afterwards show that
  // stacking did not refill the time.
  burn->Update(1.0f);
  burn->Stack(std::make_shared<BurnData>());
  EXPECT_EQ(burn->stacked, 1);
  EXPECT_FLOAT_EQ(burn->DurationRemaining, 2.0f);
}

TEST_F(EffectBaseTest, ALongFrameTicksSeveralTimesAndCarriesTheRest) {
  auto burn = MakeEffect<Burn>(enemy, std::make_shared<BurnData>(), 10.0f);
  burn->Update(2.5f);
  EXPECT_EQ(burn->ticks, 2);
  // The first update used 2 of its 2.5 seconds for ticks; the 0.5 left over and this 0.5 make up
  // the third.
  burn->Update(0.5f);
  EXPECT_EQ(burn->ticks, 3) << "0.5 s carried over";
}

TEST_F(EffectBaseTest, ATickThatEndsTheEffectStopsTheTicking) {
  auto burn = MakeEffect<Burn>(enemy, std::make_shared<BurnData>(), 10.0f);
  burn->on_tick = [&] { burn->Remove(); };
  // Five seconds would be worth five ticks, but the first removes the effect, so the ticking has
  // to check after each tick whether it is still active.
  burn->Update(5.0f);
  EXPECT_EQ(burn->ticks, 1);
  EXPECT_TRUE(burn->IsExpired());
}

TEST_F(EffectBaseTest, AnIntervalThatIsNotPositiveEndsTheEffectInsteadOfTickingForEver) {
  auto data = std::make_shared<BurnData>();
  // A zero interval would never use up the elapsed time, so a catch-up loop would not end.
  data->tick = 0;
  auto burn = MakeEffect<Burn>(enemy, data, 10.0f);
  burn->Update(0.1f);
  EXPECT_TRUE(burn->IsExpired());
  EXPECT_EQ(burn->ticks, 0);
}

TEST_F(EffectBaseTest, SubscriptionsEndWithTheEffect) {
  auto burn = MakeEffect<Burn>(enemy, std::make_shared<BurnData>(), 10.0f);
  // The dispatcher is shared, so the test compares with the count it found and does not assume
  // zero.
  const std::size_t before = EventDispatcher::Instance().ListenerCount(EventID::BossHalfTime);
  burn->Listen(EventID::BossHalfTime);
  EventDispatcher::Instance().PostEvent(EventID::BossHalfTime);
  burn->Remove();
  // Posted after the removal, so the count of heard events must stay at 1.
  EventDispatcher::Instance().PostEvent(EventID::BossHalfTime);
  EXPECT_EQ(burn->heard, 1);
  EXPECT_EQ(EventDispatcher::Instance().ListenerCount(EventID::BossHalfTime), before);
}

TEST_F(EffectBaseTest, AnEnemyWithoutAStatusApplierIsLeftUnmarked) {
  // Undoes the link made in SetUp before the effect starts, so both the marking and the unmarking
  // meet a null applier.
  enemy.statusApplier = nullptr;
  auto burn = MakeEffect<Burn>(enemy, std::make_shared<BurnData>(), 1.0f);
  burn->Update(1.0f);
  EXPECT_TRUE(burn->IsExpired());
  EXPECT_TRUE(applier.added.empty());
}

}  // namespace
}  // namespace emberwall

// The one-at-a-time guard: refusals while running and cooling down, failures and disposal.
#include "presentation/widgets/async_action_block.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "support/reports.h"

namespace emberwall {
namespace {

// Drives AsyncActionBlock with two small coroutines, one that counts its runs and one that throws,
// while the fixture steps the engine at 60 frames a second. A block counts as running from the
// call until the action and its cooldown are both over, and calls made meanwhile are refused
// without running their action.
ember::Task<> TwoFrames(int* runs) {
  ++*runs;
  co_await ember::Frames(2);
}

// Waits a frame before throwing, so the error arrives from a resumed coroutine and not during the
// call that started it.
ember::Task<> Fails(int attempt) {
  co_await ember::NextFrame();
  throw std::runtime_error("purchase refused, attempt " + std::to_string(attempt));
}

struct BlockTest : ::testing::Test {
  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("Scene");
  void Frames(double seconds) {
    // The small tolerance keeps rounding from adding a frame: 0.5 s gives 30 frames.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) engine.Frame(1.0 / 60);
  }
};

TEST_F(BlockTest, ASecondCallWhileTheFirstRunsOrCoolsDownIsRefused) {
  AsyncActionBlock block;
  int runs = 0;
  ember::Task<> first = block.ExecuteAsync([&runs] { return TwoFrames(&runs); }, 1.0f);
  ember::Task<> second = block.ExecuteAsync([&runs] { return TwoFrames(&runs); });
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(second.Done()) << "a refused call completes at once";
  EXPECT_TRUE(block.IsRunning());
  Frames(0.5);
  int plain = 0;
  block.ExecuteAsync([&plain] { ++plain; });
  EXPECT_EQ(plain, 0) << "the cooldown refuses too";
  // Now 1.1 s in all, past the two frames of the action plus the 1 s cooldown.
  Frames(0.6);
  EXPECT_TRUE(first.Done());
  EXPECT_FALSE(block.IsRunning());
  block.ExecuteAsync([&plain] { ++plain; });
  EXPECT_EQ(plain, 1);
}

TEST_F(BlockTest, APausedGameHoldsTheCooldown) {
  AsyncActionBlock block;
  block.ExecuteAsync([] {}, 1.0f);
  engine.SetTimeScale(0);
  Frames(2);
  EXPECT_TRUE(block.IsRunning());
  engine.SetTimeScale(1);
  Frames(1.1);
  EXPECT_FALSE(block.IsRunning());
}

ember::Task<> Caller(AsyncActionBlock* block, bool* caught) {
  try {
    co_await block->ExecuteAsync([] { return Fails(1); });
  } catch (const std::runtime_error&) {
    *caught = true;
  }
}

TEST_F(BlockTest, AFailureFreesTheBlockAndReachesTheCaller) {
  ember::testing::ExpectReports reports;
  AsyncActionBlock block;
  bool caught = false;
  // The returned task is dropped, so the result comes back through the caught flag, which must
  // outlive the coroutine.
  Caller(&block, &caught);
  Frames(0.1);
  EXPECT_TRUE(caught);
  EXPECT_FALSE(block.IsRunning());
}

TEST_F(BlockTest, DisposingEndsTheCooldownAndRefusesEveryLaterRun) {
  AsyncActionBlock block;
  ember::Task<> run = block.ExecuteAsync([] {}, 5.0f);
  Frames(0.1);
  block.Dispose();
  EXPECT_FALSE(block.IsRunning());
  // The 5 s cooldown had barely begun; disposal completes the pending task as a normal end, not as
  // a failure.
  EXPECT_TRUE(run.Done());
  EXPECT_FALSE(run.Failed());
  int plain = 0;
  block.ExecuteAsync([&plain] { ++plain; });
  EXPECT_EQ(plain, 0);
}

}  // namespace
}  // namespace emberwall

/*
 * Drives coroutine tasks through a real Engine and checks when their bodies resume, how they end
 * and what they leave behind. Many bodies write lines to a journal, and a Guard local to the frame
 * adds one more on unwinding, so comparing the journal shows both the order of steps and the
 * moment a frame was released. A task runs from the call to its first wait; after that it moves on
 * from Engine::Frame, or inside a call that cancels its token or completes its source. The global
 * allocation operators are replaced so that one test can count what waiting costs.
 */
#include "engine/async/task.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/completion_source.h"
#include "engine/async/routine.h"
#include "engine/async/scheduler.h"
#include "engine/async/waits.h"
#include "engine/async/when.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "support/reports.h"

// Counts allocations, so a test can check that waiting costs none per frame.
namespace {
// The replaced operators serve the whole program, gtest included, so the number means something
// only as a difference between two readings with nothing else in between.
std::size_t allocations = 0;
}  // namespace

// malloc(0) may return null, which operator new must not do for a successful request, so zero
// bytes are asked for as one. The standard new[] forwards here and is counted too.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size ? size : 1);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace ember {
namespace {

using Journal = std::vector<std::string>;

// Writes a line when the frame holding it unwinds, however the task ends.
struct Guard {
  // Not owned: the journal has to outlive the coroutine frame, because the destructor writes to
  // it.
  Journal* journal;
  std::string text;
  ~Guard() { journal->push_back(text); }
};

constexpr double kFrame = 1.0 / 60;

class Hero : public Component {
 public:
  explicit Hero(Journal* journal) : journal_(journal) {}

  // A full run leaves wind up, strike, attack guard; a task cancelled during the delay leaves out
  // strike but still writes the guard's line.
  Task<> Attack(double windup) {
    Guard guard{journal_, "attack guard"};
    journal_->push_back("wind up");
    co_await Delay(windup);
    journal_->push_back("strike");
  }
  // Destroys its own node halfway and carries on to its next wait.
  Task<> LastStand() {
    Guard guard{journal_, "last stand guard"};
    // Destroy does not take the component away at once; the next line still reads journal_ through
    // it.
    GetNode().Destroy();
    journal_->push_back("after destroy");
    co_await NextFrame();
    journal_->push_back("never");
  }
  // Its guard reads the owner, as real guards do (a button's cooldown clears its own flag).
  Task<> Watch() {
    // A local class may use Hero's private journal_. Reading it through self needs the component's
    // memory to be there still, and the Ref tests false once the component is gone.
    struct ReadsOwner {
      Hero* self;
      ~ReadsOwner() { self->journal_->push_back(Ref<Hero>(self) ? "owner whole" : "owner gone"); }
    } guard{this};
    // Far longer than the three frames its test runs, so only cancellation can end this wait.
    co_await Delay(100);
  }
  Task<> Blink() {
    Guard guard{journal_, "blink guard"};
    for (;;) {
      co_await NextFrame();
      journal_->push_back("blink");
    }
  }

 private:
  Journal* journal_;
};

struct Fixture {
  Engine engine;
  Journal journal;
  Node& scene = engine.CreateScene("Scene");
  Node& node = scene.AddChild("Hero");
  Hero& hero = node.AddComponent<Hero>(&journal);
  void Run(int frames, double seconds = kFrame) {
    for (int i = 0; i < frames; ++i) engine.Frame(seconds);
  }
};

TEST(Task, RunsAtOnceUpToItsFirstWaitThenResumesWhenDue) {
  Fixture f;
  Task<> attack = f.hero.Attack(0.1);
  EXPECT_EQ(f.journal, (Journal{"wind up"}));
  EXPECT_FALSE(attack.Done());
  f.Run(5);
  EXPECT_EQ(f.journal, (Journal{"wind up"}));
  f.Run(1);  // 6 frames of 1/60 s: 0.1 s
  EXPECT_EQ(f.journal, (Journal{"wind up", "strike", "attack guard"}));
  EXPECT_TRUE(attack.Done());
  EXPECT_FALSE(attack.Failed());
}

TEST(Task, OwnerThatDiesWhileItWaitsEndsItQuietlyWithItsGuardsRun) {
  Fixture f;
  f.hero.Attack(1.0);  // dropped: runs on by itself
  f.node.Destroy();
  // Destroy by itself unwinds nothing; the wait notices the dead owner when the next frame runs.
  EXPECT_EQ(f.journal, (Journal{"wind up"}));
  f.Run(1);
  // Ended in the frame's waits, while the owner (which goes at the end of the frame) is still whole.
  EXPECT_EQ(f.journal, (Journal{"wind up", "attack guard"}));
  // 100 frames are 1.67 s, past the 1 s wind-up, so a task that had survived would have struck by
  // now.
  f.Run(100);
  EXPECT_EQ(f.journal, (Journal{"wind up", "attack guard"}));
  EXPECT_EQ(Scheduler::For(f.engine).TaskCount(), 0u) << "the dropped frame freed itself";
}

TEST(Task, OwnerDestroyedByItsOwnBodyLetsTheBodyRunToItsNextWait) {
  Fixture f;
  Ref<Hero> hero(&f.hero);
  Task<> task = f.hero.LastStand();
  // No frame has run yet: the wait itself finds the owner destroyed and ends the task, so the
  // guard's line is written before LastStand returns to the test.
  EXPECT_EQ(f.journal, (Journal{"after destroy", "last stand guard"}));
  f.Run(3);
  EXPECT_EQ(f.journal, (Journal{"after destroy", "last stand guard"}));
  EXPECT_FALSE(hero);
  EXPECT_TRUE(task.Cancelled());
}

TEST(Task, CancelledTokenEndsItsTasksInsideTheCallAndSparesOthers) {
  Fixture f;
  CancellationSource source;
  // Attack has already run to its delay when the token is attached, which is why the cancelled
  // task has its wind up in the journal as well.
  Task<> cancelled = f.hero.Attack(0.5).WithCancellation(source.Token());
  Task<> spared = f.hero.Attack(0.5);
  source.Cancel();
  EXPECT_EQ(f.journal, (Journal{"wind up", "wind up", "attack guard"}));
  EXPECT_TRUE(cancelled.Cancelled());
  f.Run(30);
  EXPECT_EQ(f.journal, (Journal{"wind up", "wind up", "attack guard", "strike", "attack guard"}));
  // A token that is already cancelled ends a task at its first wait.
  Task<> late = f.hero.Attack(0.5).WithCancellation(source.Token());
  EXPECT_TRUE(late.Cancelled());
}

TEST(Task, RoutineEndsWhenItsComponentIsDisabledAndATaskSurvives) {
  Fixture f;
  Task<> routine = StartRoutine(f.hero, f.hero.Blink());
  Task<> task = f.hero.Attack(0.1);
  f.Run(2);
  EXPECT_EQ(f.journal, (Journal{"wind up", "blink", "blink"}));
  f.node.SetActive(false);
  f.node.SetActive(true);  // enabled again before anything checked: the routine still ends
  f.Run(10);
  // The attack falls due at frame 6, four frames into this run; the routine has ended by then, so
  // its guard comes before strike.
  EXPECT_EQ(f.journal, (Journal{"wind up", "blink", "blink", "blink guard", "strike", "attack guard"}));
  EXPECT_TRUE(routine.Cancelled());
  EXPECT_TRUE(task.Done() && !task.Cancelled());
}

struct SelfEnding {
  CancellationSource source;
  Task<> handle;
  Journal journal;
};
Task<> EndsItself(SelfEnding* state) {
  Guard guard{&state->journal, "guard"};
  co_await NextFrame();
  // Cancelling must not free the frame that is executing. The request takes effect at the next
  // wait.
  state->source.Cancel();  // its own token, while it runs
  state->handle = {};      // and its last handle
  state->journal.push_back("still running");
  co_await NextFrame();
  state->journal.push_back("never");
}

TEST(Task, ATaskMayCancelItselfAndDropItsOwnHandleWhileItRuns) {
  Engine engine;
  SelfEnding state;
  state.handle = EndsItself(&state).WithCancellation(state.source.Token());
  engine.Frame(kFrame);
  // Both lines come from the one frame: the second NextFrame ends the task on the spot instead of
  // waiting.
  EXPECT_EQ(state.journal, (Journal{"still running", "guard"}));
  EXPECT_EQ(Scheduler::For(engine).TaskCount(), 0u);
}

Task<int> Fails(Journal* journal) {
  co_await NextFrame();
  journal->push_back("throwing");
  throw std::runtime_error("arrow missed");
}
Task<int> AwaitsFailure(Journal* journal) {
  Task<int> inner = Fails(journal);
  co_return co_await inner;  // rethrows; leaves this task too, but is not reported again
}

TEST(Task, ErrorIsReportedOnceWithTheTaskNameAndRethrownIntoTheAwaiter) {
  Engine engine;
  Journal journal;
  testing::ExpectReports reports;
  Task<int> outer = AwaitsFailure(&journal);
  engine.Frame(kFrame);
  ASSERT_EQ(reports.Count(), 1u);
  EXPECT_NE(reports.Reports()[0].find("arrow missed"), std::string::npos);
  EXPECT_NE(reports.Reports()[0].find("Fails"), std::string::npos);
  EXPECT_TRUE(outer.Failed());
  // A failed task's Result throws a logic_error of its own; the runtime_error from the body is not
  // derived from that and would not pass here.
  EXPECT_THROW(outer.Result(), std::logic_error);
}

Task<int> Double(int value, double seconds) {
  co_await Delay(seconds);
  co_return value * 2;
}
Task<> Combine(std::vector<int>* out) {
  Task<int> a = Double(1, 0.2);
  Task<int> b = Double(2, 0.1);
  co_await WhenAll(a, b);
  out->push_back(a.Result() + b.Result());
  // WhenAny answers a position, not a value: the second task needs 0.05 s against 0.3 s, so first
  // is 1.
  std::size_t first = co_await WhenAny(Double(3, 0.3), Double(4, 0.05));
  out->push_back(static_cast<int>(first));
  out->push_back(co_await Double(5, 0));
}

TEST(Task, WhenAllWhenAnyAndAwaitingATaskGiveResultsInOrder) {
  Engine engine;
  std::vector<int> out;
  Task<> task = Combine(&out);
  for (int i = 0; i < 12 && out.empty(); ++i) engine.Frame(kFrame);
  EXPECT_EQ(out, (std::vector<int>{6}));
  EXPECT_NEAR(engine.Time().time, 0.2, 1e-9) << "WhenAll waits for the slower task";
  for (int i = 0; i < 60 && !task.Done(); ++i) engine.Frame(kFrame);
  EXPECT_EQ(out, (std::vector<int>{6, 1, 10}));
}

Task<std::string> AwaitChoice(CompletionSource<std::string>* source, Journal* journal) {
  std::string choice = co_await *source;
  journal->push_back("got " + choice);
  co_return choice;
}
Task<> AwaitNothing(CompletionSource<>* source, Journal* journal) {
  Guard guard{journal, "guard"};
  co_await source->Task();
  journal->push_back("completed");
}

TEST(Task, CompletionSourceResumesItsWaitersInsideTheCall) {
  // No frame is run anywhere in this test, so any progress the waiters make comes from inside the
  // calls on the source.
  Engine engine;
  Journal journal;
  CompletionSource<std::string> source;
  Task<std::string> first = AwaitChoice(&source, &journal);
  Task<std::string> second = AwaitChoice(&source, &journal);
  EXPECT_TRUE(source.SetResult("sword"));
  EXPECT_EQ(journal, (Journal{"got sword", "got sword"}));
  EXPECT_FALSE(source.SetResult("shield")) << "the first completion wins";
  EXPECT_EQ(first.Result(), "sword");
  Task<std::string> after = AwaitChoice(&source, &journal);
  EXPECT_TRUE(after.Done()) << "a completed source does not wait";

  journal.clear();
  CompletionSource<> cancelled;
  Task<> quiet = AwaitNothing(&cancelled, &journal);
  cancelled.Cancel();
  EXPECT_EQ(journal, (Journal{"guard"}));
  EXPECT_TRUE(quiet.Cancelled());

  journal.clear();
  CompletionSource<> failing;
  Task<> loud = AwaitNothing(&failing, &journal);
  // Declared before SetException, because the waiter is resumed, fails and is reported inside that
  // call.
  testing::ExpectReports reports;
  failing.SetException(std::make_exception_ptr(std::runtime_error("shop closed")));
  EXPECT_EQ(journal, (Journal{"guard"}));
  EXPECT_TRUE(loud.Failed());
  EXPECT_EQ(reports.Count(), 1u);
}

// name is taken by value, so the coroutine frame keeps its own copy; a reference to the caller's
// temporary would dangle after the first wait.
Task<> Countdown(std::vector<double>* fired, double seconds, bool realtime, std::vector<std::string>* order,
                 std::string name) {
  if (realtime) {
    co_await DelayRealtime(seconds);
  } else {
    co_await Delay(seconds);
  }
  fired->push_back(seconds);
  order->push_back(name);
}

TEST(Task, DelaysFireOnceEachAndInOrderAtAnyTimeScale) {
  struct Case {
    float scale;
    double frame;
    int frames;
    bool realtime;
    std::size_t expected;  // of the five delays, how many fire
  };
  // The longest delay is 0.5 s: 40 frames cover 0.67 s, and 6 frames at scale 8 cover 0.8 s. A
  // single 0.5 s frame makes all five due at once, so they must be sorted by due time rather than
  // by start.
  const Case cases[] = {
      {1, kFrame, 40, false, 5},  {8, kFrame, 6, false, 5}, {1, 0.5, 1, false, 5},
      {0, kFrame, 120, false, 0}, {0, kFrame, 40, true, 5},  // pause holds game time only
      {1, 2.0, 1, false, 5},                                 // a long hitch is cut to 0.5 s
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "scale " << c.scale << " frame " << c.frame);
    Engine engine;
    engine.SetTimeScale(c.scale);
    std::vector<double> fired;
    std::vector<std::string> order;
    // Started out of order; two share a due time and keep their start order.
    Countdown(&fired, 0.3, c.realtime, &order, "c");
    Countdown(&fired, 0.1, c.realtime, &order, "a");
    Countdown(&fired, 0.5, c.realtime, &order, "e");
    Countdown(&fired, 0.2, c.realtime, &order, "b1");
    Countdown(&fired, 0.2, c.realtime, &order, "b2");
    for (int i = 0; i < c.frames; ++i) engine.Frame(c.frame);
    for (int i = 0; i < 5; ++i) engine.Frame(0);  // nothing fires twice
    ASSERT_EQ(fired.size(), c.expected);
    if (c.expected == 5) EXPECT_EQ(order, (std::vector<std::string>{"a", "b1", "b2", "c", "e"}));
  }
}

Task<> Phases(Journal* journal, int* ticks) {
  co_await NextFrame();
  journal->push_back("next frame");
  co_await EndOfFrame();
  journal->push_back("end of frame");
  co_await Frames(3);
  journal->push_back("three frames");
  // The captured pointer refers to the test's counter, which is raised before each frame, so ticks
  // equals the frame number: this wait passes in frame 10 and the next one in frame 12. The three
  // zero delays then take a frame each and lead to 15.
  co_await WaitUntil([ticks] { return *ticks >= 10; });
  journal->push_back("until");
  co_await WaitWhile([ticks] { return *ticks < 12; });
  journal->push_back("while");
  for (int i = 0; i < 3; ++i) co_await Delay(0);
  journal->push_back("zero delays");
}

TEST(Task, FrameWaitsPredicatesAndEndOfFrameResumeInTheirPhases) {
  Engine engine;
  Journal journal;
  int ticks = 0;
  int frame_of_step[6] = {};
  Task<> task = Phases(&journal, &ticks);
  engine.AddPhaseHook(Phase::Layout, [&] { journal.push_back("layout"); });
  for (int frame = 1; frame <= 20 && !task.Done(); ++frame) {
    ++ticks;
    engine.Frame(kFrame);
    // The hook's lines are removed so that entry i of the journal is step i of Phases.
    std::erase(journal, std::string("layout"));
    for (std::size_t i = 0; i < journal.size() && i < 6; ++i) {
      if (!frame_of_step[i]) frame_of_step[i] = frame;
    }
  }
  EXPECT_EQ(journal,
            (Journal{"next frame", "end of frame", "three frames", "until", "while", "zero delays"}));
  EXPECT_EQ(frame_of_step[0], 1);
  EXPECT_EQ(frame_of_step[1], 1) << "end of frame comes later in the same frame";
  EXPECT_EQ(frame_of_step[2], 4);
  EXPECT_EQ(frame_of_step[3], 10);
  EXPECT_EQ(frame_of_step[4], 12);
  EXPECT_EQ(frame_of_step[5], 15) << "a zero delay waits for the next pass";
}

Task<> Loop(int kind, int* ticks) {
  for (;;) {
    switch (kind % 5) {
      case 0: co_await NextFrame(); break;
      case 1: co_await Delay(0.05); break;
      case 2: co_await DelayRealtime(0.03); break;
      case 3: co_await WaitUntil([ticks] { return *ticks % 3 == 0; }); break;
      default: co_await EndOfFrame(); break;
    }
    ++*ticks;
  }
}

TEST(Task, WaitingTasksAllocateNothingPerFrame) {
  Engine engine;
  int ticks = 0;
  std::size_t start = allocations;
  for (int i = 0; i < 500; ++i) Loop(i, &ticks);
  ASSERT_GE(allocations - start, 500u) << "each frame is allocated, and counted";
  for (int i = 0; i < 30; ++i) engine.Frame(kFrame);  // the queues reach their working size
  std::size_t before = allocations;
  int ticks_before = ticks;
  for (int i = 0; i < 120; ++i) engine.Frame(kFrame);
  EXPECT_EQ(allocations - before, 0u);
  // NextFrame and EndOfFrame loops, 100 tasks each, resume once a frame: 200 * 120 = 24000. The
  // other kinds push the total above that, which shows that the tasks were really running while
  // nothing was allocated.
  EXPECT_GT(ticks - ticks_before, 120 * 200);
}

Task<> WaitsForever(Journal* journal, CompletionSource<>* source) {
  Guard guard{journal, "released"};
  co_await *source;
}

class DestroysInLateUpdate : public Component {
 public:
  explicit DestroysInLateUpdate(Node* target) : target_(target) {}
  void LateUpdate() override {
    // The Ref turns false when the target is gone, so later frames do nothing.
    if (target_) target_->Destroy();
  }

 private:
  Ref<Node> target_;
};

// Destroyed after the frame's waits, or by the engine's teardown: the task lets go before its owner is freed.
TEST(Task, AGuardThatReadsItsOwnerRunsBeforeTheOwnerIsFreed) {
  // Outside the engine's block, since guards that run during the engine's teardown still write to
  // it.
  Journal journal;
  {
    Engine engine;
    Node& scene = engine.CreateScene("Scene");
    Hero& late = scene.AddChild("Late").AddComponent<Hero>(&journal);
    Hero& kept = scene.AddChild("Kept").AddComponent<Hero>(&journal);
    late.Watch();
    kept.Watch();
    engine.Frame(kFrame);
    scene.AddChild("Reaper").AddComponent<DestroysInLateUpdate>(&late.GetNode());
    engine.Frame(kFrame);  // the reaper starts
    engine.Frame(kFrame);  // and strikes after this frame's waits
    // Only the late hero is gone by now; the kept one still waits and writes its line during
    // teardown.
    EXPECT_EQ(journal, (Journal{"owner whole"}));
  }
  EXPECT_EQ(journal, (Journal{"owner whole", "owner whole"})) << "the teardown too";
}

TEST(Task, EngineTeardownCancelsEveryWaitingTaskAndFreesItsFrame) {
  Journal journal;
  // Not completed anywhere in the test, and declared outside the block so that the source outlives
  // the tasks waiting on it.
  CompletionSource<> never;
  Task<> held;
  {
    Engine engine;
    Node& node = engine.CreateScene("Scene").AddChild("Hero");
    Hero& hero = node.AddComponent<Hero>(&journal);
    hero.Attack(100);
    hero.Blink();
    WaitsForever(&journal, &never);
    held = WaitsForever(&journal, &never);
    engine.Frame(kFrame);
  }
  // wind up comes from the call and blink from the single frame; the four guards then follow in
  // the order their tasks were started.
  EXPECT_EQ(journal, (Journal{"wind up", "blink", "attack guard", "blink guard", "released", "released"}));
  EXPECT_TRUE(held.Cancelled()) << "a handle may outlive the engine";
}

}  // namespace
}  // namespace ember

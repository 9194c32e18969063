// The wave timer counts game time down to the next wave or a boss's time limit, refreshes its text four
// times a second, reports a boss time that ran out once, and freezes when stopped or when the level ends.
#include "battle/ui/ui_wave_timer.h"

#include <gtest/gtest.h>

#include "config/sub_chapter_wave_data_config.h"
#include "engine/core/node.h"
#include "engine/ui/label.h"
#include "foundation/event_dispatcher.h"
#include "run_ui_fixture.h"

namespace emberwall {
namespace {

// The wave and boss halves each get a root node and a label, and `ends` counts how often the timer
// reports its end.
struct UIWaveTimerTest : testing::RunUiFixture {
  UIWaveTimer* timer = nullptr;
  ember::ui::Label* waveText = nullptr;
  ember::ui::Label* bossText = nullptr;
  int ends = 0;

  UIWaveTimerTest() {
    ember::Node& node = scene.AddChild("timer");
    // The node sleeps until the roots and labels are assigned, so the timer wakes with its fields
    // already set.
    node.SetActive(false);
    timer = &node.AddComponent<UIWaveTimer>();
    ember::Node& wave = node.AddChild("wave");
    ember::Node& boss = node.AddChild("boss");
    boss.SetActive(false);  // as the template has it: the boss timer shows only for a limit
    timer->goTimerWaveLimit = &wave;
    timer->goTimerBossLimit = &boss;
    waveText = &AddLabel(wave, "txt");
    bossText = &AddLabel(boss, "txt");
    timer->txtTimeToNextWave = waveText;
    timer->txtTimerBossLimit = bossText;
    node.SetActive(true);
    timer->OnCountDownEnd.Add(*timer, [this] { ++ends; });
    Frame();
  }

  // One profile is made for each number, in order; an empty list gives a wave without profiles.
  static EnemyWaveDataConfig WaveOf(std::initializer_list<float> countdowns) {
    EnemyWaveDataConfig wave(3);
    for (float seconds : countdowns) {
      EnemySpawnProfileDataConfig profile;
      profile.timeToNextWaveProfile = seconds;
      wave.profileDataConfigs.push_back(profile);
    }
    return wave;
  }
};

TEST_F(UIWaveTimerTest, ABossLimitReadsInMinutesCountsGameTimeAndEndsOnce) {
  timer->SetBossTimeLimit(90);
  EXPECT_EQ(bossText->Text(), "01:30");
  EXPECT_FALSE(timer->goTimerWaveLimit->ActiveSelf());
  // 90 - 1.1 leaves 88.9 s, which rounds up to 89 and reads 01:29.
  Frames(1.1);
  EXPECT_EQ(bossText->Text(), "01:29");
  engine.SetTimeScale(0);
  Frames(2);
  EXPECT_EQ(bossText->Text(), "01:29") << "a paused game holds the countdown";
  // The scale has to go back to 1 before the next 90 s, which then outlast the 88.9 s still left.
  engine.SetTimeScale(1);
  Frames(90);
  EXPECT_EQ(bossText->Text(), "00:00");
  EXPECT_EQ(ends, 1);
  Frames(2);
  EXPECT_EQ(ends, 1) << "the end is told once";
}

TEST_F(UIWaveTimerTest, AStoppedBossTimerFreezesAndNeverEnds) {
  timer->SetBossTimeLimit(13);
  Frames(0.6);
  timer->StopBossTimeLimit();
  EXPECT_EQ(bossText->Text(), "00:13") << "12.4 s left reads rounded up";
  // 20 s is longer than the 12.4 s left, so a timer still running would have reached zero and
  // raised `ends`.
  Frames(20);
  EXPECT_EQ(bossText->Text(), "00:13");
  EXPECT_EQ(ends, 0);
}

TEST_F(UIWaveTimerTest, AWaveCountsItsProfilesAndALostLevelStopsTheCount) {
  // The wave's time is the sum of its profiles: 20 + 10 = 30 s.
  EnemyWaveDataConfig wave = WaveOf({20, 10});
  timer->SetWaveProgress(&wave);
  EXPECT_EQ(waveText->Text(), "00:30");
  EXPECT_TRUE(timer->goTimerWaveLimit->ActiveSelf());
  EXPECT_FALSE(timer->goTimerBossLimit->ActiveSelf());
  // 30 - 5.3 = 24.7 s, rounded up to 25.
  Frames(5.3);
  EXPECT_EQ(waveText->Text(), "00:25");
  EventDispatcher::Instance().PostEvent(EventID::SubChapterFailed, false);
  // Had the count gone on, 19.7 s would be left and the text would read 00:20.
  Frames(5);
  EXPECT_EQ(waveText->Text(), "00:25");
  EnemyWaveDataConfig empty = WaveOf({});
  timer->SetWaveProgress(&empty);
  EXPECT_EQ(waveText->Text(), "00:00") << "a wave without profiles has no time";
}

TEST_F(UIWaveTimerTest, AWonLevelStopsTheCountUnderTheResultScreen) {
  EnemyWaveDataConfig wave = WaveOf({40});
  timer->SetWaveProgress(&wave);
  Frames(10.3);
  EXPECT_EQ(waveText->Text(), "00:30");
  EventDispatcher::Instance().PostEvent(EventID::SubChapterCompleted);
  Frames(10);
  EXPECT_EQ(waveText->Text(), "00:30");
  // A limit set after the win still shows its full time but does not count: 25 s pass on a limit
  // of 20 with no change of text and no end.
  timer->SetBossTimeLimit(20);
  Frames(25);
  EXPECT_EQ(bossText->Text(), "00:20");
  EXPECT_EQ(ends, 0) << "a boss beaten with the level does not run out of time afterwards";
}

}  // namespace
}  // namespace emberwall

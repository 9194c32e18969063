/*
 * Covers what surrounds synthesis: folding and judging loops, WAV files, the timing read from a
 * score's header, and the text that outside tools print. Sample data is small or computed, so the
 * expected results can be worked out by hand. The file and tool tests write to temporary paths and
 * remove them afterwards.
 */
#include "sound_signal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sound_recipe.h"
#include "sound_tools.h"
#include "support/temp_path.h"

namespace bake {
namespace {

// Adds a sine of amplitude 0.5, sampled at 44100 a second, to a default-constructed Samples. At
// 441 Hz one period is exactly 100 frames.
Samples Tone(double hz, std::size_t frames) {
  Samples tone;
  for (std::size_t i = 0; i < frames; ++i)
    tone.data.push_back(0.5f * std::sin(2 * std::numbers::pi * hz * i / 44100));
  return tone;
}

TEST(SoundSignal, FoldedLoopCarriesItsTailIntoTheStart) {
  Samples render{2, 44100, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};  // 5 stereo frames
  // The length is in frames, not samples. Frames 4 and 5 (7, 8 and 9, 10) are added channel by
  // channel onto frames 1 and 2, and frame 3 stays as it was.
  Samples loop = FoldLoop(render, 3);
  EXPECT_EQ(loop.data, (std::vector<float>{1 + 7, 2 + 8, 3 + 9, 4 + 10, 5, 6}));
}

TEST(SoundSignal, SeamJumpFindsAClickAtTheLoopPoint) {
  EXPECT_LT(SeamJump(Tone(441, 44100)), 1.5);      // whole periods: the seam is like any other step
  // 25 extra frames are a quarter period, so the tone ends near 0.5 and restarts at 0. That is
  // about 16 times its steepest ordinary step, 0.031.
  EXPECT_GT(SeamJump(Tone(441, 44100 + 25)), 10);  // cut mid-period: a jump
}

TEST(SoundSignal, WavRoundTrips) {
  Samples stereo{2, 44100, {0.5f, -0.25f, 1, -1, 0, 0.125f}};
  auto file = ember::testing::TempPath("sound_signal_test.wav");
  WriteWav(file, stereo);
  Samples back = ReadWav(file);
  std::filesystem::remove(file);
  EXPECT_EQ(back.channels, 2);
  EXPECT_EQ(back.rate, 44100);
  // Compared exactly, so the file format must hold these values, full scale included, without
  // rounding.
  EXPECT_EQ(back.data, stereo.data);
  EXPECT_THROW(ReadWav("/nonexistent.wav"), std::runtime_error);
}

TEST(SoundSignal, ScorePlanComesFromMetreTempoAndLoopLength) {
  struct Case {
    const char* header;
    double seconds_per_bar;
  };
  // A bar lasts its length over the beat's, times 60 / tempo. In 6/8 with 3/8=60 that is two beats
  // of 1 s; M:C reads as 4/4, two half notes of 1 s.
  for (Case c : {Case{"M:4/4\nQ:1/4=120\n", 2}, Case{"M:3/4\nQ:1/4=120\n", 1.5}, Case{"M:6/8\nQ:3/8=60\n", 2},
                 Case{"M:C\nQ:1/2=60\n", 2}}) {
    ScorePlan plan =
        ReadScorePlan(std::string("X:1\n% loop: 24 bars\n") + c.header + "K:C\nCDEF|\n", "a.abc");
    EXPECT_TRUE(plan.loop);
    EXPECT_DOUBLE_EQ(plan.seconds_per_bar, c.seconds_per_bar) << c.header;
    EXPECT_DOUBLE_EQ(plan.LoopSeconds(), 24 * c.seconds_per_bar);
  }
  EXPECT_FALSE(ReadScorePlan("X:1\nM:4/4\nQ:1/4=100\nK:C\n", "sting.abc").loop);
  struct Bad {
    const char* text;
    const char* expected;
  };
  for (Bad c : {Bad{"X:1\nQ:1/4=100\n", "a.abc:1: expected an M: metre line"},
                Bad{"X:1\nM:4/4\n", "a.abc:2: expected a Q: tempo line"},
                Bad{"X:1\nM:four\nQ:1/4=100\n", "a.abc:2: expected a metre"},
                Bad{"X:1\nM:4/4\nQ:fast\n", "a.abc:3: expected a tempo such as Q:1/4=120"},
                Bad{"% loop: 0 bars\nM:4/4\nQ:1/4=100\n", "a.abc:1: a loop needs at least one bar"}}) {
    try {
      ReadScorePlan(c.text, "a.abc");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const RecipeError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST(SoundSignal, ReadsWhatTheToolsSay) {
  Levels levels;
  // The first number after each label is taken: -1.02, not the -1.10 in the next column. The RMS
  // line shows that a single column is enough.
  EXPECT_TRUE(ParseSoxStats(
      "DC offset   0.000036\nPk lev dB      -1.02   -1.10  -1.02\nRMS lev dB    -17.64\n", levels));
  EXPECT_DOUBLE_EQ(levels.peak_db, -1.02);
  EXPECT_DOUBLE_EQ(levels.rms_db, -17.64);
  EXPECT_FALSE(ParseSoxStats("sox FAIL formats: can't open input file", levels));
  auto errors = ScoreErrors(
      "Warning in line-char 3-1 : Track 2 is 4.05 quarter notes long not 5.05\n"
      "Error in line-char 12-5 : Unrecognized character\n"
      "Warning in line-char 7-14 : Track 1 Bar 1 has 1 time units while the time signature has 4\n");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], std::make_pair(12, std::string("Unrecognized character")));
  EXPECT_EQ(errors[1].first, 7);
  auto log = ember::testing::TempPath("sound_signal_test.log");
  EXPECT_EQ(RunTool({"sh", "-c", "echo said; exit 3"}, log).exit_code, 3);
  // The second run shares the log with the first, yet "said" appears once: each run starts the log
  // afresh.
  EXPECT_EQ(RunTool({"sh", "-c", "echo said; exit 3"}, log).output, "said\n");
  // A tool that can't be started gives -1 instead of throwing.
  EXPECT_EQ(RunTool({"no-such-tool-here"}, log).exit_code, -1);
  std::filesystem::remove(log);
}

}  // namespace
}  // namespace bake

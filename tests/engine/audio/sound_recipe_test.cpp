/*
 * Follows a recipe from text to sound: ParseRecipe turns lines into a Recipe holding its voices,
 * and Synthesize turns that into samples. The recipes are inline strings, and the name passed
 * beside them comes back as the prefix of error messages. Parsing is checked field by field and by
 * the wording of its rejections, rendering by length, peak level and silence.
 */
#include "sound_recipe.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sound_signal.h"

namespace bake {
namespace {

TEST(SoundRecipe, ReadsLayeredVoices) {
  Recipe recipe = ParseRecipe(R"(# a coin
length 0.4
level -6
echo 0.1 0.3
voice square   # the ping
  duty 0.25
  notes 0.05 B5 E6
  adsr 0.002 0.05 0.4 0.1
  lowpass 6000 2000 0.2
  resonance 2
voice noise
  at 0.1
  highpass 5000
  tremolo 30 0.5
  gain -12
)",
                              "coin.sfx");
  EXPECT_FLOAT_EQ(recipe.length, 0.4f);
  EXPECT_FLOAT_EQ(recipe.level_db, -6);
  EXPECT_FLOAT_EQ(recipe.echo_delay, 0.1f);
  ASSERT_EQ(recipe.voices.size(), 2u);
  const VoiceRecipe& ping = recipe.voices[0];
  EXPECT_EQ(ping.wave, Wave::kSquare);
  EXPECT_EQ(ping.line, 5);
  EXPECT_FLOAT_EQ(ping.duty, 0.25f);
  ASSERT_EQ(ping.notes.size(), 2u);
  EXPECT_NEAR(ping.notes[1], 1318.51f, 0.01f);
  EXPECT_EQ(ping.filter, FilterKind::kLowpass);
  // With no curve named the sweep is exponential: halfway through its 0.2 s the cutoff is 6000 *
  // sqrt(1/3), about 3464 Hz, where a straight line would give 4000.
  EXPECT_FLOAT_EQ(ping.cutoff.At(0.1f), 6000 * std::pow(2000 / 6000.0f, 0.5f));
  EXPECT_FLOAT_EQ(ping.resonance, 2);
  EXPECT_EQ(recipe.voices[1].filter, FilterKind::kHighpass);
  EXPECT_FLOAT_EQ(recipe.voices[1].at, 0.1f);
  EXPECT_FLOAT_EQ(recipe.voices[1].gain_db, -12);
}

TEST(SoundRecipe, ReadsNotesAndFrequencies) {
  struct Case {
    const char* text;
    float hz;  // 0: rejected
  };
  // A note needs its octave, so "C" fails, and a bare number is read as hertz. Being a number is
  // not enough, though: 1200 passes and 5 does not.
  for (Case c :
       {Case{"A4", 440}, Case{"A5", 880}, Case{"C4", 261.626f}, Case{"C#5", 554.365f}, Case{"Eb3", 155.563f},
        Case{"1200", 1200}, Case{"H4", 0}, Case{"C", 0}, Case{"A10", 0}, Case{"5", 0}, Case{"440hz", 0}}) {
    float hz = 0;
    EXPECT_EQ(ParseNote(c.text, hz), c.hz > 0) << c.text;
    if (c.hz > 0) EXPECT_NEAR(hz, c.hz, 0.01f) << c.text;
  }
}

TEST(SoundRecipe, BadLinesNameTheLineAndWhatWasExpected) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"voice sine\n", "x.sfx:1: expected a \"length SECONDS\" line"},
      {"length 0.5\n", "x.sfx:1: expected at least one \"voice WAVE\""},
      {"length 0.5\npitch 440\n", "x.sfx:2: pitch belongs to a voice"},
      {"length 0.5\nvoice organ\n", "x.sfx:2: voice: expected a wave (sine, square, saw, triangle or noise)"},
      {"length 0.5\nvoice sine\n  wobble 3\n", "x.sfx:3: unknown statement \"wobble\""},
      {"length 0.5\nvoice sine\n  adsr 0.1 0.1 0.5\n",
       "x.sfx:3: expected \"adsr ATTACK DECAY SUSTAIN RELEASE\""},
      {"length 0.5\nvoice sine\n  adsr 0.1 0.1 2 0.1\n",
       "x.sfx:3: adsr: expected a level from 0 to 1, got \"2\""},
      {"length abc\nvoice sine\n", "x.sfx:1: length: expected seconds"},
      {"length 0.5\nlength 0.6\nvoice sine\n", "x.sfx:2: length is given twice"},
      {"length 0.5\nvoice sine\n  pitch Q4\n", "x.sfx:3: pitch: expected a note"},
      {"length 0.5\nvoice sine\n  pitch 440 880\n",
       "x.sfx:3: expected \"pitch FROM [TO SECONDS [lin|exp]]\""},
      {"length 0.5\nvoice sine\n  pitch 440 880 0.1 log\n", "x.sfx:3: pitch: expected lin or exp"},
      {"length 0.5\nvoice noise\n  pitch 440\n", "x.sfx:3: pitch: noise has no pitch"},
      {"length 0.5\nvoice sine\n  pitch 440\n  notes 0.1 A4\n",
       "x.sfx:4: notes: this voice already has a pitch"},
      {"length 0.5\nvoice sine\n  duty 0.3\n", "x.sfx:3: duty: only a square voice"},
      {"length 0.5\nvoice sine\n  lowpass 900\n  highpass 200\n",
       "x.sfx:4: highpass: this voice already has a filter"},
      {"length 0.5\nvoice sine\n  at 0.6\n", "x.sfx:2: voice starts after the sound's end"},
      {"length 0.5\nlevel 3\nvoice sine\n", "x.sfx:2: level: expected decibels from -24 to 0"},
  };
  for (const Case& c : cases) {
    try {
      ParseRecipe(c.text, "x.sfx");
      // Does not end the test, so the remaining cases still run after one text is wrongly
      // accepted.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const RecipeError& e) {
      // A substring match: the message may say more, but the name, line number and opening words
      // must agree.
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST(SoundRecipe, RendersNormalisedWithSoftEdges) {
  auto render = [](const char* text) { return Synthesize(ParseRecipe(text, "t.sfx"), "t.sfx"); };
  // Zero attack and release with full sustain leave the envelope at full height up to both ends,
  // so the soft edges checked below must come from a separate fade.
  std::vector<float> loud = render("length 0.5\nvoice square\n  pitch A3\n  adsr 0 0 1 0\n");
  // 0.5 s at 44100 samples a second, in one channel.
  EXPECT_EQ(loud.size(), 22050u);
  EXPECT_NEAR(20 * std::log10(Peak(loud)), -1, 0.01);
  EXPECT_LT(std::abs(loud.front()), 0.01f);  // faded in and out: no click at either end
  EXPECT_LT(std::abs(loud.back()), 0.01f);
  std::vector<float> quiet = render("length 0.5\nlevel -6\nvoice sine\n  pitch 440 880 0.4\n");
  // The level counts from the -1 dB peak that a recipe without one gets: -1 - 6 = -7.
  EXPECT_NEAR(20 * std::log10(Peak(quiet)), -7, 0.01);
  // A voice released early leaves silence after it.
  std::vector<float> blip =
      render("length 0.5\nvoice triangle\n  pitch 600\n  adsr 0.01 0 1 0.05\n  hold 0.1\n");
  // 4410 samples are the 0.1 s of the hold. The 0.05 s release then ends at 0.15 s, sample 6615,
  // so everything from 7000 on must be silent.
  EXPECT_GT(Peak({blip.begin(), blip.begin() + 4410}), 0.5f);
  EXPECT_LT(Peak({blip.begin() + 7000, blip.end()}), 1e-4f);
  try {
    // With sustain at 0 and no attack or decay the voice never sounds. That is an error, as there
    // is no peak to scale up to the target level.
    render("length 0.5\nvoice sine\n  adsr 0 0 0 0\n");
    FAIL();
  } catch (const RecipeError& e) {
    EXPECT_NE(std::string(e.what()).find("silence"), std::string::npos);
  }
}

}  // namespace
}  // namespace bake

/*
 * Feeds a Mixer synthetic sounds whose output can be worked out by hand and checks what Render
 * writes. Constant clips and streams show volume, fades and timing directly in the sample values,
 * while sine clips show pitch through counted zero crossings. Playing only registers a voice; time
 * moves in Render or Advance, so tests often render and discard the result to get past a ramp or a
 * fade. Calls made with no rendering between them fall at the same instant, which is what the
 * merging of repeated sounds depends on.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ember {
namespace {

// Leaves the channel count at its default, one sample per frame, so samples and frames are the
// same number here.
std::shared_ptr<const Pcm> Constant(float value, std::size_t frames, int rate = Mixer::kRate) {
  auto pcm = std::make_shared<Pcm>();
  pcm->rate = rate;
  pcm->samples.assign(frames, value);
  return pcm;
}

std::shared_ptr<const Pcm> Sine(double hz, std::size_t frames, int rate = Mixer::kRate) {
  auto pcm = std::make_shared<Pcm>();
  pcm->rate = rate;
  for (std::size_t i = 0; i < frames; ++i) {
    // The phase runs at the clip's own rate, so the tone keeps hz whatever rate it is stored at,
    // and peaks at 0.5.
    pcm->samples.push_back(static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hz * i / rate)));
  }
  return pcm;
}

class ConstantStream final : public SoundStream {
 public:
  ConstantStream(float value, std::size_t frames) : value_(value), frames_(frames) {}
  int Channels() const override { return 2; }
  int Rate() const override { return Mixer::kRate; }
  // Gives the frames that are left, two floats each, and 0 at the end until Rewind. With 300
  // frames left, a request for 500 writes 600 floats and answers 300.
  std::size_t Read(float* out, std::size_t frames) override {
    std::size_t n = std::min(frames, frames_ - position_);
    std::fill(out, out + 2 * n, value_);
    position_ += n;
    return n;
  }
  void Rewind() override { position_ = 0; }

 private:
  float value_;
  std::size_t frames_, position_ = 0;
};

// Renders `frames` and answers the left channel.
std::vector<float> Left(Mixer& mixer, std::size_t frames) {
  std::vector<float> stereo(2 * frames);
  mixer.Render(stereo.data(), frames);
  std::vector<float> left(frames);
  for (std::size_t i = 0; i < frames; ++i) left[i] = stereo[2 * i];
  return left;
}

// Counts rising zero crossings and scales them to a second. In 8820 frames one crossing is worth
// 44100 / 8820 = 5 Hz: 441 Hz gives 88 of them and reads as 440, hence the tolerance of 6 in the
// pitch tests.
double Hz(const std::vector<float>& samples) {
  int rises = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
  return rises * static_cast<double>(Mixer::kRate) / samples.size();
}

TEST(Mixer, VolumeScalesAndVoicesAdd) {
  Mixer mixer;
  mixer.Play("a", Constant(0.4f, 1000), {.volume = 0.5f});
  mixer.Play("b", Constant(0.2f, 1000), {});
  std::vector<float> stereo(200);
  mixer.Render(stereo.data(), 100);
  EXPECT_FLOAT_EQ(stereo[0], 0.4f);
  EXPECT_FLOAT_EQ(stereo[1], 0.4f);  // mono plays on both sides
  EXPECT_FLOAT_EQ(stereo[199], 0.4f);
}

TEST(Mixer, PitchChangesFrequency) {
  struct Case {
    float pitch;
    int source_rate;
    double expected_hz;
  };
  // The last case stores the same tone at half the rate; the mixer has to resample it, or it would
  // sound an octave up.
  for (Case c : {Case{1, 44100, 441}, Case{2, 44100, 882}, Case{0.5f, 44100, 220.5}, Case{1, 22050, 441}}) {
    Mixer mixer;
    mixer.Play("tone", Sine(441, 44100, c.source_rate), {.pitch = c.pitch});
    EXPECT_NEAR(Hz(Left(mixer, 8820)), c.expected_hz, 6) << "pitch " << c.pitch << " rate " << c.source_rate;
  }
}

// The pitch is the playback rate from the first frame on: an octave up sounds half as long, one down twice.
TEST(Mixer, PitchSetsHowLongAClipLasts) {
  struct Case {
    float pitch;
    std::size_t heard_frames;
  };
  for (Case c : {Case{1, 1000}, Case{2, 500}, Case{0.5f, 2000}}) {
    Mixer mixer;
    VoiceId voice = mixer.Play("chime", Constant(0.5f, 1000), {.pitch = c.pitch});
    ASSERT_EQ(mixer.Voices().size(), 1u);
    EXPECT_EQ(mixer.Voices()[0].id, voice);
    EXPECT_FLOAT_EQ(mixer.Voices()[0].pitch, c.pitch);
    std::vector<float> left = Left(mixer, 3000);
    EXPECT_FLOAT_EQ(left[0], 0.5f) << "pitch " << c.pitch;
    EXPECT_FLOAT_EQ(left[c.heard_frames - 1], 0.5f) << "pitch " << c.pitch;
    EXPECT_EQ(left[c.heard_frames], 0.0f) << "pitch " << c.pitch;
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_TRUE(mixer.Voices().empty());
  }
}

TEST(Mixer, PitchVariationDetunesRepeatsWithinItsRange) {
  Mixer mixer({.max_voices = 8, .max_per_sound = 8});
  std::vector<double> heard;
  for (int i = 0; i < 6; ++i) {
    Mixer solo({}, static_cast<std::uint32_t>(i + 1));
    solo.Play("tone", Sine(441, 44100), {.pitch_variation = 2});
    heard.push_back(Hz(Left(solo, 22050)));
  }
  for (double hz : heard) {
    // Two semitones down from 441 Hz is about 393 Hz and two up about 495 Hz. Over 22050 frames
    // one crossing is worth 2 Hz, so 6 allows for counting error.
    EXPECT_GE(hz, 441 * std::exp2(-2 / 12.0) - 6);
    EXPECT_LE(hz, 441 * std::exp2(2 / 12.0) + 6);
  }
  EXPECT_GT(*std::max_element(heard.begin(), heard.end()) - *std::min_element(heard.begin(), heard.end()), 5);
}

TEST(Mixer, OneShotEndsAndLoopGoesOn) {
  Mixer mixer;
  VoiceId once = mixer.Play("once", Constant(0.25f, 100), {});
  VoiceId loop = mixer.Play("loop", Constant(0.5f, 100), {.loop = true});
  std::vector<float> left = Left(mixer, 1000);
  // Frame 99 is the last of the one-shot: 0.25 + 0.5. From frame 100 on the loop is alone.
  EXPECT_FLOAT_EQ(left[99], 0.75f);
  EXPECT_FLOAT_EQ(left[100], 0.5f);
  EXPECT_FLOAT_EQ(left[999], 0.5f);
  EXPECT_FALSE(mixer.IsPlaying(once));
  EXPECT_TRUE(mixer.IsPlaying(loop));
  mixer.Stop(loop);
  Left(mixer, 1000);
  EXPECT_FALSE(mixer.IsPlaying(loop));
  EXPECT_EQ(Left(mixer, 10)[9], 0.0f);
}

TEST(Mixer, StopFadesInsteadOfCutting) {
  Mixer mixer;
  VoiceId voice = mixer.Play("hum", Constant(0.5f, 44100), {.loop = true});
  Left(mixer, 10);
  mixer.Stop(voice, 0.01f);
  std::vector<float> left = Left(mixer, 441);
  EXPECT_NEAR(left[0], 0.5f, 0.01f);
  // 0.01 s is 441 frames, so frame 220 is halfway down: 0.5 * (1 - 220 / 441) = 0.25.
  EXPECT_NEAR(left[220], 0.25f, 0.01f);
  for (std::size_t i = 1; i < left.size(); ++i) EXPECT_LE(left[i], left[i - 1]);
}

TEST(Mixer, BurstOfOneSoundPlaysOnlyAFew) {
  Mixer mixer({.max_voices = 24, .max_per_sound = 4});
  // Thirty hits in one frame merge into one voice.
  VoiceId first = mixer.Play("hit", Constant(0.1f, 44100), {.volume = 0.5f});
  // Nothing is rendered in between, so each Play joins the voice already there and answers its id.
  for (int i = 0; i < 29; ++i) EXPECT_EQ(mixer.Play("hit", Constant(0.1f, 44100), {}), first);
  EXPECT_EQ(mixer.VoiceCount(), 1);
  // Thirty hits a frame apart keep the four newest.
  std::vector<VoiceId> voices;
  for (int i = 0; i < 30; ++i) {
    voices.push_back(mixer.Play("hit", Constant(0.1f, 44100), {}));
    // 735 frames are 1/60 s at 44100 Hz. All thirty steps take 22050 frames, half the clip, so a
    // voice that is gone was pushed out and did not just end.
    Left(mixer, 735);
  }
  EXPECT_EQ(mixer.VoiceCount(), 4);
  for (int i = 26; i < 30; ++i) EXPECT_TRUE(mixer.IsPlaying(voices[i]));
  EXPECT_FALSE(mixer.IsPlaying(voices[25]));
  mixer.SetSoundLimit("hit", 2);
  mixer.Play("hit", Constant(0.1f, 44100), {});
  EXPECT_EQ(mixer.VoiceCount(), 2);
}

TEST(Mixer, FullMixerStealsOneShotsBeforeLoopsThenQuietestThenOldest) {
  Mixer mixer({.max_voices = 3, .max_per_sound = 4});
  VoiceId loud = mixer.Play("loud", Constant(0.1f, 44100), {.volume = 1});
  VoiceId quiet_loop = mixer.Play("hum", Constant(0.1f, 44100), {.volume = 0.1f, .loop = true});
  VoiceId quiet = mixer.Play("quiet", Constant(0.1f, 44100), {.volume = 0.3f});
  // The mixer is full with three voices. The hum is the quietest but loops, so of the one-shots at
  // 1 and 0.3 the quieter gives way.
  VoiceId next = mixer.Play("next", Constant(0.1f, 44100), {.volume = 0.3f});
  EXPECT_FALSE(mixer.IsPlaying(quiet));
  EXPECT_TRUE(mixer.IsPlaying(quiet_loop));
  mixer.Play("last", Constant(0.1f, 44100), {.volume = 1});
  EXPECT_FALSE(mixer.IsPlaying(next));  // the quieter of the two one-shots left
  EXPECT_TRUE(mixer.IsPlaying(loud));
  EXPECT_EQ(mixer.VoiceCount(), 3);
}

TEST(Mixer, BusesHaveTheirOwnVolumeAndMute) {
  Mixer mixer;
  mixer.Play("fx", Constant(0.5f, 44100), {.loop = true});
  mixer.PlayMusic("song", std::make_unique<ConstantStream>(0.2f, 44100), 1, true, 0);
  mixer.SetBusVolume(Bus::kMusic, 0.5f);
  Left(mixer, 1000);  // past the 10 ms smoothing
  EXPECT_FLOAT_EQ(Left(mixer, 1)[0], 0.6f);
  mixer.SetBusMuted(Bus::kEffects, true);
  std::vector<float> left = Left(mixer, 1000);
  EXPECT_GT(left[100], 0.1f);  // a mute ramps rather than clicks
  EXPECT_FLOAT_EQ(left[999], 0.1f);
  mixer.SetBusMuted(Bus::kEffects, false);
  mixer.SetBusMuted(Bus::kMusic, true);
  Left(mixer, 1000);
  EXPECT_FLOAT_EQ(Left(mixer, 1)[0], 0.5f);
}

TEST(Mixer, PauseHoldsEveryVoiceWhereItIs) {
  Mixer mixer;
  VoiceId voice = mixer.Play("blip", Constant(0.5f, 300), {});
  Left(mixer, 100);
  mixer.SetPaused(true);
  std::vector<float> paused = Left(mixer, 5000);
  EXPECT_TRUE(std::all_of(paused.begin(), paused.end(), [](float s) { return s == 0; }));
  EXPECT_TRUE(mixer.IsPlaying(voice));
  mixer.SetPaused(false);
  std::vector<float> left = Left(mixer, 300);
  // 100 of the 300 frames were heard before the pause, so 200 are left.
  EXPECT_FLOAT_EQ(left[199], 0.5f);
  EXPECT_EQ(left[200], 0.0f);
}

TEST(Mixer, MusicCrossFadesAndKeepsTheSameTrack) {
  Mixer mixer;
  mixer.PlayMusic("a", std::make_unique<ConstantStream>(0.4f, 1000), 1, true, 0);
  EXPECT_FLOAT_EQ(Left(mixer, 3000)[2999], 0.4f);  // looped past its 1000 frames
  mixer.PlayMusic("b", std::make_unique<ConstantStream>(0.8f, 100000), 1, true, 0.1f);
  std::vector<float> fade = Left(mixer, 4410);
  EXPECT_NEAR(fade[0], 0.4f, 0.01f);
  // Halfway through the 0.1 s fade both tracks are at half: 0.2 + 0.4.
  EXPECT_NEAR(fade[2205], 0.6f, 0.01f);
  EXPECT_NEAR(fade[4409], 0.8f, 0.01f);
  EXPECT_EQ(mixer.MusicKey(), "b");
  // The same track again neither restarts nor fades.
  mixer.PlayMusic("b", nullptr, 1, true, 1);
  // The null stream above is accepted because the key is already playing, so no new stream is
  // needed.
  EXPECT_NEAR(Left(mixer, 10)[0], 0.8f, 1e-4f);
  mixer.StopMusic(0.05f);
  Left(mixer, 4410);
  EXPECT_EQ(mixer.MusicKey(), "");
  EXPECT_EQ(Left(mixer, 1)[0], 0.0f);
}

// Unheard, the mixer only moves on: after the same stretch advanced or rendered, in uneven pieces, with
// fades, a muted bus, a stop, a loop, a stream and a one-shot that ends, both sound the same from there on.
TEST(Mixer, AdvancingMovesEverythingOnAsRenderingDoes) {
  Mixer heard, unheard;
  // Both mixers get the same calls in the same order and start from the same default seed, so the
  // random detuning of the hum agrees.
  for (Mixer* mixer : {&heard, &unheard}) {
    mixer->PlayMusic("m", std::make_unique<ConstantStream>(0.3f, 5000), 1, true, 0.02f);
    mixer->Play("hit", Sine(440, 3000), {.volume = 0.5f, .pitch = 1.3f, .fade_in = 0.01f});
    mixer->Play("hum", Sine(220, 1000), {.pitch = 0.7f, .pitch_variation = 2, .loop = true});
    mixer->Play("long", Constant(0.2f, 100000), {});
    mixer->SetBusMuted(Bus::kEffects, true);
  }
  VoiceId stopped = heard.Play("gone", Constant(0.1f, 50000), {});
  EXPECT_EQ(unheard.Play("gone", Constant(0.1f, 50000), {}), stopped);
  // The pieces add up to 4227 frames: the hit ends within them, after 3000 / 1.3 = 2308, while the
  // 5000-frame stream wraps only in the stretch compared at the end.
  for (std::size_t frames : {700u, 1024u, 3u, 2500u}) {
    Left(heard, frames);
    unheard.Advance(frames);
    if (frames == 3) {
      heard.SetBusMuted(Bus::kEffects, false);
      unheard.SetBusMuted(Bus::kEffects, false);
      heard.Stop(stopped, 0.02f);
      unheard.Stop(stopped, 0.02f);
    }
  }
  EXPECT_EQ(unheard.VoiceCount(), heard.VoiceCount());
  EXPECT_EQ(unheard.IsPlaying(stopped), heard.IsPlaying(stopped));
  // Exact equality, sample by sample: Advance may not drift from Render even by rounding.
  EXPECT_EQ(Left(unheard, 2000), Left(heard, 2000));
}

TEST(Mixer, RejectsWhatCannotPlay) {
  Mixer mixer;
  EXPECT_THROW(mixer.Play("x", nullptr, {}), std::invalid_argument);
  EXPECT_THROW(mixer.Play("x", Constant(0.1f, 0), {}), std::invalid_argument);
  EXPECT_THROW(mixer.Play("x", Constant(0.1f, 10), {.pitch = 0}), std::invalid_argument);
  EXPECT_THROW(mixer.Play("x", Constant(0.1f, 10), {.volume = -1}), std::invalid_argument);
  EXPECT_THROW(mixer.SetSoundLimit("x", 0), std::invalid_argument);
  // A rejected Play leaves no voice behind.
  EXPECT_EQ(mixer.VoiceCount(), 0);
}

}  // namespace
}  // namespace ember

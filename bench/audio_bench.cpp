// How much of a core the mixer takes: a second of a full mixer (all effect voices, pitched, plus music).
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "engine/audio/mixer.h"

namespace {

// Samples are one float a frame, a sine at a tenth of full scale. At 440 Hz for 2 s the buffer
// holds 880 whole cycles, so a looping voice wraps without a jump.
std::shared_ptr<const ember::Pcm> Tone(double hz, double seconds) {
  auto pcm = std::make_shared<ember::Pcm>();
  auto frames = static_cast<std::size_t>(seconds * ember::Mixer::kRate);
  for (std::size_t i = 0; i < frames; ++i) {
    pcm->samples.push_back(
        static_cast<float>(0.1 * std::sin(2 * std::numbers::pi * hz * i / ember::Mixer::kRate)));
  }
  return pcm;
}

// An endless stereo source that costs next to nothing to read, so the music's share of the time is
// the mixer's own work. Read fills 2 * frames interleaved floats and never comes up short, which
// leaves Rewind nothing to do.
class ToneStream final : public ember::SoundStream {
 public:
  int Channels() const override { return 2; }
  int Rate() const override { return ember::Mixer::kRate; }
  std::size_t Read(float* out, std::size_t frames) override {
    std::fill(out, out + 2 * frames, 0.05f);
    return frames;
  }
  void Rewind() override {}
};

void MixOneSecond(benchmark::State& state) {
  int voices = static_cast<int>(state.range(0));
  ember::Mixer mixer({.max_voices = voices, .max_per_sound = voices});
  auto tone = Tone(440, 2);
  for (int i = 0; i < voices; ++i) {
    // A different pitch for each voice: with 24 voices they run from 1.0 to 1.23.
    mixer.Play("tone" + std::to_string(i), tone, {.volume = 0.5f, .pitch = 1.0f + 0.01f * i, .loop = true});
  }
  mixer.PlayMusic("music", std::make_unique<ToneStream>(), 1, true, 0);
  std::vector<float> out(2 * 1024);
  for (auto _ : state) {
    // 44100 / 1024 + 1 is 44 blocks, or 45056 frames: just over a second at 44100 frames a second.
    for (int block = 0; block < 44100 / 1024 + 1; ++block) mixer.Render(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel(std::to_string(voices) + " voices + music, 1 s of audio");
}
BENCHMARK(MixOneSecond)->Arg(8)->Arg(24)->Unit(benchmark::kMillisecond);

}  // namespace

// The game's own software mixer: every sound that is heard passes through it. It keeps the playing voices
// (one-shots, loops and streamed music), applies volume, pitch, the two buses and pause, limits how many
// voices sound at once, and renders 44.1 kHz stereo into a buffer. The device output and the tests both read
// that buffer, so what a test measures is what a player hears.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_manifest.h"

namespace ember {

// Decoded samples, interleaved, in -1..1. Shared by every voice that plays them.
struct Pcm {
  int channels = 1;  // 1 or 2
  int rate = 44100;  // frames per second
  std::vector<float> samples;

  std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

// A sound read front to back in pieces, so a long track is never decoded whole.
class SoundStream {
 public:
  virtual ~SoundStream() = default;
  virtual int Channels() const = 0;
  virtual int Rate() const = 0;
  // Fills up to `frames` interleaved frames and answers how many it wrote: fewer only at the end.
  virtual std::size_t Read(float* out, std::size_t frames) = 0;
  virtual void Rewind() = 0;
};

struct PlayParams {
  float volume = 1;           // linear gain, 0..1 and beyond
  float pitch = 1;            // playback rate: 2 is an octave up
  float pitch_variation = 0;  // random detune of up to this many semitones either way, for repeats
  bool loop = false;
  float fade_in = 0;  // seconds
};

struct VoiceLimits {
  int max_voices = 24;    // effect voices at once; music is apart
  int max_per_sound = 4;  // voices of one sound at once
};

// 0 is no voice. Ids are never reused, so a stale id is simply not playing.
using VoiceId = std::uint64_t;

// What one sounding voice is, as the mixer holds it.
struct VoiceInfo {
  VoiceId id = 0;
  std::string key;
  Bus bus = Bus::kEffects;
  float pitch = 1;  // the playback rate it was started at, before any random detune
  bool loop = false;
};

class Mixer {
 public:
  static constexpr int kRate = 44100;
  // Starts of one sound closer together than this merge into one voice (a burst of hits in one frame).
  static constexpr double kMergeSeconds = 0.01;

  using Limits = VoiceLimits;

  explicit Mixer(Limits limits = {}, std::uint32_t seed = 1);
  ~Mixer();

  // Starts an effect. When the sound already has its cap of voices, its oldest is stolen; when all voices are
  // taken, a one-shot goes before a loop, then the quietest, then the oldest. `key` groups voices of one
  // sound.
  VoiceId Play(std::string_view key, std::shared_ptr<const Pcm> pcm, const PlayParams& params);
  // Cross-fades from the current music to this track over `crossfade` seconds. The same track again keeps
  // playing untouched.
  VoiceId PlayMusic(std::string_view key, std::unique_ptr<SoundStream> stream, float volume, bool loop,
                    float crossfade);
  void StopMusic(float fade);
  std::string_view MusicKey() const;  // empty when no music plays

  void Stop(VoiceId voice, float fade = 0.01f);  // the short default fade avoids a click
  bool IsPlaying(VoiceId voice) const;
  void SetVolume(VoiceId voice, float volume);
  int VoiceCount() const;  // effect voices that are not fading out
  // Every voice that is not fading out, music too, in start order.
  std::vector<VoiceInfo> Voices() const;

  // A cap for one sound, in place of Limits::max_per_sound.
  void SetSoundLimit(std::string_view key, int max_voices);
  void SetBusVolume(Bus bus, float volume);
  void SetBusMuted(Bus bus, bool muted);
  bool BusMuted(Bus bus) const;
  // Paused, the mixer renders silence and no voice moves on.
  void SetPaused(bool paused) { paused_ = paused; }
  bool Paused() const { return paused_; }

  // Writes `frames` interleaved stereo frames.
  void Render(float* stereo, std::size_t frames);
  // Moves everything on by `frames` stereo frames exactly as Render would, without mixing them: the pace of
  // a mixer that no device hears.
  void Advance(std::size_t frames);

 private:
  struct Voice;
  struct BusState {
    float volume = 1;
    bool muted = false;
    float gain = 1;  // follows volume (or 0 when muted) smoothly, so changes do not click
  };

  Voice& Add(std::string_view key, Bus bus, const PlayParams& params);
  void MakeRoom(std::string_view key);
  void MixVoice(Voice& voice, float* stereo, std::size_t frames);
  void AdvanceVoice(Voice& voice, std::size_t frames);
  void DropFinished();
  Voice* Get(VoiceId id);
  const Voice* Get(VoiceId id) const;
  BusState& BusOf(Bus bus) { return buses_[bus == Bus::kMusic ? 0 : 1]; }
  const BusState& BusOf(Bus bus) const { return buses_[bus == Bus::kMusic ? 0 : 1]; }

  Limits limits_;
  std::mt19937 random_;
  std::vector<std::unique_ptr<Voice>> voices_;
  std::vector<std::pair<std::string, int>> sound_limits_;
  BusState buses_[2];
  VoiceId next_id_ = 1;
  VoiceId music_ = 0;
  bool paused_ = false;
  std::vector<float> scratch_;
};

}  // namespace ember

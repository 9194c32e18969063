// The game's sound player. Sounds are addressed by id, as sounds/manifest.json lists them; effects are
// decoded once and kept, music is streamed and cross-fades from track to track under the effects. Everything
// is mixed by Mixer and handed to the audio device on a thread of its own. With no device (none there,
// SDL_AUDIODRIVER=dummy, or opening it failed) the player is silent but every call works the same, and
// Update() moves time on so voices still end; Render() then records what would be heard.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_manifest.h"

namespace ember {

struct AudioSettings {
  std::filesystem::path sounds;  // the baked sounds/ folder, holding manifest.json
  bool open_device = true;       // false: silent, for tests and tools
  std::uint32_t seed = 1;        // for pitch variation
  Mixer::Limits limits = {};
  float music_volume = 0.6f;  // the music bus starts below the effects so it sits under them
  float effects_volume = 1.0f;
};

class Audio {
 public:
  // Throws when the manifest is missing or malformed; never for want of a device.
  explicit Audio(AudioSettings settings);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  bool HasDevice() const { return output_ != nullptr; }
  const SoundManifest& Manifest() const { return manifest_; }

  // An id the manifest does not list throws std::out_of_range naming it.
  VoiceId Play(std::string_view id, const PlayParams& params = {});
  void Stop(VoiceId voice, float fade = 0.01f);
  bool IsPlaying(VoiceId voice) const;
  void SetVolume(VoiceId voice, float volume);
  void SetSoundLimit(std::string_view id, int max_voices);
  // What sounds now, music too, in start order.
  std::vector<VoiceInfo> Voices() const;

  // Loops when the manifest says the track loops.
  void PlayMusic(std::string_view id, float crossfade = 1.0f, float volume = 1.0f);
  void StopMusic(float fade = 1.0f);
  std::string MusicId() const;

  void SetBusVolume(Bus bus, float volume);
  void SetBusMuted(Bus bus, bool muted);
  bool BusMuted(Bus bus) const;
  // The app's pause: everything holds where it is.
  void PauseAll();
  void ResumeAll();

  // Without a device, advances every voice by `seconds`; with one, the device sets the pace and this does
  // nothing.
  void Update(double seconds);
  // Without a device, mixes the next `frames` stereo frames into `stereo` (2 * frames floats).
  void Render(float* stereo, std::size_t frames);

 private:
  class Output;

  std::filesystem::path folder_;
  SoundManifest manifest_;
  mutable std::mutex mutex_;  // guards mixer_, which the device thread renders
  Mixer mixer_;
  std::unordered_map<std::string, std::shared_ptr<const Pcm>> cache_;
  double pending_frames_ = 0;  // time owed to the mixer without a device, in frames
  std::unique_ptr<Output> output_;
};

}  // namespace ember

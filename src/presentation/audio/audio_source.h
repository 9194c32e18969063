// One of the audio service's sources: a bus of the mixer with the mute and volume that the service's rules
// drive. The music source holds one track; the effect and one-shot sources start voices on the effects bus.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/mixer.h"

namespace ember {
class Audio;
}

namespace emberwall {

class AudioSource {
 public:
  explicit AudioSource(ember::Bus bus) : bus_(bus) {}

  void SetOutput(ember::Audio* audio);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  float Volume() const { return volume_; }
  void SetVolume(float volume) { volume_ = volume; }
  // Music: the track replaces what plays. Effects: one voice at the source's volume.
  void Play(std::string_view clip);
  // `pitch` is the playback rate: 2 is an octave up.
  void PlayOneShot(std::string_view clip, float pitch = 1);
  std::string Clip() const;

 private:
  ember::Bus bus_;
  ember::Audio* audio_ = nullptr;
  bool mute_ = false;
  float volume_ = 1;
};

}  // namespace emberwall

#include "presentation/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/core/error.h"

namespace emberwall {

void AudioSource::SetOutput(ember::Audio* audio) {
  audio_ = audio;
  if (audio_) audio_->SetBusMuted(bus_, mute_);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (audio_) audio_->SetBusMuted(bus_, mute);
}

void AudioSource::Play(std::string_view clip) {
  if (!audio_ || clip.empty()) return;
  // A clip the baked sounds lack is a content fault: reported with its id, and the game plays on.
  ember::Guarded("AudioSource", [&] {
    if (bus_ == ember::Bus::kMusic) {
      audio_->PlayMusic(clip, 1.0f, volume_);
    } else {
      audio_->Play(clip, {.volume = volume_});
    }
  });
}

void AudioSource::PlayOneShot(std::string_view clip, float pitch) {
  if (!audio_ || clip.empty()) return;
  ember::Guarded("AudioSource", [&] { audio_->Play(clip, {.volume = volume_, .pitch = pitch}); });
}

std::string AudioSource::Clip() const {
  return audio_ && bus_ == ember::Bus::kMusic ? audio_->MusicId() : "";
}

}  // namespace emberwall

/*
 * Plays one clip through the mixer and checks the voice in Update; once it has ended, the player
 * releases itself. PlayAudio raises the waiting flag that Update looks at, so an idle player is
 * not released, and the flag drops before the release so that one sound gives one return.
 */
#include "presentation/audio/standalone_audio_player.h"

#include "engine/audio/audio.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/pools/pool_manager.h"
#include "presentation/settings/presentation_settings.h"

namespace emberwall {

namespace {
ember::Audio* Output() {
  AudioMixerManager* mixer = AudioMixerManager::Find();
  return mixer ? mixer->GetAudio() : nullptr;
}
}  // namespace

void StandaloneAudioPlayer::Start() {
  if (subscribed_) return;
  subscribed_ = true;  // kept across reuse: one subscription for the player's whole existence
  PresentationSettings::Current().soundFxSetting.Subscribe(*this, [this](const bool& on) {
    muted_ = !on;
    if (ember::Audio* audio = Output(); audio && voice_ != 0) audio->SetVolume(voice_, on ? 1.0f : 0.0f);
  });
}

void StandaloneAudioPlayer::PlayAudio(const std::string& clip) {
  ember::Audio* audio = Output();
  if (!audio || clip.empty()) return;
  ember::Guarded("StandaloneAudioPlayer",
                 [&] { voice_ = audio->Play(clip, {.volume = muted_ ? 0.0f : 1.0f}); });
  waiting_ = true;
}

bool StandaloneAudioPlayer::IsPlaying() const {
  ember::Audio* audio = Output();
  return audio && voice_ != 0 && audio->IsPlaying(voice_);
}

void StandaloneAudioPlayer::Update() {
  if (!waiting_ || IsPlaying()) return;
  waiting_ = false;
  ReturnToPool();
}

// A player switched off early stops waiting, so its next use does not begin with a release left
// over from the previous sound.
void StandaloneAudioPlayer::OnDisable() { waiting_ = false; }

void StandaloneAudioPlayer::ReturnToPool() {
  if (PoolManager* pools = PoolManager::Find()) {
    pools->Release(this);
  } else {
    GetNode().SetActive(false);
  }
}

}  // namespace emberwall

/*
 * Starts, stops and queries one mixer voice, kept by its id, where 0 means there is none. The
 * sound-effect setting acts in two ways: the subscription changes the volume of the current voice,
 * and the remembered muted flag sets the volume of the next one. The mixer is looked up on each
 * call, and without one nothing is played.
 */
#include "presentation/audio/independent_audio_player.h"

#include "engine/audio/audio.h"
#include "engine/core/error.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/settings/presentation_settings.h"

namespace emberwall {

namespace {
ember::Audio* Output() {
  AudioMixerManager* mixer = AudioMixerManager::Find();
  return mixer ? mixer->GetAudio() : nullptr;
}
}  // namespace

void IndependentAudioPlayer::Start() { Init(); }

void IndependentAudioPlayer::Init() {
  if (subscribed_) return;
  subscribed_ = true;  // ends with the player: the subscription's owner is this component
  PresentationSettings::Current().soundFxSetting.Subscribe(*this, [this](const bool& on) {
    muted_ = !on;
    if (ember::Audio* audio = Output(); audio && voice_ != 0) audio->SetVolume(voice_, on ? volume : 0.0f);
  });
}

void IndependentAudioPlayer::Play() { Play(clip); }

void IndependentAudioPlayer::Play(const std::string& sound) {
  ember::Audio* audio = Output();
  if (!audio || sound.empty()) return;
  // A muted player still starts its sound, at volume 0, so that turning the setting on can make it
  // heard midway.
  ember::Guarded("IndependentAudioPlayer",
                 [&] { voice_ = audio->Play(sound, {.volume = muted_ ? 0.0f : volume, .loop = loop}); });
}

void IndependentAudioPlayer::Stop() {
  if (ember::Audio* audio = Output(); audio && voice_ != 0) audio->Stop(voice_);
  voice_ = 0;
}

bool IndependentAudioPlayer::IsPlaying() const {
  ember::Audio* audio = Output();
  return audio && voice_ != 0 && audio->IsPlaying(voice_);
}

}  // namespace emberwall

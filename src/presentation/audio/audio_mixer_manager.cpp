/*
 * Routes sound requests to three sources, one on the music bus and two on the effects bus, after
 * checking the player's settings. Clip ids come from the tables, except that a run's own music can
 * replace the default theme's GamePlay track. Init reads the settings and listens for their change
 * events, which lead to SetMusicSetting and SetSoundFxSetting. Those keep the source mutes, the
 * bus mutes and the flags tested by the play methods in step.
 */
#include "presentation/audio/audio_mixer_manager.h"

#include <stdexcept>

#include "engine/audio/audio.h"
#include "foundation/random_draw.h"
#include "presentation/audio/standalone_audio_player.h"
#include "presentation/pools/pool_manager.h"
#include "presentation/settings/presentation_settings.h"

namespace emberwall {

std::function<void(bool)> AudioMixerManager::OnMusicSettingChanged;
std::function<void(bool)> AudioMixerManager::OnsoundFxChanged;

AudioMixerManager::AudioMixerManager() = default;
AudioMixerManager::~AudioMixerManager() = default;

// Each source pushes its own mute flag to its bus here, so Init has to come afterwards for the
// saved settings to hold.
void AudioMixerManager::SetAudio(ember::Audio* audio) {
  audio_ = audio;
  soundFxAudioSource.SetOutput(audio);
  musicAudioSource.SetOutput(audio);
  independenceAudioSource.SetOutput(audio);
}

void AudioMixerManager::Init() {
  Singleton::Init();
  const PresentationSettings& settings = PresentationSettings::Current();
  is_mute_music_ = !settings.musicSetting.Value();
  is_mute_sfx_ = !settings.soundFxSetting.Value();
  // The categories: silent or full, with no fade. The sources' own mutes are left as they are.
  if (audio_) {
    audio_->SetBusMuted(ember::Bus::kMusic, is_mute_music_);
    audio_->SetBusMuted(ember::Bus::kEffects, is_mute_sfx_);
  }
  EventDispatcher& events = EventDispatcher::Instance();
  // Handles from an earlier Init are removed first; otherwise each settings event would be handled
  // twice.
  if (music_listener_) events.RemoveListener(EventID::MusicSettingChanged, music_listener_);
  if (sfx_listener_) events.RemoveListener(EventID::SfxSettingChanged, sfx_listener_);
  ember::Ref<AudioMixerManager> self = this;
  music_listener_ = events.RegisterListener(EventID::MusicSettingChanged, [self](const std::any& data) {
    // The pointer form of any_cast gives null for a payload that is not a bool, so such an event
    // is ignored instead of throwing.
    if (const bool* on = std::any_cast<bool>(&data); on && self) self->SetMusicSetting(*on);
  });
  sfx_listener_ = events.RegisterListener(EventID::SfxSettingChanged, [self](const std::any& data) {
    if (const bool* on = std::any_cast<bool>(&data); on && self) self->SetSoundFxSetting(*on);
  });
}

void AudioMixerManager::OnDestroy() {
  EventDispatcher& events = EventDispatcher::Instance();
  if (music_listener_) events.RemoveListener(EventID::MusicSettingChanged, music_listener_);
  if (sfx_listener_) events.RemoveListener(EventID::SfxSettingChanged, sfx_listener_);
  music_listener_.reset();
  sfx_listener_.reset();
}

void AudioMixerManager::SetMusicSetting(bool on) {
  musicAudioSource.SetMute(!on);
  is_mute_music_ = !on;
  if (audio_) audio_->SetBusMuted(ember::Bus::kMusic, !on);
  // The theme asked for while music was off starts now, unless it is the one playing.
  if (on && last_theme_ != EAudioGameThemeType::None) StartTheme(last_theme_);
  // Calls a copy, so the handler may replace the static callback while it runs.
  if (auto call = OnMusicSettingChanged) call(on);
}

void AudioMixerManager::SetSoundFxSetting(bool on) {
  soundFxAudioSource.SetMute(!on);
  independenceAudioSource.SetMute(!on);
  is_mute_sfx_ = !on;
  if (audio_) audio_->SetBusMuted(ember::Bus::kEffects, !on);
  if (auto call = OnsoundFxChanged) call(on);
}

std::string AudioMixerManager::MusicOf(EAudioGameThemeType type) const {
  if (!tables_) return {};
  const EGameThemeType theme = PresentationSettings::Current().themeSetting.Value();
  // The run's music applies to GamePlay in the Default theme alone; other screens and themes keep
  // their table clips.
  if (type == EAudioGameThemeType::GamePlay && theme == EGameThemeType::Default && !run_music_.empty())
    return run_music_;
  return tables_->ThemeClip(theme, type);
}

void AudioMixerManager::StartTheme(EAudioGameThemeType type) {
  std::string clip = MusicOf(type);
  // Leaves a track that is already the current one running, so switching music off and on again
  // does not restart it.
  if (clip.empty() || clip == musicAudioSource.Clip()) return;
  musicAudioSource.Play(clip);
}

void AudioMixerManager::PlayAudioByGameTheme(EAudioGameThemeType type) {
  // Recorded before the mute check, so a request made while music is off can be started later by
  // SetMusicSetting.
  last_theme_ = type;
  if (is_mute_music_) return;
  std::string clip = MusicOf(type);
  if (!clip.empty()) musicAudioSource.Play(clip);
}

std::string AudioMixerManager::ClipOf(EAudioType id) const {
  return tables_ ? tables_->Clip(id) : std::string();
}

void AudioMixerManager::PlayAudioOneShot(EAudioType id, float pitch) {
  if (is_mute_sfx_) return;
  independenceAudioSource.PlayOneShot(ClipOf(id), pitch);
}

void AudioMixerManager::PlayAudioOneShot(EButtonAudioType kind) {
  if (is_mute_sfx_ || !tables_) return;
  independenceAudioSource.PlayOneShot(tables_->ButtonClip(kind));
}

void AudioMixerManager::PlayAudioOneShot(const std::string& clip, float pitch) {
  if (is_mute_sfx_ || clip.empty()) return;
  independenceAudioSource.PlayOneShot(clip, pitch);
}

void AudioMixerManager::PlayRandomizeAudioOneShot(const std::string& clip) {
  if (is_mute_sfx_ || clip.empty()) return;
  independenceAudioSource.SetVolume(RandomReal(minVolumeRange, maxVolumeRange));
  independenceAudioSource.PlayOneShot(clip);
}

void AudioMixerManager::PlayRandomizeAudioOneShot(EAudioType id) { PlayRandomizeAudioOneShot(ClipOf(id)); }

void AudioMixerManager::PlayAudioAtPosition(ember::Vec2 position, const std::string& clip) {
  // Checked before Spawn, so no pooled player is taken for a sound that will not be heard.
  if (is_mute_sfx_) return;
  if (auto* player = PoolManager::Ins().Spawn<StandaloneAudioPlayer>(poolEntryAudio, position))
    player->PlayAudio(clip);
}

void AudioMixerManager::PlayAudioOneShotHeroSpawn(HeroTier tier) {
  int index = static_cast<int>(tier);
  // The range is checked before the cast below, since an index outside it would select an
  // unrelated sound id.
  if (index < 0 || index > 4) throw std::out_of_range("tier: expected a hero tier from Common to Mythic");
  // Hero spawn ids follow the tier order from 301: index 0 gives 301 and index 4 gives 305.
  PlayAudioOneShot(static_cast<EAudioType>(301 + index));
}

void AudioMixerManager::PlayAudioOneShotOpenArtifact(HeroTier tier) {
  int index = static_cast<int>(tier);
  if (index < 0 || index > 3)
    throw std::out_of_range("tier: expected an artifact tier from Common to Legend");
  // Artifact ids start at 500, so index 3 gives 503, the last one accepted.
  PlayAudioOneShot(static_cast<EAudioType>(500 + index));
}

}  // namespace emberwall

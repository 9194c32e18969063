// The process's audio service: the screen music of the player's game theme, one-shots by sound id, button
// kind or clip, one-shots at a random volume, and sounds at a world position through pooled players. It
// follows the player's music and sound-effect settings: while one is off, nothing of it starts, and what
// already plays goes silent. Which clip plays for what comes from the sound tables (AudioClipTable).
//
// Music asked for while music is off is remembered, and starts when music is turned on again, so the lobby
// does not stay silent or keep an earlier screen's track.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "foundation/event_dispatcher.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"
#include "presentation/audio/audio_clip_table.h"
#include "presentation/audio/audio_source.h"
#include "presentation/audio/audio_types.h"
#include "presentation/pools/pool_entry.h"

namespace ember {
class Audio;
}

namespace emberwall {

class AudioMixerManager final : public Singleton<AudioMixerManager> {
 public:
  AudioMixerManager();
  ~AudioMixerManager() override;

  PoolEntry poolEntryAudio;  // the pooled positional player, a StandaloneAudioPlayer
  float minVolumeRange = 0.7f;
  float maxVolumeRange = 1.0f;

  AudioSource soundFxAudioSource{ember::Bus::kEffects};
  AudioSource musicAudioSource{ember::Bus::kMusic};
  AudioSource independenceAudioSource{ember::Bus::kEffects};

  // Raised with the new setting, true = on.
  static std::function<void(bool)> OnMusicSettingChanged;
  static std::function<void(bool)> OnsoundFxChanged;

  // The mixer and the tables; the start-up sets both before Init.
  void SetAudio(ember::Audio* audio);
  ember::Audio* GetAudio() const { return audio_; }
  void SetTables(std::shared_ptr<const AudioClipTable> tables) { tables_ = std::move(tables); }

  // Reads the saved settings and follows the settings events.
  void Init() override;

  void PlayAudioByGameTheme(EAudioGameThemeType type);
  // The music a run's chapter brings: in the default theme it plays in place of the theme's GamePlay clip
  // from the next time that is asked for; empty gives the theme's clip back.
  void SetRunMusic(std::string clip) { run_music_ = std::move(clip); }
  // `pitch` is the playback rate of this one play: 2 is an octave up.
  void PlayAudioOneShot(EAudioType id, float pitch = 1);
  void PlayAudioOneShot(EButtonAudioType kind);
  void PlayAudioOneShot(const std::string& clip, float pitch = 1);
  // At a uniform random volume in [minVolumeRange, maxVolumeRange], which stays on the one-shot source.
  void PlayRandomizeAudioOneShot(EAudioType id);
  void PlayRandomizeAudioOneShot(const std::string& clip);
  void PlayAudioAtPosition(ember::Vec2 position, const std::string& clip);
  // Throws std::out_of_range naming "tier" outside Common..Mythic.
  void PlayAudioOneShotHeroSpawn(HeroTier tier);
  // Throws std::out_of_range naming "tier" outside Common..Legend: a Mythic artifact has no sound.
  void PlayAudioOneShotOpenArtifact(HeroTier tier);

  void SetMusicSetting(bool on);
  void SetSoundFxSetting(bool on);

  bool isMuteMusic() const { return is_mute_music_; }
  bool isMuteSfx() const { return is_mute_sfx_; }
  EAudioGameThemeType LastTheme() const { return last_theme_; }
  // The table's clip for a button kind; empty without tables.
  std::string ButtonClip(EButtonAudioType kind) const {
    return tables_ ? tables_->ButtonClip(kind) : std::string();
  }

 protected:
  void OnDestroy() override;

 private:
  std::string ClipOf(EAudioType id) const;
  void StartTheme(EAudioGameThemeType type);
  // The clip the player's theme, or the run's music, gives the type; empty when there is none.
  std::string MusicOf(EAudioGameThemeType type) const;

  ember::Audio* audio_ = nullptr;
  std::shared_ptr<const AudioClipTable> tables_;
  bool is_mute_music_ = false;
  bool is_mute_sfx_ = false;
  EAudioGameThemeType last_theme_ = EAudioGameThemeType::None;
  std::string run_music_;
  EventDispatcher::Handle music_listener_;
  EventDispatcher::Handle sfx_listener_;

  DESCRIBE(AudioMixerManager, ember::Component, poolEntryAudio, minVolumeRange, maxVolumeRange)
};

}  // namespace emberwall

/*
 * Resolves one sound row in Setup and keeps a pointer into the shared config table, so later clip
 * requests need no lookup. Until a row is found, requests yield an empty clip and nothing plays.
 */
#include "battle/heroes/hero_audio_getter.h"

#include "battle/heroes/hero_base.h"
#include "config/global_data_config_loader.h"
#include "engine/core/engine.h"
#include "presentation/audio/audio_mixer_manager.h"

namespace emberwall {

void HeroAudioGetter::Setup(HeroBase* hero) {
  owner = hero;
  row_ = nullptr;
  const AudioGlobalDataConfig* table = GlobalDataConfigLoader::Ins().AudioConfig();
  if (!table || !hero) return;
  const HeroAudioDataConfig& by_id = table->GetHeroSoundDataConfig(hero->Id());
  // The id lookup returns a reference even on a miss, so comparing ids is what tells a real match
  // from the default set.
  if (by_id.id == hero->Id()) {
    row_ = &by_id;
    return;
  }
  row_ = table->GetHeroSoundDataConfig(hero->GetElementType());
  if (!row_) row_ = &by_id;  // the default set
}

std::string HeroAudioGetter::GetAudioClip(ECharacterAudioType type) const {
  if (!row_ || !ember::Engine::Exists()) return {};
  return row_->GetRandomAudioClip(type, ember::Engine::Current().Rng());
}

void HeroAudioGetter::PlayRandomized(ECharacterAudioType type) const {
  AudioMixerManager* mixer = AudioMixerManager::Find();
  if (!mixer) return;
  const std::string clip = GetAudioClip(type);
  if (!clip.empty()) mixer->PlayRandomizeAudioOneShot(clip);
}

}  // namespace emberwall

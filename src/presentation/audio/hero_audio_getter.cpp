/*
 * Binds a hero to one sound set at Setup and answers later clip requests from the kept pointer,
 * without another look-up. The getter does not own the set, so whatever holds it has to outlive
 * the getter's use of it.
 */
#include "presentation/audio/hero_audio_getter.h"

#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "engine/core/engine.h"
#include "presentation/audio/enemy_audio_getter.h"

namespace emberwall {

void HeroAudioGetter::Setup(std::string_view heroId) {
  Setup(heroId,
        GlobalDataConfigLoader::Instance<HeroBasicStatGlobalDataConfig>("HeroBasicStatGlobalDataConfig"),
        LoadedAudioTable());
}

void HeroAudioGetter::Setup(std::string_view heroId, const HeroBasicStatGlobalDataConfig& heroes,
                            const AudioGlobalDataConfig& table) {
  owner_id_ = std::string(heroId);
  audio_data_config_ = table.GetHeroSoundDataConfig(heroes.GetHeroElementType(owner_id_));
}

std::string HeroAudioGetter::GetAudioClip(ECharacterAudioType type) const {
  // Also the state before Setup: the answer is then an empty string.
  if (!audio_data_config_) return {};
  return audio_data_config_->GetRandomAudioClip(type, ember::Engine::Current().Rng());
}

}  // namespace emberwall

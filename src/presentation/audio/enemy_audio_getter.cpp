/*
 * Binds an enemy to one sound set of the audio table and draws random clips from it. Setup stores
 * a pointer into the table, so the table must outlive the getter.
 */
#include "presentation/audio/enemy_audio_getter.h"

#include "config/global_data_config_loader.h"
#include "engine/core/engine.h"

namespace emberwall {

const AudioGlobalDataConfig& LoadedAudioTable() {
  return GlobalDataConfigLoader::Instance<AudioGlobalDataConfig>("AudioGlobalDataConfig");
}

void EnemyAudioGetter::Setup(std::string_view enemyId, EEnemyAnatomy anatomy) {
  // Goes through the virtual overload, so a SpecificEnemyAudioGetter uses its own lookup here too.
  Setup(enemyId, anatomy, LoadedAudioTable());
}

void EnemyAudioGetter::Setup(std::string_view enemyId, EEnemyAnatomy anatomy,
                             const AudioGlobalDataConfig& table) {
  owner_id_ = std::string(enemyId);
  audio_data_config_ = table.GetEnemySoundDataConfig(anatomy);  // the default set is not used here
}

std::string EnemyAudioGetter::GetAudioClip(ECharacterAudioType type) const {
  if (!audio_data_config_) return {};
  return audio_data_config_->GetRandomAudioClip(type, ember::Engine::Current().Rng());
}

void SpecificEnemyAudioGetter::Setup(std::string_view enemyId, EEnemyAnatomy anatomy,
                                     const AudioGlobalDataConfig& table) {
  owner_id_ = std::string(enemyId);
  // This lookup returns a reference, so after Setup the set is never null, unlike in the base
  // class.
  audio_data_config_ = &table.GetEnemySoundDataConfig(enemyId, anatomy);
}

}  // namespace emberwall

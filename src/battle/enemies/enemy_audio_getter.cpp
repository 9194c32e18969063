/*
 * Picks a sound row for the enemy at set-up and keeps the pointer, so later requests only draw a
 * random clip from it.
 */
#include "battle/enemies/enemy_audio_getter.h"

#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "config/global_data_config_loader.h"
#include "engine/core/engine.h"
#include "presentation/audio/audio_mixer_manager.h"

namespace emberwall {

void EnemyAudioGetter::Setup(EnemyControllerBase* enemy) {
  owner = enemy;
  // Cleared before the early return, so a pooled enemy does not keep the row of its last life.
  row_ = nullptr;
  const AudioGlobalDataConfig* table = GlobalDataConfigLoader::Ins().AudioConfig();
  if (!table || !enemy) return;
  const EnemyStatModifier* stats = enemy->StatModifier();
  row_ = &table->GetEnemySoundDataConfig(enemy->Id(), stats ? stats->Anatomy() : EEnemyAnatomy::None);
}

std::string EnemyAudioGetter::GetAudioClip(ECharacterAudioType type) const {
  if (!row_) return {};
  return row_->GetRandomAudioClip(type, ember::Engine::Current().Rng());
}

void EnemyAudioGetter::Play(ECharacterAudioType type) const {
  const std::string clip = GetAudioClip(type);
  // Covers both a missing row and a row that gave no clip.
  if (clip.empty()) return;
  if (AudioMixerManager* mixer = AudioMixerManager::Find()) mixer->PlayRandomizeAudioOneShot(clip);
}

}  // namespace emberwall

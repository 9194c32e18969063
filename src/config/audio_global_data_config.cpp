/*
 * Picks sounds by scanning the audio table's rows in order, with the first match winning. Enemy
 * searches that take an id, and the hero search by id, fall back to a default set, while searches
 * by body kind or element alone return null, which the caller must handle. Sets come back as
 * references or pointers into the table, so they last no longer than its rows do.
 */
#include "config/audio_global_data_config.h"

#include "config/global_data_config_reader.h"
#include "engine/core/random.h"

namespace emberwall {

EMBER_TABLE(AudioConfig, AudioGlobalDataConfig, "AudioGlobalDataConfig", OnFirstUse, 0)

std::string RandomAudioClip(const std::vector<CharacterAudioData>& sounds, ECharacterAudioType audioType,
                            ember::Random& random) {
  for (const CharacterAudioData& entry : sounds) {
    if (entry.audioType != audioType) continue;
    // Ends the search even if a later entry of the kind has clips, and keeps the draw below from
    // running on a size of 0.
    if (entry.audioClips.empty()) return {};
    return entry.audioClips[random.Below(entry.audioClips.size())];
  }
  return {};
}

const std::string& AudioGlobalDataConfig::GetButtonAudioClip(EButtonAudioType type) const {
  switch (type) {
    case EButtonAudioType::Close: return acBtnClose;
    case EButtonAudioType::Purchase: return acBtnPurchase;
    case EButtonAudioType::Claim: return acBtnClaim;
    case EButtonAudioType::Upgrade: return acBtnUpgrade;
    default: return acBtnClick;
  }
}

const EnemyAudioDataConfig& AudioGlobalDataConfig::GetEnemySoundDataConfig(std::string_view id) const {
  for (const EnemyAudioDataConfig& row : enemySoundDataConfigs) {
    // An empty id matches the first shared set here, before the default is considered.
    if (row.id == id) return row;
  }
  return defaultEnemyAudioDataConfig;
}

const EnemyAudioDataConfig* AudioGlobalDataConfig::GetEnemySoundDataConfig(EEnemyAnatomy anatomy) const {
  for (const EnemyAudioDataConfig& row : enemySoundDataConfigs) {
    // The empty id is required so that one enemy's own set does not stand in for its whole body
    // kind.
    if (row.anatomy == anatomy && row.id.empty()) return &row;
  }
  return nullptr;
}

const EnemyAudioDataConfig& AudioGlobalDataConfig::GetEnemySoundDataConfig(std::string_view id,
                                                                           EEnemyAnatomy anatomy) const {
  for (const EnemyAudioDataConfig& row : enemySoundDataConfigs) {
    // Both must match: a known id with another body kind gives the default set.
    if (row.id == id && row.anatomy == anatomy) return row;
  }
  return defaultEnemyAudioDataConfig;
}

const HeroAudioDataConfig& AudioGlobalDataConfig::GetHeroSoundDataConfig(std::string_view id) const {
  for (const HeroAudioDataConfig& row : heroSoundDataConfigs) {
    if (row.id == id) return row;
  }
  return defaultHeroAudioDataConfig;
}

const HeroAudioDataConfig* AudioGlobalDataConfig::GetHeroSoundDataConfig(ElementType elementType) const {
  for (const HeroAudioDataConfig& row : heroSoundDataConfigs) {
    // Unlike the enemy search by body kind, this ignores the id, so a row that has one can be
    // returned.
    if (row.elementType == elementType) return &row;
  }
  return nullptr;
}

std::string AudioGlobalDataConfig::GetAudioClip(EAudioType audioType) const {
  for (const AudioDataConfig& row : audioDataConfigs) {
    if (row.audioType == audioType) return row.audioClip;
  }
  return {};
}

}  // namespace emberwall

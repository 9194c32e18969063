// The sounds of one enemy: on set-up it picks the sound set shared by the enemy's body kind (a set with no
// id of its own), and answers a random clip of a kind from it. An enemy whose body kind has no shared set
// is silent. The enemy is given by its id and body kind.
#pragma once

#include <string>
#include <string_view>

#include "config/audio_global_data_config.h"
#include "engine/core/component.h"

namespace emberwall {

class EnemyAudioGetter : public ember::Component {
 public:
  // The table the game loaded.
  void Setup(std::string_view enemyId, EEnemyAnatomy anatomy);
  virtual void Setup(std::string_view enemyId, EEnemyAnatomy anatomy, const AudioGlobalDataConfig& table);
  // Empty when there is no set or it has no clip of the kind.
  std::string GetAudioClip(ECharacterAudioType type) const;

  const std::string& OwnerId() const { return owner_id_; }
  const EnemyAudioDataConfig* AudioDataConfig() const { return audio_data_config_; }

 protected:
  std::string owner_id_;
  const EnemyAudioDataConfig* audio_data_config_ = nullptr;  // a row of the process's table

  DESCRIBE(EnemyAudioGetter, ember::Component)
};

// The same, but by the enemy's own id and body kind, with the table's default set when none matches.
class SpecificEnemyAudioGetter final : public EnemyAudioGetter {
 public:
  using EnemyAudioGetter::Setup;
  void Setup(std::string_view enemyId, EEnemyAnatomy anatomy, const AudioGlobalDataConfig& table) override;

  DESCRIBE(SpecificEnemyAudioGetter, EnemyAudioGetter)
};

// The table the game loaded, read once for the process.
const AudioGlobalDataConfig& LoadedAudioTable();

}  // namespace emberwall

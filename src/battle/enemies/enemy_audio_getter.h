// An enemy's sound set: at each spawn it picks the row of the sound table by the enemy's id and body kind
// (the default set when neither has one) and then answers a random clip of a kind: attack, hit, death...
#pragma once

#include <string>

#include "config/audio_global_data_config.h"
#include "foundation/cached_behaviour.h"

namespace emberwall {

class EnemyControllerBase;

class EnemyAudioGetter : public CachedBehaviour {
 public:
  virtual void Setup(EnemyControllerBase* enemy);
  // A random clip of the kind, empty without a row or a clip.
  std::string GetAudioClip(ECharacterAudioType type) const;
  // Plays a random clip of the kind once as a sound effect.
  void Play(ECharacterAudioType type) const;

 protected:
  EnemyControllerBase* owner = nullptr;
  const EnemyAudioDataConfig* row_ = nullptr;

  DESCRIBE(EnemyAudioGetter, CachedBehaviour)
};

}  // namespace emberwall

// A hero's sound set: at set-up it picks the row of the sound table by the hero's id, else by its element,
// else the default set, and then answers a random clip of a kind (attack, skill, ultimate...).
#pragma once

#include <string>

#include "config/audio_global_data_config.h"
#include "engine/core/object.h"
#include "foundation/cached_behaviour.h"

namespace emberwall {

class HeroBase;

class HeroAudioGetter : public CachedBehaviour {
 public:
  virtual void Setup(HeroBase* hero);
  // A random clip of the kind; empty without a row or a clip.
  std::string GetAudioClip(ECharacterAudioType type) const;
  // Plays a random clip of the kind once, at a random volume.
  void PlayRandomized(ECharacterAudioType type) const;

 protected:
  ember::Ref<HeroBase> owner;
  const HeroAudioDataConfig* row_ = nullptr;

  DESCRIBE(HeroAudioGetter, CachedBehaviour)
};

}  // namespace emberwall

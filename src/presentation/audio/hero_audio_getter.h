// The sounds of one hero: on set-up it looks up the hero's element in the hero table and picks the first
// sound set of that element; a random clip of a kind comes from it. A hero whose element has no set is
// silent. The hero is given by its id.
#pragma once

#include <string>
#include <string_view>

#include "config/audio_global_data_config.h"
#include "engine/core/component.h"

namespace emberwall {

class HeroBasicStatGlobalDataConfig;

class HeroAudioGetter : public ember::Component {
 public:
  // The tables the game loaded.
  void Setup(std::string_view heroId);
  virtual void Setup(std::string_view heroId, const HeroBasicStatGlobalDataConfig& heroes,
                     const AudioGlobalDataConfig& table);
  std::string GetAudioClip(ECharacterAudioType type) const;

  const HeroAudioDataConfig* AudioDataConfig() const { return audio_data_config_; }

 protected:
  std::string owner_id_;
  const HeroAudioDataConfig* audio_data_config_ = nullptr;

  DESCRIBE(HeroAudioGetter, ember::Component)
};

// A marker for heroes whose sounds are chosen elsewhere; it does nothing.
class SpecificHeroAudioGetter final : public ember::Component {
  DESCRIBE(SpecificHeroAudioGetter, ember::Component)
};

}  // namespace emberwall

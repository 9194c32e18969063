// A sound source of its own on a template (a torch's crackle, a unit's hum) that goes silent with the
// player's sound-effect setting and comes back with it, even while it plays.
#pragma once

#include <string>

#include "engine/audio/mixer.h"
#include "engine/core/component.h"

namespace emberwall {

class IndependentAudioPlayer : public ember::Component {
 public:
  std::string clip;  // what Play starts when given no clip
  float volume = 1;
  bool loop = false;

  // Follows the setting from now on; its first frame calls it.
  virtual void Init();
  void Play();
  void Play(const std::string& sound);
  void Stop();
  bool IsPlaying() const;
  bool Muted() const { return muted_; }

 protected:
  void Start() override;

 private:
  ember::VoiceId voice_ = 0;
  bool muted_ = false;
  bool subscribed_ = false;

  DESCRIBE(IndependentAudioPlayer, ember::Component, clip, volume, loop)
};

}  // namespace emberwall

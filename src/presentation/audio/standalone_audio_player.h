// A pooled player of one sound at a place in the world. It goes silent with the sound-effect setting even
// while it plays, and hands itself back to its pool once its sound has ended.
#pragma once

#include <string>

#include "engine/audio/mixer.h"
#include "engine/core/component.h"
#include "presentation/pools/pool_entry.h"

namespace emberwall {

class StandaloneAudioPlayer final : public ember::Component, public IPooledObject {
 public:
  void PlayAudio(const std::string& clip);
  void ReturnToPool() override;
  bool IsPlaying() const;
  bool Muted() const { return muted_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  ember::VoiceId voice_ = 0;
  bool waiting_ = false;
  bool muted_ = false;
  bool subscribed_ = false;

  DESCRIBE(StandaloneAudioPlayer, ember::Component)
};

}  // namespace emberwall

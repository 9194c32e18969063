// A hit stop: the whole game slows for a moment of real time, so that a heavy blow is felt. HitStopFx is the
// one component that does it, by lowering the engine's time scale; the last one created takes the requests.
// A new request cuts the running stop short and starts a full one, and a stop always ends with the time
// scale at exactly 1, whatever speed or pause was in force before it. PlayHitStopOnDisable asks for one
// when its node is switched off (a dying burst, say).
#pragma once

#include <memory>

#include "engine/async/task.h"
#include "engine/core/component.h"

namespace ember {
class CancellationSource;
}

namespace emberwall {

class HitStopFx final : public ember::Component {
 public:
  HitStopFx();
  ~HitStopFx() override;

  float targetHitStopTimeScale = 0.35f;

  // The component that takes requests, or null.
  static HitStopFx* Instance();
  // Slows the game for `duration` seconds of real time; 0 or less changes nothing.
  void PlayHitStop(float duration);
  bool IsStopping() const { return stopping_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  ember::Task<void> HitStop(float duration);

  std::unique_ptr<ember::CancellationSource> _ieHitStop;
  bool stopping_ = false;

  DESCRIBE(HitStopFx, ember::Component, targetHitStopTimeScale)
};

class PlayHitStopOnDisable final : public ember::Component {
 public:
  float hitStopDuration = 0.1f;  // seconds of real time

 protected:
  void OnDisable() override;

  DESCRIBE(PlayHitStopOnDisable, ember::Component, hitStopDuration)
};

}  // namespace emberwall

/*
 * Runs each stop as a coroutine tied to a cancellation source, so that a later request can end it
 * early.
 */
#include "battle/projectiles/hit_stop_fx.h"

#include "engine/async/cancellation.h"
#include "engine/async/waits.h"
#include "engine/core/engine.h"

namespace emberwall {

namespace {
HitStopFx* g_instance = nullptr;
}

HitStopFx::HitStopFx() = default;
HitStopFx::~HitStopFx() {
  if (g_instance == this) g_instance = nullptr;
}

HitStopFx* HitStopFx::Instance() { return g_instance; }

void HitStopFx::Awake() { g_instance = this; }

void HitStopFx::OnDestroy() {
  if (g_instance == this) g_instance = nullptr;
}

void HitStopFx::PlayHitStop(float duration) {
  if (duration <= 0) return;
  if (_ieHitStop) {
    // A cancelled HitStop does not reach its own last line, so the time scale is put back here.
    _ieHitStop->Cancel();
    ember::Engine::Current().SetTimeScale(1);
  }
  _ieHitStop = std::make_unique<ember::CancellationSource>();
  HitStop(duration).WithCancellation(_ieHitStop->Token());
}

ember::Task<void> HitStopFx::HitStop(float duration) {
  stopping_ = true;
  ember::Engine::Current().SetTimeScale(targetHitStopTimeScale);
  // Clears the flag when the coroutine's locals are destroyed, so a stop cut short at the wait
  // clears it too.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{stopping_};
  // Waiting in scaled time would stretch 0.1 s at scale 0.35 to about 0.29 s.
  co_await ember::DelayRealtime(duration);
  ember::Engine::Current().SetTimeScale(1);
}

void PlayHitStopOnDisable::OnDisable() {
  if (HitStopFx* fx = HitStopFx::Instance()) fx->PlayHitStop(hitStopDuration);
}

}  // namespace emberwall

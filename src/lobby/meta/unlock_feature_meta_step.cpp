/*
 * Opens the features whose conditions are met, one at a time, and announces each: quiet ones
 * directly through FeatureUnlockEvent, the others on a pop-up whose closing is awaited before the
 * next feature. Opening comes before showing, so a pass cut short at a pop-up does not undo that
 * unlock, and features not yet reached stay locked for a later pass.
 */
#include "lobby/meta/unlock_feature_meta_step.h"

#include "engine/async/completion_source.h"
#include "engine/async/task.h"
#include "lobby/meta/canvas_unlock_feature.h"
#include "lobby/meta/feature_unlock_event.h"
#include "lobby/meta/feature_unlock_manager.h"
#include "lobby/meta/progression_manager.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

const std::set<EFeatureUnlock>& UnlockFeatureMetaStep::NoNotificationFeatures() {
  static const std::set<EFeatureUnlock> quiet{EFeatureUnlock::EnemyCodex,  EFeatureUnlock::Quest,
                                              EFeatureUnlock::WaveReward,  EFeatureUnlock::X2Speed,
                                              EFeatureUnlock::Login03Days, EFeatureUnlock::Login07Days,
                                              EFeatureUnlock::Login28Days, EFeatureUnlock::X3Energy,
                                              EFeatureUnlock::Bag,         EFeatureUnlock::WheelOfFortune};
  return quiet;
}

bool UnlockFeatureMetaStep::ShouldRun() {
  return !FeatureUnlockManager::Ins().GetUnlockableFeatures().empty();
}

ember::Task<> UnlockFeatureMetaStep::RunAsync(ember::CancellationToken token) { return Run(token); }

ember::Task<> UnlockFeatureMetaStep::Run(ember::CancellationToken token) {
  if (ProgressionManager* progression = ProgressionManager::Find()) progression->SetRunNavigate(false);
  // Asked again because steps that ran since ShouldRun may have changed which conditions are met.
  const std::vector<EFeatureUnlock> features = FeatureUnlockManager::Ins().GetUnlockableFeatures();
  for (EFeatureUnlock feature : features) {
    if (token.IsCancelled()) throw ember::TaskCancelled();
    // A feature this call did not open, such as a repeated entry, is not announced.
    if (FeatureUnlockManager::Ins().TryUnlock(feature))
      co_await ShowUnlockUIAsync(feature, token).WithCancellation(token);
  }
}

ember::Task<> UnlockFeatureMetaStep::ShowUnlockUIAsync(EFeatureUnlock feature,
                                                       ember::CancellationToken token) {
  if (NoNotificationFeatures().count(feature)) {
    FeatureUnlockEvent::Trigger(feature);
    co_return;
  }
  UIManager* screens = UIManager::Find();
  CanvasUnlockFeature* popup = screens ? screens->OpenUI<CanvasUnlockFeature>() : nullptr;
  if (!popup) {
    // No pop-up to show it on: the feature still opens for the screens that wait for it.
    FeatureUnlockEvent::Trigger(feature);
    co_return;
  }
  ember::CompletionSource<> closed;
  // Added before the pop-up is filled, so no close is missed; the check lets a second click pass
  // without completing the source twice.
  ember::ListenerId listener = popup->OnClickClose.Add(ember::Lifetime(*popup), [closed]() mutable {
    if (!closed.IsCompleted()) closed.SetResult();
  });
  ember::Ref<CanvasUnlockFeature> ref(popup);
  // Removes the listener however the wait ends, so a pop-up opened again does not call back into
  // an old wait.
  struct Unsubscribe {
    ember::Ref<CanvasUnlockFeature> screen;
    ember::ListenerId id;
    ~Unsubscribe() {
      if (screen) screen->OnClickClose.Remove(id);
    }
  } guard{ref, listener};
  popup->ShowUnlockFeature(feature);
  co_await closed;
}

}  // namespace emberwall

// Opens every feature whose condition now holds and announces each: most with the unlock pop-up, which the
// player closes, a few quietly.
#pragma once

#include <set>

#include "config/feature_unlock.h"
#include "lobby/meta/meta_step.h"

namespace emberwall {

class UnlockFeatureMetaStep final : public IMetaStep {
 public:
  static const std::set<EFeatureUnlock>& NoNotificationFeatures();

  std::string Id() const override { return "UnlockFeature"; }
  int Priority() const override { return 25; }
  bool ShouldRun() override;
  ember::Task<> RunAsync(ember::CancellationToken token) override;

  static ember::Task<> Run(ember::CancellationToken token);
  static ember::Task<> ShowUnlockUIAsync(EFeatureUnlock feature, ember::CancellationToken token);
};

}  // namespace emberwall

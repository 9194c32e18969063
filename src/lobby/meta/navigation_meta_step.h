// After a run, reopens the screen of the mode just played (or the one picked on the lose screen), unless an
// earlier step of this lobby visit showed something of its own. Either way the request is consumed.
#pragma once

#include "foundation/game_enums.h"
#include "lobby/meta/meta_step.h"

namespace emberwall {

class NavigationMetaStep final : public IMetaStep {
 public:
  std::string Id() const override { return "NavigationMetaStep"; }
  int Priority() const override { return 5; }
  bool ShouldRun() override;
  ember::Task<> RunAsync(ember::CancellationToken token) override;

  static ember::Task<> Run(ember::CancellationToken token);
  // Opens the screens of one request.
  static void Navigate(ENavigation request);
};

}  // namespace emberwall

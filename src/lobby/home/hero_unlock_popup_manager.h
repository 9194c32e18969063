// Turns each announcement of a newly obtained hero into a new-hero pop-up, shown one at a time: each opens
// only after the previous one has closed and one frame more, and a hero already waiting is not queued twice.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/async/cancellation.h"
#include "engine/async/completion_source.h"
#include "engine/async/task.h"
#include "foundation/game_events.h"
#include "foundation/singleton.h"

namespace emberwall {

class HeroUnlockPopupManager : public Singleton<HeroUnlockPopupManager> {
 public:
  void Init() override;
  void CleanUp() override;
  void OnShowHeroNew(ShowHeroNewSignal signal);
  bool IsQueued(const std::string& heroId) const { return _pending.count(heroId) > 0; }

  DESCRIBE(HeroUnlockPopupManager, ember::Component)

 protected:
  void OnDestroy() override;

 private:
  ember::Task<> AppendAsync(std::shared_ptr<ember::CompletionSource<>> previous,
                            std::shared_ptr<ember::CompletionSource<>> mine, std::string heroId);

  std::set<std::string> _pending;
  std::unique_ptr<ember::CancellationSource> _chainCts;
  // Completes when the last queued pop-up is done.
  std::shared_ptr<ember::CompletionSource<>> _tail;
  SignalEvent<ShowHeroNewSignal>::Handle subscription_;
  bool _isInitialized = false;
};

}  // namespace emberwall

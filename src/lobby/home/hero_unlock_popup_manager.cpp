/*
 * Chains pop-ups through completion sources: each announcement gets its own source and waits for
 * the one before it, with _tail holding the newest. The hero ids in _pending keep duplicates out
 * until their step ends. Init subscribes to the announcements, OnShowHeroNew adds a step, and
 * AppendAsync opens the screen and waits for its close. CleanUp unsubscribes, cancels the chain
 * and forgets the queue, after which Init can start afresh.
 */
#include "lobby/home/hero_unlock_popup_manager.h"

#include <utility>

#include "engine/async/completion_source.h"
#include "engine/async/waits.h"
#include "engine/core/error.h"
#include "lobby/legion/canvas_unlock_hero.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

void HeroUnlockPopupManager::Init() {
  Singleton::Init();
  // A repeated Init must not subscribe again, or one announcement would arrive twice.
  if (_isInitialized) return;
  _isInitialized = true;
  _chainCts = std::make_unique<ember::CancellationSource>();
  ember::Ref<HeroUnlockPopupManager> self(this);
  subscription_ = GameEvents::OnShowHeroNew().Add([self](ShowHeroNewSignal signal) {
    if (self) self->OnShowHeroNew(signal);
  });
}

void HeroUnlockPopupManager::CleanUp() {
  Singleton::CleanUp();
  // OnDestroy also comes here, so a clean-up after an earlier one stops at this flag.
  if (!_isInitialized) return;
  _isInitialized = false;
  if (subscription_) GameEvents::OnShowHeroNew().Remove(subscription_);
  subscription_ = nullptr;
  _pending.clear();
  if (_chainCts) _chainCts->Cancel();
  _chainCts.reset();
  _tail.reset();
}

void HeroUnlockPopupManager::OnDestroy() {
  CleanUp();
  Singleton::OnDestroy();
}

void HeroUnlockPopupManager::OnShowHeroNew(ShowHeroNewSignal signal) {
  ember::LogInfo("[HeroUnlockPopup] " + signal.heroId);
  // The insert doubles as the duplicate test: an id still in the set gives false and is dropped.
  // Once its step has ended, the same hero can be queued again.
  if (signal.heroId.empty() || !_pending.insert(signal.heroId).second) return;
  if (!_chainCts) _chainCts = std::make_unique<ember::CancellationSource>();
  auto mine = std::make_shared<ember::CompletionSource<>>();
  // The step must take the old _tail before the next line replaces it, or it would wait for its
  // own completion. With heroes A, B and C, A gets the _tail left before it, B waits for A's
  // source and C for B's.
  AppendAsync(_tail, mine, signal.heroId).WithCancellation(_chainCts->Token());
  _tail = mine;
}

ember::Task<> HeroUnlockPopupManager::AppendAsync(std::shared_ptr<ember::CompletionSource<>> previous,
                                                  std::shared_ptr<ember::CompletionSource<>> mine,
                                                  std::string heroId) {
  // Whatever ends this step, the hero leaves the queue and the next one may go.
  struct Done {
    HeroUnlockPopupManager* self;
    std::shared_ptr<ember::CompletionSource<>> mine;
    std::string heroId;
    ~Done() {
      self->_pending.erase(heroId);
      mine->SetResult();
    }
  } done{this, mine, heroId};
  if (previous) co_await *previous;
  UIManager* screens = UIManager::Find();
  CanvasUnlockHero* popup = screens ? screens->OpenUI<CanvasUnlockHero>() : nullptr;
  // Without a screen the step ends here, and done still releases the next hero.
  if (!popup) co_return;
  auto closed = std::make_shared<ember::CompletionSource<>>();
  ember::ListenerId listener = popup->Closed.Add(ember::Lifetime(*popup), [closed] { closed->SetResult(); });
  ember::Ref<CanvasUnlockHero> ref(popup);
  // Declared after done and so destroyed before it: the close listener is gone before the next
  // step is released.
  struct Unsubscribe {
    ember::Ref<CanvasUnlockHero> screen;
    ember::ListenerId id;
    ~Unsubscribe() {
      if (screen) screen->Closed.Remove(id);
    }
  } unsubscribe{ref, listener};
  // The close listener is already in place, so a close during the set-up is not missed.
  popup->NewSetUp(heroId);
  co_await *closed;
  co_await ember::NextFrame();
}

}  // namespace emberwall

// The offers and their unlock conditions.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "foundation/singleton.h"

namespace emberwall {

// TODO(offers): declared with neutral answers until it is built.
class IAPOfferUnlockManager : public Singleton<IAPOfferUnlockManager> {
 public:
  // Whether an offer's conditions hold and its pop-up has not been shown yet.
  bool HasPendingPopup() const { return false; }
  // Unlocks the offers whose conditions now hold and shows their pop-ups one after another.
  ember::Task<> ShowPendingPopupsAsync(ember::CancellationToken token) {
    static_cast<void>(token);
    co_return;
  }

  DESCRIBE(IAPOfferUnlockManager, ember::Component)
};

}  // namespace emberwall

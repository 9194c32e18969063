// The waits an enemy ability starts in one life of its enemy. Enemies are pooled, so a wait that outlived
// the life it began in would act on whoever reuses the object: every such wait takes Token(), and the
// ability calls EndLife() when it is cleared at its enemy's death or switched off with the pooled enemy.
#pragma once

#include <memory>

#include "engine/async/cancellation.h"

namespace emberwall {

class AbilityLifeTasks {
 public:
  // The current life's token, made on first use.
  ember::CancellationToken Token() {
    if (!source_) source_ = std::make_unique<ember::CancellationSource>();
    return source_->Token();
  }
  // Cancels every wait of this life; the next Token() starts a new one.
  void EndLife() {
    if (!source_) return;
    std::unique_ptr<ember::CancellationSource> ending = std::move(source_);
    ending->Cancel();
  }

 private:
  std::unique_ptr<ember::CancellationSource> source_;
};

}  // namespace emberwall

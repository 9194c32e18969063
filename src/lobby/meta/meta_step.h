// One lobby meta step: a level-up, an unlock, a tutorial... that the progression manager offers in turn.
#pragma once

#include <memory>
#include <string>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"

namespace emberwall {

class IMetaStep : public std::enable_shared_from_this<IMetaStep> {
 public:
  virtual ~IMetaStep() = default;
  // Unique within a pass.
  virtual std::string Id() const = 0;
  // Higher runs earlier.
  virtual int Priority() const = 0;
  // Whether the step has something to do now; it may keep what its run needs.
  virtual bool ShouldRun() = 0;
  // Completes when the step's screens or flows are finished.
  virtual ember::Task<> RunAsync(ember::CancellationToken token) = 0;
};

using MetaStepPtr = std::shared_ptr<IMetaStep>;

// A step with nothing to wait for.
inline ember::Task<> MetaStepDone(ember::CancellationToken) { co_return; }

}  // namespace emberwall

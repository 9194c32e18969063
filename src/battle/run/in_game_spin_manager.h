// The run's spin state: free spins left, spins made and the slot machine's level.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(run-spin): declared with neutral answers until it is built.
class InGameSpinManager : public Singleton<InGameSpinManager> {
 public:
  int FreeSpins() const { return 0; }
  int SpinCount() const { return 0; }

  DESCRIBE(InGameSpinManager, ember::Component)
};

}  // namespace emberwall

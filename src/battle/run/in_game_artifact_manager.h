// The owned artifacts applied to a run.
#pragma once

#include "foundation/singleton.h"

namespace emberwall {

// TODO(run-artifacts): declared with neutral answers until it is built.
class InGameArtifactManager : public Singleton<InGameArtifactManager> {
  DESCRIBE(InGameArtifactManager, ember::Component)
};

}  // namespace emberwall

// What an artifact is worth in a run: the value of the player's artifact of a kind at its saved level, or 0
// when the player owns none.
#pragma once

#include "foundation/big_number.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

class InGameArtifactManager : public Singleton<InGameArtifactManager> {
 public:
  // TODO(in-run-artifacts): the owned artifact's value at its level; no artifact counts until then.
  BigNumber GetArtifactOwnedValue(EArtifactType artifactType) const { return BigNumber(); }

  DESCRIBE(InGameArtifactManager, ember::Component)
};

}  // namespace emberwall

// What each of the player's artifacts is worth in a run: the value of the owned artifact of a kind at its
// saved level, 0 when the player owns none. Heroes, enemies, spin, income and the wall read it as they set
// themselves up for the run.
#pragma once

#include "foundation/big_number.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

class InGameArtifactManager : public Singleton<InGameArtifactManager> {
 public:
  virtual BigNumber GetArtifactOwnedValue(EArtifactType artifactType) const;
  // The kind's extra figure of its table row (the Pot's interval in seconds), owned or not.
  virtual float GetArtifactAdditionValue(EArtifactType artifactType) const;

  DESCRIBE(InGameArtifactManager, ember::Component)
};

}  // namespace emberwall

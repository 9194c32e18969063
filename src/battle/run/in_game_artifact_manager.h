// What an artifact is worth in a run: the value of the player's artifact of a kind at its saved level, or 0
// when the player owns none. Every reader of an artifact, in the run and in the lobby's hero stats, asks
// here. The owned list is the save's own, read on every query, so an artifact gained or upgraded at any time
// counts at once, before the first run as well as after it.
//
// Init (every run start but the two gameplay tutorials) also lets the spin state read its artifact data and
// raises the wall's maximum hit points by the Head value.
#pragma once

#include <memory>

#include "foundation/big_number.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

class ArtifactSaveData;
class UserArtifactData;

class InGameArtifactManager : public Singleton<InGameArtifactManager> {
 public:
  void Init() override;

  // The save's artifact section, or null before the login.
  UserArtifactData* GetUserArtifactData() const;
  // The owned record of the kind's first table row, or null (a kind without a row counts as not owned).
  std::shared_ptr<ArtifactSaveData> GetArtifactByType(EArtifactType artifactType) const;
  virtual BigNumber GetArtifactOwnedValue(EArtifactType artifactType) const;
  BigNumber GetArtifactValueNextLevel(EArtifactType artifactType) const;
  // The kind's level-independent number (the Fang's coins per step, the Skull's spin interval...), read
  // whether or not it is owned; 0 without a row.
  virtual float GetArtifactAdditionValue(EArtifactType artifactType) const;
  void IncreaseWallHpByArtifact();

 public:
  DESCRIBE(InGameArtifactManager, ember::Component)
};

}  // namespace emberwall

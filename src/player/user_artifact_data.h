// The player's artifacts. An artifact is in the list only once it is unlocked, which its first piece does;
// later pieces are banked on it for its upgrades. Records are shared, like the hero collection's.
#pragma once

#include <memory>
#include <vector>

#include "config/game_resource.h"
#include "engine/core/type_info.h"
#include "foundation/game_enums.h"

namespace emberwall {

class ArtifactSaveData {
 public:
  ArtifactSaveData() = default;
  ArtifactSaveData(int artifact_id, HeroTier artifact_tier, int artifact_level, int held_pieces,
                   bool unlocked, bool is_new)
      : id(artifact_id),
        tier(artifact_tier),
        level(artifact_level),
        pieces(held_pieces),
        isUnlocked(unlocked),
        isNew(is_new) {}

  int id = 0;
  HeroTier tier = HeroTier::Common;  // from the artifact table
  int level = 0;                     // 1 when unlocked
  int pieces = 0;                    // never below 0: the wallet charges only what is held
  bool isUnlocked = false;           // true for every stored record
  bool isNew = false;                // until viewed

  DESCRIBE(ArtifactSaveData, void, id, tier, level, pieces, isUnlocked, isNew)
};

using ArtifactSaveDataPtr = std::shared_ptr<ArtifactSaveData>;

class UserArtifactData {
 public:
  // Drops null records; true when it changed something.
  bool Normalize();

  std::vector<int> GetArtifactIds() const;
  std::vector<ArtifactSaveDataPtr>& GetArtifactDataList() { return artifactDataList; }
  bool IsBrandNewArtifact(int id) const;
  ArtifactSaveDataPtr GetArtifactSaveDataById(int id) const;
  // One level up with no maximum: the artifact screen checks and charges the cost, then saves.
  void UpgradeArtifact(int id);
  // Banks `amount` pieces; the first piece of an artifact not yet owned unlocks it at level 1 with the
  // table's `tier`. Answers what was granted; does not save.
  GameResourcePtr AddArtifact(int id, int amount, HeroTier tier);
  void SetViewedArtifact(int id);
  bool IsOwnedArtifact(int id) const { return GetArtifactSaveDataById(id) != nullptr; }
  bool HasAnyNewArtifact() const;
  std::vector<ArtifactSaveDataPtr> GetArtifactSaveDataByTier(HeroTier tier) const;

  std::vector<ArtifactSaveDataPtr> artifactDataList;

  DESCRIBE(UserArtifactData, void, artifactDataList)
};

}  // namespace emberwall

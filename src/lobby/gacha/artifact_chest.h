// The artifact rules behind the Artifact tab: opening the chest (one artifact drawn per key spent, each new
// one unlocked at level 1, each owned one given a piece, all saved before the chest opens) and raising an
// artifact a level with gold and its pieces.
#pragma once

#include <vector>

#include "config/shared_enums.h"
#include "foundation/big_number.h"

namespace emberwall {

class ArtifactSaveData;

struct ArtifactChestResult {
  std::vector<int> ids;  // in draw order
  HeroTier highestTier = HeroTier::Common;
};

// Draws `key_amount` artifacts (or gives `fixed_id` once when it is not 0), grants and saves each, counts the
// openings for the quests, the achievements and today's activity. The keys are paid by the caller.
ArtifactChestResult OpenArtifactChest(int key_amount, int fixed_id = 0);

// The keys one press of the craft button spends: all held, up to `maximum`; 0 without a whole key.
int KeysForOneOpening(const BigNumber& held, int maximum);

// The next level's price of an owned artifact; zero at the tier's maximum (`atMaximum`).
struct ArtifactLevelCost {
  BigNumber pieces;
  BigNumber gold;
  bool atMaximum = true;
};
ArtifactLevelCost GetArtifactLevelCost(const ArtifactSaveData& record);
// Below the maximum, with the gold in the wallet and the pieces on the record.
bool CanUpgradeArtifact(const ArtifactSaveData& record);

EMBER_ENUM(EArtifactUpgradeResult, NotOwned = 0, AtMaximum = 1, NotEnough = 2, Upgraded = 3)
// One level up, paid with gold and pieces and saved; the artifact screens are told through OnArtifactUpdate.
EArtifactUpgradeResult UpgradeArtifactLevel(int id);

}  // namespace emberwall

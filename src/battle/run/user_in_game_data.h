// The run's own small economy, never saved: coins pay for spins and card refreshes, spirit for the lucky
// gates. One entry per resource type; after Initialize it holds Coin, then Spirit, and an entry of another
// type is appended with 0 the first time it is asked for. Each entry stays the same object for the run, as
// the screens observe its amount.
#pragma once

#include <memory>
#include <vector>

#include "config/game_resource.h"

namespace emberwall {

class UserInGameData {
 public:
  // Starting coins (the configured coins plus the Boot artifact, through the run's StartingCoin rule) and
  // starting spirit (plus the SoulStone talent).
  void Initialize();
  // The blood path's starting-coin rule over the coins held now.
  void SetStartingCoin();
  InGameResource& GetInGameResource(EInGameResourceType type);

  std::vector<std::unique_ptr<InGameResource>> InGameResources;
};

}  // namespace emberwall

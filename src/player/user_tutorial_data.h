// The tutorials done and the lobby features open to the player. Flags only go from false to true in play;
// features are kept in the order they opened, without repeats.
#pragma once

#include <vector>

#include "engine/core/property.h"
#include "engine/core/type_info.h"
#include "engine/data/enum.h"

namespace emberwall {

EMBER_ENUM(EFeatureUnlock, None = 0, Artifact = 1, Legion = 2, Quest = 3, Shop = 4, DailyLogin = 5, Lobby = 6,
           WheelOfFortune = 7, X2Speed = 8, BattlePass = 9, FortressWall = 10, BloodPath = 11,
           Login03Days = 12, Login07Days = 13, Login28Days = 14, FirstPurchase = 15, BlizzardQueenBundle = 16,
           GoldenDwarfWarehouse = 17, SpellCasterArchives = 18, X3Energy = 19, BossRaid = 20,
           InfinityTower = 21, Recruit = 22, Vip30 = 23, WavePass = 24, WaveReward = 25, Recon = 26,
           CrownMission = 27, EnemyCodex = 28, Bag = 29)

class UserTutorialData {
 public:
  // The user table's starting features, installed when the tables load.
  static std::vector<EFeatureUnlock>& StartingFeatures();

  void Initialize();
  void UnlockFeature(const std::vector<EFeatureUnlock>& features);
  void UnlockAllFeatures();
  bool EnsureRuntimeData() { return false; }
  bool IsFeatureUnlocked(EFeatureUnlock feature) const;
  bool IsCompletedGamePlayTutorial() const {
    return isCompletedGamePlayTutorial1.Value() && isCompletedGamePlayTutorial2.Value();
  }

  ember::Property<bool> isCompletedGamePlayTutorial1{false};
  ember::Property<bool> isCompletedGamePlayTutorial2{false};
  ember::Property<bool> isCompletedMainMenuTutorial1{false};
  ember::Property<bool> isCompletedMainMenuTutorial2{false};
  ember::Property<bool> isCompletedMainMenuTutorial3{false};
  ember::Property<bool> isCompletedMainMenuTutorial4{false};
  std::vector<EFeatureUnlock> unlockedFeatures;

  DESCRIBE(UserTutorialData, void, isCompletedGamePlayTutorial1, isCompletedGamePlayTutorial2,
           isCompletedMainMenuTutorial1, isCompletedMainMenuTutorial2, isCompletedMainMenuTutorial3,
           isCompletedMainMenuTutorial4, unlockedFeatures)
};

}  // namespace emberwall

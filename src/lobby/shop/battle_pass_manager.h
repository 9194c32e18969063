// The battle pass: a season of whole UTC days in which boss kills earn pass experience, the experience total
// gives a level, and each level pays on the free track and on every paid track the player unlocked. Past the
// top level more experience earns a repeatable extra reward up to a cap. The manager keeps no state: the
// season lives in the save's `BattlePassData`, the design in the pass table. The first read of the season
// with a valid table starts one; a read after its last day starts the next, and everything of the old season
// (experience, unlocks, claims) is dropped. Every change is saved at once.
//
// Operations that take a table use the loaded one when given none; a table without an id answers every
// query with its empty value and refuses every attempt.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/game_resource.h"
#include "foundation/date_time.h"
#include "foundation/game_enums.h"
#include "foundation/game_events.h"
#include "foundation/singleton.h"
#include "player/reward_status.h"

namespace emberwall {

class BattlePassDataConfig;
class UserBattlePassData;

class BattlePassManager : public Singleton<BattlePassManager> {
 public:
  using OnClaimed = std::function<void(const GameResourceList& granted)>;

  // The save section with its season made current; null without a save.
  UserBattlePassData* Data(const BattlePassDataConfig* config = nullptr) const;
  // The section as stored, no season started or renewed.
  UserBattlePassData* CurrentData() const;
  static const BattlePassDataConfig* Config();

  static bool IsValid(const BattlePassDataConfig* config);
  bool IsActive(const BattlePassDataConfig* config = nullptr) const;
  // Whether the stored season is this table's and runs today; starts nothing.
  bool HasActiveSeason(const BattlePassDataConfig* config = nullptr) const;
  bool IsTrackUnlocked(const std::string& track_id, const BattlePassDataConfig* config = nullptr) const;
  static std::string GetValidTrackId(const std::string& track_id);
  // The free track first, then the paid tracks in table order.
  static std::vector<std::string> GetTrackIds(const BattlePassDataConfig* config);
  bool CanPurchase(const BattlePassDataConfig* config = nullptr) const;
  bool CanPurchaseTrack(const std::string& track_id, const BattlePassDataConfig* config = nullptr) const;
  bool TryActivate(const BattlePassDataConfig* config = nullptr);
  // Unlocks a paid track until the season ends; the package's days never lengthen the season.
  bool TryUnlockTrack(const std::string& track_id, int duration_days,
                      const BattlePassDataConfig* config = nullptr);

  int GetExp(const BattlePassDataConfig* config = nullptr) const;
  int GetLevel(const BattlePassDataConfig* config = nullptr) const;
  // Until 00:00 UTC after the season's last day; zero for no season or one without end.
  TimeSpan GetRemainingTime(const BattlePassDataConfig* config = nullptr) const;

  ERewardStatus GetLevelStatus(const std::string& track_id, const BattlePassDataConfig* config,
                               int level) const;
  bool CanClaim(const std::string& track_id, const BattlePassDataConfig* config = nullptr) const;
  bool CanClaimAnyReward(const BattlePassDataConfig* config = nullptr) const;
  static int GetMaxLevel(const BattlePassDataConfig* config);
  static int GetMaxLevelRequiredExp(const BattlePassDataConfig* config);

  int GetExtraExp(const BattlePassDataConfig* config) const;
  int GetExtraRewardEarnedCount(const BattlePassDataConfig* config = nullptr) const;
  int GetExtraRewardClaimedCount(const BattlePassDataConfig* config = nullptr) const;
  int GetExtraRewardClaimableCount(const BattlePassDataConfig* config = nullptr) const;
  ERewardStatus GetExtraRewardStatus(const BattlePassDataConfig* config = nullptr) const;

  // Claims every claimable level of a track in one grant and one save.
  bool TryClaim(const std::string& track_id, const BattlePassDataConfig* config = nullptr,
                const OnClaimed& on_claimed = {});
  bool TryClaimLevel(const std::string& track_id, const BattlePassDataConfig* config, int level,
                     const OnClaimed& on_claimed = {});
  // Claims up to `claim_count` (at least one) of the earned extra rewards.
  bool TryClaimExtraReward(const BattlePassDataConfig* config = nullptr, const OnClaimed& on_claimed = {},
                           int claim_count = 1);

  // Experience for the bosses a run of `mode` slew; only campaign, blood-path and crown-mission runs count,
  // and only in a season already running.
  bool AddBossKillExp(EGamePlayMode mode, int bosses, const BattlePassDataConfig* config = nullptr);
  static bool IsEligibleMode(EGamePlayMode mode);

  DESCRIBE(BattlePassManager, ember::Component)

 protected:
  // A run's bosses count while the manager lives.
  void Awake() override;
  void OnDestroy() override;

 private:
  SignalEvent<RunBossesSlainSignal>::Handle bossesSlain_;
  const BattlePassDataConfig* Resolve(const BattlePassDataConfig* config) const;
  bool IsSeasonActive(const UserBattlePassData* data) const;
  bool Grant(GameResourceList rewards, std::string_view reason, const OnClaimed& on_claimed);
};

}  // namespace emberwall

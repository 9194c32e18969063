// Recon, the lobby's idle reward: two tracks, small and big, each adding its configured rewards to a stash
// every interval, inside a window of `maxTimeReward` seconds from the last claim. A track stops when less
// than one interval is left before the window's end; recon counts as full once one track has stopped.
// Quick recon pays a fixed span of rewards at once, limited per UTC day by two counters (by ad, by energy).
#pragma once

#include <string>
#include <vector>

#include "config/game_resource.h"
#include "engine/core/type_info.h"
#include "foundation/big_number.h"
#include "foundation/date_time.h"

namespace emberwall {

class ReconData {
 public:
  ReconData() = default;

  // A new player: a window from now and an empty stash; no quick recon counted yet.
  void Initialize();
  // A new window from now with an empty stash; the day's quick-recon counters stay as they are.
  void Refresh();
  void AddAmount(EResourceType resource_type, const BigNumber& amount);
  void AddAmount(const BigNumber& amount, EssenceElementType element);
  // One configured reward for `ticks` ticks, grown by the cleared sub-chapters (and the privilege bonus).
  void AddReward(const GameResourcePtr& reward, int ticks);
  void AddSmallReward(int ticks, bool save_data);
  void AddBigReward(int ticks, bool save_data);
  // Credits what completed while the game was away, then schedules the rest.
  void AddOfflineRecon();
  // Whole intervals from `last_added` to `end`; moves `last_added` on by them (never past the window's end).
  int ConsumeCompletedTicks(DateTime& last_added, double interval, const DateTime& end) const;
  // The rewards of one quick recon; the stash and the window are not touched.
  GameResourceList QuickRecon() const;
  bool HasQuickReconAds() const { return QuickReconAdsRemaining > 0; }
  bool HasQuickReconEnergy() const { return QuickReconEnergyRemaining > 0; }
  bool TryConsumeQuickReconAds();
  void AddQuickReconAdsRemaining(int amount) {
    if (amount > 0) QuickReconAdsRemaining += amount;
  }
  bool TryConsumeQuickReconEnergy();
  // Replaces the day's counters on any day other than the last reset's.
  bool TryResetDaily(int quick_recon_ads_per_day, int quick_recon_energy_per_day);

  // amount + floor(amount x cleared sub-chapters x the type's increase); gold and experience then gain the
  // recon privilege's percent, rounded down.
  static BigNumber RewardAmount(EResourceType resource_type, const BigNumber& amount);

  DateTime ReconStartTime;
  DateTime ReconEndTime;
  DateTime ReconSmallRewardEndTime;
  DateTime ReconBigRewardEndTime;
  DateTime ReconAddedSmallRewardTime;
  DateTime ReconAddedBigRewardTime;
  std::string SmallReconSchedule;
  std::string BigReconSchedule;
  GameResourceList GameResources;
  BigNumber essenceCounter;
  int lastDailyClaimDayIndex = -1;
  int QuickReconEnergyRemaining = 0;
  int QuickReconAdsRemaining = 0;

  DESCRIBE(ReconData, void, ReconStartTime, ReconEndTime, ReconSmallRewardEndTime, ReconBigRewardEndTime,
           ReconAddedSmallRewardTime, ReconAddedBigRewardTime, SmallReconSchedule, BigReconSchedule,
           GameResources, essenceCounter, lastDailyClaimDayIndex, QuickReconEnergyRemaining,
           QuickReconAdsRemaining)
};

}  // namespace emberwall

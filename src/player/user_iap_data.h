// What the player bought with money: bundles (a bundle bought twice stands twice), the wave passes of
// campaign chapters, and the 30-day membership with its perks (no ads, a higher energy maximum, faster
// regeneration) and its end. The purchase flows live with the shop; this section stores and answers.
//
// The membership's end is a UTC timer whose id is stored, but timers live only while the game runs: every
// stamped save (UserDataManager::SaveUserData) re-arms it from the stored end, so after a restart past the
// end the next save ends the membership on the timers' next check.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/iap_bundle_data_config.h"
#include "engine/core/event.h"
#include "engine/core/type_info.h"
#include "foundation/date_time.h"

namespace emberwall {

// The membership's length and perks: the membership table's values, read from the live tables.
struct MembershipRules {
  int durationInDays = 30;
  int maxEnergyBonus = 0;      // added to the energy maximum while it runs
  int energyRestoreBonus = 0;  // added to the energy of each restore tick

  // The live loader's membership table, or these defaults without one; a test may set its own.
  static MembershipRules Current();
  static std::optional<MembershipRules>& Override();
};

class UserIAPData : public std::enable_shared_from_this<UserIAPData> {
 public:
  bool HasPurchasedIAPBundles(EIAPBundle bundle) const;
  bool HasPurchasedWavePassBundle(EWavePassBundle bundle) const;
  bool HasPurchasedWavePassBundle(int chapter_id) const;
  void PurchaseIAPBundle(EIAPBundle bundle);
  // Records the pass, opens the premium wave rewards of the chapter's sub-chapters, saves and raises
  // OnBundlePurchase with whether a campaign reward waits.
  void PurchaseWavePassBundle(EWavePassBundle bundle);
  void RemoveIAPBundle(EIAPBundle bundle);
  // The membership was bought: perks on, the meter full at its new maximum, the end armed.
  void ActivatePremium();
  // The membership ended: perks off (energy above the new maximum stays), the timer dropped.
  void DeactivatePremium();
  // Re-arms the end from premiumEndUTC; one live timer at most.
  void CheckPremiumExpiration();
  // 1 when no pass was bought, else the highest bought chapter + 1.
  int GetNextWavePassChapterToPurchase() const;

  // The perks that the energy meter adds while the membership runs.
  int MaxEnergyBonus() const;
  int EnergyRestoreBonus() const;

  bool isPurchaseAnyIap = false;
  bool hasRemovedAds = false;
  bool hasEnergyMaxIncreased = false;
  bool hasEnergyRegenIncreased = false;
  bool hasPremiumCampaignWaveReward = false;  // stored only
  std::vector<EIAPBundle> purchasedIAPBundles;
  std::vector<EWavePassBundle> purchasedWavePassBundles;
  DateTime premiumEndUTC;
  std::string premiumSchedule;  // the armed end's timer id; empty when none

  ember::Event<> OnPremiumEnd;
  ember::Event<bool, std::string> OnBundlePurchase;

  DESCRIBE(UserIAPData, void, isPurchaseAnyIap, hasRemovedAds, hasEnergyMaxIncreased, hasEnergyRegenIncreased,
           hasPremiumCampaignWaveReward, purchasedIAPBundles, purchasedWavePassBundles, premiumEndUTC,
           premiumSchedule)

 private:
  void ArmPremiumEnd();
};

}  // namespace emberwall

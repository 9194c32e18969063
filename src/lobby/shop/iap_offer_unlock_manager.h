// The offers of the lobby's offer column: which are unlocked and for how long, which still sell something,
// the pop-ups that present newly unlocked offers one at a time, and the chapter-rescue offers that a
// sub-chapter lost often enough unlocks and winning it takes away. Offers are the rows of
// IAPOfferUnlockGlobalDataConfig; their state is the save's NewIAPData.
//
// The manager lives on the start-up node, not in the lobby: a chapter is lost in the gameplay scene, and
// the timers that end an offer's window must keep running there. Timers live in memory only, so Init arms
// every running window again.
#pragma once

#include <string>
#include <vector>

#include "config/iap_offer_unlock_data_config.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "foundation/date_time.h"
#include "foundation/game_events.h"
#include "foundation/singleton.h"

namespace emberwall {

class BaseIapPopUpCanvas;
struct EventPackageEntry;
struct EventRewardEntry;
class UserNewIAPData;

class IAPOfferUnlockManager : public Singleton<IAPOfferUnlockManager> {
 public:
  static constexpr std::string_view STR_IAP_OFFER_UNLOCK_PATH = "IAPOfferUnlockGlobalDataConfig";

  // Raised after the availability of offers may have changed.
  static ember::Event<>& OnOfferAvailabilityChanged();

  ~IAPOfferUnlockManager() override;
  void Init() override;
  void CleanUp() override;
  void EnsureInitialized() {
    if (!initialized_) Init();
  }
  // Every offer, highest priority first (equal ones in table order).
  const std::vector<const IAPOfferUnlockDataConfig*>& UnlockConfigs() const { return unlockConfigs; }
  // The save's section, made when missing; null without user data.
  static UserNewIAPData* IAPData();

  // ---- Unlocking
  bool CanUnlock(const IAPOfferUnlockDataConfig* config);
  std::vector<const IAPOfferUnlockDataConfig*> GetUnlockableOffers();
  bool TryUnlock(const IAPOfferUnlockDataConfig* config);
  bool TryUnlock(EIAPType type);
  // The general re-evaluation; true when an offer became available.
  bool TryUnlockAvailableOffers(std::vector<const IAPOfferUnlockDataConfig*>* unlocked = nullptr);

  // ---- Questions
  bool IsOfferUnlocked(EIAPType type);
  const IAPOfferUnlockDataConfig* TryGetFirstUnlockedOffer(EIAPType type);
  bool IsOfferAvailableForPurchase(EIAPType type) { return TryGetFirstAvailableOfferForPurchase(type); }
  const IAPOfferUnlockDataConfig* TryGetFirstAvailableOfferForPurchase(EIAPType type);
  bool IsOfferAvailableForPurchase(const IAPOfferUnlockDataConfig* config);
  bool HasChapterRescueOffer() { return IsOfferAvailableForPurchase(EIAPType::ChapterRescue); }
  const EventRewardEntry* TryGetFirstPurchasableIapRewardEntry(const IAPOfferUnlockDataConfig* config);
  static bool IsPurchasableIapRewardEntry(const EventRewardEntry* entry);
  bool HasPurchasableIapPack(const IAPOfferUnlockDataConfig* config) {
    return TryGetFirstPurchasableIapRewardEntry(config) != nullptr;
  }
  static bool HasClaimableRelayPack(const IAPOfferUnlockDataConfig* config);
  static bool IsMembershipOffer(EIAPType type) {
    return static_cast<int>(type) >= 12 && static_cast<int>(type) <= 15;
  }
  std::vector<const IAPOfferUnlockDataConfig*> GetAllIAPChapterCompleteUnlock();
  // The event packages an offer of a package kind sells (the packages table's offer of its kind).
  static const std::vector<EventPackageEntry>* PackagesOf(const IAPOfferUnlockDataConfig* config);
  static const EventPackageEntry* GetFirstPurchasePackageEntry(const IAPOfferUnlockDataConfig* config);
  static bool HasPurchasableIapPackage(const IAPOfferUnlockDataConfig* config);
  static bool HasClaimableLoginPassReward(const IAPOfferUnlockDataConfig* config);
  // After every granted store purchase: activates the first-purchase pass once, and unlocks its offer when
  // its condition holds.
  bool TryActivateFirstPurchasePackage();
  // When the offer's window ends; false for an offer without a limit or whose window has not started.
  static bool TryGetWindowEnd(const IAPOfferUnlockDataConfig& config, DateTime& end_utc);

  // ---- Pop-ups
  bool HasPendingPopup();
  std::vector<const IAPOfferUnlockDataConfig*> GetPendingPopupOffers();
  bool ShouldDelayPopup(const IAPOfferUnlockDataConfig* config) const;
  ember::Task<> ShowPendingPopupsAsync(ember::CancellationToken token);
  void EvaluateAndShowPendingPopups();
  ember::CancellationToken GetLifetimeToken();
  BaseIapPopUpCanvas* OpenOfferCanvas(const IAPOfferUnlockDataConfig* offer);
  BaseIapPopUpCanvas* TryOpenOfferCanvas(EIAPType type);
  bool IsShowingPopupQueue() const { return showing_queue_; }

  // ---- Chapter rescue
  void OnCampaignChapterLost(const CampaignChapterLostSignal& signal);
  void OnCampaignChapterCompleted(const CampaignChapterCompletedSignal& signal);

  DESCRIBE(IAPOfferUnlockManager, ember::Component)

 protected:
  void OnDestroy() override;

 private:
  bool IsValid(const IAPOfferUnlockDataConfig* config) const;
  bool IsWindowExpired(const IAPOfferUnlockDataConfig& config, UserNewIAPData& data) const;
  bool IsOfferStillSatisfied(const IAPOfferUnlockDataConfig& config) const;
  bool IsAvailable(const IAPOfferUnlockDataConfig& config, UserNewIAPData& data) const;
  bool TryAddAvailableOffer(const IAPOfferUnlockDataConfig& config, UserNewIAPData& data);
  void RemoveOfferAvailability(const IAPOfferUnlockDataConfig& config, UserNewIAPData& data);
  void ScheduleOfferDurationRemoval(const IAPOfferUnlockDataConfig& config, UserNewIAPData& data, bool force);
  void RemoveExpiredOffer(std::string id, bool daily, DateTime end);
  void ScheduleDurationLimitedOffers();
  void LoadUnlockConfigs();
  void Changed(std::string_view reason);
  ember::Task<> WaitForOfferCanvasClosedAsync(BaseIapPopUpCanvas* canvas, ember::CancellationToken token);

  std::vector<const IAPOfferUnlockDataConfig*> unlockConfigs;
  bool initialized_ = false;
  bool showing_queue_ = false;
  ember::CancellationSource lifetime_;
  SignalEvent<HeroUpgradedSignal>::Handle hero_upgraded_;
  SignalEvent<ResourceConsumedSignal>::Handle resource_consumed_;
  SignalEvent<CampaignChapterLostSignal>::Handle chapter_lost_;
  SignalEvent<CampaignChapterCompletedSignal>::Handle chapter_completed_;
};

}  // namespace emberwall

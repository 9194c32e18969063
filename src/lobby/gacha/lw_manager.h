// The lucky wheel's rules. A period runs until the end stored in the save (`LWNewData`); once it has passed,
// the next check starts a new period of the table's length at once: spins, milestones and sale claims start
// again, and nothing granted is taken back. A spin is paid, drawn by weight, granted and saved before the
// wheel moves; a ten-spin is paid with its own price and lands on its tenth prize. Each milestone is claimed
// once a period; the sale rows are claimed through the claim engine, at most `maxClaimCount` times a UTC day.
//
// The lobby starts it (`Init`) at every entry; the main menu shows its button while the wheel's feature is
// open, with the red dot of `IsNotify` (posted as a LuckyWheel notify signal after every change).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/event_reward_entry.h"
#include "config/game_resource.h"
#include "config/lw_new_global_data_config.h"
#include "engine/core/event.h"
#include "foundation/date_time.h"
#include "foundation/singleton.h"
#include "lobby/shop/event_reward_entry_claimer.h"
#include "player/reward_status.h"

namespace emberwall {

class LWNewData;

class LwManager : public Singleton<LwManager> {
 public:
  LwManager();
  ~LwManager() override;

  ember::Event<> EventDataReset;
  ember::Event<> EventRewardClaimCountsReset;

  void Init() override;
  void CleanUp() override;
  bool IsInitialized() const { return initialized_; }
  // Starts a new period when none runs, clears the sale claims of another day, and reads the wheel.
  void LoadData();

  // The save's section, made when missing; null without user data.
  static LWNewData* Data();
  static const LWNewGlobalDataConfig* DataConfig();
  const std::vector<LwCellData>& CellData() const { return cell_data_; }
  int EventSpinCount() const;

  bool HasAvailableReward() const;
  bool HasEnoughSpinOnceCost() const;
  bool HasEnoughSpinTenTimesCost() const;
  static bool HasEnoughCost(const GameResourcePtr& cost);
  static bool TryConsumeCost(const GameResourcePtr& cost);

  // One spin: paid, drawn, granted and saved. `reward` is what was granted, `cell` the cell to land on.
  bool TryRoll(GameResourcePtr& reward, LwCellData& cell);
  // Ten draws, paid once with the ten-spin price; `cell` is the tenth prize's.
  bool TryRollTenTimes(GameResourceList& rewards, LwCellData& cell);
  void AddEventSpinCount(int count);

  ERewardStatus GetMilestoneRewardStatus(int milestone) const;
  bool TryClaimMilestoneReward(const LwMilestoneRewardData* data, GameResourcePtr& reward);

  // False without a period; the time left is never negative, and `expired` says it has run out.
  bool TryGetEventTimeLeft(TimeSpan& time_left, bool& expired) const;

  int GetEventRewardClaimCount(const EventRewardEntry* entry);
  bool CanClaimEventReward(const EventRewardEntry* entry);
  bool TryClaimEventReward(const EventRewardEntry* entry, EventRewardEntryClaimer::OnClaimed on_claimed);
  bool HasClaimableFreeOrAdEventReward();

  bool TryResetEventRewardClaimCountsForNewUtcDay();
  bool ResetExpiredLwNewDataIfNeeded();

  bool IsNotify();
  void UpdateNotify();

  DESCRIBE(LwManager, ember::Component)

 private:
  bool ResetEventRewardClaimCountsIfNewUtcDay();
  void ScheduleEventReset();
  void OnEventEndUtcReached();
  void SubscribeNotifyResources();
  EventRewardEntryClaimer& Claimer();

  std::vector<LwCellData> cell_data_;
  std::string event_reset_schedule_id_;
  std::shared_ptr<EventRewardEntryClaimer> claimer_;
  // The owners of the new-day and wallet listeners: dropping one ends its listener.
  std::shared_ptr<int> day_listener_;
  std::shared_ptr<int> wallet_listener_;
  bool initialized_ = false;
};

}  // namespace emberwall

/*
 * Runs the timed event behind the wheel. Init resets an event that has already ended, then
 * schedules a reset for the end of the current one, and each reset that fires schedules the next.
 * Changes of the token balance are turned into notify signals, judged by IsNotify. Without data or
 * config, the steps that need them are skipped.
 */
#include "lobby/gacha/lucky_wheel_manager.h"

#include "config/global_data_config_loader.h"
#include "config/wheel_of_fortune_global_data_config.h"
#include "foundation/game_events.h"
#include "foundation/time_manager_utc.h"
#include "lobby/gacha/canvas_lucky_wheel.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "player/wheel_of_fortune_data.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

LuckyWheelManager::LuckyWheelManager() = default;
LuckyWheelManager::~LuckyWheelManager() = default;

const WheelOfFortuneGlobalDataConfig* LuckyWheelManager::DataConfig() {
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  return tables ? tables->WheelOfFortuneGlobalDataConfig() : nullptr;
}

void LuckyWheelManager::Init() {
  const WheelOfFortuneGlobalDataConfig* config = DataConfig();
  // This comes before ScheduleReset so that the end time is read after the reset, not before it.
  if (data_ && config && TimeManagerUTC::IsExpiredUtc(data_->GetEventEndUtc())) ResetEvent(*config);
  if (data_) ScheduleReset();
  // Every entry adds one listener, for the manager's life; each posts the flag of this wheel.
  if (GameResourcePtr tokens = UserResource::GetResource(EResourceType::FortuneToken)) {
    tokens->Amount.Subscribe(ember::Lifetime(*this), [this](const BigNumber&) {
      GameEvents::Fire(NotifySignal(ENotifyType::LuckyWheel, IsNotify()));
    });
  }
}

void LuckyWheelManager::ScheduleReset() {
  TimeManagerUTC* clock = TimeManagerUTC::Find();
  if (!clock || !data_) return;
  if (!schedule_id_.empty()) clock->Cancel(schedule_id_);
  schedule_id_ = clock->ScheduleAtUtc(
      data_->GetEventEndUtc(),
      [this] {
        // The task has already fired, so its id is dropped first; otherwise ScheduleReset would
        // try to cancel it.
        schedule_id_.clear();
        if (const WheelOfFortuneGlobalDataConfig* config = DataConfig()) ResetEvent(*config);
        ScheduleReset();
      },
      true, ember::Lifetime(*this));
}

bool LuckyWheelManager::IsNotify() const {
  const WheelOfFortuneGlobalDataConfig* config = DataConfig();
  if (!data_ || !config) return false;
  // The last stage still counts: with 10 stages, stage 10 can notify and stage 11 cannot.
  return UserResource::IsEnoughResource(config->resourceType, config->price) &&
         data_->LevelStage.Value() <= config->MaxStage();
}

void LuckyWheelManager::ResetEvent(const WheelOfFortuneGlobalDataConfig& config) {
  if (!data_) return;
  data_->Reset(config.resetTime, config.alignToStartOfDayUtc);
  UserResource::SetGameResource(config.resourceType, BigNumber(0));
  // The save follows both the data and the balance, and listeners hear of the reset only after
  // that.
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("ResetEvent");
  OnEventReset.Invoke();
  if (UIManager* screens = UIManager::Find()) screens->OpenUI<CanvasLuckyWheelNotify>();
}

}  // namespace emberwall

// The first lucky wheel: a stage wheel whose spins cost tokens times a chosen multiplier and fill a chain of
// stages, each paying its reward. Its state is a WheelOfFortuneData that no section of the save holds; the
// lobby starts this manager at every entry, and with no state held it only follows the token balance and
// posts lucky-wheel notify signals that are off. No screen of the lobby opens its screens.
#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "foundation/singleton.h"

namespace emberwall {

class WheelOfFortuneData;
class WheelOfFortuneGlobalDataConfig;

class LuckyWheelManager : public Singleton<LuckyWheelManager> {
 public:
  LuckyWheelManager();
  ~LuckyWheelManager() override;

  // Raised after an event was reset.
  ember::Event<> OnEventReset;

  void Init() override;
  // The state the wheel plays on; none by default.
  WheelOfFortuneData* Data() const { return data_.get(); }
  void SetData(std::shared_ptr<WheelOfFortuneData> data) { data_ = std::move(data); }
  static const WheelOfFortuneGlobalDataConfig* DataConfig();
  // With state: the wallet holds one price of the token and a stage is left.
  bool IsNotify() const;
  // A new event: the stages start again, the page stays, and the token balance goes to 0.
  void ResetEvent(const WheelOfFortuneGlobalDataConfig& config);

  DESCRIBE(LuckyWheelManager, ember::Component)

 private:
  void ScheduleReset();

  std::shared_ptr<WheelOfFortuneData> data_;
  std::string schedule_id_;
};

}  // namespace emberwall

/*
 * Gives modifiers their random ids and runs the callbacks that end timed and hit-counted ones.
 */
#include "config/modify_stat_data.h"

namespace emberwall {

ModifyStatData::ModifyStatData(EStatType stat_type, EValueModifyType modify_type, float amount)
    : ModifyStatData(NewId(), stat_type, modify_type, amount) {}

std::string ModifyStatData::NewId() { return Guid::NewGuid().ToStringN(); }

void TimedModifyStatData::ChainOnTimeOut(std::function<void()> then) {
  if (!onTimeOutCallBack) {
    onTimeOutCallBack = std::move(then);
    return;
  }
  // The old callback moves into the new one, so chained steps run in the order they were added.
  onTimeOutCallBack = [first = std::move(onTimeOutCallBack), then = std::move(then)] {
    first();
    if (then) then();
  };
}

void OnHitModifyStatData::SetHitCount() {
  ++hitCount;
  // Runs last, since the callback is expected to remove this record.
  if (maxHitCount >= 1 && hitCount >= maxHitCount && onHitCountReachedCallBack) onHitCountReachedCallBack();
}

}  // namespace emberwall

// The banner that a boss fell, with the spirit it paid: it shows a moment after the kill, and once the last
// boss of the field is gone it opens the boss-slain reward choice.
#pragma once

#include <string>

#include "engine/async/task.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class LocalizeStringEvent;
class UtilityFeedback;

class UINotifyBossClear final : public CachedBehaviour {
 public:
  static constexpr const char* STR_SPIRIT = "<sprite=10> X ";

  ember::Ref<LocalizeStringEvent> txtRewardLSE;  // {0}: the spirit glyph, {1}: the amount
  ember::Ref<UtilityFeedback> fbPlayer;
  float waitForBossAnim = 1.5f;  // seconds of game time after the kill

  ember::Task<void> Setup(int reward, int currentBossWave);
  void UpdateText(int reward);

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UINotifyBossClear, CachedBehaviour, waitForBossAnim)
};

}  // namespace emberwall

// A numbered banner over the field ("Floor 3"): its feedback shows it, holds it and hides it.
#pragma once

#include "engine/core/component.h"

namespace emberwall {

class LocalizeStringEvent;
class UtilityFeedback;

class UINotifyWave final : public ember::Component {
 public:
  ember::Ref<LocalizeStringEvent> waveTextLSE;  // {0}: the number
  ember::Ref<UtilityFeedback> utilityFeedback;

  void Setup(int wave);

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UINotifyWave, ember::Component)
};

}  // namespace emberwall

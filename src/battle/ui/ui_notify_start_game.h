// The banner that opens a run: in the campaign and in a crown replay it names the stage, in a mode what its
// level names (a gate, a floor, a path's or a raid's stage). The level opens it as the run begins and closes
// it when the first wave comes; its feedbacks show and hide it.
#pragma once

#include "engine/core/component.h"

namespace emberwall {

class LocalizeStringEvent;
class UtilityFeedback;

class UINotifyStartGame final : public ember::Component {
 public:
  ember::Ref<UtilityFeedback> fbOpen, fbClose;
  ember::Ref<LocalizeStringEvent> lseChapter;  // {0}: the stage number, or the mode level's line
  ember::Ref<ember::Node> goCampaign;

  void Open();
  void Close();
  void SetupChapter();

 protected:
  void Awake() override;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UINotifyStartGame, ember::Component)
};

}  // namespace emberwall

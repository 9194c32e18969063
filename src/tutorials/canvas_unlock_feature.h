// The pop-up that shows a newly opened feature: its icon and name. Closing it announces the feature to the
// lobby's buttons and tabs.
#pragma once

#include "config/feature_unlock.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class CanvasUnlockFeature : public UICanvas {
 public:
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::ui::Label> txtName;
  ember::Event<> OnClickClose;

  void ShowUnlockFeature(EFeatureUnlock feature);
  void CloseClick();
  EFeatureUnlock Feature() const { return feature_; }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasUnlockFeature, UICanvas)

 private:
  EFeatureUnlock feature_ = EFeatureUnlock::None;
};

}  // namespace emberwall

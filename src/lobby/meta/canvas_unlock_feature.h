// The pop-up that shows a newly opened feature: its icon grows in, then a tap anywhere closes it. Closing it
// announces the feature to the lobby's buttons and tabs.
#pragma once

#include <string>

#include "config/feature_unlock.h"
#include "engine/anim/tween.h"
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
  // The screen-wide close, locked while the icon grows.
  ember::Ref<ember::ui::Button> btnClose;
  // What grows in: the icon's holder.
  ember::Ref<ember::Node> tfIcon;
  std::string ease = "out-back";
  float duration = 0.45f;  // seconds, in real time
  ember::Event<> OnClickClose;

  void ShowUnlockFeature(EFeatureUnlock feature);
  void CloseClick();
  // Closes, then announces the feature shown (none before the first) and raises OnClickClose, however the
  // pop-up is closed.
  void CloseDirectly() override;
  EFeatureUnlock Feature() const { return feature_; }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasUnlockFeature, UICanvas, ease, duration)

 protected:
  void OnDestroy() override;

 private:
  EFeatureUnlock feature_ = EFeatureUnlock::None;
  ember::Tween grow_;
};

}  // namespace emberwall

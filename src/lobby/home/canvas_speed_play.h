// The double speed dialog of the main menu: a switch between normal and double speed for the next campaign
// runs, and a one-time gift of gems the first time double speed is chosen. Each run started at double
// speed first plays a rewarded ad (the main menu's play rule).
#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class CanvasSpeedPlay : public UICanvas {
 public:
  static constexpr int kFirstSpeedGems = 100;

  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> outsideClick;
  ember::Ref<ember::ui::Toggle> tgStatus;  // on means normal speed
  ember::Ref<ember::Node> goTextActive;
  ember::Ref<ember::Node> goTextDeActive;
  ember::Ref<ember::Node> goBonus;
  ember::Ref<ember::ui::Image> imgBanner;
  std::string sprOn;   // the banner while double speed is on
  std::string sprOff;  // and while it is off

  void OnInit() override;
  // isOn: normal speed.
  void SetTextStatus(bool isOn);
  void OnChangeStatus(bool isOn);
  // isOn: double speed.
  void SetSpeedGame(bool isOn);
  void CloseCanvasSpeed() { CloseDirectly(); }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasSpeedPlay, UICanvas, sprOn, sprOff)
};

}  // namespace emberwall

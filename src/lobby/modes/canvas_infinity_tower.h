// The infinity tower's lobby entry: the record floor, the blood tickets a climb needs (held, not spent), the
// time to the next week and the play button, which starts a climb when the tickets are there and the game is
// online. Its texts and countdown are made when it opens, so it is made anew for each opening.
#pragma once

#include "foundation/big_number.h"
#include "presentation/screens/ui_canvas.h"

namespace ember::ui {
class Button;
class Label;
}  // namespace ember::ui

namespace emberwall {

class LocalizeStringEvent;
class UILightSweep;

class CanvasInfinityTower : public UICanvas {
 public:
  ember::Ref<ember::ui::Button> btnPlay, btnBack;
  ember::Ref<ember::ui::Label> txtRecord, txtResourceRequire, txtCountdown;
  ember::Ref<LocalizeStringEvent> lseBestStage;  // {0}: the record floor
  ember::Ref<UILightSweep> lightSweep;           // optional

  void OnInit() override;
  void Open() override;
  void CloseDirectly() override;
  void SetTextBestStage();
  void SetTextRequire();
  void OnClickPlay();
  void PlayInfinityTower();
  bool HasEnoughTickets() const;

 protected:
  void Update() override;

 private:
  BigNumber _require;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasInfinityTower, UICanvas)
};

}  // namespace emberwall

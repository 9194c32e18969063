// The lucky gates of a run, opened from the gameplay screen's lucky button: one gate per row of the lucky
// table, the run's spirit, one gate's detail panel at a time, the other gates held still while one rolls,
// and two ways to close it (its button and the dim ground around it). The run goes on while it is open.
#pragma once

#include <vector>

#include "foundation/big_number.h"
#include "foundation/game_enums.h"
#include "presentation/screens/ui_canvas.h"

namespace ember::ui {
class Button;
class Label;
}  // namespace ember::ui

namespace emberwall {

class UIInGameLuckySlot;

class CanvasInGameLucky final : public UICanvas {
 public:
  std::vector<ember::Ref<UIInGameLuckySlot>> slots;
  std::vector<ember::Ref<ember::Node>> panelSlots;
  ember::Ref<ember::ui::Label> txtSpirit;
  ember::Ref<ember::ui::Button> btnClose, btnCanvasClose;
  ember::Ref<ember::Node> tfLuckyLegend, tfButtonLuckyLegend;

  void OnInit() override;
  void SetupSlots();
  void ResetPanelSlot();
  void ShowPanelSlot(const UIInGameLuckySlot* sourceSlot);
  void SetTextSpiritAmount(const BigNumber& amount);
  void OnSlotSpinStateChanged(const UIInGameLuckySlot* sourceSlot, bool isSpinning);
  // The second gameplay tutorial keeps only the gates of one tier usable, and the screen open.
  void DisableOtherGates(HeroTier tier);
  void EnableInteractableGates();
  void OnClickClose();

  // The first gate of the tier, or null.
  const UIInGameLuckySlot* GateOfTier(HeroTier tier) const;
  ember::Vec2 LuckyLegendPos() const;
  ember::Vec2 ButtonLuckyLegendPos() const;

 private:
  void SetCloseButtonsInteractable(bool on);

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasInGameLucky, UICanvas)
};

}  // namespace emberwall

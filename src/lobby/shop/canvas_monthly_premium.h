// The 30-day premium: its price until bought, then the time it has left, and the purchase button. The
// purchase switches the premium on at once, without the store, so nothing opens this screen and no text
// leads to it.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class UserIAPData;

class CanvasMonthlyPremium final : public UICanvas {
 public:
  ember::Ref<ember::ui::Label> txtPrice;
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnOutsideClick;
  ember::Ref<ember::ui::Button> btnPurchase;

  void OnInit() override;
  void BackKey() override { CloseDirectly(); }
  void Refresh();
  void OnClickPurchase();
  static UserIAPData* IAPData();

  DESCRIBE(CanvasMonthlyPremium, UICanvas, txtPrice, btnClose, btnOutsideClick, btnPurchase)

 protected:
  void Update() override;

 private:
  bool Owned() const;
};

}  // namespace emberwall

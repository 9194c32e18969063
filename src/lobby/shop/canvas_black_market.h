// The black market's own screen, opened from the recruit screen with DevilStone and Gold in the top bar:
// one scroll holding the black-market sector, built once when the screen first starts and refreshed with
// the daily shop. Back returns the top bar to the recruit screen's.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class UIBlackMarket;

class CanvasBlackMarket : public UICanvas {
 public:
  ember::Ref<ember::ui::ScrollView> scrollRect;
  ember::Ref<ember::Node> rectTfContainer;
  ember::Ref<ember::ui::Button> btnBack;
  ember::Ref<ember::Node> blackMarketPrefab;  // the switched-off sector the screen copies once
  ember::Ref<UIBlackMarket> blackMarketSector;

  void OnInit() override;
  void CloseBlackMarket();
  void BackKey() override { CloseBlackMarket(); }

  DESCRIBE(CanvasBlackMarket, UICanvas, scrollRect, rectTfContainer, btnBack, blackMarketPrefab)

 protected:
  void OnDisable() override;
};

}  // namespace emberwall

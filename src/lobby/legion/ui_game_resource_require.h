// One item of a price: its icon and "held/required", the held part in the buff colour when enough is held
// and in the not-enough colour otherwise.
#pragma once

#include "config/game_resource.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "presentation/widgets/ui_view.h"

namespace emberwall {

class UIGameResourceRequire : public UIViewOf<GameResourcePtr> {
 public:
  ember::Ref<ember::ui::Label> txtResource;
  ember::Ref<ember::ui::Image> imgIcon;

  void Refresh() override;

  // "<color=#RRGGBB>held</color>/required" in the large-number display form.
  static std::string RequireText(const BigNumber& held, const BigNumber& required);

  DESCRIBE(UIGameResourceRequire, UIView, txtResource, imgIcon)
};

// Shows item i of `cost` in cell i, hides the remaining cells.
void ShowCost(const std::vector<ember::Ref<UIGameResourceRequire>>& cells, const GameResourceList& cost);

}  // namespace emberwall

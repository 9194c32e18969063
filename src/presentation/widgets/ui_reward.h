// UIReward shows one reward or cost item as a small view: its frame, its icon and "x" with the amount's
// display form, and an optional info button that opens the resource tooltip beside it. Shown without an item
// it keeps what it showed.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/ui_view.h"

namespace emberwall {

class UIReward : public UIViewOf<ShownResourcePtr> {
 public:
  ember::Ref<ember::ui::Image> imgFrame;
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::ui::Label> txtAmount;
  ember::Ref<ember::ui::Button> btnInfo;

  void Initialization() override;
  void Refresh() override;
  // Answers whether the tooltip opened.
  bool OnClickShowInfo();

  static void DescribeMore(ember::TypeInfo& info);

  DESCRIBE(UIReward, UIView)
};

}  // namespace emberwall

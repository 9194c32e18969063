// The rename dialog: a text field for a name of 2 to 8 characters. The first rename is rewarded with gems;
// a name that does not fit is refused with a notice and nothing changes.
#pragma once

#include <string>

#include "config/game_resource.h"
#include "engine/anim/feedback.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class CanvasUserName : public UICanvas {
 public:
  ember::Ref<ember::ui::TextInput> inputUserName;
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnOutsideClick;
  ember::Ref<ember::ui::Button> btnConfirm;
  ember::Ref<ember::Node> goNoti;
  ember::Ref<ember::Node> goFirstGem;
  ember::Ref<ember::anim::Feedback> UtilityFeedback;
  int amountGem = 50;  // the first rename's gift

  CanvasUserName() { canvasType = ECanvasType::Main; }
  void OnInit() override;
  void SetUpGoFirstGem();
  bool ValidateUsername() const;
  void ConfirmUserName();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasUserName, UICanvas, inputUserName, btnClose, btnOutsideClick, btnConfirm, goNoti, goFirstGem,
           amountGem)

 private:
  // The first rename's gems, granted and marked; null once given.
  GameResourcePtr AddResourceIsFirst();
};

}  // namespace emberwall

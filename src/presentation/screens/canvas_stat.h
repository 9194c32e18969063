// The stats guide, opened from the run's settings bar: what each of a hero's numbers means. Everything it
// shows is on its template; the code only closes it.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class CanvasStat : public UICanvas {
 public:
  ember::Ref<ember::ui::Button> btnBack;

  void OnInit() override;

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasStat, UICanvas)
};

}  // namespace emberwall

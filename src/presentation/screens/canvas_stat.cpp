/*
 * Lets the back button close the guide through CloseDirectly(); the button is optional, so a
 * template without one gets no binding.
 */
#include "presentation/screens/canvas_stat.h"

namespace emberwall {

void CanvasStat::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&CanvasStat::btnBack>("btnBack", true));
}

void CanvasStat::OnInit() {
  UICanvas::OnInit();
  if (ember::ui::Button* button = btnBack.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { CloseDirectly(); });
}

}  // namespace emberwall

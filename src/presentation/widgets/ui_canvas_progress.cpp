/*
 * Turns a pair of mana figures into a label text and a slider fill; either widget may be absent
 * without stopping the other.
 */
#include "presentation/widgets/ui_canvas_progress.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace emberwall {

void UICanvasProgress::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UICanvasProgress::slider>("slider", /*optional=*/true));
  info.fields.push_back(MakeField<&UICanvasProgress::txtMp>("txtMp", /*optional=*/true));
}

std::string UICanvasProgress::FloatText(float value) {
  char buffer[32];
  // to_chars writes no terminating zero, so the string must end at result.ptr.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void UICanvasProgress::SetProgress(float currentMp, float maxMp) {
  if (ember::ui::Label* label = txtMp.Get()) label->SetText(FloatText(currentMp) + "/" + FloatText(maxMp));
  ember::ui::Slider* bar = slider.Get();
  if (!bar) return;
  float fill = 0;
  if (currentMp > 0) {
    const float ratio = currentMp / maxMp;  // +inf over a maximum of 0: full
    // NaN (infinity over infinity, say) has to be caught first, as clamp would hand it through. 15
    // of 60 fills 0.25; 80 of 60 fills 1.
    fill = std::isnan(ratio) ? 0 : std::clamp(ratio, 0.0f, 1.0f);
  }
  bar->SetValue(fill, true);
}

}  // namespace emberwall

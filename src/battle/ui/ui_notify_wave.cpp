/*
 * Writes a number into a localized line, then shows the banner and plays its feedback.
 */
#include "battle/ui/ui_notify_wave.h"

#include <string>

#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "presentation/feedback/utility_feedback.h"
#include "presentation/widgets/localize_string_event.h"

namespace emberwall {

void UINotifyWave::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UINotifyWave::waveTextLSE>("waveTextLSE"));
  info.fields.push_back(MakeField<&UINotifyWave::utilityFeedback>("utilityFeedback", true));
}

void UINotifyWave::Setup(int wave) {
  // The text is set before the node is activated, so the banner does not appear with the previous
  // number. waveTextLSE is required and used unchecked.
  waveTextLSE->SetArguments({std::to_string(wave)});
  waveTextLSE->RefreshString();
  GetNode().SetActive(true);
  if (UtilityFeedback* feedback = utilityFeedback.Get()) feedback->PlayFeedbacksInstant();
}

}  // namespace emberwall

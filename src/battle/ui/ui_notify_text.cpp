#include "battle/ui/ui_notify_text.h"

#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "presentation/feedback/utility_feedback.h"

namespace emberwall {

void UINotifyText::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UINotifyText::feedback>("feedback", /*optional=*/true));
}

void UINotifyText::Show() {
  GetNode().SetActive(true);
  if (UtilityFeedback* played = feedback.Get()) {
    played->StopFeedback();
    played->ResetFeedbacks();
    played->PlayFeedbacksInstant();
  }
}

}  // namespace emberwall

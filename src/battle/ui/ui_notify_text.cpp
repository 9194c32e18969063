/*
 * Puts a text toast at a given place and replays its feedback, using a flag taken at showing time
 * to decide whether a popup may hide it.
 */
#include "battle/ui/ui_notify_text.h"

#include "battle/flow/run_popups.h"
#include "engine/core/node.h"
#include "engine/core/type_info.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "presentation/feedback/utility_feedback.h"

namespace emberwall {

void UINotifyText::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UINotifyText::feedback>("feedback", /*optional=*/true));
  info.fields.push_back(ember::detail::MakeField<&UINotifyText::txtNotify>("txtNotify", /*optional=*/true));
}

bool UINotifyText::IsActivate() const { return GetNode().ActiveInHierarchy(); }

void UINotifyText::Setup(const std::string& notifyText, ember::Vec2 position) {
  if (auto* rect = GetNode().GetComponent<ember::ui::Rect>()) rect->offset = position;
  if (ember::ui::Label* text = txtNotify.Get()) text->SetText(notifyText);
  Show();
}

void UINotifyText::Show() {
  // Remembers whether a popup was already open, so a notice raised over one is not hidden by
  // Update on the next frame.
  _shownOverPopup = IsRunPopupOpen();
  GetNode().SetActive(true);
  if (UtilityFeedback* played = feedback.Get()) {
    played->StopFeedback();
    played->ResetFeedbacks();
    played->PlayFeedbacksInstant();
  }
}

void UINotifyText::Update() {
  // Hides only a notice shown before the popup opened; the flag holds until the next Show.
  if (!_shownOverPopup && IsRunPopupOpen()) GetNode().SetActive(false);
}

}  // namespace emberwall

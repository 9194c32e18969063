/*
 * Turns a notification type into what is switched on: the badge for anything but None, then the
 * mark that matches. Either mark may be missing.
 */
#include "presentation/widgets/ui_notification.h"

#include "engine/core/node.h"

namespace emberwall {

void UINotification::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UINotification::goNew>("goNew", /*optional=*/true));
  info.fields.push_back(MakeField<&UINotification::goUpgrade>("goUpgrade", /*optional=*/true));
}

void UINotification::SetNotification(ENotificationType type) {
  if (IsDestroying()) return;
  EnableObject(type != ENotificationType::None);
  // On None the marks keep their state; the next other type sets both again.
  if (type == ENotificationType::None) return;
  if (ember::Node* mark = goNew.Get()) mark->SetActive(type == ENotificationType::New);
  if (ember::Node* mark = goUpgrade.Get()) mark->SetActive(type == ENotificationType::Upgrade);
}

// True means New, so it also replaces an Upgrade mark that was showing.
void UINotification::ShowNotification(bool value) {
  if (value) {
    SetNotification(ENotificationType::New);
  } else {
    HideNotification();
  }
}

void UINotification::HideNotification() { EnableObject(false); }

}  // namespace emberwall

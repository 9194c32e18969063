// Something that carries a red dot for the screen that owns it: a home tab, the hero screen. The owner
// evaluates its rule and tells it which mark to show, or none.
#pragma once

namespace emberwall {

enum class ENotificationType : int;  // presentation/widgets/ui_notification.h

class INotifiable {
 public:
  virtual bool HasNotification() const = 0;
  virtual void CheckNotification(ENotificationType notificationType) = 0;
  virtual void HideNotification() = 0;

 protected:
  ~INotifiable() = default;
};

}  // namespace emberwall

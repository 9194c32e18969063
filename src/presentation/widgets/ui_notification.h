// UINotification is the red-dot badge on a button: shown for something new or for an upgrade that waits,
// with the mark of that kind, and hidden for nothing.
#pragma once

#include "engine/data/enum.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

EMBER_ENUM(ENotificationType, None = 0, New = 1, Upgrade = 2)

class UINotification : public CachedBehaviour {
 public:
  ember::Ref<ember::Node> goNew;
  ember::Ref<ember::Node> goUpgrade;

  void SetNotification(ENotificationType type);
  // true: New; false: hidden.
  void ShowNotification(bool value);
  void HideNotification();

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UINotification, CachedBehaviour)
};

}  // namespace emberwall

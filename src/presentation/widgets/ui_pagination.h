// UIPagination is one page dot: lit for the page in view, dim for the others.
#pragma once

#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class UIPagination : public CachedBehaviour {
 public:
  ember::Ref<ember::Node> goOn;
  ember::Ref<ember::Node> goOff;

  void On();
  void Off();

 private:
  void Show(bool on);

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIPagination, CachedBehaviour)
};

}  // namespace emberwall

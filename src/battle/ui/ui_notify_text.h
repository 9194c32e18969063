// A short refusal or notice over the board ("Not enough coins!", "The board is full!"): each showing plays
// its feedback again from the start, which fades it in, holds it and lets it go.
#pragma once

#include "foundation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class UtilityFeedback;

class UINotifyText final : public CachedBehaviour {
 public:
  ember::Ref<UtilityFeedback> feedback;

  void Show();

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UINotifyText, CachedBehaviour)
};

}  // namespace emberwall

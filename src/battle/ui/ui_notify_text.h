// A short refusal or notice over the board ("Not enough coins!", "The board is full!"): each showing plays
// its feedback again from the start, which fades it in, holds it and lets it go. A notice of the run
// beneath goes at once when a screen that asks the player for something opens over it.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace ember::ui {
class Label;
}  // namespace ember::ui

namespace emberwall {

class UtilityFeedback;

class UINotifyText final : public CachedBehaviour {
 public:
  ember::Ref<UtilityFeedback> feedback;
  ember::Ref<ember::ui::Label> txtNotify;  // the text as the template sets it, unless Setup gives one

  void Show();
  void Activate() { Show(); }
  // Places the toast at a point of its parent, with its own text.
  void Setup(const std::string& notifyText, ember::Vec2 position);
  bool IsActivate() const;

 protected:
  void Update() override;

 private:
  bool _shownOverPopup = false;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UINotifyText, CachedBehaviour)
};

}  // namespace emberwall

// UIButtonLanguage is one language's row on the language screen: a tap hands its language to that screen,
// and it shows whether it is the language in use.
#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "foundation/game_enums.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class UIButtonLanguage : public CachedBehaviour {
 public:
  ELanguage language = ELanguage::None;
  ember::Ref<ember::ui::Image> imgSelect;
  ember::Ref<ember::ui::Image> imgDisable;
  ember::Ref<ember::ui::Button> btn;  // the own node's when left out

  ELanguage Language() const { return language; }
  void OnClick();
  void SetSelected(bool selected);

  // Where a tapped language goes: the language screen sets it while it is open, and clears it.
  static void SetLanguageHandler(std::function<void(ELanguage)> handler);

 protected:
  void Start() override;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIButtonLanguage, CachedBehaviour, language)
};

}  // namespace emberwall

// FloatingTextManager is a self-contained way to show floating texts with a fixed look per kind (damage,
// critical, heal), beside the floating-text screens' pools: a free text is one of its own that is switched
// off, else a new one is made from the text template. It lives across scene loads; it neither animates nor
// hides its texts, so a caller that wants the pop asks the text for it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "presentation/cached_behaviour.h"
#include "presentation/widgets/ui_floating_text.h"

namespace ember {
class Templates;
}  // namespace ember

namespace emberwall {

class FloatingTextManager : public CachedBehaviour {
 public:
  static constexpr const char* kTemplate = "Canvas/FloatingText";
  static constexpr const char* kTextTemplate = "Widget/PopText";

  int defaultFontSize = 50;
  ember::Ref<ember::Node> floatingTextContainer;
  std::vector<ember::Ref<UIFloatingText>> uiFloatingTexts;
  ember::Color normalDmgColor{1, 1, 1, 1};
  ember::Color critDmgColor{1, 0.82f, 0.29f, 1};
  ember::Color healTextColor{0.56f, 0.82f, 0.31f, 1};

  // The catalogue the manager and its texts are made from; the game sets it at start-up.
  static void UseTemplates(ember::Templates* templates);
  // Made under the persistent scene on first use; null (and an error logged) without its template.
  static FloatingTextManager* Instance();

  void ShowDmgText(ember::Vec2 worldPos, long long dmgAmount);
  // The icon is not shown.
  void ShowDmgCriticalText(ember::Vec2 worldPos, long long dmgAmount, const std::string& critIcon = {});
  void ShowHealText(ember::Vec2 worldPos, long long healAmount);
  void ShowFloatingText(ember::Vec2 worldPos, const std::string& content, ember::Color color, float fontSize);
  // A switched-off text of the list, else a new one; null without the text template.
  UIFloatingText* GetFloatingText();

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(FloatingTextManager, CachedBehaviour, defaultFontSize, normalDmgColor, critDmgColor, healTextColor)
};

}  // namespace emberwall

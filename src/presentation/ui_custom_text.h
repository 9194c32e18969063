// UICustomText is a label whose text can come from the config's localisation table (one text per
// ELocalizeType and language) instead of the string tables. It drives the rich-text label on its own node.
// Authored with `isCustomTextContent`; when a language change reaches it, it shows that language's text, or
// nothing when its type has no item.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "foundation/game_enums.h"
#include "foundation/localization.h"

namespace ember::ui {
class Label;
}  // namespace ember::ui

namespace emberwall {

class UICustomText : public ember::Component {
 public:
  ELocalizeType localizeType = ELocalizeType::None;
  bool isCustomTextContent = false;

  void ChangeLanguage(ELanguage language);
  // What shows: the label's text, or the last text set while the node has no label.
  const std::string& Text() const;
  void SetText(std::string text);
  // The label this drives, or null when its node has none.
  ember::ui::Label* Label() const;

 private:
  std::string text_;

  DESCRIBE(UICustomText, ember::Component, localizeType, isCustomTextContent)
};

}  // namespace emberwall

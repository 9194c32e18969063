// UICustomText is a label whose text can come from the config's localisation table (one text per
// ELocalizeType and language) instead of the string tables. Authored with `isCustomTextContent`; when a
// language change reaches it, it shows that language's text, or nothing when its type has no item.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "foundation/game_enums.h"
#include "foundation/localization.h"

namespace emberwall {

class UICustomText : public ember::Component {
 public:
  ELocalizeType localizeType = ELocalizeType::None;
  bool isCustomTextContent = false;

  void ChangeLanguage(ELanguage language);
  // The text to show.
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

 private:
  // TODO(localised-text): drive the rich-text label of the UI once the engine has one; until then the
  // text is kept here.
  std::string text_;

  DESCRIBE(UICustomText, ember::Component, localizeType, isCustomTextContent)
};

}  // namespace emberwall

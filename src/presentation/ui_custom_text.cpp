/*
 * Passes text through to the label on the same node, looked up on each call, and keeps its own
 * copy only while there is no label.
 */
#include "presentation/ui_custom_text.h"

#include "engine/ui/label.h"

namespace emberwall {

void UICustomText::ChangeLanguage(ELanguage language) {
  if (!isCustomTextContent) return;
  LocalizeManager* manager = LocalizeManager::Find();
  // With no manager the text is cleared, so the old language does not linger.
  SetText(manager ? manager->GetLocalizedValue(localizeType, language) : std::string());
}

const std::string& UICustomText::Text() const {
  if (const ember::ui::Label* label = Label()) return label->Text();
  return text_;
}

void UICustomText::SetText(std::string text) {
  if (ember::ui::Label* label = Label()) {
    label->SetText(std::move(text));
    return;
  }
  text_ = std::move(text);
}

ember::ui::Label* UICustomText::Label() const { return GetComponent<ember::ui::Label>(); }

}  // namespace emberwall

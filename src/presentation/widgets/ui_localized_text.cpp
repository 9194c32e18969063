/*
 * Looks the text up on enable and on each language change, both through Refresh.
 */
#include "presentation/widgets/ui_localized_text.h"

#include "engine/core/node.h"
#include "foundation/localization.h"

namespace emberwall {

void UILocalizedText::Awake() {
  LocalizeManager::OnLanguageChanged().Add(ember::Lifetime(*this), [this](ELanguage) { Refresh(); });
}

void UILocalizedText::OnEnable() { Refresh(); }

void UILocalizedText::Refresh() {
  ember::ui::Label* label = GetNode().GetComponent<ember::ui::Label>();
  if (!label) return;
  // Taken once, before the first write: a later read would keep a translated text as the fallback.
  if (!fallback_taken_) {
    fallback_ = label->Text();
    fallback_taken_ = true;
  }
  label->SetText(ExtensionLocalization::GetString(table, key, fallback_));
}

}  // namespace emberwall

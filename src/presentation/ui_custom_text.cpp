#include "presentation/ui_custom_text.h"

namespace emberwall {

void UICustomText::ChangeLanguage(ELanguage language) {
  if (!isCustomTextContent) return;
  LocalizeManager* manager = LocalizeManager::Find();
  text_ = manager ? manager->GetLocalizedValue(localizeType, language) : std::string();
}

}  // namespace emberwall

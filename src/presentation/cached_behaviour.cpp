/*
 * Converts between local and world rotation by summing along the parent chain, and ties a widget's
 * language listener to its enabled state.
 */
#include "presentation/cached_behaviour.h"

#include <cmath>

#include "foundation/localization.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

float CachedBehaviour::Rotation() const {
  float degrees = 0;
  for (const ember::Node* node = &GetNode(); node; node = node->Parent()) degrees += node->Rotation();
  return degrees;
}

void CachedBehaviour::SetRotation(float degrees) {
  const ember::Node* parent = GetNode().Parent();
  float above = 0;
  for (const ember::Node* node = parent; node; node = node->Parent()) above += node->Rotation();
  // With a parent at 30 and a grandparent at 10, a request for 90 stores 50 here, and Rotation()
  // adds up to 90 again.
  GetNode().SetRotation(degrees - above);
}

float CachedBehaviour::EulerLocalRotation() const {
  // fmod keeps the sign of its input: -450 leaves -90, which the next line lifts to 270.
  float degrees = std::fmod(GetNode().Rotation(), 360.0f);
  return degrees < 0 ? degrees + 360.0f : degrees;
}

void CachedBehaviour::EnableObject(bool enable) {
  if (IsDestroying()) return;
  GetNode().SetActive(enable);
}

void UIComponent::OnLanguageChanged(ELanguage language) {
  for (const ember::Ref<UICustomText>& text : uiTexts) {
    if (UICustomText* live = text.Get()) live->ChangeLanguage(language);
  }
}

void UIComponent::OnEnable() {
  LocalizeManager::OnLanguageChanged().Add(*this, &UIComponent::OnLanguageChanged);
}

void UIComponent::OnDisable() {
  LocalizeManager::OnLanguageChanged().Remove(*this, &UIComponent::OnLanguageChanged);
}

}  // namespace emberwall

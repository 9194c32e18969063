#include "lobby/home/ui_main_menu_feature.h"

#include "lobby/home/canvas_inventory.h"
#include "lobby/meta/feature_unlock_manager.h"
#include "player/user_tutorial_data.h"
#include "presentation/screens/ui_manager.h"
#include "tutorials/feature_unlock_event.h"

namespace emberwall {
namespace {

bool IsUnlocked(EFeatureUnlock feature) {
  UserTutorialData* tutorial = FeatureUnlockManager::TutorialData();
  return tutorial && tutorial->IsFeatureUnlocked(feature);
}

}  // namespace

void UIMainMenuFeature::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UIMainMenuFeature::btnBag>("btnBag", true));
  info.fields.push_back(MakeField<&UIMainMenuFeature::goBag>("goBag", true));
  info.fields.push_back(MakeField<&UIMainMenuFeature::imgRightBackground>("imgRightBackground", true));
  info.methods.push_back(EMBER_METHOD(UIMainMenuFeature, OnClickOpenInventory));
}

void UIMainMenuFeature::Setup() {
  if (!_isSetup) {
    _isSetup = true;
    if (ember::ui::Button* button = btnBag.Get())
      button->onClick.Add(*this, &UIMainMenuFeature::OnClickOpenInventory);
    // TODO(quests): the quest, calendar, lucky wheel and enemy codex buttons and their red dots.
  }
  RefreshNotifications();
  ApplyFeatureGates();
}

// The bag has no red dot; the column's other buttons bring theirs.
void UIMainMenuFeature::RefreshNotifications() {}

bool UIMainMenuFeature::AnyUnlockedRight() {
  // TODO(quests): also Quest, the three calendars, the lucky wheel and the enemy codex, with their buttons.
  return IsUnlocked(EFeatureUnlock::Bag);
}

void UIMainMenuFeature::ApplyFeatureGates() {
  if (goBag) goBag->SetActive(IsUnlocked(EFeatureUnlock::Bag));
  if (imgRightBackground) imgRightBackground->GetNode().SetActive(AnyUnlockedRight());
}

void UIMainMenuFeature::OnClickOpenInventory() {
  if (CanvasInventory* bag = UIManager::Ins().OpenUI<CanvasInventory>()) bag->OpenInventory();
}

void UIMainMenuFeature::OnEnable() {
  CachedBehaviour::OnEnable();
  unlock_listener_ = FeatureUnlockEvent::Bus().Add(*this, &UIMainMenuFeature::OnBusEvent);
}

void UIMainMenuFeature::OnDisable() {
  FeatureUnlockEvent::Bus().Remove(unlock_listener_);
  CachedBehaviour::OnDisable();
}

void UIMainMenuFeature::OnBusEvent(FeatureUnlockEvent event) {
  if (imgRightBackground) imgRightBackground->GetNode().SetActive(AnyUnlockedRight());
  if (event.feature == EFeatureUnlock::Bag && goBag) goBag->SetActive(IsUnlocked(EFeatureUnlock::Bag));
}

}  // namespace emberwall

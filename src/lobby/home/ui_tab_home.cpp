#include "lobby/home/ui_tab_home.h"

#include <string>

#include "battle/formulas.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/localization.h"
#include "lobby/home/canvas_home.h"
#include "lobby/meta/feature_unlock_manager.h"
#include "lobby/meta/progression_manager.h"
#include "player/user_tutorial_data.h"
#include "tutorials/feature_unlock_event.h"

namespace emberwall {
namespace {

void Show(const ember::Ref<ember::Node>& node, bool on) {
  if (node) node->SetActive(on);
}
// A lock caption: the string table's format with the level or stage in it.
void ShowLabel(const ember::Ref<ember::ui::Label>& label, bool on, std::string_view key = {}, int value = 0) {
  if (!label) return;
  label->GetNode().SetActive(on);
  if (!on) return;
  std::string text = ExtensionLocalization::GetString("Lobby", key, "{0}");
  if (std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(value));
  label->SetText(std::move(text));
}

}  // namespace

void UITabHome::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UITabHome::goIconDeselect>("goIconDeselect", true));
  info.fields.push_back(ember::detail::MakeField<&UITabHome::goLock>("goLock", true));
  info.fields.push_back(ember::detail::MakeField<&UITabHome::txtUnlockLevel>("txtUnlockLevel", true));
  info.fields.push_back(ember::detail::MakeField<&UITabHome::txtUnlockChapter>("txtUnlockChapter", true));
  info.methods.push_back(EMBER_METHOD(UITabHome, OnSelectTab));
}

void UITabHome::Setup() {
  UserTutorialData* tutorial = FeatureUnlockManager::TutorialData();
  const auto unlock = static_cast<EFeatureUnlock>(static_cast<int>(feature));
  const bool unlocked = feature != EFeature::None && tutorial && tutorial->IsFeatureUnlocked(unlock);
  isLocked = !unlocked;
  if (btnSelect && !wired_) {
    btnSelect->onClick.Add(*this, &UITabHome::OnSelectTab);
    wired_ = true;
  }
  if (unlocked) {
    ShowLabel(txtUnlockLevel, false);
    ShowLabel(txtUnlockChapter, false);
    Show(goLock, false);
    if (btnSelect) btnSelect->SetInteractable(true);
    return;
  }
  if (btnSelect) btnSelect->SetInteractable(false);
  Show(goSelect, false);
  Show(goDeselect, true);
  Show(goIconDeselect, false);
  Show(goLock, true);
  const FeatureUnlockConditionDataConfig* condition = FeatureUnlockManager::Ins().GetUnlockCondition(unlock);
  if (auto* level = dynamic_cast<const LevelRequirementConditionDataConfig*>(condition)) {
    ShowLabel(txtUnlockChapter, false);
    ShowLabel(txtUnlockLevel, true, "UnlockLevel", level->requiredLevel);
  } else if (auto* chapter = dynamic_cast<const ChapterCompleteConditionDataConfig*>(condition)) {
    ShowLabel(txtUnlockLevel, false);
    ShowLabel(txtUnlockChapter, true, "UnlockChapter",
              Formula::GetChapterFromSub(chapter->chapterId, chapter->subChapterId));
  } else {
    ShowLabel(txtUnlockLevel, false);
    ShowLabel(txtUnlockChapter, false);
  }
}

void UITabHome::OnEnable() {
  unlock_listener_ = FeatureUnlockEvent::Bus().Add(*this, &UITabHome::OnBusEvent);
}

void UITabHome::OnDisable() { FeatureUnlockEvent::Bus().Remove(unlock_listener_); }

void UITabHome::OnBusEvent(FeatureUnlockEvent event) {
  if (feature == EFeature::None || static_cast<int>(event.feature) != static_cast<int>(feature)) return;
  UserTutorialData* tutorial = FeatureUnlockManager::TutorialData();
  if (!tutorial || !tutorial->IsFeatureUnlocked(event.feature)) {
    isLocked = true;
    return;
  }
  isLocked = false;
  if (btnSelect) btnSelect->SetInteractable(true);
  Show(goLock, false);
  ShowLabel(txtUnlockLevel, false);
  ShowLabel(txtUnlockChapter, false);
  if (!_isSelected) {
    Show(goDeselect, true);
    Show(goIconDeselect, true);
  }
}

void UITabHome::OnSelectTab() {
  if (isLocked) return;
  CanvasHome* home = GetNode().GetComponentInParent<CanvasHome>();
  if (home) home->OpenCanvas(feature);
  SelectTab();
  if (home) {
    for (const auto& tab : home->tabs) {
      if (tab && tab.Get() != this) tab->DeSelectTab();
    }
  }
  if (feature == EFeature::Lobby) ProgressionManager::Ins().RunFromHomeTab();
}

void UITabHome::SelectTab() {
  Show(goSelect, true);
  Show(goDeselect, false);
  _isSelected = true;
}

void UITabHome::DeSelectTab() {
  Show(goSelect, false);
  Show(goDeselect, true);
  _isSelected = false;
}

}  // namespace emberwall

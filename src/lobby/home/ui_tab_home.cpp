/*
 * Runs one tab of the home bar through its locked, deselected and selected looks. Setup reads the
 * lock from the tutorial data and wires the buttons, and a later FeatureUnlockEvent can open the
 * tab in place while it is enabled. A tap on an open tab goes through OnSelectTab, which opens the
 * tab's canvas, selects this tab and deselects its siblings through CanvasHome's list. isLocked
 * gates taps and dots alike, while _isSelected and _hasNotification decide which of the two dots
 * shows. The small second component restarts an animator's state on enabling.
 */
#include "lobby/home/ui_tab_home.h"

#include <cmath>
#include <string>

#include "config/formulas.h"
#include "engine/anim/animator.h"
#include "engine/anim/feedback.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/localization.h"
#include "foundation/text_arguments.h"
#include "lobby/home/canvas_home.h"
#include "lobby/home/canvas_notification_main_menu.h"
#include "lobby/meta/feature_unlock_event.h"
#include "lobby/meta/feature_unlock_manager.h"
#include "lobby/meta/progression_manager.h"
#include "player/user_tutorial_data.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/ui_notification.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

// A lock caption: the string table's format with the level or stage in it.
void ShowLabel(const ember::Ref<ember::ui::Label>& label, bool on, std::string_view key = {}, int value = 0) {
  if (!label) return;
  label->GetNode().SetActive(on);
  if (!on) return;
  label->SetText(
      FillArguments(ExtensionLocalization::GetString("Lobby", key, "{0}"), {std::to_string(value)}));
}

}  // namespace

// The true in each entry marks the field as optional.
void UITabHome::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UITabHome::btnLocked>("btnLocked", true));
  info.fields.push_back(MakeField<&UITabHome::goIconDeselect>("goIconDeselect", true));
  info.fields.push_back(MakeField<&UITabHome::tfIconSelect>("tfIconSelect", true));
  info.fields.push_back(MakeField<&UITabHome::goLock>("goLock", true));
  info.fields.push_back(MakeField<&UITabHome::uiNotificationSelect>("uiNotificationSelect", true));
  info.fields.push_back(MakeField<&UITabHome::uiNotificationDeSelect>("uiNotificationDeSelect", true));
  info.fields.push_back(MakeField<&UITabHome::txtUnlockLevel>("txtUnlockLevel", true));
  info.fields.push_back(MakeField<&UITabHome::txtUnlockChapter>("txtUnlockChapter", true));
  info.fields.push_back(MakeField<&UITabHome::fbUnlock>("fbUnlock", true));
  info.methods.push_back(EMBER_METHOD(UITabHome, OnSelectTab));
}

void UITabHome::Setup() {
  UserTutorialData* tutorial = FeatureUnlockManager::TutorialData();
  // The two enums share their numbers, so the cast goes by value: Shop, which is 4, asks for the
  // unlock numbered 4.
  const auto unlock = static_cast<EFeatureUnlock>(static_cast<int>(feature));
  // A tab without a feature counts as locked, and so does every tab while there is no tutorial
  // data.
  const bool unlocked = feature != EFeature::None && tutorial && tutorial->IsFeatureUnlocked(unlock);
  isLocked = !unlocked;
  // Setup may run more than once; without wired_ a second run would add the handlers again and one
  // tap would fire them twice.
  if (!wired_) {
    if (btnSelect) btnSelect->onClick.Add(*this, &UITabHome::OnSelectTab);
    if (btnLocked) btnLocked->onClick.Add(*this, &UITabHome::OnClickLocked);
    wired_ = true;
  }
  // An open tab loses the lock's parts here, and its selected or deselected look stays as it was.
  if (unlocked) {
    ShowLabel(txtUnlockLevel, false);
    ShowLabel(txtUnlockChapter, false);
    SetShown(goLock, false);
    if (btnSelect) btnSelect->SetInteractable(true);
    return;
  }
  // A locked tab keeps the deselected background, but the lock takes the place of its icon and
  // both dots go out.
  if (btnSelect) btnSelect->SetInteractable(false);
  SetShown(goSelect, false);
  SetShown(goDeselect, true);
  SetShown(goIconDeselect, false);
  SetShown(goLock, true);
  SetShown(uiNotificationSelect, false);
  SetShown(uiNotificationDeSelect, false);
  const FeatureUnlockConditionDataConfig* condition = FeatureUnlockManager::Ins().GetUnlockCondition(unlock);
  // A dynamic_cast of null gives null, so a feature with no condition falls through to the last
  // branch and shows the lock without a caption.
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

void UITabHome::OnClickLocked() {
  if (!isLocked) return;
  UIManager* screens = UIManager::Find();
  CanvasNotificationMainMenu* notices = screens ? screens->OpenUI<CanvasNotificationMainMenu>() : nullptr;
  if (!notices) return;
  const auto unlock = static_cast<EFeatureUnlock>(static_cast<int>(feature));
  const FeatureUnlockConditionDataConfig* condition = FeatureUnlockManager::Ins().GetUnlockCondition(unlock);
  // The order of the tests matters: a chapter condition is also a non-null condition, so it has to
  // be tried before the general case. No condition at all gives the dummy notice.
  if (dynamic_cast<const ChapterCompleteConditionDataConfig*>(condition)) {
    notices->ShowPlayCampaignText();
  } else if (condition) {
    notices->ShowLockedContent();
  } else {
    notices->ShowDummyNotification();
  }
}

// The listener lives from OnEnable to OnDisable, so a disabled tab hears no unlocks; the next
// Setup reads the lock afresh.
void UITabHome::OnEnable() {
  unlock_listener_ = FeatureUnlockEvent::Bus().Add(*this, &UITabHome::OnBusEvent);
}

void UITabHome::OnDisable() { FeatureUnlockEvent::Bus().Remove(unlock_listener_); }

void UITabHome::OnBusEvent(FeatureUnlockEvent event) {
  // The bus carries the unlocks of other features too, so the tab compares numbers and drops those
  // that are not its own.
  if (feature == EFeature::None || static_cast<int>(event.feature) != static_cast<int>(feature)) return;
  UserTutorialData* tutorial = FeatureUnlockManager::TutorialData();
  // The event alone does not open the tab: the tutorial data has to agree, or the tab stays
  // locked.
  if (!tutorial || !tutorial->IsFeatureUnlocked(event.feature)) {
    isLocked = true;
    return;
  }
  // This has to come before ShowDotOfLook below, which returns at once while isLocked is true.
  isLocked = false;
  if (btnSelect) btnSelect->SetInteractable(true);
  SetShown(goLock, false);
  ShowLabel(txtUnlockLevel, false);
  ShowLabel(txtUnlockChapter, false);
  // Setup hid the deselected icon along with locking, so it is brought back here; a selected tab
  // does not show it.
  if (!_isSelected) {
    SetShown(goDeselect, true);
    SetShown(goIconDeselect, true);
  }
  ShowDotOfLook();
  if (fbUnlock) fbUnlock->Play();
}

void UITabHome::OnSelectTab() {
  if (isLocked) return;
  CanvasHome* home = GetNode().GetComponentInParent<CanvasHome>();
  if (home) home->OpenCanvas(feature);
  SelectTab();
  if (home) {
    // The siblings are told directly, which keeps one tab of the list selected at a time. This tab
    // is skipped, or it would undo its own SelectTab.
    for (const auto& tab : home->tabs) {
      if (tab && tab.Get() != this) tab->DeSelectTab();
    }
  }
  if (feature == EFeature::Lobby) ProgressionManager::Ins().RunFromHomeTab();
}

void UITabHome::SelectTab() {
  SetShown(goSelect, true);
  SetShown(goDeselect, false);
  if (tfIconSelect) tfIconSelect->SetScale(ember::Vec2{1, 1});
  TweenWidth(_tweenSelect, selectFlexibleWidth);
  _isSelected = true;
  ShowDotOfLook();
}

void UITabHome::DeSelectTab() {
  SetShown(goSelect, false);
  SetShown(goDeselect, true);
  // A tab already at its resting width has nothing to shrink.
  if (std::abs(flexibleWidth - defaultFlexibleWidth) > 1e-4f)
    TweenWidth(_tweenDeselect, defaultFlexibleWidth);
  _isSelected = false;
  ShowDotOfLook();
}

// Both tweens write flexibleWidth, so both are killed first; otherwise two could pull the width in
// different directions. The new one starts from the present width: a tab stopped at 1.25 on its
// way to 1.5 shrinks from 1.25 to 1. A duration of zero or less sets the width at once.
void UITabHome::TweenWidth(ember::Tween& tween, float to) {
  _tweenSelect.Kill();
  _tweenDeselect.Kill();
  if (animDuration <= 0) {
    flexibleWidth = to;
    return;
  }
  // The callback captures this, hence the tween is given the component's Lifetime.
  tween = ember::TweenFloat(ember::Lifetime(*this), flexibleWidth, to, animDuration,
                            [this](float width) { flexibleWidth = width; });
}

// Both dots take the type, then ShowDotOfLook leaves on the one that fits the look, so a later
// change of selection has just to swap them. A call on a locked tab is dropped and not remembered.
void UITabHome::CheckNotification(ENotificationType type) {
  if (isLocked) return;
  _hasNotification = true;
  for (const auto* dot : {&uiNotificationSelect, &uiNotificationDeSelect}) {
    if (*dot) (*dot)->SetNotification(type);
  }
  ShowDotOfLook();
}

void UITabHome::HideNotification() {
  if (isLocked) return;
  _hasNotification = false;
  SetShown(uiNotificationSelect, false);
  SetShown(uiNotificationDeSelect, false);
}

// Called after each change of selection or notification, since the dots sit on different looks and
// exactly one of them may show.
void UITabHome::ShowDotOfLook() {
  if (isLocked || !_hasNotification) return;
  SetShown(uiNotificationSelect, _isSelected);
  SetShown(uiNotificationDeSelect, !_isSelected);
}

void UITabHomeAnimationController::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&UITabHomeAnimationController::animator>("animator", /*optional=*/true));
}

void UITabHomeAnimationController::OnEnable() {
  ember::anim::Animator* played = animator.Get();
  // An empty state name means there is nothing to replay; otherwise the current state is played
  // again from 0.
  if (played && !played->CurrentState().empty()) played->Play(played->CurrentState(), 0);
}

}  // namespace emberwall

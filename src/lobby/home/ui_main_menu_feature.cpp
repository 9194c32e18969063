#include "lobby/home/ui_main_menu_feature.h"

#include "lobby/home/canvas_inventory.h"
#include "lobby/meta/feature_unlock_manager.h"
#include "lobby/quests/canvas_quest.h"
#include "lobby/quests/quest_manager.h"
#include "player/user_tutorial_data.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/ui_notification.h"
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
  info.fields.push_back(MakeField<&UIMainMenuFeature::btnQuest>("btnQuest", true));
  info.fields.push_back(MakeField<&UIMainMenuFeature::goQuest>("goQuest", true));
  info.fields.push_back(MakeField<&UIMainMenuFeature::questNotification>("questNotification", true));
  info.methods.push_back(EMBER_METHOD(UIMainMenuFeature, OnClickOpenInventory));
  info.methods.push_back(EMBER_METHOD(UIMainMenuFeature, OnClickOpenQuest));
}

void UIMainMenuFeature::Setup() {
  if (!_isSetup) {
    _isSetup = true;
    if (ember::ui::Button* button = btnBag.Get())
      button->onClick.Add(*this, &UIMainMenuFeature::OnClickOpenInventory);
    if (ember::ui::Button* button = btnQuest.Get())
      button->onClick.Add(*this, &UIMainMenuFeature::OnClickOpenQuest);
    QuestManager::OnQuestUpdated().Add(ember::Lifetime(*this), [this](bool waits) {
      if (UINotification* dot = questNotification.Get()) dot->ShowNotification(waits);
    });
    for (ember::Event<>* rebuilt :
         {&QuestManager::OnDailyQuestRefreshed(), &QuestManager::OnWeeklyQuestRefreshed()})
      rebuilt->Add(ember::Lifetime(*this), [this] { RefreshNotifications(); });
    // TODO(quests): the calendar, lucky wheel and enemy codex buttons and their red dots.
  }
  RefreshNotifications();
  ApplyFeatureGates();
}

// The bag has no red dot; the quests' follows the quest events between these reads.
void UIMainMenuFeature::RefreshNotifications() {
  QuestManager* quests = QuestManager::Find();
  if (UINotification* dot = questNotification.Get())
    dot->ShowNotification(quests && quests->HasUnClaimedQuestReward());
}

bool UIMainMenuFeature::AnyUnlockedRight() {
  // TODO(quests): also the three calendars, the lucky wheel and the enemy codex, with their buttons.
  return IsUnlocked(EFeatureUnlock::Bag) || IsUnlocked(EFeatureUnlock::Quest);
}

void UIMainMenuFeature::ApplyFeatureGates() {
  if (goBag) goBag->SetActive(IsUnlocked(EFeatureUnlock::Bag));
  if (goQuest) goQuest->SetActive(IsUnlocked(EFeatureUnlock::Quest));
  if (imgRightBackground) imgRightBackground->GetNode().SetActive(AnyUnlockedRight());
}

void UIMainMenuFeature::OnClickOpenInventory() {
  if (CanvasInventory* bag = UIManager::Ins().OpenUI<CanvasInventory>()) bag->OpenInventory();
}

void UIMainMenuFeature::OnClickOpenQuest() { UIManager::Ins().OpenUI<CanvasQuest>(); }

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
  if (event.feature == EFeatureUnlock::Quest && goQuest)
    goQuest->SetActive(IsUnlocked(EFeatureUnlock::Quest));
}

}  // namespace emberwall

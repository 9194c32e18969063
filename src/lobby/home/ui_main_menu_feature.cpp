/*
 * Keeps a column of feature buttons in step with the game: which are visible, which carry a red
 * dot, and what each opens. Setup wires clicks and game events once, then reads all dots and
 * gates. After that most events simply call RefreshNotifications, which works the dots out again
 * from the managers and the save, while the quest and wheel signals carry their dot's flag with
 * them. Visibility comes from the feature unlocks, through ApplyFeatureGates at set-up and
 * OnBusEvent while the component is enabled.
 */
#include "lobby/home/ui_main_menu_feature.h"

#include "config/global_data_config_loader.h"
#include "foundation/game_events.h"
#include "lobby/gacha/canvas_lucky_wheel_new.h"
#include "lobby/gacha/lw_manager.h"
#include "lobby/home/canvas_inventory.h"
#include "lobby/meta/feature_unlock_event.h"
#include "lobby/meta/feature_unlock_manager.h"
#include "lobby/quests/canvas_daily_login.h"
#include "lobby/quests/canvas_enemy_codex_new.h"
#include "lobby/quests/canvas_quest.h"
#include "lobby/quests/daily_login_manager.h"
#include "lobby/quests/quest_manager.h"
#include "player/enemy_codex_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_login_service.h"
#include "player/user_tutorial_data.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/ui_notification.h"

namespace emberwall {
namespace {

// A golem's, or any other listed enemy's, discovery or kill step waits.
bool CodexRewardWaits() {
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  // The reward steps are defined in the config and the progress is in the save, so both are
  // needed.
  const EnemyCodexGlobalDataConfig* codex =
      GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().EnemyCodexConfig() : nullptr;
  // With the save, its codex part or the config missing, the dot stays off.
  if (!data || !data->EnemyCodexData || !codex) return false;
  return data->EnemyCodexData->HasUnClaimedGolemRewards(*codex) ||
         data->EnemyCodexData->HasUnClaimedEnemyRewards(*codex);
}

}  // namespace

// The header's DESCRIBE names no fields of this class, so the buttons, nodes and dots are
// described here. A reference added to the class has to be added here too, or the description will
// lack it.
void UIMainMenuFeature::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&UIMainMenuFeature::btnBag>("btnBag", true));
  info.fields.push_back(MakeField<&UIMainMenuFeature::goBag>("goBag", true));
  info.fields.push_back(MakeField<&UIMainMenuFeature::imgRightBackground>("imgRightBackground", true));
  info.fields.push_back(MakeField<&UIMainMenuFeature::btnQuest>("btnQuest", true));
  info.fields.push_back(MakeField<&UIMainMenuFeature::goQuest>("goQuest", true));
  info.fields.push_back(MakeField<&UIMainMenuFeature::questNotification>("questNotification", true));
  info.fields.push_back(MakeField<&UIMainMenuFeature::btnDaily7>("btnDaily7", true));
  info.fields.push_back(MakeField<&UIMainMenuFeature::goDaily7>("goDaily7", true));
  info.fields.push_back(MakeField<&UIMainMenuFeature::daily7Notification>("daily7Notification", true));
  info.fields.push_back(MakeField<&UIMainMenuFeature::btnDaily3>("btnDaily3", true));
  info.fields.push_back(MakeField<&UIMainMenuFeature::goDaily3>("goDaily3", true));
  info.fields.push_back(MakeField<&UIMainMenuFeature::daily3Notification>("daily3Notification", true));
  info.fields.push_back(MakeField<&UIMainMenuFeature::btnDaily28>("btnDaily28", true));
  info.fields.push_back(MakeField<&UIMainMenuFeature::goDaily28>("goDaily28", true));
  info.fields.push_back(MakeField<&UIMainMenuFeature::daily28Notification>("daily28Notification", true));
  info.fields.push_back(MakeField<&UIMainMenuFeature::btnEnemyCodex>("btnEnemyCodex", true));
  info.fields.push_back(MakeField<&UIMainMenuFeature::goEnemyCodex>("goEnemyCodex", true));
  info.fields.push_back(MakeField<&UIMainMenuFeature::codexNotification>("codexNotification", true));
  info.fields.push_back(MakeField<&UIMainMenuFeature::btnLuckyWheel>("btnLuckyWheel", true));
  info.fields.push_back(MakeField<&UIMainMenuFeature::goLuckyWheel>("goLuckyWheel", true));
  info.fields.push_back(
      MakeField<&UIMainMenuFeature::luckyWheelNotification>("luckyWheelNotification", true));
  // The click handlers are described as methods too, besides being wired in code by Setup.
  info.methods.push_back(EMBER_METHOD(UIMainMenuFeature, OnClickOpenInventory));
  info.methods.push_back(EMBER_METHOD(UIMainMenuFeature, OnClickOpenQuest));
  info.methods.push_back(EMBER_METHOD(UIMainMenuFeature, OnClickOpenDaily7));
  info.methods.push_back(EMBER_METHOD(UIMainMenuFeature, OnClickOpenDaily3));
  info.methods.push_back(EMBER_METHOD(UIMainMenuFeature, OnClickOpenDaily28));
  info.methods.push_back(EMBER_METHOD(UIMainMenuFeature, OnClickOpenEnemyCodex));
  info.methods.push_back(EMBER_METHOD(UIMainMenuFeature, OnClickOpenLuckyWheel));
}

// Can be called again: the flag limits the wiring to the first call, while the dots and gates are
// read each time. Without the flag, a second call would add a second listener to each button and
// one click would run its handler twice.
void UIMainMenuFeature::Setup() {
  if (!_isSetup) {
    _isSetup = true;
    if (ember::ui::Button* button = btnBag.Get())
      button->onClick.Add(*this, &UIMainMenuFeature::OnClickOpenInventory);
    if (ember::ui::Button* button = btnQuest.Get())
      button->onClick.Add(*this, &UIMainMenuFeature::OnClickOpenQuest);
    // The event already says whether a reward waits, so the quest dot takes that flag without
    // asking the manager.
    QuestManager::OnQuestUpdated().Add(ember::Lifetime(*this), [this](bool waits) {
      if (UINotification* dot = questNotification.Get()) dot->ShowNotification(waits);
    });
    if (ember::ui::Button* button = btnDaily7.Get())
      button->onClick.Add(*this, &UIMainMenuFeature::OnClickOpenDaily7);
    if (ember::ui::Button* button = btnDaily3.Get())
      button->onClick.Add(*this, &UIMainMenuFeature::OnClickOpenDaily3);
    if (ember::ui::Button* button = btnDaily28.Get())
      button->onClick.Add(*this, &UIMainMenuFeature::OnClickOpenDaily28);
    // Each calendar screen has its own claim event. A claim on any of them rereads all the dots,
    // which also turns off the dot of the calendar just claimed if nothing else waits there.
    for (ember::Event<>* claimed : {&CanvasDailyLogin::OnClaimReward(), &CanvasDaily3Login::OnClaimReward(),
                                    &CanvasDaily28Login::OnClaimReward()})
      claimed->Add(ember::Lifetime(*this), [this] { RefreshNotifications(); });
    // A new day can make a reward wait on the calendars without any click. The date itself is not
    // needed, as the managers are asked again.
    UserLoginService::OnNewUtcDay(ember::Lifetime(*this), [this](DateTime) { RefreshNotifications(); });
    // A rebuilt daily or weekly list can change whether a quest reward waits, so the dots are read
    // again.
    for (ember::Event<>* rebuilt :
         {&QuestManager::OnDailyQuestRefreshed(), &QuestManager::OnWeeklyQuestRefreshed()})
      rebuilt->Add(ember::Lifetime(*this), [this] { RefreshNotifications(); });
    if (ember::ui::Button* button = btnEnemyCodex.Get())
      button->onClick.Add(*this, &UIMainMenuFeature::OnClickOpenEnemyCodex);
    // Both a kill and a claim can change the codex dot, one by completing a step and the other by
    // taking its reward. The arguments are ignored because CodexRewardWaits looks at the whole
    // codex.
    for (auto* codex_changed :
         {&QuestManager::OnEnemySlainProgressUpdated(), &QuestManager::OnClaimedEnemyProgressRewards()})
      codex_changed->Add(ember::Lifetime(*this),
                         [this](bool, const std::string&) { RefreshNotifications(); });
    if (ember::ui::Button* button = btnLuckyWheel.Get())
      button->onClick.Add(*this, &UIMainMenuFeature::OnClickOpenLuckyWheel);
    // The wheel's dot takes the flag of its last signal, as the wheel posts one after every change.
    notify_handle_ =
        GameEvents::OnNotify().Add([self = ember::Ref<UIMainMenuFeature>(this)](NotifySignal signal) {
          // This subscription is not tied to a Lifetime as the ones above are, so the menu is
          // checked here and the handle is kept for OnDestroy to remove.
          UIMainMenuFeature* menu = self.Get();
          // The same event carries other kinds of notice; without this test, one of them would
          // switch the wheel's dot.
          if (!menu || signal.type != ENotifyType::LuckyWheel) return;
          if (UINotification* dot = menu->luckyWheelNotification.Get())
            dot->ShowNotification(signal.isNotify);
        });
  }
  // Outside the first-time block, so that a repeated set-up brings both dots and visibility up to
  // date.
  RefreshNotifications();
  ApplyFeatureGates();
}

// The bag has no red dot; the quests' follows the quest events between these reads, the calendars' their
// claims and each new UTC day.
void UIMainMenuFeature::RefreshNotifications() {
  // Each dot is set either way: a missing manager counts as nothing waiting and turns its dot off,
  // so no old mark is left standing.
  QuestManager* quests = QuestManager::Find();
  if (UINotification* dot = questNotification.Get())
    dot->ShowNotification(quests && quests->HasUnClaimedQuestReward());
  DailyLoginManager* calendars = DailyLoginManager::Find();
  if (UINotification* dot = daily7Notification.Get())
    dot->ShowNotification(calendars && calendars->HasUnClaimedReward7());
  if (UINotification* dot = daily3Notification.Get())
    dot->ShowNotification(calendars && calendars->HasUnClaimedReward3());
  if (UINotification* dot = daily28Notification.Get())
    dot->ShowNotification(calendars && calendars->HasUnClaimedReward28());
  // The codex has no manager to ask here; its answer comes from the save and the config.
  if (UINotification* dot = codexNotification.Get()) dot->ShowNotification(CodexRewardWaits());
  LwManager* wheel = LwManager::Find();
  // Reads the wheel's state directly, so the dot is right even before the first signal arrives.
  if (UINotification* dot = luckyWheelNotification.Get()) dot->ShowNotification(wheel && wheel->IsNotify());
}

// Asks about the same seven features that ApplyFeatureGates shows or hides. A feature added to the
// column belongs in both, or the background could be missing behind its button.
bool UIMainMenuFeature::AnyUnlockedRight() {
  return IsFeatureUnlocked(EFeatureUnlock::Bag) || IsFeatureUnlocked(EFeatureUnlock::Quest) ||
         IsFeatureUnlocked(EFeatureUnlock::Login07Days) || IsFeatureUnlocked(EFeatureUnlock::Login03Days) ||
         IsFeatureUnlocked(EFeatureUnlock::Login28Days) || IsFeatureUnlocked(EFeatureUnlock::EnemyCodex) ||
         IsFeatureUnlocked(EFeatureUnlock::WheelOfFortune);
}

// Both shows and hides, so a closed feature's button is switched off whatever state it was in.
// With only the bag open, goBag and the background are active and the other six buttons are
// hidden.
void UIMainMenuFeature::ApplyFeatureGates() {
  if (goBag) goBag->SetActive(IsFeatureUnlocked(EFeatureUnlock::Bag));
  if (goQuest) goQuest->SetActive(IsFeatureUnlocked(EFeatureUnlock::Quest));
  if (goDaily7) goDaily7->SetActive(IsFeatureUnlocked(EFeatureUnlock::Login07Days));
  if (goDaily3) goDaily3->SetActive(IsFeatureUnlocked(EFeatureUnlock::Login03Days));
  if (goDaily28) goDaily28->SetActive(IsFeatureUnlocked(EFeatureUnlock::Login28Days));
  if (goEnemyCodex) goEnemyCodex->SetActive(IsFeatureUnlocked(EFeatureUnlock::EnemyCodex));
  if (goLuckyWheel) goLuckyWheel->SetActive(IsFeatureUnlocked(EFeatureUnlock::WheelOfFortune));
  // The shared background goes away only when no feature in the column is open, so an empty panel
  // is not left on the screen.
  if (imgRightBackground) imgRightBackground->GetNode().SetActive(AnyUnlockedRight());
}

void UIMainMenuFeature::OnClickOpenInventory() {
  // The screen is opened first and filled second; if none is returned, there is nothing to fill.
  if (CanvasInventory* bag = UIManager::Ins().OpenUI<CanvasInventory>()) bag->OpenInventory();
}

// This screen and the three calendars are only opened, with no set-up call from here.
void UIMainMenuFeature::OnClickOpenQuest() { UIManager::Ins().OpenUI<CanvasQuest>(); }
void UIMainMenuFeature::OnClickOpenDaily7() { UIManager::Ins().OpenUI<CanvasDailyLogin>(); }
void UIMainMenuFeature::OnClickOpenDaily3() { UIManager::Ins().OpenUI<CanvasDaily3Login>(); }
void UIMainMenuFeature::OnClickOpenDaily28() { UIManager::Ins().OpenUI<CanvasDaily28Login>(); }
void UIMainMenuFeature::OnClickOpenEnemyCodex() {
  // The codex, like the bag, needs a further call once open to receive its content.
  if (CanvasEnemyCodexNew* codex = UIManager::Ins().OpenUI<CanvasEnemyCodexNew>()) codex->SetData();
}
void UIMainMenuFeature::OnClickOpenLuckyWheel() { UIManager::Ins().OpenUI<CanvasLuckyWheelNew>(); }

void UIMainMenuFeature::OnEnable() {
  CachedBehaviour::OnEnable();
  // Listens only while enabled. An unlock during a disabled spell is not heard here; the button
  // changes when the gates are next applied.
  unlock_listener_ = FeatureUnlockEvent::Bus().Add(*this, &UIMainMenuFeature::OnBusEvent);
}

void UIMainMenuFeature::OnDisable() {
  // Undoes OnEnable in reverse order, so each enable adds one listener and each disable removes
  // it.
  FeatureUnlockEvent::Bus().Remove(unlock_listener_);
  CachedBehaviour::OnDisable();
}

void UIMainMenuFeature::OnDestroy() {
  // The wheel's subscription lasts from the first Setup until here, through any disabling in
  // between. The handle is empty if Setup never ran.
  if (notify_handle_) GameEvents::OnNotify().Remove(notify_handle_);
  CachedBehaviour::OnDestroy();
}

void UIMainMenuFeature::OnBusEvent(FeatureUnlockEvent event) {
  // Done whichever feature opened, since it may be the first in the column and bring the
  // background with it.
  if (imgRightBackground) imgRightBackground->GetNode().SetActive(AnyUnlockedRight());
  // The event only tells which button to look at; whether it shows is read from the unlock state.
  // For WheelOfFortune, for example, the tests for the bag, quests and codex fail and only
  // goLuckyWheel is set.
  if (event.feature == EFeatureUnlock::Bag && goBag) goBag->SetActive(IsFeatureUnlocked(EFeatureUnlock::Bag));
  if (event.feature == EFeatureUnlock::Quest && goQuest)
    goQuest->SetActive(IsFeatureUnlocked(EFeatureUnlock::Quest));
  if (event.feature == EFeatureUnlock::EnemyCodex && goEnemyCodex)
    goEnemyCodex->SetActive(IsFeatureUnlocked(EFeatureUnlock::EnemyCodex));
  if (event.feature == EFeatureUnlock::WheelOfFortune && goLuckyWheel)
    goLuckyWheel->SetActive(IsFeatureUnlocked(EFeatureUnlock::WheelOfFortune));
}

}  // namespace emberwall

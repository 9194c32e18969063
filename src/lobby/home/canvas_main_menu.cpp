/*
 * Runs the lobby's play screen: it fills the labels, shows or hides the entry buttons, and turns a
 * press of Play into a charge, a save and a scene load. OnInit reads the whole state once; after
 * that Update polls cost, chapter and red dots, while scroll changes and feature unlocks arrive
 * through listeners. A Play passes from the energy test in OnClickPlay through PlayAsync and, with
 * double speed on, through an ad, and only PlaySelectedMode at the end spends anything. The
 * multiplier lives in two places, as an index into the config's list here and as a value in
 * GameManager, and the minus and plus handlers move both together.
 */
#include "lobby/home/canvas_main_menu.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "battle/flow/campaign_level_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/run_screens.h"
#include "config/campaign_chapter_global_data_config.h"
#include "config/color_global_data_config.h"
#include "config/formulas.h"
#include "config/game_resource.h"
#include "config/general_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/recruit_reward_config.h"
#include "engine/anim/feedback.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/ui/label.h"
#include "foundation/error_reporting.h"
#include "foundation/localization.h"
#include "foundation/text_arguments.h"
#include "lobby/gacha/canvas_recruit_new.h"
#include "lobby/gacha/recruit_new_manager.h"
#include "lobby/home/canvas_settings.h"
#include "lobby/home/canvas_speed_play.h"
#include "lobby/home/ui_main_menu_feature.h"
#include "lobby/home/ui_toggle_no_state_change.h"
#include "lobby/map/canvas_select_chapter.h"
#include "lobby/map/chapter_buff_views.h"
#include "lobby/map/chapter_selection_rules.h"
#include "lobby/meta/feature_unlock_event.h"
#include "lobby/meta/feature_unlock_manager.h"
#include "lobby/meta/lobby_lessons.h"
#include "lobby/modes/canvas_dungeon.h"
#include "lobby/quests/canvas_campaign_wave_reward.h"
#include "lobby/quests/canvas_recon_reward.h"
#include "lobby/quests/quest_manager.h"
#include "lobby/shop/canvas_get_energy.h"
#include "player/dungeon_gate_data.h"
#include "player/recon_data.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "player/user_tutorial_data.h"
#include "presentation/screens/canvas_block_raycast.h"
#include "presentation/screens/canvas_busting_resource.h"
#include "presentation/screens/canvas_content_update_pending.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/floating_notification.h"
#include "presentation/widgets/ui_notification.h"
#include "presentation/widgets/widget_setters.h"
#include "shell/game_service_manager.h"
#include "shell/startup/scene_handler.h"

namespace emberwall {
namespace {

// Null until the config loader exists and has its general table, so each caller carries its own
// fallback: a multiplier of 1, a cost of 0, or a press that does nothing.
const GeneralGlobalDataConfig* General() {
  GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find();
  return loader ? loader->GeneralConfig() : nullptr;
}

// The save is looked up afresh at each use and never kept, and null means that there is no manager
// or no save yet.
UserData* LiveData() {
  UserDataManager* manager = UserDataManager::Find();
  return manager ? manager->GetUserData() : nullptr;
}

// The second gameplay tutorial's run is paid by the Play that ends the lobby's first lesson, and that lesson
// is on file only after its Play: until the run is won, a Play replays a run already paid (quit or cut off).
bool IsSecondTutorialRunPaid() {
  // Both marks matter: before the first lesson is done the run still has to be paid for, and once
  // the second tutorial is won the normal price returns. Without tutorial data the answer is
  // false, so the normal price applies.
  UserTutorialData* tutorial = FeatureUnlockManager::TutorialData();
  return tutorial && tutorial->isCompletedMainMenuTutorial1.Value() &&
         !tutorial->isCompletedGamePlayTutorial2.Value();
}

// A feature's button shows once the feature is unlocked and the screen it opens is built: until that screen
// lands, a press would open nothing.
template <typename Screen>
bool Offered(EFeatureUnlock feature) {
  return IsFeatureUnlocked(feature) && IsScreenBuilt<Screen>();
}

// Chapter and sub-chapter as the save has them. Without campaign data both are 0, and a missing
// SelectedChapter gives 0 for the chapter alone.
std::pair<int, int> Selection() {
  UserData* data = LiveData();
  if (!data || !data->CampaignData) return {0, 0};
  const UserCampaignData& campaign = *data->CampaignData;
  return {campaign.SelectedChapter ? campaign.SelectedChapter->Value() : 0,
          campaign.SelectedSubChapter.Value()};
}

}  // namespace

// Adds to the type info what the DESCRIBE line in the class leaves out, since that names
// btnPlayMode alone. The member pointer and the quoted name are separate arguments, so renaming a
// member means changing both.
void CanvasMainMenu::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(MakeField<&CanvasMainMenu::txtEnergyConsumedPerPlay>("txtEnergyConsumedPerPlay"));
  info.fields.push_back(MakeField<&CanvasMainMenu::txtReward>("txtReward"));
  info.fields.push_back(MakeField<&CanvasMainMenu::txtChapter>("txtChapter", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::txtBestWave>("txtBestWave", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::goBuff>("goBuff", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::goDebuff>("goDebuff", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::txtBuff>("txtBuff", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::txtDebuff>("txtDebuff", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::imgIconBuff>("imgIconBuff", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::imgIconDebuff>("imgIconDebuff", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::goX2Speed>("goX2Speed", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::goRecruit>("goRecruit", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::goDungeon>("goDungeon", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::goChapterReward>("goChapterReward", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::goWaveReward>("goWaveReward", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::goRecon>("goRecon", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::goCrown>("goCrown", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::goX3Energy>("goX3Energy", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::fbUnlockRecruit>("fbUnlockRecruit", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::fbUnlockDungeon>("fbUnlockDungeon", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::fbUnlockX2Speed>("fbUnlockX2Speed", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::fbUnlockX3Energy>("fbUnlockX3Energy", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::fbUnlockSelectChapter>("fbUnlockSelectChapter", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::fbUnlockRecon>("fbUnlockRecon", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::fbUnlockCrown>("fbUnlockCrown", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::feature>("feature", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::txtScroll>("txtScroll", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::recruitNotification>("recruitNotification", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::chapterNotification>("chapterNotification", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::crownNotification>("crownNotification", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::dungeonNotification>("dungeonNotification", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::reconNotification>("reconNotification", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::tgSpeedGame>("tgSpeedGame", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::goAds>("goAds", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::goBonus>("goBonus", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::txtSpeedGame>("txtSpeedGame", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::btnPlay>("btnPlay", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::btnRecruit>("btnRecruit", true));
  info.fields.push_back(MakeField<&CanvasMainMenu::btnChapterReward>("btnChapterReward", true));
  // The click handlers registered by name. OnClickSpeedGame is not among them because OnInit
  // attaches it to the toggle in code.
  info.methods.push_back(EMBER_METHOD(CanvasMainMenu, OnClickPlay));
  info.methods.push_back(EMBER_METHOD(CanvasMainMenu, OnMinusMultiplierClick));
  info.methods.push_back(EMBER_METHOD(CanvasMainMenu, OnPlusMultiplierClick));
  info.methods.push_back(EMBER_METHOD(CanvasMainMenu, OnClickChapterReward));
  info.methods.push_back(EMBER_METHOD(CanvasMainMenu, OnClickSetting));
  info.methods.push_back(EMBER_METHOD(CanvasMainMenu, OnClickRecruit));
  info.methods.push_back(EMBER_METHOD(CanvasMainMenu, OnClickDungeon));
  info.methods.push_back(EMBER_METHOD(CanvasMainMenu, OnClickCrown));
  info.methods.push_back(EMBER_METHOD(CanvasMainMenu, OnClickRecon));
}

void CanvasMainMenu::OnInit() {
  UICanvas::OnInit();
  SetChapterInfo();
  SetupRewardMulti();
  // Features can open before this screen exists: read every gate now.
  ApplyFeatureGates();
  if (UIMainMenuFeature* column = feature.Get()) column->Setup();
  if (UIToggleNoStateChange* toggle = tgSpeedGame.Get())
    toggle->AddListener(ember::Lifetime(*this), [this] { OnClickSpeedGame(); });
  // Brings the toggle, label and badges in line with the speed setting GameManager already holds;
  // writing the same value back to GameManager changes nothing.
  SetStatusSpeedGame(GameManager::Ins().IsSpeed());
  GlobalDataConfigLoader* tables = GlobalDataConfigLoader::Find();
  const RecruitRewardConfig* recruits = tables ? tables->RecruitRewardConfig() : nullptr;
  // The price has to be known before the subscription below, because UpdateScrollText formats
  // every amount against it. With no recruit table it stays a default number.
  _price = recruits && recruits->resourceConsume ? recruits->resourceConsume->GetAmount() : BigNumber();
  // The subscription is bound to this screen's lifetime, so the callback's use of this does not
  // outlast the screen.
  if (GameResourcePtr scrolls = UserResource::GetResource(EResourceType::Scroll)) {
    scrolls->Amount.Subscribe(ember::Lifetime(*this),
                              [this](const BigNumber& amount) { UpdateScrollText(amount); });
  }
  RefreshNotifications();
  // Scroll rewards fly to the recruit button's counter rather than to the top bar.
  UIManager* screens = UIManager::Find();
  // All three are needed: a label to aim at, a manager, and a registered flight screen. The target
  // is the label's world position as it stands now, not one that follows the label later.
  if (txtScroll && screens && screens->HasScreen<CanvasBustingResource>()) {
    if (auto* flights = screens->GetUI<CanvasBustingResource>())
      flights->SetupDictionary(EResourceType::Scroll, txtScroll->WorldPosition());
  }
}

void CanvasMainMenu::OnEnable() {
  UICanvas::OnEnable();
  // The id has to be kept, as it is the only handle OnDisable has for taking the listener off
  // again. Unlocks are therefore heard only while the screen is enabled.
  unlock_listener_ = FeatureUnlockEvent::Bus().Add(*this, &CanvasMainMenu::OnFeatureUnlocked);
}

void CanvasMainMenu::OnDisable() {
  // Undoes OnEnable in reverse order: the listener goes first, then the base class is disabled.
  FeatureUnlockEvent::Bus().Remove(unlock_listener_);
  UICanvas::OnDisable();
}

void CanvasMainMenu::Update() {
  // The cost turns red or white as energy comes and goes, and the card follows the selection.
  since_ += ember::Engine::Current().Time().unscaled_delta;
  // Limits the refresh to about four a second, counted in unscaled time so that a changed game
  // speed does not alter the pace. The rest is dropped rather than carried over: with frames of
  // 0.1 s the third one reaches 0.3, refreshes, and counting starts again from 0.
  if (since_ < 0.25) return;
  since_ = 0;
  SetEnergyConsumedText();
  SetChapterInfo();
  RefreshNotifications();
}

std::string CanvasMainMenu::ScrollCounterText(const BigNumber& held, const BigNumber& price) {
  // A price of 1 or less leaves out the slash: 10 held at a price of 1 gives "10", while 12 held
  // at a price of 10 gives "12/10".
  if (price <= BigNumber(1)) return held.ToStringUI();
  return held.ToStringUI() + "/" + price.ToStringUI();
}

void CanvasMainMenu::UpdateScrollText(const BigNumber& amount) {
  if (txtScroll) txtScroll->SetText(ScrollCounterText(amount, _price));
  // The amount of scrolls can change whether a recruit is affordable, so the dots are renewed at
  // once instead of waiting for the next poll.
  RefreshNotifications();
}

void CanvasMainMenu::RefreshNotifications() {
  // Each dot is set on or off outright at every call, so a dot goes out by itself once its reason
  // is gone. A dot that is not wired up is skipped.
  auto show = [](const ember::Ref<UINotification>& dot, bool on) {
    if (dot) dot->ShowNotification(on);
  };
  RecruitNewManager* recruit = RecruitNewManager::Find();
  // The order of the tests counts: the manager is asked for its notice only after it reports
  // itself initialized.
  show(recruitNotification, recruit && recruit->IsInitialized() && recruit->IsNotify());
  UserData* data = LiveData();
  UserCampaignData* campaign = data ? data->CampaignData.get() : nullptr;
  show(chapterNotification, campaign && campaign->HasUnClaimedCampaignReward());
  show(crownNotification, campaign && campaign->HasUnClaimedCrownReward());
  // One remaining quick clear in either gate is enough, and a gate whose data is absent from the
  // save counts as having none.
  const bool gateClearLeft =
      data &&
      ((data->GoldenDwarfWarehouseData && data->GoldenDwarfWarehouseData->HasAvailableBliztChance()) ||
       (data->SpellCasterArchivesData && data->SpellCasterArchivesData->HasAvailableBliztChance()));
  show(dungeonNotification, IsFeatureUnlocked(EFeatureUnlock::GoldenDwarfWarehouse) && gateClearLeft);
  show(reconNotification, data && data->ReconData && !data->ReconData->GameResources.empty());
}

// ---- Reward multiplier and cost

void CanvasMainMenu::SetupRewardMulti() {
  const GeneralGlobalDataConfig* general = General();
  const float current = GameManager::Ins().RewardMultiplier();
  // Minus one stands for a multiplier that is not in the list or a config that is not there.
  // GetCurrentRewardMultiplier turns it into a valid index when the list has entries.
  _currentRewardMultiplier = -1;
  if (general) {
    const auto& list = general->availableRewardMultiplier;
    // The comparison of floats is exact, which works for a value that was taken from this same
    // list unchanged.
    auto found = std::find(list.begin(), list.end(), current);
    if (found != list.end()) _currentRewardMultiplier = static_cast<int>(found - list.begin());
  }
  SetTextReward();
}

BigNumber CanvasMainMenu::GetCurrentRewardMultiplier() {
  const GeneralGlobalDataConfig* general = General();
  // The empty list has to be caught here, because the clamp below would get an upper bound of -1,
  // under its lower bound of 0, and std::clamp is undefined for that.
  if (!general || general->availableRewardMultiplier.empty()) return BigNumber(1);
  const auto& list = general->availableRewardMultiplier;
  // Reading the multiplier also repairs the stored index: with three entries, -1 becomes 0 and 5
  // becomes 2. That is why this getter is not const.
  _currentRewardMultiplier = std::clamp(_currentRewardMultiplier, 0, static_cast<int>(list.size()) - 1);
  return BigNumber(static_cast<double>(list[static_cast<std::size_t>(_currentRewardMultiplier)]));
}

BigNumber CanvasMainMenu::EnergyCost() {
  // Comes before the multiplication, so a replay of the paid tutorial run costs nothing at any
  // multiplier. The label, the test in OnClickPlay and the charge in PlaySelectedMode all ask this
  // method, which keeps them in agreement.
  if (IsSecondTutorialRunPaid()) return BigNumber(0);
  const GeneralGlobalDataConfig* general = General();
  const int perPlay = general ? general->energyConsumedPerPlay : 0;
  // With 5 energy per play and a multiplier of 2 the cost is 10. Without the config perPlay is 0,
  // and so is the cost.
  return BigNumber(perPlay) * GetCurrentRewardMultiplier();
}

void CanvasMainMenu::OnMinusMultiplierClick() {
  const GeneralGlobalDataConfig* general = General();
  // Stops at the first entry, and also at -1, where there is no known place in the list to step
  // down from.
  if (!general || _currentRewardMultiplier <= 0) return;
  --_currentRewardMultiplier;
  GameManager::Ins().SetRewardMulti(
      general->availableRewardMultiplier[static_cast<std::size_t>(_currentRewardMultiplier)]);
  SetTextReward();
}

void CanvasMainMenu::OnPlusMultiplierClick() {
  const GeneralGlobalDataConfig* general = General();
  if (!general) return;
  const int count = static_cast<int>(general->availableRewardMultiplier.size());
  // With three entries it stops at index 2. An empty list is covered as well: count - 1 is then
  // -1, and the index is never lower than that. From -1 in a filled list the step lands on the
  // first entry.
  if (_currentRewardMultiplier >= count - 1) return;
  ++_currentRewardMultiplier;
  GameManager::Ins().SetRewardMulti(
      general->availableRewardMultiplier[static_cast<std::size_t>(_currentRewardMultiplier)]);
  SetTextReward();
}

void CanvasMainMenu::SetTextReward() {
  if (txtReward) {
    const float multiplier = GameManager::Ins().RewardMultiplier();
    // The cast cuts off the fraction, so comparing back tells whole multipliers from broken ones:
    // 2.0 is written as "x2", while 1.5 becomes 1, differs, and is formatted by BigNumber.
    const int whole = static_cast<int>(multiplier);
    txtReward->SetText("x" + (static_cast<float>(whole) == multiplier ? std::to_string(whole)
                                                                      : BigNumber(multiplier).ToStringUI()));
  }
  // The cost depends on the multiplier too, so each change of the reward text renews it.
  SetEnergyConsumedText();
}

void CanvasMainMenu::SetEnergyConsumedText() {
  if (!txtEnergyConsumedPerPlay) return;
  const BigNumber cost = EnergyCost();
  // The energy icon stands beside the text on the button.
  txtEnergyConsumedPerPlay->SetText("x" + cost.ToStringUI());
  // The colour compares the energy held with the same cost that was just written, so text and
  // colour cannot disagree within one call.
  txtEnergyConsumedPerPlay->color = UserResource::IsEnoughResource(EResourceType::Energy, cost)
                                        ? ember::Color::White()
                                        : NotEnoughTextColour();
}

std::string CanvasMainMenu::ChapterHeaderText(const CampaignChapterGlobalDataConfig* table, int chapter,
                                              int subChapter) {
  const int stage = Formula::GetChapterFromSub(chapter, subChapter);
  // The training chapter, selected until the second gameplay tutorial is won, counts no stage: its name says
  // what Play starts, where "Stage 0" would name a stage the map never shows.
  if (stage < 1 && table) {
    // A chapter without a name, like a missing table, falls through to the numbered header below.
    std::string name = table->GetChapterName(chapter);
    if (!name.empty()) return name;
  }
  return FillArguments(ExtensionLocalization::GetString("Lobby", "Stage", "Stage {0}"),
                       {std::to_string(stage)});
}

void CanvasMainMenu::SetChapterInfo() {
  const auto [chapter, subChapter] = Selection();
  GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find();
  // The table may be null from here on: the header then shows the stage number, and the wave total
  // is 0.
  const CampaignChapterGlobalDataConfig* table = loader ? loader->CampaignChapterConfig() : nullptr;
  if (txtChapter) txtChapter->SetText(ChapterHeaderText(table, chapter, subChapter));
  if (txtBestWave) {
    const int total = table ? table->GetSubChapterTotalWaves(chapter, subChapter) : 0;
    UserData* data = LiveData();
    // Without a save the best wave is 0, so with neither save nor table the default text reads
    // "Wave: (0/0)".
    const int best = data && data->CampaignData ? BestWaveSurvived(*data->CampaignData, total) : 0;
    txtBestWave->SetText(
        FillArguments(ExtensionLocalization::GetString("Lobby", "BestWave", "Wave: ({0}/{1})"),
                      {std::to_string(best), std::to_string(total)}));
  }
  // The six references are passed by position, buff before debuff within each pair, so their order
  // has to be kept.
  ShowChapterBuffs({goBuff, goDebuff, txtBuff, txtDebuff, imgIconBuff, imgIconDebuff}, chapter, subChapter);
}

EGamePlayMode CanvasMainMenu::GetBtnPlayMode() const {
  // Whatever mode btnPlayMode holds besides Crowmission is played as a campaign run.
  return btnPlayMode == EGamePlayMode::Crowmission ? EGamePlayMode::Crowmission : EGamePlayMode::Campaign;
}

// ---- Play

void CanvasMainMenu::OnClickPlay() {
  // Only a test: nothing is spent yet, so a Play that ends during the online step or the ad costs
  // no energy. When the energy is short, the press leads to the energy screen if it is registered,
  // otherwise to a short notice.
  if (!UserResource::IsEnoughResource(EResourceType::Energy, EnergyCost())) {
    if (UIManager* screens = UIManager::Find(); screens && screens->HasScreen<CanvasGetEnergy>()) {
      screens->OpenUI<CanvasGetEnergy>();
      return;
    }
    if (FloatingNotificationInstance* toast = FloatingNotificationInstance::Instance())
      toast->ShowNoti(ExtensionLocalization::GetString("Lobby", "NotEnoughEnergy", "Not enough energy"));
    return;
  }
  _popupBlock.ExecuteAsync([this]() -> ember::Task<> { return PlayAsync(); }, 0);
}

ember::Task<> CanvasMainMenu::PlayAsync() {
  GameServiceManager* services = GameServiceManager::Find();
  if (!services) {
    // Without the service manager there is neither an online step nor an ad, and the run starts
    // directly even with double speed on.
    PlaySelectedMode();
    co_return;
  }
  // The callback may run after a wait, so it holds a reference that it tests before use instead of
  // a bare this.
  co_await services->ExecuteOnlineAction(ember::Lifetime(*this), [self = ember::Ref<CanvasMainMenu>(this)] {
    if (self) self->PlaySelectedModeWithSpeedAds();
  });
}

void CanvasMainMenu::PlaySelectedModeWithSpeedAds() {
  // The ad is the price of double speed: with it off the run starts at once, with it on the run
  // starts from the ad's reward callback.
  if (!GameManager::Ins().IsSpeed()) {
    PlaySelectedMode();
    return;
  }
  ShowSpeedRewardedAd([self = ember::Ref<CanvasMainMenu>(this)] {
    if (self) self->PlaySelectedMode();
  });
}

void CanvasMainMenu::ShowSpeedRewardedAd(std::function<void()> onRewarded) {
  _speedAd.Show("in_game_x2_speed", [onRewarded = std::move(onRewarded)] {
    // The quests are credited before onRewarded runs, since that may start the run, which saves
    // the game and loads another scene. One watched ad counts once for the daily and once for the
    // weekly quest.
    if (QuestManager* quests = QuestManager::Find()) {
      quests->NotifyDailyQuest(EDailyQuestTarget::WatchAds, 1, true);
      quests->NotifyWeeklyQuest(EWeeklyQuestTarget::WatchAds, 1, true);
    }
    if (onRewarded) onRewarded();
  });
}

// Expects that the energy was already found sufficient, as OnClickPlay does. From here on the
// order is: content check, charge, then scene load and save.
void CanvasMainMenu::PlaySelectedMode() {
  const auto [chapter, subChapter] = GameManager::Ins().GetCampaignChapterSelection();
  // Has to stand before the charge, so that a chapter whose content is not available costs
  // nothing. The selection goes into the error report and to the notice shown to the player.
  if (!CampaignLevelManager::HasConfiguredSubChapter(chapter, subChapter)) {
    ErrorReportingService::SetContext("campaign_chapter", std::to_string(chapter));
    ErrorReportingService::SetContext("campaign_sub_chapter", std::to_string(subChapter));
    ErrorReportingService::WatchCrashCandidate("CanvasMainMenu.PlaySelectedMode",
                                               "Campaign content unavailable; play blocked");
    CanvasContentUpdatePending::Show(chapter, subChapter);
    return;
  }
  // Has to run before the lesson is marked done further down: that mark makes
  // IsSecondTutorialRunPaid true, and EnergyCost would then return 0. A run already paid skips the
  // charge here for the same reason.
  if (const BigNumber cost = EnergyCost(); cost > BigNumber(0))
    UserResource::Consume(EResourceType::Energy, cost);
  UserDataManager* save = UserDataManager::Find();
  UIManager::Ins().OpenUI<CanvasBlockRaycast>();
  SceneHandler* scenes = SceneHandler::Find();
  UserTutorialData* tutorial = FeatureUnlockManager::TutorialData();
  const bool first = tutorial && tutorial->isCompletedGamePlayTutorial1.Value();
  const bool second = tutorial && tutorial->isCompletedGamePlayTutorial2.Value();
  // Until the second gameplay tutorial is won, Play starts that tutorial whatever mode btnPlayMode
  // holds.
  if (!second) {
    if (scenes) scenes->LoadScene(EGameScene::GamePlay, ELoadSceneType::Transition, EGamePlayMode::Tutorial2);
    // The lesson ends on this Play and marks itself done before the save, so the charge and the mark reach
    // the disk together: no restart finds the Energy spent and the lesson, with its Play, still to do.
    LobbyLessonPlayPressed::Call();
    if (save) save->SaveUserData("PlaySelectedMode");
    return;
  }
  if (save) save->SaveUserData("PlaySelectedMode");
  if (!scenes) return;
  if (!first) {
    scenes->LoadScene(EGameScene::GamePlay, ELoadSceneType::Transition, EGamePlayMode::Tutorial);
  } else {
    GameManager::Ins().ClearCrowmissionChapter();
    scenes->LoadScene(EGameScene::GamePlay, ELoadSceneType::Transition, GetBtnPlayMode());
  }
}

// ---- Double speed

void CanvasMainMenu::SetStatusSpeedGame(bool isOn) {
  // Besides the widgets this sets GameManager's speed flag, the one PlaySelectedModeWithSpeedAds
  // reads to decide on an ad.
  if (UIToggleNoStateChange* toggle = tgSpeedGame.Get()) toggle->SetIsOn(isOn);
  GameManager::Ins().SetSpeed(isOn);
  if (txtSpeedGame) txtSpeedGame->SetText(GetTextSpeed(isOn));
  SetShown(goAds, isOn);
  UserData* data = LiveData();
  const bool claimed = data && data->CampaignData && data->CampaignData->HasClaimedFirstX2SpeedReward;
  // The gift badge needs speed off and the first reward unclaimed; without a save the reward
  // counts as unclaimed.
  SetShown(goBonus, !isOn && !claimed);
}

// A press only opens the dialog; the speed itself changes through SetStatusSpeedGame.
void CanvasMainMenu::OnClickSpeedGame() { UIManager::Ins().OpenUI<CanvasSpeedPlay>(); }

// ---- Entry buttons

void CanvasMainMenu::OnClickChapterReward() {
  // Opened, not only fetched: a screen closed once comes back on the next press.
  OpenRunScreen<CanvasCampaignWaveReward>();
}
void CanvasMainMenu::OnClickSetting() { UIManager::Ins().OpenUI<CanvasSettings>(); }
void CanvasMainMenu::OnClickRecruit() { OpenRunScreen<CanvasRecruitNew>(); }
void CanvasMainMenu::OnClickDungeon() { OpenRunScreen<CanvasDungeon>(); }
void CanvasMainMenu::OnClickCrown() { OpenRunScreen<CanvasSelectChapter>(); }
void CanvasMainMenu::OnClickRecon() {
  // Refresh runs only if the screen really opened.
  if (CanvasReconReward* recon = OpenRunScreen<CanvasReconReward>()) recon->Refresh();
}

// ---- Feature gates

bool CanvasMainMenu::AnyDungeon() {
  // The five modes share one button and one screen, so a single unlocked mode is enough to show
  // it.
  for (EFeatureUnlock mode :
       {EFeatureUnlock::BloodPath, EFeatureUnlock::GoldenDwarfWarehouse, EFeatureUnlock::SpellCasterArchives,
        EFeatureUnlock::BossRaid, EFeatureUnlock::InfinityTower}) {
    if (Offered<CanvasDungeon>(mode)) return true;
  }
  return false;
}

bool CanvasMainMenu::WaveRewardOffered() {
  return Offered<CanvasCampaignWaveReward>(EFeatureUnlock::WaveReward);
}
bool CanvasMainMenu::ReconOffered() { return Offered<CanvasReconReward>(EFeatureUnlock::Recon); }
bool CanvasMainMenu::CrownOffered() { return Offered<CanvasSelectChapter>(EFeatureUnlock::CrownMission); }

// The shared chapter reward button stands for three entries and shows as soon as one of them is
// offered.
bool CanvasMainMenu::AnyChapterReward() { return WaveRewardOffered() || ReconOffered() || CrownOffered(); }

// Sets each button both ways, shown or hidden, and plays no effect, unlike OnFeatureUnlocked,
// which only ever reveals the button of the feature that opened.
void CanvasMainMenu::ApplyFeatureGates() {
  SetShown(goX2Speed, IsFeatureUnlocked(EFeatureUnlock::X2Speed));
  SetShown(goX3Energy, IsFeatureUnlocked(EFeatureUnlock::X3Energy));
  SetShown(goRecruit, IsFeatureUnlocked(EFeatureUnlock::Recruit));
  SetShown(goDungeon, AnyDungeon());
  SetShown(goWaveReward, WaveRewardOffered());
  SetShown(goRecon, ReconOffered());
  SetShown(goCrown, CrownOffered());
  SetShown(goChapterReward, AnyChapterReward());
}

void CanvasMainMenu::OnFeatureUnlocked(FeatureUnlockEvent event) {
  // Worked out again at every unlock, as three different features can bring this button up; for
  // the others the result simply stays the same.
  SetShown(goChapterReward, AnyChapterReward());
  auto appear = [](const ember::Ref<ember::Node>& node, const ember::Ref<ember::anim::Feedback>& effect,
                   bool offered = true) {
    // A feature whose screen is not offered leaves its button untouched and plays nothing.
    // Features passed without this argument are revealed on the unlock alone.
    if (!offered) return;
    SetShown(node, true);
    if (effect) effect->Play();
  };
  switch (event.feature) {
    case EFeatureUnlock::X2Speed: appear(goX2Speed, fbUnlockX2Speed); return;
    case EFeatureUnlock::BloodPath:
    case EFeatureUnlock::GoldenDwarfWarehouse:
    case EFeatureUnlock::SpellCasterArchives:
    case EFeatureUnlock::BossRaid:
    // Each of these unlocks plays the effect on the same button, so a second mode opening later
    // plays it again on a button already shown.
    case EFeatureUnlock::InfinityTower: appear(goDungeon, fbUnlockDungeon, AnyDungeon()); return;
    case EFeatureUnlock::X3Energy: appear(goX3Energy, fbUnlockX3Energy); return;
    case EFeatureUnlock::Recruit: appear(goRecruit, fbUnlockRecruit); return;
    case EFeatureUnlock::WaveReward: appear(goWaveReward, fbUnlockSelectChapter, WaveRewardOffered()); return;
    case EFeatureUnlock::Recon:
      appear(goRecon, fbUnlockRecon, ReconOffered());
      // Stands outside appear on purpose of order: it runs even when the recon button is not
      // offered.
      UserResource::SetupRecon();  // the recon's clock starts as it opens
      return;
    case EFeatureUnlock::CrownMission: appear(goCrown, fbUnlockCrown, CrownOffered()); return;
    default: return;
  }
}

}  // namespace emberwall

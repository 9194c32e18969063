/*
 * Fills one sub-chapter's panel from the config tables and the player's save, and starts a crown
 * run from it. Setup stores the chapter, row and saved progress, then draws everything from them;
 * a missing table, save or widget leaves its part blank or unchanged. Whether the saved
 * sub-chapter is Completed decides if crowns shine and if either click does anything. A play goes
 * from OnClickPlay through PlayAsync, which tests the connection when the services exist, to
 * PlayCrowmission, which spends the energy and loads the battle.
 */
#include "lobby/map/ui_sub_campaign_chapter_info.h"

#include <stdexcept>

#include "battle/flow/game_manager.h"
#include "battle/flow/run_screens.h"
#include "config/campaign_chapter_global_data_config.h"
#include "config/campaign_crown_mission_global_data_config.h"
#include "config/color_global_data_config.h"
#include "config/formulas.h"
#include "config/general_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/localization.h"
#include "lobby/map/canvas_select_chapter.h"
#include "lobby/map/chapter_buff_views.h"
#include "lobby/map/chapter_selection_rules.h"
#include "lobby/quests/quest_manager.h"
#include "lobby/shop/canvas_get_energy.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "presentation/screens/canvas_block_raycast.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/floating_notification.h"
#include "presentation/widgets/widget_setters.h"
#include "shell/game_service_manager.h"
#include "shell/startup/scene_handler.h"

namespace emberwall {
namespace {

GlobalDataConfigLoader& Tables() { return GlobalDataConfigLoader::Ins(); }

// Null when the manager, the user data or the campaign part is not there, so callers need a single
// check.
UserCampaignData* Campaign() {
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  return data ? data->CampaignData.get() : nullptr;
}

// An index past the list or an empty slot is ignored.
void Tint(const std::vector<ember::Ref<ember::ui::Image>>& images, std::size_t i, ember::Color color) {
  if (i < images.size() && images[i]) images[i]->color = color;
}

}  // namespace

void UICrownMissionItem::Setup(const std::string& description, bool isCompleted) {
  completed_ = isCompleted;
  if (txtDescription) txtDescription->SetText(description);
  SetShown(imgCheck, isCompleted);
  SetShown(imgDisable, isCompleted);
}

void UISubCampaignChapterInfo::DescribeMore(ember::TypeInfo& info) {
  info.methods.push_back(EMBER_METHOD(UISubCampaignChapterInfo, OnClickSelect));
  info.methods.push_back(EMBER_METHOD(UISubCampaignChapterInfo, OnClickPlay));
}

// The order matters: chapterId and dataConfig feed the buffs, and data must be renewed before the
// crowns, missions and status, which would otherwise show the progress of the previous
// sub-chapter.
void UISubCampaignChapterInfo::Setup(int chapter, const SubCampaignChapterDataConfig* row) {
  chapterId = chapter;
  dataConfig = row;
  const CampaignChapterGlobalDataConfig* table = Tables().CampaignChapterConfig();
  const CampaignChapterDataConfig* chapterRow = table ? table->GetChapterDataConfig(chapter) : nullptr;
  if (chapterRow) {
    if (imgBackground) imgBackground->SetSprite(chapterRow->sprBg);
    if (imgTopGround) imgTopGround->SetSprite(chapterRow->sprTopCampaign);
  }
  // Without a row the sub-chapter number is 0, the same value SubChapterId then returns.
  const int sub = row ? row->id : 0;
  if (txtName) {
    const std::string name = chapterRow ? chapterRow->GetName() : std::string();
    txtName->SetText(name + " " + std::to_string(Formula::GetChapterFromSub(chapter, sub)));
  }
  RefreshEnergy();
  UserCampaignData* campaign = Campaign();
  data = campaign ? campaign->GetSubCampaignChapterData(chapter, sub) : nullptr;
  SetBuffs();
  SetCrowns();
  SetCrownsMissionItems();
  SetMissionTexts();
  // Setup yields just two states: Completed for a finished stage and Locked for the rest,
  // including one with no saved data.
  SetStatus(data && data->IsStatus(EObjectStatus::Completed) ? EObjectStatus::Completed
                                                             : EObjectStatus::Locked);
}

int UISubCampaignChapterInfo::SubChapterId() const { return dataConfig ? dataConfig->id : 0; }

// Worked out afresh on each call, because the reward multiplier can change while the panel is
// open. Without the general table the cost per play counts as 0.
int UISubCampaignChapterInfo::GetEnergyConsumed() const {
  const GeneralGlobalDataConfig* general = Tables().GeneralConfig();
  const int perPlay = general ? general->energyConsumedPerPlay : 0;
  return ChapterEnergyCost(GameManager::Ins().RewardMultiplier(), perPlay);
}

void UISubCampaignChapterInfo::RefreshEnergy() {
  if (!txtEnergy) return;
  const int cost = GetEnergyConsumed();
  // The energy icon stands beside the text.
  txtEnergy->SetText("x" + std::to_string(cost));
  txtEnergy->color = UserResource::IsEnoughResource(EResourceType::Energy, BigNumber(cost))
                         ? ember::Color::White()
                         : NotEnoughTextColour();
}

void UISubCampaignChapterInfo::SetBuffs() {
  ShowChapterBuffs({goBuff, goDebuff, txtBuff, txtDebuff, imgIconBuff, imgIconDebuff}, chapterId,
                   SubChapterId());
}

void UISubCampaignChapterInfo::SetCrowns() { TintCrowns(imgCrowns); }

void UISubCampaignChapterInfo::SetCrownsMissionItems() { TintCrowns(imgCrownsMissionItems); }

// Crown i shines once earned in a sub-chapter that a campaign win opened; every other one stays dim.
void UISubCampaignChapterInfo::TintCrowns(const std::vector<ember::Ref<ember::ui::Image>>& images) {
  if (images.empty()) return;
  // True only when data is set, so the loop may dereference it once won has been tested. Keep that
  // test first in the condition.
  const bool won = IsUnlockedByCampaignWin();
  for (std::size_t i = 0; i < images.size(); ++i) {
    bool earned = false;
    if (won && i < data->subChapterCrownDataList.size() && data->subChapterCrownDataList[i])
      earned = data->subChapterCrownDataList[i]->isCompleted;
    Tint(images, i, earned ? cCrownEnabled : cCrownDisabled);
  }
}

void UISubCampaignChapterInfo::SetMissionTexts() {
  const CampaignCrownMissionGlobalDataConfig* missions = Tables().CampaignCrownMissionConfig();
  if (!missions || !missions->campaignCrownMissionDataConfigs) return;
  const auto& rows = *missions->campaignCrownMissionDataConfigs;
  const bool won = IsUnlockedByCampaignWin();
  // Item, config row and saved crown are matched by index, and the shorter of the first two lists
  // ends the loop. With three items and two rows, the third item keeps its old text.
  for (std::size_t i = 0; i < missionItems.size() && i < rows.size(); ++i) {
    if (!missionItems[i]) continue;
    bool completed = won && i < data->subChapterCrownDataList.size() && data->subChapterCrownDataList[i] &&
                     data->subChapterCrownDataList[i]->isCompleted;
    missionItems[i]->Setup(rows[i].GetDescription(), completed);
  }
}

// The status drives the frame, lock and dot, while the play button follows the saved data. Passing
// Unlocked for a stage not yet completed therefore lifts the lock but leaves the button off.
void UISubCampaignChapterInfo::SetStatus(EObjectStatus status) {
  status_ = status;
  // The play button is bright only where a press plays: a stage not won yet shows it greyed under its lock.
  if (btnPlay) btnPlay->SetInteractable(IsUnlockedByCampaignWin());
  switch (status) {
    // Leaves the frame, lock and dot as they were.
    case EObjectStatus::None: return;
    case EObjectStatus::Locked:
      if (imgFrame) imgFrame->color = cLocked;
      SetShown(goLock, true);
      SetShown(goDot, false);
      return;
    case EObjectStatus::Unlocked:
    case EObjectStatus::Completed:
      if (imgFrame) imgFrame->color = cUnlocked;
      SetShown(goLock, false);
      SetShown(goDot, true);
      return;
  }
  // Each case above returns, so only a value outside the four reaches this.
  throw std::invalid_argument("status");
}

void UISubCampaignChapterInfo::OnSelect(bool on) {
  selected_ = on;
  SetShown(imgSelect, on);
}

bool UISubCampaignChapterInfo::IsUnlockedByCampaignWin() const {
  return data && data->IsStatus(EObjectStatus::Completed);
}

// Counts the earned crowns whatever the stage's status, whereas TintCrowns also asks for a
// completed stage.
int UISubCampaignChapterInfo::GetStarCount() const {
  if (!data) return 0;
  int count = 0;
  for (const auto& crown : data->subChapterCrownDataList) {
    if (crown && crown->isCompleted) ++count;
  }
  return count;
}

void UISubCampaignChapterInfo::OnClickSelect() {
  // Tested here as well, since nothing in SetStatus disables btnSelect on a locked stage.
  if (!IsUnlockedByCampaignWin()) return;
  UIManager* screens = UIManager::Find();
  if (CanvasSelectChapter* screen = screens ? screens->GetUI<CanvasSelectChapter>() : nullptr)
    screen->SelectSubChapter(this);
}

void UISubCampaignChapterInfo::OnClickPlay() {
  if (!IsUnlockedByCampaignWin()) return;
  if (!UserResource::IsEnoughResource(EResourceType::Energy, BigNumber(GetEnergyConsumed()))) {
    // The message is the fallback for when the energy screen can't be opened.
    if (!OpenRunScreen<CanvasGetEnergy>()) {
      if (FloatingNotificationInstance* toast = FloatingNotificationInstance::Instance())
        toast->ShowNoti(ExtensionLocalization::GetString("Lobby", "NotEnoughEnergy", "Not enough energy"));
    }
    return;
  }
  _popupBlock.ExecuteAsync([this]() -> ember::Task<> { return PlayAsync(); }, 0);
}

// With no service manager there is no connection to test, so the run starts at once.
ember::Task<> UISubCampaignChapterInfo::PlayAsync() {
  GameServiceManager* services = GameServiceManager::Find();
  if (!services) {
    PlayCrowmission();
    co_return;
  }
  co_await services->ExecuteOnlineAction(ember::Lifetime(*this),
                                         [self = ember::Ref<UISubCampaignChapterInfo>(this)] {
                                           if (self) self->PlayCrowmission();
                                         });
}

void UISubCampaignChapterInfo::PlayCrowmission() {
  // Taken again rather than carried over from the click, so the check and the charge use the same,
  // current cost.
  const int cost = GetEnergyConsumed();
  // Checked again: the energy may have gone while the connection was tested.
  if (!UserResource::IsEnoughResource(EResourceType::Energy, BigNumber(cost))) return;
  UserResource::Consume(EResourceType::Energy, BigNumber(cost));
  GameManager& game = GameManager::Ins();
  // Set before the scene load below, so the chosen chapter is in place when the battle starts.
  game.SetCrowmissionChapter(chapterId, SubChapterId());
  // Comes after Consume, so the spent energy is part of what gets saved.
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("PlayCrowmission");
  if (game.IsGameSpeed(2)) {
    if (QuestManager* quests = QuestManager::Find()) {
      quests->NotifyDailyQuest(EDailyQuestTarget::WatchAds, 1, true);
      quests->NotifyWeeklyQuest(EWeeklyQuestTarget::WatchAds, 1, true);
    }
  }
  UIManager::Ins().OpenUI<CanvasBlockRaycast>();
  if (SceneHandler* scenes = SceneHandler::Find())
    scenes->LoadScene(EGameScene::GamePlay, ELoadSceneType::Transition, EGamePlayMode::Crowmission);
}

}  // namespace emberwall

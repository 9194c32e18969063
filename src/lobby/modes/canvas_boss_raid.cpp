/*
 * Runs the weekly boss raid's screen, its milestone cells, the boss info page and the guide. The
 * raid's save record is the shared state: the screen copies the chosen boss and stage from it, and
 * writes the stage back before a run or when moving to the next challenge. SetupDifficulty is the
 * centre, turning the stage and its best damage into milestone cells and visible buttons. Plays
 * are counted by a ModeDailyPlays helper, whose play callback goes through PlayOnline to
 * PlayBossRaid. A weekly reset must be tried before the record is read, or the screen would show
 * last week's boss.
 */
#include "lobby/modes/canvas_boss_raid.h"

#include <fmt/format.h>

#include "battle/enemies/enemy_ability_behaviours.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/core/engine.h"
#include "engine/core/type_info.h"
#include "engine/data/clone.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/skeleton_graphic.h"
#include "foundation/localization.h"
#include "foundation/time_manager_utc.h"
#include "lobby/home/canvas_home.h"
#include "lobby/home/canvas_resource.h"
#include "lobby/modes/mode_daily_plays.h"
#include "lobby/quests/canvas_progress_reward_info.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "presentation/screens/canvas_block_raycast.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/localize_string_event.h"
#include "presentation/widgets/ui_separate_text_update.h"
#include "presentation/widgets/widget_setters.h"
#include "shell/game_service_manager.h"
#include "shell/startup/scene_handler.h"

namespace emberwall {

namespace {

// Makes the action the button's only click handler, for as long as the given lifetime lasts. An
// empty reference is skipped, so optional buttons can be passed without a test.
void Wire(const ember::Ref<ember::ui::Button>& button, ember::Lifetime life, std::function<void()> action) {
  if (ember::ui::Button* live = button.Get()) {
    live->onClick.Clear();
    live->onClick.Add(life, std::move(action));
  }
}
// Without a save manager nothing is written, and the caller isn't told.
void Save(std::string_view reason) {
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData(std::string(reason));
}
// Every child of `container` leaves at the end of the frame, hidden at once.
void ClearChildren(const ember::Ref<ember::Node>& container) {
  if (ember::Node* live = container.Get()) {
    // Runs from the last child down, so the indexes still to come stay valid, and an empty
    // container ends the loop before the unsigned index wraps.
    for (std::size_t i = live->ChildCount(); i-- > 0;) {
      live->Child(i).SetActive(false);
      live->Child(i).Destroy();
    }
  }
}

}  // namespace

// ---- A milestone

void UIBossRaidDifficultyReward::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = UIBossRaidDifficultyReward;
  info.fields.push_back(MakeField<&C::imgBg>("imgBg"));
  info.fields.push_back(MakeField<&C::btnShow>("btnShow"));
  info.fields.push_back(MakeField<&C::goClaimed>("goClaimed"));
  info.fields.push_back(MakeField<&C::txtHpPercent>("txtHpPercent"));
  info.fields.push_back(MakeField<&C::goLine>("goLine", true));
}

void UIBossRaidDifficultyReward::Awake() {
  UIComponent::Awake();
  if (ember::ui::Button* show = btnShow.Get())
    show->onClick.Add(*this, &UIBossRaidDifficultyReward::OnClickShowReward);
}

void UIBossRaidDifficultyReward::Setup(const BossRaidDifficultyStageRewardDataConfig& milestone,
                                       ERewardStatus status) {
  // Keeps the address of the row, not a copy, because a later click reads the rewards from it. The
  // caller must pass a row that outlives the cell, such as one inside the config table.
  _stageRewardDataConfig = &milestone;
  _status = status;
  // The line is left out at 100 percent: a milestone at 60 shows it, the one at 100 does not.
  SetShown(goLine, milestone.hpPercent < 100);
  if (ember::ui::Label* text = txtHpPercent.Get()) text->SetText(fmt::format("{}%", milestone.hpPercent));
  SetRewardStatus();
}

// Turns the stored status into a look. A status outside these three leaves the cell as it was.
void UIBossRaidDifficultyReward::SetRewardStatus() {
  switch (_status) {
    case ERewardStatus::Claimed: SetRewardStatusClaimed(); break;
    case ERewardStatus::NotClaimable: SetRewardStatusNotClaimable(); break;
    case ERewardStatus::Claimable: SetRewardStatusClaimable(); break;
    default: break;
  }
}

void UIBossRaidDifficultyReward::SetRewardStatusClaimed() {
  SetShown(goClaimed, true);
  // Claimed and claimable cells share this background; only the goClaimed mark tells them apart.
  if (ember::ui::Image* bg = imgBg.Get()) bg->SetSprite(sprBg);
}

void UIBossRaidDifficultyReward::SetRewardStatusNotClaimable() {
  SetShown(goClaimed, false);
  if (ember::ui::Image* bg = imgBg.Get()) bg->SetSprite(sprUpcoming);
}

void UIBossRaidDifficultyReward::SetRewardStatusClaimable() {
  SetShown(goClaimed, false);
  if (ember::ui::Image* bg = imgBg.Get()) bg->SetSprite(sprBg);
}

void UIBossRaidDifficultyReward::OnClickShowReward() {
  UIManager* screens = UIManager::Find();
  // The tooltip is placed by the cell's own rectangle, so a cell without one opens nothing. The
  // same holds for a click before Setup has supplied a milestone.
  const auto* rect = GetComponent<ember::ui::Rect>();
  if (!screens || !rect || !_stageRewardDataConfig) return;
  if (auto* tooltip = screens->OpenUI<CanvasProgressRewardInfo>())
    tooltip->ShowProgressRewardInfo(_stageRewardDataConfig->rewards, *rect);
}

// ---- The raid's screen

void CanvasBossRaid::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasBossRaid;
  info.fields.push_back(MakeField<&C::imgBg>("imgBg"));
  info.fields.push_back(MakeField<&C::sgEnemy>("sgEnemy"));
  info.fields.push_back(MakeField<&C::txtBossName>("txtBossName"));
  info.fields.push_back(MakeField<&C::lseSkillEffect>("lseSkillEffect", true));
  info.fields.push_back(MakeField<&C::txtFreeCount>("txtFreeCount"));
  info.fields.push_back(MakeField<&C::txtAdsCount>("txtAdsCount"));
  info.fields.push_back(MakeField<&C::txtAdsRestoreTime>("txtAdsRestoreTime"));
  info.fields.push_back(MakeField<&C::btnClose>("btnClose"));
  info.fields.push_back(MakeField<&C::btnGuide>("btnGuide"));
  info.fields.push_back(MakeField<&C::btnBossInfo>("btnBossInfo"));
  info.fields.push_back(MakeField<&C::btnFreePlay>("btnFreePlay", true));
  info.fields.push_back(MakeField<&C::btnAdsPlay>("btnAdsPlay", true));
  info.fields.push_back(MakeField<&C::btNextChallenge>("btNextChallenge", true));
  info.fields.push_back(MakeField<&C::goAdsEnough>("goAdsEnough"));
  info.fields.push_back(MakeField<&C::goAdsNotEnough>("goAdsNotEnough"));
  info.fields.push_back(MakeField<&C::uiBossRaidDifficultyRewardPrefab>("uiBossRaidDifficultyRewardPrefab"));
  info.fields.push_back(MakeField<&C::tfDifficultyRewardContainer>("tfDifficultyRewardContainer"));
  info.fields.push_back(MakeField<&C::tfTextUpdate>("tfTextUpdate"));
  info.fields.push_back(MakeField<&C::separateTextUpdatePrefab>("separateTextUpdatePrefab"));
  info.fields.push_back(MakeField<&C::normalRef>("normalRef"));
}

// Defined here, where ModeDailyPlays is a complete type, because the screen owns its helper
// through a pointer.
CanvasBossRaid::CanvasBossRaid() = default;
CanvasBossRaid::~CanvasBossRaid() = default;

BossRaidData* CanvasBossRaid::GetBossRaidData() {
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  if (!data) return nullptr;
  // The first access creates an empty raid record inside the user data. Callers therefore get null
  // only when there is no save manager or no user data.
  if (!data->BossRaidData) data->BossRaidData = std::make_shared<BossRaidData>();
  return data->BossRaidData.get();
}

const BossRaidGlobalDataConfig* CanvasBossRaid::GetBossRaidDataConfig() {
  return GlobalDataConfigLoader::Exists() ? GlobalDataConfigLoader::Ins().BossRaidConfig() : nullptr;
}

// Prepares the whole screen once. The order matters: the weekly reset comes first, then the boss
// and stage are copied from the record, and only then do the setup calls use those copies.
void CanvasBossRaid::OnInit() {
  UICanvas::OnInit();
  TryResetWeeklyEvent();
  ember::Lifetime life(*this);
  Wire(btnClose, life, [this] { CloseDirectly(); });
  Wire(btnGuide, life, [this] { OnClickShowGuide(); });
  Wire(btnBossInfo, life, [this] { OnClickShowBossInfo(); });
  Wire(btnFreePlay, life, [this] { OnClickFreePlay(); });
  Wire(btnAdsPlay, life, [this] { OnClickAdsPlay(); });
  Wire(btNextChallenge, life, [this] { OnClickNextChallenge(); });
  for (const ember::Ref<LocalizeStringEvent>& text : {normalRef, lseSkillEffect}) {
    if (LocalizeStringEvent* live = text.Get()) live->ShowInOwnLabel(life);
  }
  if (const BossRaidData* data = GetBossRaidData()) {
    _bossId = data->selectedBossId;
    _selectedStage = data->selectedStage;
  }
  SetupBossInfo();
  SetupDifficulty();
  SetupSeparateTextUpdate();
  SetupLocalizeDifficulty();
  SetupSkillEffectLocalization();
  // SetupDifficulty above already ends with this same call; repeating it gives the same result.
  RefreshNextChallengeButton();
}

void CanvasBossRaid::Open() {
  UICanvas::Open();
  if (UIManager* screens = UIManager::Find())
    if (CanvasResource* bar = screens->OpenUI<CanvasResource>())
      bar->SetVisibleResourceType(CanvasHome::VisibleResourcesBossRaid(), false);
  // The week may have turned since OnInit, so the reset is tried again at each opening. The
  // contents are rebuilt only when a reset really took place.
  if (TryResetWeeklyEvent()) RefreshBossRaidEventData();
}

void CanvasBossRaid::CloseDirectly() {
  DestroySeparateTextUpdate();
  UICanvas::CloseDirectly();
  // Takes away the resource bar that Open brought up.
  if (UIManager* screens = UIManager::Find()) screens->CloseUI<CanvasResource>();
}

void CanvasBossRaid::CleanUp() { DestroySeparateTextUpdate(); }

// True only when the record was really reset, in which case it is saved at once. Missing data, a
// missing table or a week that is still running all give false.
bool CanvasBossRaid::TryResetWeeklyEvent() {
  BossRaidData* data = GetBossRaidData();
  const BossRaidGlobalDataConfig* table = GetBossRaidDataConfig();
  if (!data || !table || !data->TryResetWeeklyEvent(*table)) return false;
  Save("TryResetWeeklyEvent");
  return true;
}

// Draws everything that depends on the week again, without wiring the buttons a second time. The
// boss and stage are copied afresh because a reset can change them in the record.
void CanvasBossRaid::RefreshBossRaidEventData() {
  if (const BossRaidData* data = GetBossRaidData()) {
    _bossId = data->selectedBossId;
    _selectedStage = data->selectedStage;
  }
  SetupBossInfo();
  SetupDifficulty();
  SetupSkillEffectLocalization();
  ResetSeparateTextUpdate();
  RefreshNextChallengeButton();
}

// Finds the stage to challenge from the one saved stage record. A record of stage 3 at 80 percent
// gives 3; at 100 percent it gives the row after stage 3. Without a record it is the first row,
// and without a table or rows it is 1.
int CanvasBossRaid::GetHighestUnclearedStage() const {
  const BossRaidGlobalDataConfig* table = GetBossRaidDataConfig();
  if (!table || table->bossRaidDifficultyRewardDataConfigs.empty()) return 1;
  const auto& rows = table->bossRaidDifficultyRewardDataConfigs;
  const BossRaidData* data = GetBossRaidData();
  const auto record = data ? data->stageSaveData : nullptr;
  if (!record) return BossRaidGlobalDataConfig::StageNumber(rows.front(), 0);
  if (record->highestDamagePercent < 100) return record->stage;
  // The pointer difference is the row's index, which holds only because the returned row lies
  // inside this same vector.
  if (const auto* next = table->GetNextRewardDataConfig(record->stage))
    return BossRaidGlobalDataConfig::StageNumber(*next, static_cast<int>(next - rows.data()));
  // No row follows the last stage, so the result stays on it even when it is fully cleared.
  return BossRaidGlobalDataConfig::StageNumber(rows.back(), static_cast<int>(rows.size() - 1));
}

void CanvasBossRaid::SelectHighestUnclearedStage() { _selectedStage = GetHighestUnclearedStage(); }

// When the next challenge is offered, it takes the place of both play buttons. It only ever hides
// those two, so it has to run after RefreshPlayCount, which may have shown them; when nothing is
// offered they stay as they were.
void CanvasBossRaid::RefreshNextChallengeButton() {
  const bool next = ShouldShowNextChallenge();
  SetShown(btNextChallenge, next);
  if (next) {
    SetShown(btnFreePlay, false);
    SetShown(btnAdsPlay, false);
  }
}

void CanvasBossRaid::SetupBossInfo() {
  const BossRaidGlobalDataConfig* table = GetBossRaidDataConfig();
  if (!table) return;
  if (ember::ui::Image* bg = imgBg.Get()) {
    // A boss without a background keeps the picture already shown.
    if (auto sprite = table->GetBackgroundSprite(_bossId); sprite && !sprite->empty()) bg->SetSprite(*sprite);
  }
  _bossInfoDataConfig = table->GetBossRaidInfoDataConfig(_bossId);
  if (ember::ui::SkeletonGraphic* rig = sgEnemy.Get(); rig && _bossInfoDataConfig) {
    // The rig is replaced only when the boss's row names one. The animation set on the rig is then
    // started again, since the skeleton beneath it has changed.
    if (!_bossInfoDataConfig->skeletonData.empty()) {
      rig->SetRig(_bossInfoDataConfig->skeletonData);
      rig->Play(rig->animation, true);
    }
  }
}

// Rebuilds the stage's part of the screen from _bossId and _selectedStage, so both must be set
// first. If the stage has no row or there is no record, it returns before touching the captions or
// the old milestone cells.
void CanvasBossRaid::SetupDifficulty() {
  const BossRaidGlobalDataConfig* table = GetBossRaidDataConfig();
  BossRaidData* data = GetBossRaidData();
  _rewardDataConfig = table ? table->GetRewardDataConfig(_selectedStage) : nullptr;
  if (!_rewardDataConfig || !data) return;
  // The stage stands under the name, in its own caption.
  if (ember::ui::Label* name = txtBossName.Get())
    name->SetText(EnemyBasicStatGlobalDataConfig::GetNameById(_bossId));
  SetupLocalizeDifficulty();
  // The record counts only for the stage it was made on. With a record of stage 2 at 100 percent
  // and stage 3 selected, the pointer stays null and the best below is 0, so stage 3 starts
  // afresh.
  _stageSaveData =
      data->stageSaveData && data->stageSaveData->stage == _selectedStage ? data->stageSaveData : nullptr;
  const int best = _stageSaveData ? _stageSaveData->highestDamagePercent : 0;
  // Null once no milestone is left beyond the best damage, which is what hides the play buttons
  // below.
  _stageRewardDataConfig = _rewardDataConfig->GetNextRewardDataConfig(best);
  // A stage without any damage yet keeps its play buttons even if the lookup returned no
  // milestone.
  if (best <= 0 || _stageRewardDataConfig) {
    RefreshPlayCount();
  } else {
    // Every milestone of the stage is reached: nothing is left to play it for.
    SetShown(btnFreePlay, false);
    SetShown(btnAdsPlay, false);
  }
  ClearDifficultyRewards();
  if (uiBossRaidDifficultyRewardPrefab && tfDifficultyRewardContainer) {
    // The loop must go by reference: the test below compares addresses, and each cell keeps the
    // address of its row. A copy would break both.
    for (const BossRaidDifficultyStageRewardDataConfig& milestone :
         _rewardDataConfig->stageRewardDataConfigs) {
      ember::Node& made = ember::Clone(*uiBossRaidDifficultyRewardPrefab, *tfDifficultyRewardContainer);
      auto* cell = made.GetComponent<UIBossRaidDifficultyReward>();
      if (!cell) continue;
      difficultyRewards.emplace_back(cell);
      ERewardStatus status = ERewardStatus::Claimable;
      // Reaching the percentage exactly is enough: with a best of 60, the milestone at 60 already
      // counts as claimed.
      if (_stageSaveData && best >= milestone.hpPercent) {
        status = ERewardStatus::Claimed;
      } else if (&milestone == _stageRewardDataConfig) {
        status = ERewardStatus::NotClaimable;
      }
      cell->Setup(milestone, status);
      made.SetActive(true);
    }
  }
  // Comes last because RefreshPlayCount above may have shown the play buttons that a next
  // challenge has to hide.
  RefreshNextChallengeButton();
}

// Empties the nodes and the list of references together, so difficultyRewards never keeps cells of
// an earlier stage.
void CanvasBossRaid::ClearDifficultyRewards() {
  ClearChildren(tfDifficultyRewardContainer);
  difficultyRewards.clear();
}

void CanvasBossRaid::SetupSeparateTextUpdate() {
  // Does nothing while a countdown exists, so repeated calls cannot stack a second one on the
  // anchor.
  if (separateTextUpdate || !separateTextUpdatePrefab || !tfTextUpdate) return;
  // The countdown stands over the screen at its anchor and goes with it.
  ember::Node& made = ember::Clone(*separateTextUpdatePrefab, *tfTextUpdate);
  made.SetActive(true);
  UISeparateTextUpdate* countdown = made.GetComponent<UISeparateTextUpdate>();
  if (!countdown) return;
  separateTextUpdate = countdown;
  // The clone gets the screen's sorting layer before it starts to count.
  countdown->SetupLayerOrder(sortingLayer);
  // The time is taken once, when the countdown is made. After the week turns it therefore has to
  // be made anew, which ResetSeparateTextUpdate does.
  countdown->SetCountdown(TimeManagerUTC::UntilNextWeek());
  countdown->StartCountdown();
}

UISeparateTextUpdate* CanvasBossRaid::SeparateTextUpdate() const { return separateTextUpdate.Get(); }

void CanvasBossRaid::DestroySeparateTextUpdate() {
  if (UISeparateTextUpdate* countdown = separateTextUpdate.Get()) {
    countdown->StopCountdown();
    countdown->GetNode().SetActive(false);
    countdown->GetNode().Destroy();
  }
  // The node may live on until the end of the frame, so the reference is emptied by hand.
  // Otherwise SetupSeparateTextUpdate, called right after in a reset, could still find the old
  // countdown and make no new one.
  separateTextUpdate = {};
}

void CanvasBossRaid::ResetSeparateTextUpdate() {
  DestroySeparateTextUpdate();
  SetupSeparateTextUpdate();
}

void CanvasBossRaid::SetupLocalizeDifficulty() {
  if (LocalizeStringEvent* caption = normalRef.Get()) {
    caption->SetArguments({std::to_string(_selectedStage)});
    caption->RefreshString();
  }
}

// Fills the caption's three arguments: the signed value, the effect's name and the element's name.
// Only the first buff id of the record is shown.
void CanvasBossRaid::SetupSkillEffectLocalization() {
  LocalizeStringEvent* text = lseSkillEffect.Get();
  const BossRaidGlobalDataConfig* table = GetBossRaidDataConfig();
  const BossRaidData* data = GetBossRaidData();
  if (!text || !table || !data) return;
  const std::string id = data->buffIds.empty() ? std::string() : data->buffIds.front();
  const BossRaidBuffDataConfig* row = table->GetBossRaidBuffDataConfigById(id);
  // A missing row, or parameters of another kind, ends as null here, and the caption then shows a
  // value of 0.
  const auto* params =
      row ? dynamic_cast<const FloatValueBossRaidBuffParams*>(row->buffParams.get()) : nullptr;
  const float value = params ? params->value : 0;
  const EBossRaidBuffEffectType type = row ? row->buffEffectType : EBossRaidBuffEffectType::None;
  const std::string shown = fmt::format("{}", value);
  // Only the plus has to be added, as a negative number brings its own sign: 20 becomes "+20%",
  // -15 becomes "-15%" and 0 becomes "0%".
  text->SetArguments({value > 0 ? "+" + shown + "%" : shown + "%",
                      ExtensionLocalization::GetEnumString("BossRaidBuffEffectType", type, EnumText(type)),
                      ExtensionLocalization::GetEnumString("ElementType", data->buffedElement,
                                                           EnumText(data->buffedElement))});
  text->RefreshString();
}

void CanvasBossRaid::RefreshPlayCount() {
  // The buttons stand only at the stage to challenge; another stage shows the next challenge instead.
  Plays().Show({btnFreePlay, btnAdsPlay, txtFreeCount, txtAdsCount, txtAdsRestoreTime, goAdsEnough,
                goAdsNotEnough, /*adsCountWithFree=*/false},
               _selectedStage == GetHighestUnclearedStage());
}

void CanvasBossRaid::Update() {
  // Counts in unscaled time, so a changed or stopped game time does not hold up the display.
  Plays().Tick(txtAdsRestoreTime.Get(), ember::Engine::Current().Time().unscaled_delta);
}

void CanvasBossRaid::UpdateAdsRestoreTime() { ModeDailyPlays::ShowRestoreTime(txtAdsRestoreTime.Get()); }

void CanvasBossRaid::OnEnable() {
  UICanvas::OnEnable();
  TimeManagerUTC* clock = TimeManagerUTC::Find();
  if (!clock) return;
  // One token carries both subscriptions, so dropping it in OnDisable ends the day and the week
  // listener together. The number inside has no meaning.
  clock_listener_ = std::make_shared<int>(0);
  clock->OnNewUtcDay(ember::Lifetime(clock_listener_), [this](DateTime) { OnNewUtcDay(); });
  clock->OnNewUtcWeek(ember::Lifetime(clock_listener_), [this](DateTime) { OnNewUtcWeek(); });
}

void CanvasBossRaid::OnDisable() {
  // Must happen on each disabling, or the next OnEnable would leave two sets of listeners if the
  // old token were still held elsewhere.
  clock_listener_.reset();
  UICanvas::OnDisable();
}

void CanvasBossRaid::OnNewUtcDay() { Plays().OnNewUtcDay(); }

// Refreshes whatever the reset returns, so the countdown starts over for the new week even if the
// record had already been reset.
void CanvasBossRaid::OnNewUtcWeek() {
  TryResetWeeklyEvent();
  RefreshBossRaidEventData();
}

// Makes the helper at the first use and keeps it. The callbacks capture this, which is sound
// because the screen owns the helper.
ModeDailyPlays& CanvasBossRaid::Plays() {
  if (!plays_) {
    ModeDailyPlays::Side side;
    side.plays = [] { return DailyPlaysFor(GetBossRaidData(), GetBossRaidDataConfig()); };
    side.starting = [this] { return _isStartingBossRaid; };
    // Unlike a direct start, this goes through PlayOnline, so the play is taken inside the online
    // action and not at the click.
    side.play = [this](bool ad) { PlayOnline(ad); };
    side.refresh = [this] { RefreshPlayCount(); };
    plays_ =
        std::make_unique<ModeDailyPlays>(ember::Ref<ember::Object>(this), "boss_raid_play", std::move(side));
  }
  return *plays_;
}

void CanvasBossRaid::OnClickFreePlay() { Plays().OnClickFreePlay(); }

void CanvasBossRaid::OnClickAdsPlay() { Plays().OnClickAdsPlay(); }

void CanvasBossRaid::PlayOnline(bool ad) {
  ember::Ref<CanvasBossRaid> self(this);
  auto play = [self, ad] {
    // The action may run after the click has returned, so it checks that the screen still exists
    // and that no other start got in first.
    if (!self || self->_isStartingBossRaid) return;
    // Taking the play here means none is used up when the online action does not run. If Take
    // refuses, the raid does not start.
    if (self->Plays().Take(ad)) self->PlayBossRaid();
  };
  if (GameServiceManager* services = GameServiceManager::Find()) {
    services->ExecuteOnlineAction(ember::Lifetime(*this), play);
  } else {
    // Without a service manager there is nothing to ask, so the play goes ahead at once.
    play();
  }
}

// Starts the run for a play already taken. The flag is set before anything else, so a second call
// returns early and cannot save or load twice.
void CanvasBossRaid::PlayBossRaid() {
  if (_isStartingBossRaid) return;
  _isStartingBossRaid = true;
  SetInteractable(btnFreePlay, false);
  SetInteractable(btnAdsPlay, false);
  if (UIManager* screens = UIManager::Find()) screens->OpenUI<CanvasBlockRaycast>();
  // Goes into the record before the save below, so the stage to run and the used play are written
  // together.
  if (BossRaidData* data = GetBossRaidData()) data->selectedStage = _selectedStage;
  // The play just taken is written before the run starts: leaving the run cannot give it back.
  Save("PlayBossRaid");
  if (SceneHandler* scenes = SceneHandler::Find())
    scenes->LoadScene(EGameScene::GamePlay, ELoadSceneType::Transition, EGamePlayMode::BossRaid);
}

void CanvasBossRaid::OnClickShowGuide() {
  if (UIManager* screens = UIManager::Find()) screens->OpenUI<CanvasBossRaidGuide>();
}

void CanvasBossRaid::OnClickShowBossInfo() {
  if (UIManager* screens = UIManager::Find()) screens->OpenUI<CanvasBossRaidBossInfo>();
}

// Moves on to the stage found by GetHighestUnclearedStage. After stage 3 is cleared, the next row
// is selected while the saved record still belongs to stage 3, so SetupDifficulty counts from 0
// percent and draws that stage's milestones. The new choice is saved at once, without waiting for
// a run.
void CanvasBossRaid::OnClickNextChallenge() {
  SelectHighestUnclearedStage();
  if (BossRaidData* data = GetBossRaidData()) data->selectedStage = _selectedStage;
  SetupDifficulty();
  RefreshNextChallengeButton();
  Save("OnClickNextChallenge");
}

// ---- The boss info page and the guide

void UIBossRaidAbilityInfo::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIBossRaidAbilityInfo::txtIndex>("txtIndex"));
  info.fields.push_back(ember::detail::MakeField<&UIBossRaidAbilityInfo::txtInfo>("txtInfo"));
}

void UIBossRaidAbilityInfo::Setup(const std::string& index, const std::string& info) {
  if (ember::ui::Label* text = txtIndex.Get()) text->SetText(index);
  if (ember::ui::Label* text = txtInfo.Get()) text->SetText(info);
}

void CanvasBossRaidBossInfo::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  using C = CanvasBossRaidBossInfo;
  info.fields.push_back(MakeField<&C::btnClose>("btnClose"));
  info.fields.push_back(MakeField<&C::btnSubClose>("btnSubClose"));
  info.fields.push_back(MakeField<&C::imgAvatar>("imgAvatar"));
  info.fields.push_back(MakeField<&C::uiAbilityInfoPrefab>("uiAbilityInfoPrefab"));
  info.fields.push_back(MakeField<&C::tfAbilityContainer>("tfAbilityContainer"));
}

void CanvasBossRaidBossInfo::OnInit() {
  UICanvas::OnInit();
  ember::Lifetime life(*this);
  Wire(btnClose, life, [this] { CloseDirectly(); });
  Wire(btnSubClose, life, [this] { CloseDirectly(); });
}

void CanvasBossRaidBossInfo::Open() {
  UICanvas::Open();
  // Filled at each opening and not in OnInit, so the page follows the boss that the record holds
  // at that moment.
  SetupBossInfo();
}

void CanvasBossRaidBossInfo::CloseDirectly() {
  // The lines are dropped on closing, since the next opening builds them again.
  ClearAbilities();
  UICanvas::CloseDirectly();
}

void CanvasBossRaidBossInfo::ClearAbilities() {
  ClearChildren(tfAbilityContainer);
  _listAbilityInfo.clear();
}

// Shows the picture and the abilities of the boss selected in the record. The old lines go first,
// so any early return leaves an empty list and not the abilities of another boss.
void CanvasBossRaidBossInfo::SetupBossInfo() {
  ClearAbilities();
  const BossRaidGlobalDataConfig* table = CanvasBossRaid::GetBossRaidDataConfig();
  const BossRaidData* data = CanvasBossRaid::GetBossRaidData();
  if (!table || !data) return;
  const BossRaidInfoDataConfig* row = table->GetBossRaidInfoDataConfig(data->selectedBossId);
  // A boss without an icon leaves the present picture in place.
  if (ember::ui::Image* avatar = imgAvatar.Get(); avatar && row && !row->sprIcon.empty())
    avatar->SetSprite(row->sprIcon);
  const EnemyUnlockDataConfig* unlocks =
      table->enemyAbilityUnlock.GetEnemyUnlockDataConfig(data->selectedBossId);
  if (!unlocks || !uiAbilityInfoPrefab || !tfAbilityContainer) return;
  for (std::size_t i = 0; i < unlocks->unlockBehaviours.size(); ++i) {
    const auto* behaviour = dynamic_cast<const EnemyAbilityBehaviour*>(unlocks->unlockBehaviours[i].get());
    // Unlock entries of another kind have no description to show and get no line.
    if (!behaviour) continue;
    ember::Node& made = ember::Clone(*uiAbilityInfoPrefab, *tfAbilityContainer);
    auto* line = made.GetComponent<UIBossRaidAbilityInfo>();
    if (!line) continue;
    // The number is the entry's place in the config list, counted from 1. If the second of three
    // entries is skipped above, the lines read 1 and 3.
    line->Setup(std::to_string(i + 1), behaviour->GetDescription());
    made.SetActive(true);
    _listAbilityInfo.emplace_back(line);
  }
}

void CanvasBossRaidGuide::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&CanvasBossRaidGuide::btnClose>("btnClose"));
}

void CanvasBossRaidGuide::OnInit() {
  UICanvas::OnInit();
  Wire(btnClose, ember::Lifetime(*this), [this] { CloseDirectly(); });
}

}  // namespace emberwall

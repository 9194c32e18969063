/*
 * Builds and refreshes the quest screen's daily, weekly and achievement panels from the config
 * tables and the live quest records. Setup drops the old widgets, clones a template for each table
 * row that has a record at the same index, and sorts the result; Redraw keeps the clones and
 * rereads status, progress and order. A claim goes from the clicked row or cell to QuestManager,
 * after which the widget shows whatever status the record then holds. The daily and weekly panels
 * share one set of templates, which reach their data through a family type.
 */
#include "lobby/quests/ui_quest_sector.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/achievement_global_data_config.h"
#include "config/daily_quest_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/sprite_global_data_config.h"
#include "config/weekly_quest_global_data_config.h"
#include "engine/data/clone.h"
#include "engine/ui/rect.h"
#include "foundation/object_pool.h"
#include "foundation/time_helper.h"
#include "foundation/time_manager_utc.h"
#include "lobby/quests/canvas_progress_reward_info.h"
#include "lobby/quests/quest_manager.h"
#include "player/achievement.h"
#include "player/daily_quest.h"
#include "player/user_daily_quest_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "player/user_weekly_quest_data.h"
#include "player/weekly_quest.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/ui_busting_game_resource.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

// A copy of a switched-off template, switched on under `parent` and named for what it shows.
ember::Node* MakeFrom(const ember::Ref<ember::Node>& prefab, ember::Node& parent, std::string name) {
  // A missing template gives null, which the callers treat as a row to skip, so the panel stays
  // empty instead of failing.
  if (!prefab) return nullptr;
  ember::Node& made = ember::Clone(*prefab, parent);
  made.SetName(std::move(name));
  made.SetActive(true);
  return &made;
}

// Rows and cells made for an earlier board go at once: switched off now, destroyed at the frame's end.
template <typename T>
void DropAll(std::vector<ember::Ref<T>>& made) {
  for (const ember::Ref<T>& ref : made) {
    if (T* live = ref.Get()) {
      live->GetNode().SetActive(false);
      live->GetNode().Destroy();
    }
  }
  // Emptied at once, so that later loops over the list can't reach nodes that are still waiting to
  // be destroyed.
  made.clear();
}

// Lower ranks come first in the list: quests ready to claim on top, then running ones, then
// claimed ones, with any other status at the bottom.
int StatusRank(EQuestStatus status) {
  switch (status) {
    case EQuestStatus::Completed: return 0;
    case EQuestStatus::InProgress: return 1;
    case EQuestStatus::Claimed: return 2;
    default: return 3;
  }
}

}  // namespace

// ---- Families

namespace {
const DailyQuestGlobalDataConfig* DailyTable() { return GlobalDataConfigLoader::Ins().DailyQuestConfig(); }
const WeeklyQuestGlobalDataConfig* WeeklyTable() { return GlobalDataConfigLoader::Ins().WeeklyQuestConfig(); }
}  // namespace

const std::vector<DailyQuestDataConfig>& DailyQuestScreenFamily::Rows() {
  // The function returns a reference, so the empty fallback has to outlive the call; a local
  // vector would leave the caller with a dangling one.
  static const std::vector<DailyQuestDataConfig> none;
  const DailyQuestGlobalDataConfig* table = DailyTable();
  return table ? table->dailyQuestDataConfigs : none;
}
const std::vector<DailyQuestProgressStepDataConfig>& DailyQuestScreenFamily::Milestones() {
  static const std::vector<DailyQuestProgressStepDataConfig> none;
  const DailyQuestGlobalDataConfig* table = DailyTable();
  return table ? table->dailyQuestRewardDataConfigs : none;
}
// The pointer leads into the quest manager's own list. InitQuestInfo reads it on the spot and
// keeps only the shared records, so a later rebuild of the list can't leave a row with a stale
// pointer to it.
const std::vector<std::shared_ptr<DailyQuest>>* DailyQuestScreenFamily::Records() {
  QuestManager* quests = QuestManager::Find();
  return quests ? &quests->GetDailyQuestManager().Subject().dailyQuests : nullptr;
}
// Null both when no player data is there and when the data has no daily section, so callers need a
// single check. The section stays owned by the player data.
UserDailyQuestData* DailyQuestScreenFamily::SectionData() {
  UserData* data = UserResource::Data();
  return data ? data->DailyQuestData.get() : nullptr;
}
std::string DailyQuestScreenFamily::Description(const DailyQuestDataConfig& row) {
  return row.GetDescription();
}
void DailyQuestScreenFamily::Claim(const std::shared_ptr<DailyQuest>& data, const DailyQuestDataConfig& row) {
  // The braces fill the argument by position, in the order of QuestRow's fields: id, target,
  // amount, points. A change to that order has to be made here and in the weekly twin.
  QuestManager::Ins().TryClaimDailyQuestReward(data, {row.id, row.questTarget, row.targetAmount, row.point});
}
void DailyQuestScreenFamily::ClaimStep(const std::shared_ptr<DailyQuestProgressStepData>& step) {
  QuestManager::Ins().TryClaimDailyQuestProgressReward(step);
}
TimeSpan DailyQuestScreenFamily::UntilReset() { return TimeManagerUTC::UntilNextDay(); }
ember::Event<>& DailyQuestScreenFamily::OnRefreshed() { return QuestManager::OnDailyQuestRefreshed(); }

const std::vector<WeeklyQuestDataConfig>& WeeklyQuestScreenFamily::Rows() {
  static const std::vector<WeeklyQuestDataConfig> none;
  const WeeklyQuestGlobalDataConfig* table = WeeklyTable();
  return table ? table->weeklyQuestDataConfigs : none;
}
const std::vector<WeeklyQuestProgressStepDataConfig>& WeeklyQuestScreenFamily::Milestones() {
  static const std::vector<WeeklyQuestProgressStepDataConfig> none;
  const WeeklyQuestGlobalDataConfig* table = WeeklyTable();
  return table ? table->weeklyQuestProgressStepDataConfigs : none;
}
const std::vector<std::shared_ptr<WeeklyQuest>>* WeeklyQuestScreenFamily::Records() {
  QuestManager* quests = QuestManager::Find();
  return quests ? &quests->GetWeeklyQuestManager().Subject().quests : nullptr;
}
UserWeeklyQuestData* WeeklyQuestScreenFamily::SectionData() {
  UserData* data = UserResource::Data();
  return data ? data->WeeklyQuestData.get() : nullptr;
}
std::string WeeklyQuestScreenFamily::Description(const WeeklyQuestDataConfig& row) {
  return row.GetDescription();
}
void WeeklyQuestScreenFamily::Claim(const std::shared_ptr<WeeklyQuest>& data,
                                    const WeeklyQuestDataConfig& row) {
  QuestManager::Ins().TryClaimWeeklyQuestReward(data, {row.id, row.questTarget, row.targetAmount, row.point});
}
void WeeklyQuestScreenFamily::ClaimStep(const std::shared_ptr<WeeklyQuestProgressStepData>& step) {
  QuestManager::Ins().TryClaimWeeklyQuestProgressReward(step);
}
TimeSpan WeeklyQuestScreenFamily::UntilReset() { return TimeManagerUTC::UntilNextWeek(); }
ember::Event<>& WeeklyQuestScreenFamily::OnRefreshed() { return QuestManager::OnWeeklyQuestRefreshed(); }

// ---- Rows

void UIQuestInfo::Awake() {
  UIComponent::Awake();
  // The listener captures `this`, so it is tied to the row's lifetime; rows are destroyed whenever
  // a board is set up again.
  if (ember::ui::Button* button = btnClaim.Get())
    button->onClick.Add(ember::Lifetime(*this), [this] { OnClickClaim(); });
}

// Completed shows the button, InProgress the not-claimable look, and Claimed both the tick and the
// dimming. Any other status hides all four.
void UIQuestInfo::UpdateStatus(EQuestStatus status) {
  if (ember::ui::Button* button = btnClaim.Get())
    button->GetNode().SetActive(status == EQuestStatus::Completed);
  SetShown(goNotClaimable, status == EQuestStatus::InProgress);
  SetShown(goTick, status == EQuestStatus::Claimed);
  SetShown(goDimed, status == EQuestStatus::Claimed);
}

// Progress may run past the target: 15 of 10 arrives as 1.5 and fills the bar to 1. The cap
// applies to the bar alone, as sorting reads the raw GetProgress.
void UIQuestInfo::SetSlider(float value) {
  if (ember::ui::BarFill* bar = slider.Get()) bar->SetValue(std::clamp(value, 0.0f, 1.0f));
}

template <typename Family>
void UIBoardQuestInfo<Family>::Setup(const typename Family::Config& dataConfig,
                                     std::shared_ptr<typename Family::Record> record) {
  // Keeps the address of the table entry, which must therefore outlive this row, but shares
  // ownership of the record.
  config = &dataConfig;
  data = std::move(record);
  Redraw();
}

template <typename Family>
void UIBoardQuestInfo<Family>::Redraw() {
  // A row that was never set up has nothing to draw, and the lines below read both pointers
  // unchecked.
  if (!config || !data) return;
  SetSlider(GetProgress());
  if (ember::ui::Label* text = txtDescription.Get()) text->SetText(Family::Description(*config));
  if (ember::ui::Label* text = txtProgress.Get())
    text->SetText(fmt::format("{}/{}", data->currentProgress, config->targetAmount));
  if (ember::ui::Image* icon = imgRewardIcon.Get()) {
    if (const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded())
      icon->SetSprite(sprites->sprQuestPoint);
  }
  if (ember::ui::Label* text = txtRewardAmount.Get()) text->SetText(std::to_string(config->point));
  UpdateStatus(data->status);
}

template <typename Family>
float UIBoardQuestInfo<Family>::GetProgress() const {
  // A target of 0 or less counts as no progress, which also keeps the division below valid. The
  // casts keep the fraction: 3 of 12 gives 0.25, where whole numbers would give 0.
  if (!config || !data || config->targetAmount <= 0) return 0;
  return static_cast<float>(data->currentProgress) / static_cast<float>(config->targetAmount);
}

template <typename Family>
EQuestStatus UIBoardQuestInfo<Family>::GetStatus() const {
  return data ? data->status : EQuestStatus::None;
}

template <typename Family>
int UIBoardQuestInfo<Family>::SortTarget() const {
  // Last tie-break in SortRows, for rows that share both status rank and progress.
  return config ? static_cast<int>(config->questTarget) : 0;
}

template <typename Family>
void UIBoardQuestInfo<Family>::OnClickClaim() {
  // The button shows only while Completed; a second tap in the same frame finds the quest Claimed.
  if (!config || !data || !data->IsStatus(EQuestStatus::Completed)) return;
  Family::Claim(data, *config);
  // Read back from the record instead of assumed, so a claim that was turned down leaves the
  // button in place. The row keeps its position here; sorting belongs to the panel's Setup and
  // Redraw.
  UpdateStatus(data->status);
}

void UIAchievementInfo::Setup(const AchievementDataConfig& dataConfig, std::shared_ptr<Achievement> record) {
  config = &dataConfig;
  data = std::move(record);
  Redraw();
}

void UIAchievementInfo::Redraw() {
  // UpdateStatus already refills the whole row for an achievement, so nothing else is needed here.
  if (data) UpdateStatus(data->status);
}

// Redraws text, bar and reward along with the status looks, because all of them depend on the step
// the record is at, and that can differ after a claim.
void UIAchievementInfo::UpdateStatus(EQuestStatus status) {
  UIQuestInfo::UpdateStatus(status);
  if (!config || !data) return;
  const AchievementProgressDataConfig* step = config->GetProgressDataConfig(data->step);
  // If the table has no entry for the record's step, the target reads 0, the bar is empty, and the
  // description and reward amount are blank. The icon keeps its last sprite.
  const BigNumber target = step ? step->targetAmount : BigNumber(0);
  SetSlider(GetProgress());
  if (ember::ui::Label* text = txtDescription.Get())
    text->SetText(step ? config->GetDescription(data->step) : "");
  if (ember::ui::Label* text = txtProgress.Get())
    text->SetText(fmt::format("{}/{}", BigNumber(data->currentProgress).ToStringUI(), target.ToStringUI()));
  GameResourcePtr reward = step ? step->reward : nullptr;
  if (ember::ui::Image* icon = imgRewardIcon.Get(); icon && reward) {
    if (const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded())
      icon->SetSprite(sprites->GetResourceIcon(reward->GetResourceType()));
  }
  if (ember::ui::Label* text = txtRewardAmount.Get())
    text->SetText(reward ? reward->GetAmount().ToStringUI() : "");
}

float UIAchievementInfo::GetProgress() const {
  if (!config || !data || data->currentProgress <= 0) return 0;
  const AchievementProgressDataConfig* step = config->GetProgressDataConfig(data->step);
  // A missing step or a target of 0 leaves before the division. Otherwise 50 of 200 gives 0.25,
  // and a total beyond the target gives more than 1, which SetSlider caps.
  if (!step || step->targetAmount <= BigNumber(0)) return 0;
  return static_cast<float>(data->currentProgress / step->targetAmount.ToDouble());
}

EQuestStatus UIAchievementInfo::GetStatus() const { return data ? data->status : EQuestStatus::None; }

int UIAchievementInfo::SortTarget() const { return config ? static_cast<int>(config->target) : 0; }

void UIAchievementInfo::OnClickClaim() {
  // Running and already claimed quests stop here, which also covers a second tap after the first
  // one was paid.
  if (!data || data->IsStatus(EQuestStatus::InProgress) || data->IsStatus(EQuestStatus::Claimed)) return;
  QuestManager& quests = QuestManager::Ins();
  // The claim needs the rules' own AchievementRow, while this widget holds the screen's config
  // entry, so the manager looks the row up from the record. Without one the tap changes nothing.
  const AchievementRow* row = quests.GetAchievementManager().RowOf(data);
  if (!row) return;
  quests.TryClaimAchievementReward(data, *row);
  // Draws the step and status the record holds after the claim, whether or not it went through.
  UpdateStatus(data->status);
}

// ---- Milestone cells

template <typename Family>
void UIBoardQuestProgressReward<Family>::Setup(const typename Family::StepConfig& config,
                                               std::shared_ptr<typename Family::Step> data) {
  // The config entry is kept by address and must outlive the cell; the saved step is shared with
  // the player's section, so a claim through it changes the saved status itself.
  stepDataConfig = &config;
  stepData = std::move(data);
  if (ember::ui::Label* text = txtRequired.Get()) text->SetText(std::to_string(config.milestone));
  WireClaim();
  SetQuestProgressRewardStatus();
}

template <typename Family>
void UIBoardQuestProgressReward<Family>::SetQuestProgressRewardStatus() {
  // The look comes from the saved step's status. The cell does not compare points with the
  // milestone, so the status must be brought up to date before this is called.
  if (stepData) SetStatus(stepData->rewardStatus);
}

template <typename Family>
void UIBoardQuestProgressReward<Family>::OnClickClaim() {
  if (!stepDataConfig || !stepData) return;
  UIManager& screens = UIManager::Ins();
  // Any status but Claimable, Claimed included, turns the tap into a look at the rewards, shown in
  // a bubble placed by this cell's rectangle.
  if (!stepData->IsRewardStatus(ERewardStatus::Claimable)) {
    auto* rect = this->GetNode().template GetComponent<ember::ui::Rect>();
    CanvasProgressRewardInfo* bubble = screens.OpenUI<CanvasProgressRewardInfo>();
    if (bubble && rect) bubble->ShowProgressRewardInfo(stepDataConfig->rewards, *rect);
    return;
  }
  // The order matters: the claim marks the step, the grant depends on that mark, and the save
  // comes after both. Saving before the grant could store a claimed step without its rewards.
  Family::ClaimStep(stepData);
  // Paid only once the step is marked Claimed: a tap that claimed nothing grants nothing.
  if (stepData->IsRewardStatus(ERewardStatus::Claimed)) {
    UserResource::AddGameResource(stepDataConfig->rewards);
    // The claim and the grant reach the file together, in one save.
    if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData("ClaimQuestMilestone");
    // Opened after grant and save, so the rewards do not depend on whether the recap screen can be
    // shown.
    if (CanvasRewardRecap* recap = screens.OpenUI<CanvasRewardRecap>())
      recap->ShowRewardRecap(stepDataConfig->rewards);
  }
  // Runs for a refused claim too, so the cell ends up with the step's real status either way.
  SetStatus(stepData->rewardStatus);
}

// ---- Panels

void UIQuestSector::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  // These three serve only the flying tokens. They are optional so that a panel without that
  // effect still loads, and ShowRewardToken checks them before use.
  info.fields.push_back(MakeField<&UIQuestSector::pool>("pool", /*optional=*/true));
  info.fields.push_back(MakeField<&UIQuestSector::tokenPrefab>("tokenPrefab", /*optional=*/true));
  info.fields.push_back(MakeField<&UIQuestSector::tfTokenPoint>("tfTokenPoint", /*optional=*/true));
}

void UIQuestSector::ResetScrollbar() {
  // A zero offset puts the row container back at its anchor, which undoes any shift given to it
  // through the offset.
  if (ember::ui::Rect* rows = rectTfContainer.Get()) rows->offset = {0, 0};
}

void UIQuestSector::ShowRewardToken() {
  GameObjectPoolController* tokens = pool.Get();
  if (!tokens || !tfTokenPoint) return;
  // The pool gets its template on first use and keeps it afterwards. tokenPrefab matters only if
  // the pool has none of its own; with neither, the check below ends the call.
  if (!tokens->Prefab() && tokenPrefab) {
    tokens->SetPrefab(*tokenPrefab);
    tokens->SetContainer(tokens->GetNode());
  }
  if (!tokens->Prefab()) return;
  // Sends out at most cappingToken tokens. If the pool hands back none for a turn, that token is
  // left out and the loop goes on.
  for (int i = 0; i < cappingToken; ++i) {
    auto* token = tokens->GetObjectFromPool<UIBustingGameResource>();
    if (!token) continue;
    token->GetNode().SetActive(true);
    token->Setup(EResourceType::QuestToken, WorldPosition(), tfTokenPoint->WorldPosition(), nullptr);
  }
}

// Orders by status rank, then higher progress, then lower target value: a Completed row,
// InProgress at 0.8, InProgress at 0.3, then Claimed. The stable sort leaves full ties in table
// order. The vector is the caller's copy, so the panel's own list keeps table order and the next
// sort starts from it again.
void UIQuestSector::SortRows(std::vector<UIQuestInfo*> rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const UIQuestInfo* a, const UIQuestInfo* b) {
    const int rank_a = StatusRank(a->GetStatus());
    const int rank_b = StatusRank(b->GetStatus());
    if (rank_a != rank_b) return rank_a < rank_b;
    const float progress_a = a->GetProgress();
    const float progress_b = b->GetProgress();
    if (progress_a != progress_b) return progress_a > progress_b;
    return a->SortTarget() < b->SortTarget();
  });
  // Indices are given from 0 upward, so each row lands behind those already placed. The container
  // is rebuilt only after the loop, when the new order is complete.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->GetNode().SetSiblingIndex(i);
  if (ember::ui::Rect* container = rectTfContainer.Get()) container->Rebuild();
}

template <typename Family, typename Row, typename Cell>
void UIBoardQuestSector<Family, Row, Cell>::Awake() {
  UIQuestSector::Awake();
  // A board rebuilt while the screen is kept (a new UTC day or week) gets new rows and cells: the old
  // records no longer count.
  Family::OnRefreshed().Add(ember::Lifetime(*this), [this] { Setup(); });
  // Fills the timer right away, so the template's own text does not stay until the first Update.
  UpdateTextTimerDisplay();
}

template <typename Family, typename Row, typename Cell>
void UIBoardQuestSector<Family, Row, Cell>::Update() {
  UpdateTextTimerDisplay();
}

template <typename Family, typename Row, typename Cell>
void UIBoardQuestSector<Family, Row, Cell>::Setup() {
  // The milestones come first because FollowPoints may redraw the bar at once, and the bar's scale
  // is the last entry of milestoneSteps. Sorting comes last because it works on the rows
  // InitQuestInfo has just made.
  SetMilestones();
  FollowPoints();
  InitQuestProgress();
  InitQuestInfo();
  ReOrderQuestInfo();
}

template <typename Family, typename Row, typename Cell>
void UIBoardQuestSector<Family, Row, Cell>::Redraw() {
  // Redraws the rows on the records they were given in Setup. A rebuilt board has new records and
  // needs Setup instead, which Awake arranges through the refresh event.
  for (const ember::Ref<Row>& row : uiQuestInfos) {
    if (Row* live = row.Get()) live->Redraw();
  }
  ReOrderQuestInfo();
  UpdateProgressReward();
  // Draws the points directly, so the label and bar are right even if the value has not changed
  // since they were last drawn.
  if (typename Family::Section* section = Family::SectionData()) UpdateRewardProgress(section->point.Value());
}

template <typename Family, typename Row, typename Cell>
void UIBoardQuestSector<Family, Row, Cell>::FollowPoints() {
  typename Family::Section* section = Family::SectionData();
  // The section is unchanged when Setup runs again on the same player data. Subscribing once more
  // would then add a second listener, so the points are just redrawn.
  if (section == followed_) {
    if (section) UpdateRewardProgress(section->point.Value());
    return;
  }
  // Must run before the new subscription, which overwrites point_listener_, the handle needed to
  // end the old one.
  if (followed_) followed_->point.Unsubscribe(point_listener_);
  followed_ = section;
  if (section)
    point_listener_ =
        section->point.Subscribe(ember::Lifetime(*this), [this](int point) { UpdateRewardProgress(point); });
}

template <typename Family, typename Row, typename Cell>
void UIBoardQuestSector<Family, Row, Cell>::SetMilestones() {
  // Cleared first because Setup can run many times, and each run would otherwise append the table
  // again.
  milestoneSteps.clear();
  for (const auto& row : Family::Milestones()) milestoneSteps.push_back(row.milestone);
}

template <typename Family, typename Row, typename Cell>
void UIBoardQuestSector<Family, Row, Cell>::UpdateRewardProgress(int point) {
  if (ember::ui::Label* text = txtPoint.Get()) text->SetText(std::to_string(point));
  if (ember::ui::BarFill* bar = sliderProgress.Get()) bar->SetValue(GetProgress(point, milestoneSteps));
}

template <typename Family, typename Row, typename Cell>
float UIBoardQuestSector<Family, Row, Cell>::GetProgress(int point, const std::vector<int>& milestones) {
  // The last milestone is the full bar, so the table has to list them in rising order. With 20, 40
  // and 100, 50 points give 0.5 and 130 give 1. Points below 1 return 0 here, so a last milestone
  // of 0 is caught by the next check and never divides.
  if (milestones.empty() || point < 1) return 0;
  const int last = milestones.back();
  if (point >= last) return 1;
  return static_cast<float>(point) / static_cast<float>(last);
}

template <typename Family, typename Row, typename Cell>
void UIBoardQuestSector<Family, Row, Cell>::InitQuestProgress() {
  // Dropped before the checks, so cells of an earlier board disappear even when there is no strip
  // or section to build new ones from.
  DropAll(uiQuestProgressRewards);
  ember::ui::Rect* strip = rectTfReward.Get();
  typename Family::Section* section = Family::SectionData();
  if (!strip || !section) return;
  // If Size() gives no width, the rectangle's own size field stands in; with a width of 0 all
  // cells would land on one spot.
  _rectTfRewardWidth = strip->Size().x > 0 ? strip->Size().x : strip->size.x;
  const auto& rows = Family::Milestones();
  // Table entry i belongs to saved step i. Stopping at the shorter list keeps a table and a save
  // of different lengths from reading past either end.
  for (std::size_t i = 0; i < rows.size() && i < section->progressSteps.size(); ++i) {
    ember::Node* made = MakeFrom(uiQuestProgressRewardPrefab, strip->GetNode(),
                                 "milestone" + std::to_string(rows[i].milestone));
    Cell* cell = made ? made->GetComponent<Cell>() : nullptr;
    if (!cell) continue;
    cell->Setup(rows[i], section->progressSteps[i]);
    uiQuestProgressRewards.push_back(cell);
  }
  // Counts the cells actually made, so a skipped one leaves no gap. With no cells the loop below
  // does not run, and nothing is divided by 0.
  const float count = static_cast<float>(uiQuestProgressRewards.size());
  for (std::size_t k = 1; k <= uiQuestProgressRewards.size(); ++k) {
    Cell* cell = uiQuestProgressRewards[k - 1].Get();
    auto* rect = cell->GetNode().template GetComponent<ember::ui::Rect>();
    const float y = rect ? rect->offset.y : 0;
    // Spaces cells evenly by position, not by milestone value, measured from the strip's middle. A
    // width of 400 with four cells gives -100, 0, 100 and 200, so the last cell sits at the right
    // end. The height set in the template is kept.
    cell->SetPosition({_rectTfRewardWidth / count * static_cast<float>(k) - _rectTfRewardWidth / 2, y});
  }
}

template <typename Family, typename Row, typename Cell>
void UIBoardQuestSector<Family, Row, Cell>::InitQuestInfo() {
  DropAll(uiQuestInfos);
  ember::ui::Rect* container = rectTfContainer.Get();
  const auto* records = Family::Records();
  if (!container || !records) return;
  const auto& rows = Family::Rows();
  // Rows and records are matched by index alone, so both must keep the same order; entries beyond
  // the shorter list get no widget.
  for (std::size_t i = 0; i < rows.size() && i < records->size(); ++i) {
    // An empty record slot is passed over without shifting the pairing of the entries after it.
    if (!(*records)[i]) continue;
    ember::Node* made =
        MakeFrom(uiQuestInfoPrefab, container->GetNode(), "quest" + std::to_string(rows[i].id));
    Row* row = made ? made->GetComponent<Row>() : nullptr;
    if (!row) continue;
    row->Setup(rows[i], (*records)[i]);
    uiQuestInfos.push_back(row);
  }
}

template <typename Family, typename Row, typename Cell>
void UIBoardQuestSector<Family, Row, Cell>::ReOrderQuestInfo() {
  std::vector<UIQuestInfo*> rows;
  for (const ember::Ref<Row>& row : uiQuestInfos) {
    // Rows whose node is gone are left out, because SortRows uses its pointers unchecked.
    if (Row* live = row.Get()) rows.push_back(live);
  }
  SortRows(std::move(rows));
}

template <typename Family, typename Row, typename Cell>
void UIBoardQuestSector<Family, Row, Cell>::UpdateProgressReward() {
  // Rereads the saved steps only; cells are neither made nor moved here, so new milestones need
  // Setup.
  for (const ember::Ref<Cell>& cell : uiQuestProgressRewards) {
    if (Cell* live = cell.Get()) live->SetQuestProgressRewardStatus();
  }
}

template <typename Family, typename Row, typename Cell>
void UIBoardQuestSector<Family, Row, Cell>::UpdateTextTimerDisplay() {
  // The remaining time is asked for afresh on each call instead of counted down, so skipped frames
  // can't make the display drift.
  if (ember::ui::Label* text = txtTimer.Get())
    text->SetText(TimeHelperUtc::FormatCountdown(Family::UntilReset()));
}

void UIAchievementSector::Setup() {
  InitAchievementInfo();
  ReOrderAchievementInfo();
}

void UIAchievementSector::Redraw() {
  for (const ember::Ref<UIAchievementInfo>& row : uiAchievementInfos) {
    if (UIAchievementInfo* live = row.Get()) live->Redraw();
  }
  ReOrderAchievementInfo();
}

void UIAchievementSector::InitAchievementInfo() {
  // As on the boards, old rows go before the checks, so a missing table or manager leaves an empty
  // list and not outdated rows.
  DropAll(uiAchievementInfos);
  ember::ui::Rect* container = rectTfContainer.Get();
  const AchievementGlobalDataConfig* table = GlobalDataConfigLoader::Ins().AchievementConfig();
  QuestManager* quests = QuestManager::Find();
  if (!container || !table || !quests) return;
  const auto& records = quests->GetAchievementManager().Achievements();
  const auto& rows = table->achievementDataConfigs;
  // Config entry i is paired with record i. The rules list achievements in table order as well,
  // and the pairing rests on that.
  for (std::size_t i = 0; i < rows.size() && i < records.size(); ++i) {
    if (!records[i]) continue;
    ember::Node* made =
        MakeFrom(uiAchievementInfoPrefab, container->GetNode(), "achievement" + std::to_string(rows[i].id));
    UIAchievementInfo* row = made ? made->GetComponent<UIAchievementInfo>() : nullptr;
    if (!row) continue;
    row->Setup(rows[i], records[i]);
    uiAchievementInfos.push_back(row);
  }
}

void UIAchievementSector::ReOrderAchievementInfo() {
  std::vector<UIQuestInfo*> rows;
  for (const ember::Ref<UIAchievementInfo>& row : uiAchievementInfos) {
    if (UIAchievementInfo* live = row.Get()) rows.push_back(live);
  }
  // Same order as on the boards, so achievements ready to claim come first.
  SortRows(std::move(rows));
}

// The template bodies live in this source file, so other sources can link only against the
// versions instantiated here. A further family needs its own three lines.
template class UIBoardQuestInfo<DailyQuestScreenFamily>;
template class UIBoardQuestInfo<WeeklyQuestScreenFamily>;
template class UIBoardQuestProgressReward<DailyQuestScreenFamily>;
template class UIBoardQuestProgressReward<WeeklyQuestScreenFamily>;
template class UIBoardQuestSector<DailyQuestScreenFamily, UIDailyQuestInfo, UIDailyQuestProgressReward>;
template class UIBoardQuestSector<WeeklyQuestScreenFamily, UIWeeklyQuestInfo, UIWeeklyQuestProgressReward>;

}  // namespace emberwall

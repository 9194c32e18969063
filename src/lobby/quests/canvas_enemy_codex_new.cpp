/*
 * Draws the codex list and the single-enemy screen from two sources: the config tables, which name
 * the enemies and their kill targets, and the saved records, which hold the kills, step and
 * status. A missing record means the enemy has not been met. Both screens and the cells judge a
 * record through ReadEnemyLadder and IsRewardClaimable, so bars, dots and the claim-all look
 * follow one set of rules. After a claim the record is read from the save again before redrawing,
 * because a cell or screen keeps its own pointer to it. The coroutines hold a Ref to their owner
 * and test it after each wait, since the screen may be gone by then.
 */
#include "lobby/quests/canvas_enemy_codex_new.h"

#include <algorithm>
#include <stdexcept>

#include "config/enemy_codex_global_data_config.h"
#include "config/enemy_slain_progress_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/sprite_global_data_config.h"
#include "engine/async/waits.h"
#include "engine/data/clone.h"
#include "engine/ui/rect.h"
#include "foundation/extension_text.h"
#include "foundation/localization.h"
#include "foundation/text_arguments.h"
#include "lobby/quests/quest_manager.h"
#include "player/enemy_codex_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource.h"
#include "player/user_resource_manager.h"
#include "presentation/screens/canvas_resource_info.h"
#include "presentation/screens/canvas_reward_recap.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/ui_anim/pop_in_sequence.h"
#include "presentation/widgets/shown_resource.h"
#include "presentation/widgets/widget_setters.h"

namespace emberwall {
namespace {

const EnemyCodexGlobalDataConfig* Codex() { return GlobalDataConfigLoader::Ins().EnemyCodexConfig(); }
const EnemySlainProgressGlobalDataConfig* Ladders() {
  return GlobalDataConfigLoader::Ins().EnemySlainProgressConfig();
}
// A reward taken is written at once, so a game closed right after keeps it.
void SaveClaim(std::string_view reason) {
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData(reason);
}
// Null when no user data is loaded or it has no codex yet. The user data owns the result, so use
// it at once and do not keep it.
const EnemyCodexData* SavedCodex() {
  UserData* data = UserResource::Data();
  return data ? data->EnemyCodexData.get() : nullptr;
}
// A null result is the sign, here and in the callers, that the enemy has not been met.
std::shared_ptr<EnemySlainProgress> SavedProgress(const std::string& id) {
  const EnemyCodexData* codex = SavedCodex();
  return codex ? codex->GetEnemySlainProgressById(id) : nullptr;
}
// Without the ladder config the target is 0, the same value as for a step that is not configured,
// so callers need one test only: a target counts when it is above 0.
BigNumber TargetOf(const std::string& id, int step) {
  const EnemySlainProgressGlobalDataConfig* ladders = Ladders();
  return ladders ? ladders->GetTargetAmount(id, step) : BigNumber(0);
}
// The clamp lets callers pass a raw ratio: 120 kills against a target of 100 gives 1.2 and draws a
// full bar.
void SetFill(const ember::Ref<ember::ui::Image>& image, float fill) {
  if (ember::ui::Image* live = image.Get()) live->fill_amount = std::clamp(fill, 0.0f, 1.0f);
}
void SetText(const ember::Ref<ember::ui::Label>& label, const std::string& text) {
  if (ember::ui::Label* live = label.Get()) live->SetText(text);
}
// Steps are stored from 0 and shown from 1, so step 4 fills the pattern with 5.
std::string StepText(int step) {
  return FillArguments(ExtensionLocalization::GetString("Lobby", "CodexStep", "Step {0}"),
                       {std::to_string(step + 1)});
}
// The four listed types, in tab order.
constexpr EnemyType kTabs[] = {EnemyType::Normal, EnemyType::Elite, EnemyType::Boss, EnemyType::Golem};

}  // namespace

EnemyLadderState ReadEnemyLadder(const EnemySlainProgress& progress) {
  EnemyLadderState state;
  state.current = BigNumber(progress.currentProgress);
  state.target = TargetOf(progress.enemyId, progress.step);
  // Either sign is enough: the flag saved in the record, or a ladder that has no target for the
  // next step.
  const bool last =
      progress.isLastStep || CanvasEnemyInfo::IsEffectiveLastStep(progress.enemyId, progress.step);
  // The test for a target above 0 comes first because an unconfigured step has target 0, which any
  // count, even 0 kills, would otherwise reach.
  const bool reached = state.target > BigNumber(0) && state.current >= state.target;
  // With a last step at target 100, 99 kills in progress are not the end, while 100 are, even
  // before the reward is taken. So atEnd and claimable can both be true.
  state.atEnd = last && (progress.status == EQuestStatus::Claimed || reached);
  state.claimable = CanvasEnemyCodexNew::IsRewardClaimable(progress);
  return state;
}

// ---- Cells

void UIEnemySelector::Awake() {
  UIComponent::Awake();
  if (btnSelect) btnSelect->onClick.Add(ember::Lifetime(*this), [this] { OnClickSelect(); });
}

// Takes the record from the caller, where Refresh looks it up by id; both end in the same full
// redraw. The id must be set first, since Draw finds the config row and the avatar by it.
void UIEnemySelector::Setup(const std::string& enemyId, std::shared_ptr<EnemySlainProgress> progress) {
  id = enemyId;
  dataProgress = std::move(progress);
  Draw();
}

void UIEnemySelector::Refresh() {
  dataProgress = SavedProgress(id);
  Draw();
}

void UIEnemySelector::OnLanguageChanged(ELanguage language) {
  UIComponent::OnLanguageChanged(language);
  // A cell that was never set up has no id and nothing to redraw.
  if (!id.empty()) Draw();
}

// Puts the cell in one of three looks. No record: tinted avatar, no name, dimmed. Record with its
// first discovery waiting: the discovery marks, with the ladder hidden. Other records: step and
// bar. Every part is set both on and off, because a reused cell still carries the look of its
// previous enemy.
void UIEnemySelector::Draw() {
  const EnemyCodexGlobalDataConfig* codex = Codex();
  const EnemyCodexDataConfig* row = codex ? codex->GetEnemyCodexDataConfig(id) : nullptr;
  const bool found = dataProgress != nullptr;
  if (const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded()) {
    if (imgAvatar) imgAvatar->SetSprite(sprites->GetEnemyAvatarById(id));
    if (imgFrame && row) imgFrame->SetSprite(sprites->GetFrameBackgroundFull(row->tier));
  }
  if (imgAvatar) imgAvatar->color = found ? ember::Color::White() : cHidden;
  SetText(txtName, found && row ? row->GetName() : std::string());
  SetShown(goImgDimed, !found);
  SetShown(goNotPounded, !found);
  const bool first = found && dataProgress->isFirstDiscover;
  SetShown(goTxtFirstDiscovery, first);
  SetShown(goImgFirstDiscovery, first);
  SetShown(goProgress, found && !first);
  if (ember::ui::Label* step = txtStepLes.Get()) step->GetNode().SetActive(found && !first);
  if (found) SetProgress();
  SetNotification();
}

void UIEnemySelector::SetProgress() {
  if (!dataProgress) return;
  const EnemyLadderState state = ReadEnemyLadder(*dataProgress);
  // The step travels as text and UpdateTextStep parses it back with std::stoi, which throws on
  // text that does not start with a number.
  UpdateTextStep(std::to_string(dataProgress->step));
  if (state.atEnd) {
    SetFill(imgFill, 1);
    SetText(txtProgress, CanvasEnemyInfo::STR_MAX);
    return;
  }
  // The cell caps the count it shows at the target; the info screen shows the whole tally.
  const BigNumber shown =
      state.target > BigNumber(0) && state.current > state.target ? state.target : state.current;
  // The target is tested before dividing, so an unconfigured step draws an empty bar. With 30
  // kills of 120 the fill is 0.25.
  SetFill(imgFill, state.target > BigNumber(0) ? (shown / state.target).ToFloat() : 0.0f);
  SetText(txtProgress, shown.ToStringUI() + "/" + state.target.ToStringUI());
}

void UIEnemySelector::SetNotification() {
  UINotification* dot = notification.Get();
  if (!dot) return;
  if (dataProgress && CanvasEnemyCodexNew::IsRewardClaimable(*dataProgress))
    dot->SetNotification(ENotificationType::New);
  else
    dot->HideNotification();
}

void UIEnemySelector::UpdateTextStep(const std::string& step) {
  SetText(txtStepLes, StepText(std::stoi(step)));
}

void UIEnemySelector::OnClickSelect() {
  // Read again at the tap, since the record drawn earlier may no longer match the save. An enemy
  // without a record ignores the tap.
  dataProgress = SavedProgress(id);
  if (!dataProgress) return;
  QuestManager* quests = QuestManager::Find();
  if (!quests) return;
  // The discovery reward has to be taken before the info screen can be opened from this cell: this
  // branch returns, and a later tap goes on to the screen once the flag is cleared.
  if (dataProgress->isFirstDiscover) {
    QuestRewardList granted = quests->TryClaimFirstDiscoveryEnemyReward(id);
    SaveClaim("ClaimFirstDiscoveryEnemyReward");
    quests->ShowRewardRecap(granted);
    quests->EnemySlainProgressUpdated(id);
    // Reads the record after the claim, so the cell can swap the discovery marks for the ladder.
    Refresh();
    return;
  }
  // The cell passes itself along so that the info screen can redraw it after a claim made there.
  if (CanvasEnemyInfo* info = UIManager::Ins().OpenUI<CanvasEnemyInfo>()) info->ShowEnemyInfo(id, this);
}

// ---- The list of one type

std::vector<std::string> UITabEnemy::GetEnemyIdsWithType(EnemyType type) {
  std::vector<std::string> ids;
  if (const EnemyCodexGlobalDataConfig* codex = Codex()) {
    for (const EnemyCodexDataConfig& row : codex->enemyCodexDataConfigs) {
      if (row.type == type && !row.id.empty() && std::find(ids.begin(), ids.end(), row.id) == ids.end())
        ids.push_back(row.id);
    }
  }
  // Plain string order, not numeric: an id ending in 10 sorts before the same id ending in 2.
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Fills cells from the pool in id order and clones the template only when the pool runs short.
// With 12 cells kept, a type of 5 enemies uses the first 5 and leaves 7 switched off; a type of 15
// adds 3 clones. The selectors list holds just the cells in use, while pool_ keeps them all.
void UITabEnemy::Setup(EnemyType type) {
  for (const ember::Ref<UIEnemySelector>& cell : pool_) {
    if (UIEnemySelector* live = cell.Get()) live->GetNode().SetActive(false);
  }
  selectors.clear();
  if (!rectTfContainer || !selectorPrefab) return;
  std::size_t next = 0;
  for (const std::string& id : GetEnemyIdsWithType(type)) {
    // A pooled cell may have been destroyed, in which case Get gives null and a new clone takes
    // over its slot.
    UIEnemySelector* cell = next < pool_.size() ? pool_[next].Get() : nullptr;
    if (!cell) {
      ember::Node& made = ember::Clone(*selectorPrefab, *rectTfContainer);
      cell = made.GetComponent<UIEnemySelector>();
      // The slot index has not moved yet, so the next id tries the same slot and no gap is left in
      // the pool.
      if (!cell) continue;
      if (next < pool_.size())
        pool_[next] = cell;
      else
        pool_.push_back(cell);
    }
    ++next;
    cell->GetNode().SetName(id);
    // Needed for reused cells, switched off above, and for clones of a template that is itself
    // off.
    cell->GetNode().SetActive(true);
    cell->Setup(id, SavedProgress(id));
    selectors.push_back(cell);
  }
  ResetScrollbar();
  PlayOpenAnimation();
}

// Redraws the cells in place. Unlike Setup it keeps the scroll position and does not replay the
// opening animation.
void UITabEnemy::Refresh() {
  for (const ember::Ref<UIEnemySelector>& cell : selectors) {
    if (UIEnemySelector* live = cell.Get()) live->Refresh();
  }
}

void UITabEnemy::ResetScrollbar() {
  if (ember::Node* content = rectTfContainer.Get()) {
    if (auto* rect = content->GetComponent<ember::ui::Rect>()) rect->offset = {0, 0};
  }
}

void UITabEnemy::PlayOpenAnimation() { PlayOpenAnimationAsync(); }

ember::Task<> UITabEnemy::PlayOpenAnimationAsync() {
  // Taken before the wait, because the list may be destroyed during that frame and this would then
  // dangle.
  ember::Ref<UITabEnemy> self(this);
  co_await ember::Frames(1);
  if (self) self->PlayItemScaleSequence();
}

void UITabEnemy::PlayItemScaleSequence() {
  std::vector<ember::Node*> cells;
  // A destroyed cell goes in as null, so the list keeps one entry for each selector.
  for (const auto& cell : selectors) cells.push_back(cell ? &cell->GetNode() : nullptr);
  PlayPopInSequence(cells, itemScaleAnimDuration, itemScaleAnimInterval, item_tweens_);
}

// ---- The codex

void CanvasEnemyCodexNew::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  // These fields are registered with the same trailing flag as the optional amount label of
  // UIEnemyInfoGameResource, and so stay out of the DESCRIBE list.
  info.fields.push_back(MakeField<&CanvasEnemyCodexNew::goEnough>("goEnough", true));
  info.fields.push_back(MakeField<&CanvasEnemyCodexNew::goNotEnough>("goNotEnough", true));
  info.fields.push_back(MakeField<&CanvasEnemyCodexNew::uiNotyNormal>("uiNotyNormal", true));
  info.fields.push_back(MakeField<&CanvasEnemyCodexNew::uiNotyElite>("uiNotyElite", true));
  info.fields.push_back(MakeField<&CanvasEnemyCodexNew::uiNotyBoss>("uiNotyBoss", true));
  info.fields.push_back(MakeField<&CanvasEnemyCodexNew::uiNotyGolem>("uiNotyGolem", true));
}

void CanvasEnemyCodexNew::OnInit() {
  UICanvas::OnInit();
  ember::Lifetime life(*this);
  if (btnClose) btnClose->onClick.Add(life, [this] { CloseDirectly(); });
  if (btnClaimAll) btnClaimAll->onClick.Add(life, [this] { OnClickClaimAll(); });
  // Must keep the order of kTabs, as the loop pairs button and type by index. A swap here would
  // make a button open another type's list.
  const ember::Ref<ember::ui::Button>* buttons[] = {&btnNormal, &btnElite, &btnBoss, &btnGolem};
  for (std::size_t i = 0; i < std::size(kTabs); ++i) {
    const EnemyType type = kTabs[i];
    if (ember::ui::Button* button = buttons[i]->Get())
      button->onClick.Add(life, [this, type] { OnClickTab(type); });
  }
  // Both events, from the quest manager and from the resource manager, lead to the same redraw.
  // The lifetime ties each handler to this screen, which the captured this relies on.
  auto handler = [this](bool has, const std::string& enemy) { HandleEnemySlainProgressUpdated(has, enemy); };
  QuestManager::OnEnemySlainProgressUpdated().Add(life, handler);
  UserResourceManager::OnClaimedEnemyProgressRewards().Add(
      life, [this](bool has, std::string enemy) { HandleEnemySlainProgressUpdated(has, enemy); });
}

// Reads currentTab throughout, so set the tab before calling. The founded count and the tab badges
// cover more than the open tab but are brought up to date here as well.
void CanvasEnemyCodexNew::SetData() {
  ShowSelectedTab();
  if (UITabEnemy* tab = uiTabEnemy.Get()) tab->Setup(currentTab);
  UpdateFoundedCount();
  UpdateNotifications();
  UpdateClaimAllState();
}

void CanvasEnemyCodexNew::OnClickTab(EnemyType type) {
  // A tap on the open tab does nothing, so the list keeps its scroll position.
  if (type == currentTab) return;
  currentTab = type;
  SetData();
}

void CanvasEnemyCodexNew::ShowSelectedTab() {
  // Stops at the shorter of the two lists, so a layout with fewer marks than tabs is not read past
  // its end.
  for (std::size_t i = 0; i < std::size(kTabs) && i < tabSelected.size(); ++i)
    SetShown(tabSelected[i], kTabs[i] == currentTab);
}

void CanvasEnemyCodexNew::OnClickClaimAll() {
  // The claim runs over two frames; the flag drops further taps until it has finished.
  if (isClaiming) return;
  ClaimAllAsync();
}

ember::Task<> CanvasEnemyCodexNew::ClaimAllAsync() {
  isClaiming = true;
  ember::Ref<CanvasEnemyCodexNew> self(this);
  GameResourceList granted;
  try {
    // The claim is made before the first wait, for the tab open at the tap. The updates after the
    // wait use whichever tab is open by then.
    granted = UserResourceManager::Ins().ClaimAllEnemyProgressRewards(currentTab);
  } catch (...) {
    // Without this reset, a claim that throws would leave the flag set and the button dead for as
    // long as the screen lives.
    isClaiming = false;
    throw;
  }
  co_await ember::Frames(1);
  if (!self) co_return;
  if (UITabEnemy* tab = self->uiTabEnemy.Get()) tab->Refresh();
  self->UpdateFoundedCount();
  self->UpdateNotifications();
  self->UpdateClaimAllState();
  co_await ember::Frames(1);
  if (!self) co_return;
  // The recap opens a frame after the list was redrawn, and not at all when nothing was granted.
  if (!granted.empty()) {
    if (CanvasRewardRecap* recap = UIManager::Ins().OpenUI<CanvasRewardRecap>())
      recap->ShowRewardRecap(granted);
  }
  self->isClaiming = false;
}

// Ignores both arguments and redraws the whole open tab, so it works whichever enemy changed.
void CanvasEnemyCodexNew::HandleEnemySlainProgressUpdated(bool, const std::string&) {
  if (UITabEnemy* tab = uiTabEnemy.Get()) tab->Refresh();
  UpdateFoundedCount();
  UpdateNotifications();
  UpdateClaimAllState();
}

std::set<std::string> CanvasEnemyCodexNew::GetAllCodexEnemyIds() {
  std::set<std::string> ids;
  if (const EnemyCodexGlobalDataConfig* codex = Codex()) {
    for (const std::string& id : codex->GetAllCodexEnemyIds()) ids.insert(id);
  }
  return ids;
}

// Counts over the whole codex, whatever tab is open. The set holds each id once, so duplicates
// cannot raise the total: 7 records among 40 ids read as 7/40.
void CanvasEnemyCodexNew::UpdateFoundedCount() {
  const std::set<std::string> all = GetAllCodexEnemyIds();
  int found = 0;
  for (const std::string& id : all) found += SavedProgress(id) ? 1 : 0;
  SetText(txtFoundedCount, std::to_string(found) + "/" + std::to_string(all.size()));
}

void CanvasEnemyCodexNew::UpdateNotifications() {
  SetNotification(uiNotyNormal.Get(), EnemyType::Normal);
  SetNotification(uiNotyElite.Get(), EnemyType::Elite);
  SetNotification(uiNotyBoss.Get(), EnemyType::Boss);
  SetNotification(uiNotyGolem.Get(), EnemyType::Golem);
}

// Looks at the open tab only, matching what claim-all takes.
void CanvasEnemyCodexNew::UpdateClaimAllState() {
  const bool enough = HasUnclaimedReward(currentTab);
  SetShown(goEnough, enough);
  SetShown(goNotEnough, !enough);
}

void CanvasEnemyCodexNew::SetNotification(UINotification* badge, EnemyType type) {
  if (!badge) return;
  if (HasUnclaimedReward(type))
    badge->SetNotification(ENotificationType::New);
  else
    badge->HideNotification();
}

// Stops at the first reward found. Without a save or a codex config there is nothing to take, so
// the badge stays hidden.
bool CanvasEnemyCodexNew::HasUnclaimedReward(EnemyType type) {
  const EnemyCodexData* saved = SavedCodex();
  const EnemyCodexGlobalDataConfig* codex = Codex();
  if (!saved || !codex) return false;
  for (const auto& progress : saved->GetEnemySlainProgressesByType(*codex, type)) {
    if (progress && IsRewardClaimable(*progress)) return true;
  }
  return false;
}

bool CanvasEnemyCodexNew::IsRewardClaimable(const EnemySlainProgress& progress) {
  // Comes first, so a claimed record offers nothing even if its discovery flag is still set.
  if (progress.status == EQuestStatus::Claimed) return false;
  if (progress.isFirstDiscover || progress.status == EQuestStatus::Completed) return true;
  const BigNumber target = TargetOf(progress.enemyId, progress.step);
  // Catches a step whose kills are in but whose status is not yet Completed: 30 kills against a
  // target of 25 count as claimable.
  return target > BigNumber(0) && BigNumber(progress.currentProgress) >= target;
}

// ---- The reward of a step

void UIEnemyInfoGameResource::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&UIEnemyInfoGameResource::txtAmount>("txtAmount", true));
}

void UIEnemyInfoGameResource::Setup(EQuestStatus status, const GameResourcePtr& gameResource) {
  // Kept for the info tip that OnClickClaim opens; None stands for a step without a reward.
  type = gameResource ? gameResource->GetResourceType() : EResourceType::None;
  if (UIGameResource* cell = uiGameResource.Get()) {
    if (gameResource)
      cell->Setup(ShownResourceOf(*gameResource));
    else
      cell->SetupBlank();
  }
  switch (status) {
    case EQuestStatus::InProgress: SetShown(imgLight, false); break;
    case EQuestStatus::Completed: SetShown(imgLight, true); break;
    case EQuestStatus::None:
    case EQuestStatus::Claimed: break;
    default: throw std::out_of_range("status");
  }
  SetText(txtAmount, gameResource ? gameResource->GetAmount().ToStringUI() : std::string());
}

// ---- One enemy

void CanvasEnemyInfo::OnInit() {
  UICanvas::OnInit();
  ember::Lifetime life(*this);
  if (btnClose) btnClose->onClick.Add(life, [this] { OnClickClose(); });
  if (btnSubClose) btnSubClose->onClick.Add(life, [this] { OnClickClose(); });
  if (btnClaim) btnClaim->onClick.Add(life, [this] { OnClickClaim(); });
  QuestManager::OnEnemySlainProgressUpdated().Add(
      life, [this](bool has, const std::string& enemy) { OnEnemyProgressUpdated(has, enemy); });
  UserResourceManager::OnClaimedEnemyProgressRewards().Add(
      life, [this](bool has, std::string enemy) { OnEnemyProgressUpdated(has, enemy); });
}

bool CanvasEnemyInfo::IsEffectiveLastStep(const std::string& id, int step) {
  // With targets for steps 0 to 2, step 2 is the last, as step 3 yields 0. When the ladder config
  // is not loaded, every step reads as the last.
  return !(TargetOf(id, step + 1) > BigNumber(0));
}

// Depends on id being set. Both pointers may come back null, and the drawing methods test for
// that.
void CanvasEnemyInfo::ReloadData() {
  enemySlainProgress = SavedProgress(id);
  const EnemyCodexGlobalDataConfig* codex = Codex();
  codexDataConfig = codex ? codex->GetEnemyCodexDataConfig(id) : nullptr;
}

void CanvasEnemyInfo::ShowEnemyInfo(const std::string& enemyId, UIEnemySelector* uiEnemySelector) {
  id = enemyId;
  // Held as a Ref, because the cell can be destroyed while this screen stays open.
  selector = uiEnemySelector;
  ReloadData();
  if (const SpriteGlobalDataConfig* sprites = SpriteGlobalDataConfig::Loaded(); sprites && imgAvatar)
    imgAvatar->SetSprite(sprites->GetEnemyAvatarById(id));
  DrawTexts();
  SetProgress();
  RefreshRewardWidget();
}

void CanvasEnemyInfo::DrawTexts() {
  const EnemyCodexDataConfig* row = codexDataConfig;
  SetText(txtName, row ? row->GetName() : std::string());
  SetText(txtDescription, row ? row->GetDescription() : std::string());
  SetText(txtType, row ? ExtensionLocalization::GetEnumString("EnemyType", row->type, "") : std::string());
  SetText(txtCombatType,
          row ? ExtensionLocalization::GetEnumString("EnemyCombatType", row->combatType, "") : std::string());
  // Only Boss has its own frame colour; Elite and Golem share the normal one with a missing row.
  if (ember::ui::Image* frame = imgFrameType.Get())
    frame->color = row && row->type == EnemyType::Boss ? cFrameTypeBoss : cFrameTypeNormal;
}

void CanvasEnemyInfo::OnLanguageChanged(ELanguage language) {
  UICanvas::OnLanguageChanged(language);
  if (id.empty()) return;
  DrawTexts();
  // The step label is localized too, so it is written again with the other texts.
  SetProgress();
}

void CanvasEnemyInfo::SetProgress() {
  if (!enemySlainProgress) return;
  const EnemySlainProgress& progress = *enemySlainProgress;
  const EnemyLadderState state = ReadEnemyLadder(progress);
  SetText(txtStep, StepText(progress.step));
  const bool atEnd = state.atEnd;
  SetShown(goFill, !atEnd);
  SetShown(goFillFull, atEnd);
  if (UIEnemyInfoGameResource* widget = uiGameResource.Get()) widget->GetNode().SetActive(!atEnd);
  if (atEnd) {
    SetFill(imgFill, 1);
    SetText(txtProgress, STR_MAX);
    return;
  }
  // Suppose step 2 was claimed as the last, and a step 3 with target 250 is added later. With 120
  // kills the bar then shows 120/250 and a fill of 0.48, instead of measuring against the old
  // target.
  BigNumber target = state.target;
  // A step finished as the last before more steps were added counts toward the next one.
  if (!progress.isLastStep && !IsEffectiveLastStep(progress.enemyId, progress.step) &&
      progress.status == EQuestStatus::Claimed)
    target = TargetOf(progress.enemyId, progress.step + 1);
  // Keeps the division away from a target of 0.
  const bool counted = target > BigNumber(0) && state.current > BigNumber(0);
  SetFill(imgFill, counted ? (state.current / target).ToFloat() : 0.0f);
  SetText(txtProgress, state.current.ToStringUI() + "/" + target.ToStringUI());
}

void CanvasEnemyInfo::RefreshRewardWidget() {
  UIEnemyInfoGameResource* widget = uiGameResource.Get();
  const EnemySlainProgressGlobalDataConfig* ladders = Ladders();
  if (!widget || !enemySlainProgress || !ladders) return;
  widget->Setup(enemySlainProgress->status, ladders->GetProgressReward(id, enemySlainProgress->step));
}

void CanvasEnemyInfo::OnClickClaim() {
  // Decided by the saved status. With no record, or one that is InProgress or Claimed, the tap
  // explains the reward instead of claiming it.
  const bool open = enemySlainProgress && enemySlainProgress->status != EQuestStatus::InProgress &&
                    enemySlainProgress->status != EQuestStatus::Claimed;
  if (!open) {
    UIEnemyInfoGameResource* widget = uiGameResource.Get();
    auto* rect = widget ? widget->GetNode().GetComponent<ember::ui::Rect>() : nullptr;
    // The tip is placed by the widget's rect, so without one the screen is not opened at all.
    if (CanvasResourceInfo* tip = rect ? UIManager::Ins().OpenUI<CanvasResourceInfo>() : nullptr)
      tip->ShowResourceInfo(widget->ResourceType(), *rect);
    return;
  }
  QuestManager* quests = QuestManager::Find();
  if (!quests) return;
  QuestRewardList granted = quests->TryClaimEnemySlainProgressReward(id, enemySlainProgress->step);
  SaveClaim("ClaimEnemySlainProgressReward");
  quests->ShowRewardRecap(granted);
  // The claim may have changed step and status, so the record is read again before the bar and
  // reward are drawn from it.
  ReloadData();
  SetProgress();
  RefreshRewardWidget();
  quests->EnemySlainProgressUpdated("");
  if (UIEnemySelector* cell = selector.Get()) cell->Refresh();
}

void CanvasEnemyInfo::OnEnemyProgressUpdated(bool, const std::string&) {
  // The handlers are attached in OnInit, before any enemy is chosen, so an update can arrive while
  // id is still empty.
  if (id.empty()) return;
  ReloadData();
  SetProgress();
  RefreshRewardWidget();
  if (UIEnemySelector* cell = selector.Get()) cell->Refresh();
}

void CanvasEnemyInfo::ForceRefresh() { ForceRefreshAsync(); }

// Reads the record at once but draws a frame later, and only if the screen still exists.
ember::Task<> CanvasEnemyInfo::ForceRefreshAsync() {
  if (id.empty()) co_return;
  ember::Ref<CanvasEnemyInfo> self(this);
  ReloadData();
  co_await ember::Frames(1);
  if (!self) co_return;
  self->SetProgress();
  self->RefreshRewardWidget();
}

}  // namespace emberwall

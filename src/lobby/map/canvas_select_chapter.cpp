/*
 * Fills a pooled list with one row per sub-chapter from the campaign table and keeps two chapter
 * numbers apart: the pick (_currentChapterId with _currentSubChapterId) and shownChapterId_, which
 * the header follows while scrolling. OnInit lists the whole campaign; the arrows replace that
 * with a single chapter, paging on from the shown one. Picking a row changes only this screen's
 * fields. The save is written in OnClickSelect and OnClickClose, through SetChapter and then
 * SaveNow.
 */
#include "lobby/map/canvas_select_chapter.h"

#include <string>

#include "battle/flow/run_screens.h"
#include "config/campaign_chapter_global_data_config.h"
#include "config/campaign_crown_mission_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "lobby/home/canvas_notification_main_menu.h"
#include "lobby/map/chapter_selection_rules.h"
#include "lobby/map/ui_campaign_chapter_info.h"
#include "lobby/map/ui_sub_campaign_chapter_info.h"
#include "lobby/quests/canvas_campaign_wave_reward.h"
#include "lobby/quests/canvas_crown_mission_reward.h"
#include "lobby/quests/canvas_enemy_codex_new.h"
#include "player/user_campaign_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/ui_notification.h"

namespace emberwall {
namespace {

// Walks from the save manager to the campaign data anew on each call and gives null when any link
// is missing, so callers test the result. The pointer is borrowed from the save.
UserCampaignData* Campaign() {
  UserDataManager* save = UserDataManager::Find();
  UserData* data = save ? save->GetUserData() : nullptr;
  return data ? data->CampaignData.get() : nullptr;
}

const CampaignChapterGlobalDataConfig* Chapters() {
  return GlobalDataConfigLoader::Ins().CampaignChapterConfig();
}

void Wire(const ember::Ref<ember::ui::Button>& button, CanvasSelectChapter& screen,
          void (CanvasSelectChapter::*method)()) {
  // The lambda holds the screen by reference, so the subscription is tied to the screen's
  // lifetime.
  if (button) button->onClick.Add(ember::Lifetime(screen), [&screen, method] { (screen.*method)(); });
}

template <typename Screen>
void ShowWhileBuilt(const ember::Ref<ember::ui::Button>& button) {
  // Decided once, at the call: the button is shown or hidden by whether the screen is built at
  // that moment.
  if (button) button->GetNode().SetActive(IsScreenBuilt<Screen>());
}

void SaveNow(std::string_view reason) {
  if (UserDataManager* save = UserDataManager::Find()) save->SaveUserData(reason);
}

}  // namespace

// Registers the widget fields that the header's DESCRIBE list leaves out. The code here tests each
// of them for null before using it.
void CanvasSelectChapter::DescribeMore(ember::TypeInfo& info) {
  using ember::detail::MakeField;
  info.fields.push_back(
      MakeField<&CanvasSelectChapter::waveRewardNotification>("waveRewardNotification", true));
  info.fields.push_back(MakeField<&CanvasSelectChapter::btnWaveReward>("btnWaveReward", true));
  info.fields.push_back(MakeField<&CanvasSelectChapter::btnEnemyCodex>("btnEnemyCodex", true));
  info.fields.push_back(MakeField<&CanvasSelectChapter::btnCrownMission>("btnCrownMission", true));
  info.fields.push_back(MakeField<&CanvasSelectChapter::btnRewardCrown>("btnRewardCrown", true));
  info.fields.push_back(MakeField<&CanvasSelectChapter::imgBgReward>("imgBgReward", true));
}

void CanvasSelectChapter::OnInit() {
  UICanvas::OnInit();
  if (UserCampaignData* campaign = Campaign()) {
    // With no selected chapter the pick falls back to 0, the tutorial, which has no row in the
    // list and keeps three of the side screens locked.
    _currentChapterId = campaign->SelectedChapter ? campaign->SelectedChapter->Value() : 0;
    _currentSubChapterId = campaign->SelectedSubChapter.Value();
  }
  Wire(btnNext, *this, &CanvasSelectChapter::OnClickNextChapter);
  Wire(btnPrev, *this, &CanvasSelectChapter::OnClickPreviousChapter);
  Wire(btnWaveReward, *this, &CanvasSelectChapter::OnClickOpenWaveReward);
  Wire(btnEnemyCodex, *this, &CanvasSelectChapter::OnClickOpenEnemyCodex);
  Wire(btnCrownMission, *this, &CanvasSelectChapter::OnClickOpenCrownMission);
  Wire(btnSelect, *this, &CanvasSelectChapter::OnClickSelect);
  Wire(btnClose, *this, &CanvasSelectChapter::OnClickClose);
  Wire(btnRewardCrown, *this, &CanvasSelectChapter::OnClickRewardCrown);
  // The side screens show their buttons once they exist.
  ShowWhileBuilt<CanvasCampaignWaveReward>(btnWaveReward);
  ShowWhileBuilt<CanvasEnemyCodexNew>(btnEnemyCodex);
  ShowWhileBuilt<CanvasCrownMissionInfo>(btnCrownMission);
  ShowWhileBuilt<CanvasCrownMissionReward>(btnRewardCrown);
  RefreshMarks();
  ShowHeader();
  // The whole list opens scrolled to the first sub-chapter still missing crowns, which may lie in another
  // chapter than the one picked: the header follows the rows in view.
  if (scrollRect) scrollRect->onScrolled.Add(ember::Lifetime(*this), [this](ember::Vec2) { FollowScroll(); });
  SetAllSubChapterInfos();
  // Set last, so that an Open call coming earlier leaves the rows and marks to OnInit.
  initialized_ = true;
}

void CanvasSelectChapter::Open() {
  UICanvas::Open();
  if (!initialized_) return;
  // The multiplier and the energy may have changed since the list was made: the cost shown is the cost paid.
  for (const auto& entry : uiSubCampaignChapterInfos) {
    if (entry) entry->RefreshEnergy();
  }
  RefreshMarks();
}

// Without a save nothing counts as claimable and the owned crowns read 0, so with 90 required the
// label shows "0/90".
void CanvasSelectChapter::RefreshMarks() {
  UserCampaignData* campaign = Campaign();
  if (waveRewardNotification) {
    if (campaign && campaign->HasUnClaimedCampaignReward())
      waveRewardNotification->SetNotification(ENotificationType::New);
    else
      waveRewardNotification->HideNotification();
  }
  const bool claimable = campaign && campaign->HasUnClaimedCrownReward();
  // Index 1 is the claimable picture and index 0 the plain one; with fewer than two sprites the
  // image keeps what it has.
  if (imgBgReward && crownSprites.size() >= 2) imgBgReward->SetSprite(crownSprites[claimable ? 1 : 0]);
  if (txtCrownOwned) {
    const CampaignCrownMissionGlobalDataConfig* missions =
        GlobalDataConfigLoader::Ins().CampaignCrownMissionConfig();
    const int owned = campaign ? campaign->GetTotalCrowns() : 0;
    const int needed = missions ? missions->GetTotalCrownRequired() : 0;
    txtCrownOwned->SetText(std::to_string(owned) + "/" + std::to_string(needed));
  }
}

void CanvasSelectChapter::ShowHeader() { ShowChapter(_currentChapterId); }

// Changes the header and the arrows but not the pick, so scrolling through the list never alters
// what OnClickSelect would save. With five chapters, chapter 1 hides the back arrow and chapter 5
// the next one.
void CanvasSelectChapter::ShowChapter(int chapterId) {
  shownChapterId_ = chapterId;
  if (uiCampaignChapterInfo) uiCampaignChapterInfo->Setup(chapterId);
  if (btnPrev) btnPrev->GetNode().SetActive(chapterId > 1);
  const CampaignChapterGlobalDataConfig* chapters = Chapters();
  if (btnNext && chapters) btnNext->GetNode().SetActive(chapterId < chapters->GetMaxChapterId());
}

// Turns bounds whose y grows upwards into distances below the list's top: with the list's top at
// 900, a row from 780 to 880 becomes top 20, bottom 120. A null entry still gets a span, so
// indices match those of uiSubCampaignChapterInfos.
std::vector<ChapterEntrySpan> CanvasSelectChapter::EntrySpans() const {
  std::vector<ChapterEntrySpan> spans;
  const auto* list = tfList ? tfList->GetComponent<ember::ui::Rect>() : nullptr;
  if (!list) return spans;
  const float listTop = list->UiBounds().max.y;
  for (const auto& entry : uiSubCampaignChapterInfos) {
    const auto* rect = entry ? entry->GetNode().GetComponent<ember::ui::Rect>() : nullptr;
    const ember::Box box = rect ? rect->UiBounds() : ember::Box{};
    spans.push_back({entry ? entry->ChapterId() : 0, listTop - box.max.y, listTop - box.min.y});
  }
  return spans;
}

void CanvasSelectChapter::FollowScroll() {
  if (!scrollRect) return;
  const std::optional<int> chapter = ChapterInView(EntrySpans(), scrollRect->Position().y);
  // Scrolling reports often, so the header is set up again only when the chapter changes. A row
  // spanning 20 to 120 stops counting once the list is scrolled past its middle, 70.
  if (chapter && *chapter != shownChapterId_) ShowChapter(*chapter);
}

// ---- The list

void CanvasSelectChapter::ClearEntries() {
  // Rows are switched off, not destroyed: being inactive is what marks a pooled row as free for
  // AddEntry. The selection must go too, since its row may next stand for another sub-chapter.
  for (const auto& entry : pool_) {
    if (entry) entry->GetNode().SetActive(false);
  }
  uiSubCampaignChapterInfos.clear();
  selectedSubChapterInfo = nullptr;
}

void CanvasSelectChapter::AddEntry(int chapterId, const SubCampaignChapterDataConfig& row) {
  if (!uiSubCampaignChapterInfoPool || !tfList) return;
  UISubCampaignChapterInfo* entry = nullptr;
  // Takes the first free row and clones the template only when all are in use, so the pool grows
  // to the longest list shown so far.
  for (const auto& pooled : pool_) {
    if (pooled && !pooled->GetNode().ActiveSelf()) {
      entry = pooled.Get();
      break;
    }
  }
  if (!entry) {
    ember::Node& node = ember::Clone(uiSubCampaignChapterInfoPool->GetNode(), *tfList);
    entry = node.GetComponent<UISubCampaignChapterInfo>();
    if (!entry) return;
    pool_.push_back(entry);
  }
  // Keep the list in the order entries are added, whichever pooled node is reused.
  entry->GetNode().SetSiblingIndex(uiSubCampaignChapterInfos.size());
  entry->GetNode().SetName("entry" + std::to_string(chapterId) + "_" + std::to_string(row.id));
  entry->Setup(chapterId, &row);
  // A reused row may still carry the highlight of its former sub-chapter.
  entry->OnSelect(false);
  // Activating also claims the row; without it the next AddEntry would take the same one again.
  entry->GetNode().SetActive(true);
  uiSubCampaignChapterInfos.push_back(entry);
}

void CanvasSelectChapter::SetAllSubChapterInfos() {
  ClearEntries();
  if (const CampaignChapterGlobalDataConfig* chapters = Chapters()) {
    for (const CampaignChapterDataConfig& chapter : chapters->campaignChapterDataConfigs) {
      if (chapter.id == 0) continue;  // the tutorial is not replayed from here
      for (const SubCampaignChapterDataConfig& row : chapter.subCampaignChapterDataConfigs)
        AddEntry(chapter.id, row);
    }
  }
  // Needs the complete list, as it looks the pick up among the rows.
  HighlightCurrentSelection();
  if (autoScrollToIncompleteMap) AutoScrollAsync();
}

// Lists only the rows of _currentChapterId, so the arrows must set that first.
void CanvasSelectChapter::SetSubChapterInfos() {
  ClearEntries();
  const CampaignChapterGlobalDataConfig* chapters = Chapters();
  const CampaignChapterDataConfig* chapter =
      chapters ? chapters->GetChapterDataConfig(_currentChapterId) : nullptr;
  if (chapter) {
    for (const SubCampaignChapterDataConfig& row : chapter->subCampaignChapterDataConfigs)
      AddEntry(chapter->id, row);
  }
  HighlightCurrentSelection();
}

// Finds the row of the picked pair, or null when it is not listed or not yet won. Paging changes
// only the chapter half of the pair, so a row is found then only if the new chapter has a won
// sub-chapter with the same id.
UISubCampaignChapterInfo* CanvasSelectChapter::CurrentSelection() const {
  for (const auto& entry : uiSubCampaignChapterInfos) {
    if (entry && entry->ChapterId() == _currentChapterId && entry->Data() &&
        entry->Data()->id == _currentSubChapterId && entry->IsUnlockedByCampaignWin())
      return entry.Get();
  }
  return nullptr;
}

// Clears no earlier highlight; it relies on AddEntry having left every row unselected.
void CanvasSelectChapter::HighlightCurrentSelection() {
  selectedSubChapterInfo = CurrentSelection();
  if (selectedSubChapterInfo) selectedSubChapterInfo->OnSelect(true);
}

ember::Task<> CanvasSelectChapter::AutoScrollAsync() {
  // Waits a frame and then rebuilds the layout, because EntrySpans measures the rows' actual
  // rectangles.
  co_await ember::NextFrame();
  if (auto* rect = tfList ? tfList->GetComponent<ember::ui::Rect>() : nullptr) rect->Rebuild();
  std::vector<ChapterEntryState> states;
  // One state per entry, null ones included, so the target index fits both this list and
  // EntrySpans.
  for (const auto& entry : uiSubCampaignChapterInfos)
    states.push_back({entry && entry->IsUnlockedByCampaignWin(), entry ? entry->GetStarCount() : 0});
  std::optional<std::size_t> target = AutoScrollTarget(states);
  if (scrollRect && target) {
    // With a margin of 120, a tall enough view and one chapter's rows ending at 120, 240, 360 and
    // 480, the last starting at 380, the aim is 260 and the list opens at 240, showing the third
    // row whole.
    const float position = AutoScrollPosition(EntrySpans(), *target, scrollOffset, scrollRect->ViewSize().y);
    // Ends any movement still running, which could carry the list away from the position set next.
    scrollRect->StopMovement();
    scrollRect->SetPosition({scrollRect->Position().x, position});
  }
  FollowScroll();  // also when the list stays at the top
}

// ---- Paging

void CanvasSelectChapter::OnClickNextChapter() {
  const CampaignChapterGlobalDataConfig* chapters = Chapters();
  if (!chapters) return;
  const int last = chapters->GetMaxChapterId();
  // Before this the pick may lie in another chapter than the header. With chapter 2 picked and 4
  // in view, the arrow goes to 5.
  if (shownChapterId_ >= 1) _currentChapterId = shownChapterId_;  // page on from the chapter in view
  if (_currentChapterId + 1 == last && btnNext) btnNext->GetNode().SetActive(false);
  if (_currentChapterId >= last) return;
  ++_currentChapterId;
  if (_currentChapterId > 1 && btnPrev && !btnPrev->GetNode().ActiveSelf())
    btnPrev->GetNode().SetActive(true);
  // ShowChapter sets both arrows again for the new chapter and makes it the shown one, where the
  // next click starts.
  ShowHeader();
  SetSubChapterInfos();
}

void CanvasSelectChapter::OnClickPreviousChapter() {
  const CampaignChapterGlobalDataConfig* chapters = Chapters();
  if (shownChapterId_ >= 1) _currentChapterId = shownChapterId_;  // page back from the chapter in view
  if (_currentChapterId <= 1) return;                             // chapter 0 is the tutorial
  --_currentChapterId;
  if (chapters && _currentChapterId < chapters->GetMaxChapterId() && btnNext &&
      !btnNext->GetNode().ActiveSelf())
    btnNext->GetNode().SetActive(true);
  if (_currentChapterId <= 1 && btnPrev) btnPrev->GetNode().SetActive(false);
  ShowHeader();
  SetSubChapterInfos();
}

// ---- Picking

void CanvasSelectChapter::SelectSubChapter(UISubCampaignChapterInfo* entry) {
  // Rows not yet won cannot be picked, and clicking the highlighted row again does nothing.
  if (!entry || !entry->IsUnlockedByCampaignWin() || entry == selectedSubChapterInfo.Get()) return;
  if (UISubCampaignChapterInfo* previous = selectedSubChapterInfo.Get()) previous->OnSelect(false);
  selectedSubChapterInfo = entry;
  entry->OnSelect(true);
  _currentChapterId = entry->ChapterId();
  _currentSubChapterId = entry->Data()->id;
}

void CanvasSelectChapter::OnClickSelect() {
  // Checked again because paging may have left the pair without a won row; the screen then closes
  // with the save untouched.
  if (CurrentSelection()) {
    if (UserCampaignData* campaign = Campaign()) {
      campaign->SetChapter(_currentChapterId, _currentSubChapterId);
      SaveNow("OnClickSelect");
    }
  }
  CloseDirectly();
}

void CanvasSelectChapter::OnClickClose() {
  CloseDirectly();
  UserCampaignData* campaign = Campaign();
  if (!campaign) return;
  // Closing keeps no replay choice: back to the furthest sub-chapter reached.
  _currentChapterId = campaign->GetLatestUnlockedChapter();
  // Looks in the chapter assigned just above, so these two lines must keep their order.
  _currentSubChapterId = campaign->GetLatestUnlockedSubChapter(_currentChapterId);
  campaign->SetChapter(_currentChapterId, _currentSubChapterId);
  SaveNow("SelectWaveValidate");
}

// ---- Side screens

bool CanvasSelectChapter::ShowLockedNoticeIfNeeded() {
  if (_currentChapterId >= 1) return false;
  UIManager* screens = UIManager::Find();
  if (auto* notices = screens ? screens->OpenUI<CanvasNotificationMainMenu>() : nullptr)
    notices->ShowLockedContent();
  return true;
}

void CanvasSelectChapter::OnClickOpenWaveReward() {
  if (!ShowLockedNoticeIfNeeded()) OpenRunScreen<CanvasCampaignWaveReward>();
}
void CanvasSelectChapter::OnClickOpenEnemyCodex() {
  if (ShowLockedNoticeIfNeeded()) return;
  // The codex is filled only after it has opened, and skipped when opening gives null.
  if (CanvasEnemyCodexNew* codex = OpenRunScreen<CanvasEnemyCodexNew>()) codex->SetData();
}
void CanvasSelectChapter::OnClickOpenCrownMission() {
  if (!ShowLockedNoticeIfNeeded()) OpenRunScreen<CanvasCrownMissionInfo>();
}
void CanvasSelectChapter::OnClickRewardCrown() { OpenRunScreen<CanvasCrownMissionReward>(); }

}  // namespace emberwall

// The chapter selection, opened from the main menu's crown button: every sub-chapter of the campaign with
// its crowns and missions, paged by chapter. A sub-chapter won before can be picked to replay or played for
// its crowns; closing without picking goes back to the furthest sub-chapter reached. The header names the
// chapter whose rows are in view, and the arrows page on from it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "lobby/map/ui_campaign_chapter_info.h"
#include "lobby/map/ui_sub_campaign_chapter_info.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class UINotification;
struct ChapterEntrySpan;

class CanvasSelectChapter : public UICanvas {
 public:
  ember::Ref<UINotification> waveRewardNotification;
  ember::Ref<UISubCampaignChapterInfo> uiSubCampaignChapterInfoPool;  // the entry every list row copies
  ember::Ref<ember::Node> tfList;
  ember::Ref<UICampaignChapterInfo> uiCampaignChapterInfo;
  ember::Ref<ember::ui::Button> btnNext;
  ember::Ref<ember::ui::Button> btnPrev;
  ember::Ref<ember::ui::Button> btnWaveReward;
  ember::Ref<ember::ui::Button> btnEnemyCodex;
  ember::Ref<ember::ui::Button> btnCrownMission;
  ember::Ref<ember::ui::Button> btnSelect;
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnRewardCrown;
  ember::Ref<ember::ui::Image> imgBgReward;
  ember::Ref<ember::ui::Label> txtCrownOwned;
  std::vector<std::string> crownSprites;  // nothing to claim, crowns to claim
  bool autoScrollToIncompleteMap = true;
  ember::Ref<ember::ui::ScrollView> scrollRect;
  float scrollOffset = 120;  // UI pixels at least kept above the entry scrolled to, in whole rows

  void OnInit() override;
  void Open() override;
  int CurrentChapterId() const { return _currentChapterId; }
  int CurrentSubChapterId() const { return _currentSubChapterId; }
  const std::vector<ember::Ref<UISubCampaignChapterInfo>>& Entries() const {
    return uiSubCampaignChapterInfos;
  }
  UISubCampaignChapterInfo* SelectedEntry() const { return selectedSubChapterInfo.Get(); }

  void SelectSubChapter(UISubCampaignChapterInfo* entry);
  void OnClickNextChapter();
  void OnClickPreviousChapter();
  void OnClickOpenWaveReward();
  void OnClickOpenEnemyCodex();
  void OnClickOpenCrownMission();
  void OnClickSelect();
  void OnClickClose();
  void OnClickRewardCrown();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasSelectChapter, UICanvas, uiSubCampaignChapterInfoPool, tfList, uiCampaignChapterInfo,
           btnNext, btnPrev, btnSelect, btnClose, txtCrownOwned, crownSprites, autoScrollToIncompleteMap,
           scrollRect, scrollOffset)

 private:
  void SetAllSubChapterInfos();
  void SetSubChapterInfos();
  void ClearEntries();
  void AddEntry(int chapterId, const struct SubCampaignChapterDataConfig& row);
  void HighlightCurrentSelection();
  UISubCampaignChapterInfo* CurrentSelection() const;
  ember::Task<> AutoScrollAsync();
  void ShowHeader();
  void ShowChapter(int chapterId);
  void FollowScroll();
  // Each entry's place below the list's top, in list order.
  std::vector<ChapterEntrySpan> EntrySpans() const;
  void RefreshMarks();
  bool ShowLockedNoticeIfNeeded();

  std::vector<ember::Ref<UISubCampaignChapterInfo>> uiSubCampaignChapterInfos;
  std::vector<ember::Ref<UISubCampaignChapterInfo>> pool_;
  ember::Ref<UISubCampaignChapterInfo> selectedSubChapterInfo;
  int _currentChapterId = 0;
  int _currentSubChapterId = 0;
  int shownChapterId_ = 0;  // the chapter the header names
  bool initialized_ = false;
};

}  // namespace emberwall

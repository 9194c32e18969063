// The campaign's wave rewards: one row per free reward of every sub-chapter from chapter 1, in chapter,
// sub-chapter and wave order, each claimable once its wave was passed. The list opens on the first row to
// claim, else on the row after the last one claimed; the previous and next buttons step through it.
//
// A claim marks the wave Claimed, grants its rewards as they are (Exp, heroes and pieces too, an essence
// with its element), saves, and shows what was granted.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "config/sub_chapter_wave_data_config.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"
#include "foundation/cached_behaviour.h"
#include "player/game_resource.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

struct WaveRewardItemData {
  int chapterId = 0;
  int subChapterIndex = 0;  // 1-based
  int wave = 0;
  const CampaignWaveRewardDataConfig* normal = nullptr;
  bool isClaimed = false;
  bool isClaimable = false;
};

// One row: the wave, its rewards, and the claim button or what is still to be done.
class UICampaignWaveRewardCell final : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Label> txtWave;
  ember::Ref<ember::ui::Label> txtChapterRow;
  ember::Ref<ember::ui::Label> txtClearWave;
  ember::Ref<ember::ui::Button> btnClaim;
  ember::Ref<ember::Node> rewardContainer;
  ember::Ref<ember::Node> rewardPrefab;
  ember::Ref<ember::Node> obFire;
  ember::Ref<ember::Node> obLightItem;
  ember::Ref<ember::Node> goSelected;

  void UpdateContent(const WaveRewardItemData& item, int index, bool selected,
                     std::function<void(int, const WaveRewardItemData&)> onClaimRequested);

  DESCRIBE(UICampaignWaveRewardCell, CachedBehaviour, txtWave, txtChapterRow, txtClearWave, btnClaim,
           rewardContainer, rewardPrefab, obFire, obLightItem, goSelected)
};

class CanvasCampaignWaveReward final : public UICanvas {
 public:
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::RecyclingList> scrollView;
  ember::Ref<ember::ui::Button> prevCellButton;
  ember::Ref<ember::ui::Button> nextCellButton;
  ember::Ref<ember::ui::Label> selectedItemInfo;
  ember::Ref<ember::ui::Label> txtChapter;
  // The sub-chapters' wave-reward rows by chapter, sub-chapter n at position n - 1, from the campaign table.
  ChapterWaveRewardDataConfig database;
  std::vector<WaveRewardItemData> currentItems;
  int selectedIndex = -1;

  void OnInit() override;
  void BackKey() override { OnClickClose(); }
  // Rebuilds the rows from the save (recording the waves of completed sub-chapters that lack them) and
  // answers the row to focus.
  int LoadData();
  static int GetTargetIndex(const std::vector<WaveRewardItemData>& items);
  void Focus(int index);
  void SelectCell(int index);
  void SelectNextCell() { SelectCell(selectedIndex + 1); }
  void SelectPrevCell() { SelectCell(selectedIndex - 1); }
  void OnSelectionChanged(int index);
  void UpdateTextChapter(int index);
  void OnClaimRequested(int index, const WaveRewardItemData& item);
  // Marks the wave Claimed, grants its rows' rewards and saves; answers what was granted, or none when
  // nothing could be claimed.
  std::optional<GameResourceList> ClaimWave(int chapterId, int subChapterIndex, int wave);
  void OnClickClose() { CloseDirectly(); }

  // The database from the campaign table: every chapter from 1, its sub-chapters by position.
  static ChapterWaveRewardDataConfig BuildDatabase();

  DESCRIBE(CanvasCampaignWaveReward, UICanvas, btnClose, scrollView, prevCellButton, nextCellButton,
           selectedItemInfo, txtChapter)

 private:
  void BindRow(ember::Node& row, int index);
};

}  // namespace emberwall

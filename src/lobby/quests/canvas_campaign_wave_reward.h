// The campaign's wave rewards: one row per free reward of every sub-chapter from chapter 1, in chapter,
// sub-chapter and wave order, each claimable once its wave was passed. The list opens on the first row to
// claim, else on the row after the last one claimed; the previous and next buttons step through it. The list
// focuses one row at a time: the chosen row glides to the middle of the view (at once when the screen's
// `useAnimation` is off), a row let go after a drag settles on the row nearest the middle, and every row
// wears its animator's "scroll" clip as a pose of where it stands in the view (0 at the top, 1 at the
// bottom).
//
// A claim marks the wave Claimed, grants its rewards as they are (Exp, heroes and pieces too, an essence
// with its element), saves, and shows what was granted.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "config/game_resource.h"
#include "config/sub_chapter_wave_data_config.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"
#include "presentation/cached_behaviour.h"
#include "presentation/screens/ui_canvas.h"

namespace ember::anim {
class Animator;
}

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
  // The row's own animator, found as it wakes: its "scroll" state is the row's look along the view.
  ember::Ref<ember::anim::Animator> animator;
  float currentPosition = 0.5f;

  void UpdateContent(const WaveRewardItemData& item, int index, bool selected,
                     std::function<void(int, const WaveRewardItemData&)> onClaimRequested);
  // Where the row stands in the view, 0 at its top to 1 at its bottom; posed again when the row comes back.
  void UpdatePosition(float position);

  DESCRIBE(UICampaignWaveRewardCell, CachedBehaviour, txtWave, txtChapterRow, txtClearWave, btnClaim,
           rewardContainer, rewardPrefab, obFire, obLightItem, goSelected)

 protected:
  void Awake() override;
  void OnEnable() override;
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
  bool useAnimation = true;  // the focus glides; off, it jumps
  static constexpr float kGlideSeconds = 0.35f;

  void OnInit() override;
  void BackKey() override { OnClickClose(); }
  // Rebuilds the rows from the save (recording the waves of completed sub-chapters that lack them) and
  // answers the row to focus.
  int LoadData();
  static int GetTargetIndex(const std::vector<WaveRewardItemData>& items);
  // SelectCell when `useAnimation` is on, else JumpTo.
  void Focus(int index);
  // Chooses the row, tells the selection and glides it to the middle of the view.
  void SelectCell(int index);
  // Chooses the row and tells the selection, without scrolling; nothing when it is already chosen.
  void UpdateSelection(int index);
  // Chooses the row and puts it in the middle at once, telling no one.
  void JumpTo(int index);
  // The list's scroll position that puts the row in the middle of the view, within the list's ends.
  float CentredPosition(int index) const;
  // Where the row of that index stands in the view: 0 at its top, 1 at its bottom.
  float PlaceInView(int index) const;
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
           selectedItemInfo, txtChapter, useAnimation)

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  void BindRow(ember::Node& row, int index);
  void GlideTo(float position);

  // The focus glide, in unscaled seconds.
  bool gliding_ = false;
  float glideFrom_ = 0;
  float glideTo_ = 0;
  float glideTime_ = 0;
  bool dragged_ = false;  // the player has dragged the list since it last settled
};

}  // namespace emberwall

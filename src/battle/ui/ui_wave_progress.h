// The sub-chapter's waves as a strip beside the field: one cell a wave, boss and golem waves marked, the
// last two marked as the end, the current one selected and scrolled into view, and a label with the count
// of waves that hides as the end comes near.
#pragma once

#include <vector>

#include "battle/run/scroll_view_wave_reward.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace ember::ui {
class Label;
}  // namespace ember::ui

namespace emberwall {

struct SubChapterWaveDataConfig;

class UIWaveProgress final : public CachedBehaviour {
 public:
  ember::Ref<ScrollViewWaveReward> scrollView;
  bool useAnimation = true;  // focusing scrolls rather than jumps
  ember::Ref<ember::Node> goMoreWave;
  ember::Ref<ember::ui::Label> txtMoreWave;

  void StartWaveProgress(const SubChapterWaveDataConfig& waveDataConfig);
  // Wave ids run from 1: wave n is cell n - 1.
  void HandleEventNextWave(int id);
  void Focus(int index);
  void OnSelectionChanged(int index) {}
  int GetTargetIndex(const std::vector<ItemDataWaveProgress>& items) const { return 1; }

  const std::vector<ItemDataWaveProgress>& CurrentItems() const { return currentItems; }
  int LastWaveId() const { return _lastWaveId; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  static void BindRow(ember::Node& row, const ItemDataWaveProgress& item, bool selected);

  const SubChapterWaveDataConfig* database = nullptr;
  std::vector<ItemDataWaveProgress> currentItems;
  int _lastWaveId = -1;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIWaveProgress, CachedBehaviour, useAnimation)
};

}  // namespace emberwall

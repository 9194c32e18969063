// The wave-progress strip: one item per wave, marking the golem, boss and last waves, with the current wave
// selected and scrolled into view.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/recycling_list.h"

namespace emberwall {

struct ItemDataWaveProgress {
  ItemDataWaveProgress(int waveId_, bool isGolem_, bool isBoss_, bool isLastWave_)
      : waveId(waveId_), isGolem(isGolem_), isBoss(isBoss_), isLastWave(isLastWave_) {}
  int waveId = 0;
  bool isGolem = false;
  bool isBoss = false;
  bool isLastWave = false;
};

struct WaveRewardScrollContext {
  int SelectedIndex = -1;
};

class ScrollViewWaveReward final : public ember::Component {
 public:
  static constexpr float kSelectSeconds = 0.3f;

  ember::Ref<ember::ui::RecyclingList> list;
  // Fills a row for its item; the screen that owns the strip sets it.
  std::function<void(ember::Node& row, const ItemDataWaveProgress& item, bool selected)> bindRow;

  WaveRewardScrollContext& ContextData() { return context_; }
  void UpdateData(std::vector<ItemDataWaveProgress> items);
  // Selects and scrolls to the index over 0.3 s; an index out of range or already selected is ignored.
  void SelectCell(int index);
  // Selects the index and shows it at once.
  void JumpTo(int index);
  int ItemCount() const { return static_cast<int>(items_.size()); }
  bool IsScrolling() const { return scrolling_; }

 private:
  void ScrollToIndex(int index, float duration);

  WaveRewardScrollContext context_;
  std::vector<ItemDataWaveProgress> items_;
  bool scrolling_ = false;

 public:
  DESCRIBE(ScrollViewWaveReward, ember::Component, list)
};

}  // namespace emberwall

// UISeparateTextUpdate is a countdown label drawn on its own canvas just above a screen (the weekly reset of
// the boss raid and the infinity tower): it writes the time left, waits a second of game time, takes a
// second off, and stops with its last text standing when the time runs out, so it never shows zero. One
// countdown runs at a time; a new start cancels the one before.
#pragma once

#include <memory>
#include <string>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/math.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "foundation/date_time.h"
#include "presentation/cached_behaviour.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

class UISeparateTextUpdate : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Canvas> canvas;  // the own node's when left out
  ember::Ref<ember::ui::Label> txtUpdate;
  int _additionalSortingOrder = 1;

  void SetTransform(ember::Node& parent);
  // Draws just above a screen of that order.
  void SetupLayerOrder(int sortingOrder);
  void SetPosition(ember::Vec2 position);
  void SetCountdown(TimeSpan timeRemain) { time_remain_ = timeRemain; }
  void SetText(const std::string& text);
  void StartCountdown();
  void CancelCountdown();
  void StopCountdown() { CancelCountdown(); }
  TimeSpan TimeRemain() const { return time_remain_; }

 protected:
  void OnDestroy() override { CancelCountdown(); }

 private:
  static ember::Task<> Countdown(ember::Ref<UISeparateTextUpdate> label);

  TimeSpan time_remain_;
  std::unique_ptr<ember::CancellationSource> cts_;

 public:
  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UISeparateTextUpdate, CachedBehaviour, _additionalSortingOrder)
};

}  // namespace emberwall

// The lucky wheel's wheel: its cells, each a slice coloured by its tier with its prize's icon and amount, and
// the spin that turns the wheel to a cell chosen beforehand. A spin makes whole extra turns and stops with
// the cell at the top, off its centre by a small random amount that keeps clear of its edges.
#pragma once

#include <string>
#include <vector>

#include "config/lw_new_global_data_config.h"
#include "engine/anim/tween.h"
#include "engine/core/event.h"
#include "engine/data/enum.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "presentation/widgets/ui_view.h"

namespace ember::anim {
class Feedback;
}

namespace emberwall {

EMBER_ENUM(CurvePickMode, Random = 0, ByIndex = 1)

class LwCell : public UIViewOf<LwCellData> {
 public:
  ember::Ref<ember::Node> goContainer;
  ember::Ref<ember::ui::Image> imgBg;
  ember::Ref<ember::Node> goElement;
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::ui::Label> txtValue;

  void Refresh() override;
  void SetGeometry(int index, int max_index);
  static float GetStep(int max_index);
  static float GetCellCenterAngle(int index, int max_index) { return -GetStep(max_index) * index; }

  DESCRIBE(LwCell, UIView, goContainer, imgBg, goElement, imgIcon, txtValue)
};

class LwController : public UIViewOf<std::vector<LwCellData>> {
 public:
  static constexpr float WheelSpinningDuration = 4.625f;

  std::vector<ember::Ref<LwCell>> cells;
  ember::Ref<ember::Node> root;
  ember::Ref<ember::Node> tfSelectCell;
  bool isClockwise = true;
  int minFullTurns = 8;
  int maxFullTurns = 10;
  float minDuration = 3;
  float maxDuration = 5;
  float jitterClampDeg = 2;
  CurvePickMode curvePickMode = CurvePickMode::Random;
  int curveIndex = 0;
  std::vector<std::string> curves;  // eases by name ("out-cubic")
  ember::Ref<ember::anim::Feedback> fbStartSpin;
  ember::Ref<ember::anim::Feedback> fbCompleteSpin;
  ember::Ref<ember::anim::Feedback> fbJackpot;
  std::string wheelSpinning;
  std::string wheelGet;
  ember::Event<> OnSpinStart;
  ember::Event<int> OnSpinCompleted;

  void Initialization() override;
  void SetData(std::vector<LwCellData> data) override;
  void Refresh() override;
  int Count() const { return static_cast<int>(uiData.size()); }
  bool IsSpinning() const { return is_spinning_; }
  int CurrentIndex() const { return current_index_; }

  // Turns the wheel to the cell; false when there is no cell to land on (nothing moves, no events).
  bool SpinToIndex(int index);
  bool SpinToData(const LwCellData& data) { return SpinToIndex(data.index); }
  // Stops the turn where it is, or at its end with `complete` (which then completes normally).
  void CancelSpin(bool complete);
  void SkipSpinAndComplete();
  void TestSpin(int test_index) { SpinToIndex(test_index); }

  // The turn of a spin from `current` degrees to a stop angle, in the spin's direction: clockwise
  // between -360 and 0 (a full -360 for no change), counter-clockwise between 0 and 360.
  static float DeltaToTargetInDirection(float current, float target, bool clockwise);
  static float Normalize360(float degrees);
  // The angle the root turns to for cell `index` of `count`, with `jitter` and `turns` whole turns.
  static float EndAngle(float current, int index, int count, float jitter, int turns, bool clockwise);
  // How far off its centre a cell of `count` may stop: half a cell less the clamp, or 0 when the clamp takes
  // it all.
  static float JitterRange(int count, float clamp_deg);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(LwController, UIView, cells, isClockwise, minFullTurns, maxFullTurns, minDuration, maxDuration,
           jitterClampDeg, curvePickMode, curveIndex, curves, wheelSpinning, wheelGet, OnSpinStart,
           OnSpinCompleted)

 protected:
  void OnDisable() override;

 private:
  void CompleteSpin();
  ember::Node& Root() { return root ? *root : GetNode(); }

  ember::Tween spin_tween_;
  bool is_spinning_ = false;
  int current_index_ = 0;
};

}  // namespace emberwall

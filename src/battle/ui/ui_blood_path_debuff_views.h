// The row of the blood path's debuff icons on the in-run notice screen, one slot per debuff of the run, in
// order; slots beyond the run's debuffs are hidden. Tapping a slot shows the debuff's description.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "presentation/cached_behaviour.h"
#include "presentation/screens/canvas_tooltip.h"
#include "presentation/ui_custom_text.h"

namespace ember::ui {
class Button;
class Image;
class Label;
class Rect;
}  // namespace ember::ui

namespace emberwall {

struct BloodPathDebuffDataConfig;

class UIBloodPathDebuffView final : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Button> btnShowDes;  // optional
  ember::Ref<ember::ui::Image> imgIcon;

  // Shown exactly with a row, wearing its icon.
  void Setup(const BloodPathDebuffDataConfig* config);
  void ShowDes();
  const BloodPathDebuffDataConfig* Config() const { return _config; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;

 private:
  const BloodPathDebuffDataConfig* _config = nullptr;

  DESCRIBE(UIBloodPathDebuffView, CachedBehaviour)
};

class UIBloodPathDebuffViews final : public CachedBehaviour {
 public:
  std::vector<ember::Ref<UIBloodPathDebuffView>> uiBloodPathDebuffViews;

  // Slot i takes row i, or none beyond the list.
  void Setup(const std::vector<const BloodPathDebuffDataConfig*>& configs);
  const std::vector<const BloodPathDebuffDataConfig*>& DataConfigs() const { return dataConfigs; }

 private:
  std::vector<const BloodPathDebuffDataConfig*> dataConfigs;

  DESCRIBE(UIBloodPathDebuffViews, CachedBehaviour, uiBloodPathDebuffViews)
};

// The bubble that says what a curse does, under the icon that was tapped.
class CanvasInGameBloodPathDebuffInfo final : public CanvasTooltip {
 public:
  ember::Ref<ember::ui::Rect> rectTfContent;
  ember::Ref<ember::ui::Label> txtReviveDescription;
  ember::Vec2 _offset{0, -120};

  void ShowDescription(const BloodPathDebuffDataConfig& config, const ember::ui::Rect& sourceRect);
  void SetPosition(const ember::ui::Rect& sourceRect);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasInGameBloodPathDebuffInfo, CanvasTooltip)
};

}  // namespace emberwall

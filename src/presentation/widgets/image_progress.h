// ImageProgress is the health bar of everything with hit points: a filled image that slides to the new ratio
// on a critically damped spring, a lagging ghost fill that shows the lost part for a moment, colour flashes
// for loss and gain, and an optional marker on the bar's edge. Ratios run from 0 to 1; all its timing is real
// time, so bars move while the game is paused or sped up. An update with an unchanged target leaves the
// running slides alone; Init cancels them.
#pragma once

#include <memory>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/math.h"
#include "presentation/widgets/progress_value.h"

namespace ember::ui {
class Image;
class Rect;
}  // namespace ember::ui

namespace emberwall {

enum class LastChange { None = 0, Damage = 1, Heal = 2 };

class ImageProgress : public ProgressValue {
 public:
  ember::Ref<ember::ui::Image> imageProgress;
  ember::Ref<ember::ui::Image> imageProgressTargetCached;
  ember::Ref<ember::ui::Rect> follower;
  ember::Color defaultFgColor{1, 1, 1, 1};
  ember::Color defaultGhostColorAfterDamage{1, 1, 1, 0.55f};
  ember::Color defaultGhostColorAfterHeal{1, 1, 1, 0.55f};
  ember::Color damageColorFg{1, 0.25f, 0.25f, 1};
  ember::Color damageColorGhost{1, 0.35f, 0.35f, 0.6f};
  ember::Color healColorGhost{0.35f, 1, 0.35f, 0.7f};
  ember::Color healColorFg{0.35f, 0.75f, 1, 1};
  float ghostDelay = 0.12f;
  float fgSmoothTime_Damage = 0.12f;
  float fgSmoothTime_Heal = 0.18f;
  float ghostSmoothTime = 0.35f;
  float maxSpeed = 3;  // fill per second
  float colorResetDelay = 0.25f;
  float maxGhostWaitTime = 0.4f;
  float fullSnapEpsilon = 0.001f;

  // The maximum is always 1; the second argument is ignored. Cancels every running slide.
  void Init(float startValue, float maxValue) override;
  void UpdateByProgress(float targetProgress) override;
  void CancelTween() override;
  // The bar slides by itself on every update.
  void PlayValueTween() override {}
  LastChange GetLastChange() const { return last_change_; }

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void OnDestroy() override { CancelTween(); }

 private:
  void ColorsAtRest();
  void MoveFollower(float fill);
  void StartGhostAfterLoss(float target);
  static ember::Task<> Slide(ember::Ref<ImageProgress> bar, bool foreground, float target, float smooth);
  static ember::Task<> ResetColorsLater(ember::Ref<ImageProgress> bar, int milliseconds);
  static ember::Task<> GhostWait(ember::Ref<ImageProgress> bar, float target);
  static void Renew(std::unique_ptr<ember::CancellationSource>& source);
  static void Drop(std::unique_ptr<ember::CancellationSource>& source);

  float last_fill_ = 0;
  double last_damage_time_ = 0;
  LastChange last_change_ = LastChange::None;
  std::unique_ptr<ember::CancellationSource> fg_cts_, ghost_cts_, color_reset_cts_, ghost_force_cts_;

  DESCRIBE(ImageProgress, ProgressValue, defaultFgColor, defaultGhostColorAfterDamage,
           defaultGhostColorAfterHeal, damageColorFg, damageColorGhost, healColorGhost, healColorFg,
           ghostDelay, fgSmoothTime_Damage, fgSmoothTime_Heal, ghostSmoothTime, maxSpeed, colorResetDelay,
           maxGhostWaitTime, fullSnapEpsilon, imageProgress, imageProgressTargetCached)
};

}  // namespace emberwall

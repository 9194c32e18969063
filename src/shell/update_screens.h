// The screens of a required update. CanvasUpdate tells the player that this version can no longer be
// played and its one button opens the store page; the gate brings it back on every frame outside a run, so
// it cannot be closed for good. CanvasUpdateFailed is the same with the words of a failed update, and
// CanvasUpdating shows "Updating." with one, two and three dots in turn while an update runs.
#pragma once

#include "engine/core/component.h"
#include "engine/core/type_info.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace ember {
template <typename T>
class Task;
}

namespace emberwall {

class CanvasUpdate : public ember::Component {
 public:
  ember::Ref<ember::ui::Button> btnGoStore;
  void OpenStore();

 protected:
  void Awake() override;
  void OnDestroy() override;

  DESCRIBE(CanvasUpdate, ember::Component, btnGoStore)
};

class CanvasUpdateFailed final : public CanvasUpdate {
  DESCRIBE(CanvasUpdateFailed, CanvasUpdate)
};

class CanvasUpdating final : public ember::Component {
 public:
  static constexpr double kStepSeconds = 0.4;  // of game time

  ember::Ref<ember::ui::Label> txtUpdating;  // optional

  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void OnEnable() override;

 private:
  ember::Task<void> Cycle();

  DESCRIBE(CanvasUpdating, ember::Component)
};

}  // namespace emberwall

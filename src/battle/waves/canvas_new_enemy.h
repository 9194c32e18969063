// The in-run pop-up that introduces an enemy kind met for the first time: its avatar and its codex
// description, brought in by an authored show effect. It has no buttons: the run's introduction queue opens
// and closes it.
#pragma once

#include <string>

#include "engine/anim/feedback.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

struct EnemyCodexDataConfig;

class CanvasNewEnemy : public UICanvas {
 public:
  ember::Ref<ember::ui::Image> imgAvatar;
  ember::Ref<ember::ui::Label> txtDescription;
  ember::Ref<ember::anim::Feedback> feedbackShow;  // optional

  // Fills the pop-up and plays its show effect; false (with a warning) for an empty id, an id without a
  // codex row or a pop-up missing its views.
  bool ShowEnemyInfo(const std::string& enemyId);
  void ReloadData();
  void StopFeedback();
  // The scene is left: the show effect stops with the pop-up.
  void CleanUp() override { StopFeedback(); }

  const std::string& Id() const { return id; }
  static void DescribeMore(ember::TypeInfo& info);

 protected:
  // Out of sight while a screen that asks the player for something is open over the run.
  void Update() override;

 private:
  std::string id;
  const EnemyCodexDataConfig* codexDataConfig = nullptr;

  DESCRIBE(CanvasNewEnemy, UICanvas, imgAvatar, txtDescription)
};

}  // namespace emberwall

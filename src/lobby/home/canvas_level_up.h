// The pop-up that celebrates a rise of the player's level: the level number turns from the old to the new
// one and the rewards, already granted and saved, appear one by one.
#pragma once

#include <memory>
#include <vector>

#include "config/game_resource.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "presentation/audio/audio_types.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/ui_game_resource.h"

namespace ember::ui {
class SkeletonGraphic;
}  // namespace ember::ui

namespace emberwall {

class CanvasLevelUp : public UICanvas {
 public:
  static constexpr const char* APPEAR_ANIM = "appear";
  static constexpr const char* LOOP_ANIM = "loop";

  ember::Ref<ember::ui::Button> btnClose;
  // The two layers that frame the number; the back one's event turns it to the new level.
  ember::Ref<ember::ui::SkeletonGraphic> rigFront;
  ember::Ref<ember::ui::SkeletonGraphic> rigBack;
  ember::Ref<ember::ui::Label> txtLevelUp;
  ember::Ref<ember::Node> tfResourceRewards;
  // A switched-off reward cell in tfResourceRewards, copied once per reward.
  ember::Ref<UIGameResource> cellTemplate;
  float delayBetweenAppear = 0.15f;
  EAudioType mySoundID = EAudioType::None;  // played as each reward appears, a tone higher each time

  void OnInit() override;
  void SetupLevelUp(const GameResourceList& rewards, int currentLevel, int targetLevel);
  void SetupAnim(int currentLevel, int targetLevel);
  void CloseClick();

  int ShownLevel() const { return shownLevel_; }
  std::size_t CellCount() const { return cells_.size(); }

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasLevelUp, UICanvas, btnClose, txtLevelUp, tfResourceRewards, cellTemplate, delayBetweenAppear,
           mySoundID)

 protected:
  void OnDisable() override;

 private:
  ember::Task<> ShowRewardRecapAsync(int targetLevel);
  void ShowLevel(int level);
  // Appear, then loop for as long as the pop-up shows; false without the rig.
  bool PlayRig(ember::ui::SkeletonGraphic* rig, int targetLevel, bool turnsLevel);

  std::shared_ptr<int> rig_listeners_;  // dropping it ends the handlers of the last set-up
  std::vector<ember::Ref<UIGameResource>> cells_;
  GameResourceList rewards_;
  int shownLevel_ = 0;
  bool turns_on_event_ = false;
};

}  // namespace emberwall

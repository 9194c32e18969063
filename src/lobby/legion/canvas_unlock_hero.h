// The new-hero screen: a hero the player has just won, its splash art rising between two frame rigs that play
// their "new" or "old" entrance, and a tap to go on. One screen object serves every showing, so each showing
// places the splash art from the template's own position, never from where the last hero left it.
#pragma once

#include <string>

#include "engine/anim/feedback.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/skeleton_graphic.h"
#include "presentation/anim/skeleton_controller.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

struct SplashArtSpriteDataConfig;

class CanvasUnlockHero : public UICanvas {
 public:
  static constexpr const char* START_LEGION_F_B_NEW = "start_new";
  static constexpr const char* START_LEGION_F_B_OLD = "start_old";
  static constexpr const char* LOOP_LEGION_F_B_NEW = "loop_new";
  static constexpr const char* LOOP_LEGION_F_B_OLD = "loop_old";
  static constexpr const char* STR_EVENT_NAME = "appear";

  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Label> txtName;
  ember::Ref<ember::ui::Label> txtPiece;
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::ui::Image> imgFrame;
  ember::Ref<ember::ui::Image> imgFill;
  ember::Ref<ember::Node> oUIHeroSplashArt;
  ember::Ref<ember::ui::SkeletonGraphic> skeHero;
  ember::Ref<ember::ui::SkeletonGraphic> stcNewLegionF;  // optional: the frame in front
  ember::Ref<ember::ui::SkeletonGraphic> stcNewLegionB;  // optional: and behind
  ember::Ref<ember::anim::Feedback> fbSetColor;          // optional: played as the hero appears

  // Runs once per closing, then forgets its listeners.
  ember::Event<> Closed;

  CanvasUnlockHero();
  void OnInit() override;
  void CloseDirectly() override;
  void NewSetUp(const std::string& hero_id);
  void Setup(const std::string& hero_id);
  using UICanvas::Setup;
  void TapToContinue() { CloseDirectly(); }
  // Where a hero's splash art stands: the template's place moved by the row's offset.
  static ember::Vec2 SplashArtPosition(ember::Vec2 template_position, const SplashArtSpriteDataConfig& row);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasUnlockHero, UICanvas, btnClose, txtName, txtPiece, imgIcon, imgFrame, imgFill,
           oUIHeroSplashArt, skeHero)

 private:
  void SetDataHeroAnim();
  void InitAnim();
  void Reveal();
  void OnCompleteStart();
  bool IsNew() const;

  std::string id_;
  ember::Vec2 splash_home_;
  bool splash_home_known_ = false;
  SkeletonController front_;
  SkeletonController back_;
  bool anim_ready_ = false;
};

}  // namespace emberwall

// The player's card, opened from the avatar in the top bar: name, level with the experience bar, avatar,
// and three campaign figures (the sub-chapter reached, its best wave and the runs lost), with the ways to a
// new avatar and a new name.
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class CanvasUserProfile : public UICanvas {
 public:
  ember::Ref<ember::ui::Label> txtUsername;
  ember::Ref<ember::ui::Label> txtLevel;
  ember::Ref<ember::ui::BarFill> animatedBar;
  ember::Ref<ember::ui::Label> txtXp;
  ember::Ref<ember::ui::Image> imgAvatar;
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnOutsideClick;
  ember::Ref<ember::ui::Button> btnChangeAva;
  ember::Ref<ember::ui::Button> btnChangeName;
  ember::Ref<ember::ui::Label> txtChapter;
  ember::Ref<ember::ui::Label> txtWave;
  ember::Ref<ember::ui::Label> txtDeathCount;

  CanvasUserProfile() { canvasType = ECanvasType::Main; }
  void OnInit() override;

  DESCRIBE(CanvasUserProfile, UICanvas, txtUsername, txtLevel, animatedBar, txtXp, imgAvatar, btnClose,
           btnOutsideClick, btnChangeAva, btnChangeName, txtChapter, txtWave, txtDeathCount)

 private:
  void AssignListener();
  void UpdateXp(int exp);
};

// "1,250 / 5,000": both numbers with group separators.
std::string FormatXpProgress(int exp, int required);

}  // namespace emberwall

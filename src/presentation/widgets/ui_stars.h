// The star row of the hero screens, the ability panel and the legion cells, drawn by LayOutStarRow. A slot
// that previews the next star blinks between its look and the next one until the row is drawn again.
#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "presentation/widgets/star_row_layout.h"
#include "presentation/widgets/ui_view.h"

namespace emberwall {

struct UIStarsData {
  int currentStar = 0;
  int maxStar = 0;
  int hintStar = 0;  // 0: no preview
};

class UIStar : public UIView {
 public:
  std::string spriteInactive = "kit/star_empty";
  std::string spriteNormal = "kit/star_filled";
  std::string spriteEnhanced = "kit/star_enhanced";
  ember::Ref<ember::ui::Image> imgIcon;
  float hintFadeDuration = 0.5f;  // seconds per fade
  float hintMinAlpha = 0.35f;

  void SetLook(const StarSlotLook& look);
  void StopHintTask();

  DESCRIBE(UIStar, UIView, spriteInactive, spriteNormal, spriteEnhanced, imgIcon, hintFadeDuration,
           hintMinAlpha)

 protected:
  void OnDisable() override;

 private:
  const std::string& SpriteOf(UIStarType type) const;
  void SetAlpha(float alpha);
  ember::Task<> Blink(std::uint32_t run);
  ember::Task<> Fade(std::uint32_t run, float from, float to);

  StarSlotLook look_;
  std::uint32_t hint_run_ = 0;  // a newer look ends the running blink
};

class UIStars : public UIViewOf<UIStarsData> {
 public:
  std::vector<ember::Ref<UIStar>> goStars;
  int maxStarView = 5;  // stars per round of slots

  void Refresh() override;

  DESCRIBE(UIStars, UIView, goStars, maxStarView)
};

}  // namespace emberwall

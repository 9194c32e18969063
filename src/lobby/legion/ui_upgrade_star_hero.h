// The hero info screen's star tab: the stars, the next star's pieces with their bar and its other costs, and
// the button that pays for it, the ability upgrade that the coming stars bring, and what the next star adds
// to the hero's values. Not enough only clicks: the star tab sends no one to the shop.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/feedback.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "lobby/legion/ui_game_resource_require.h"
#include "presentation/widgets/ui_stars.h"
#include "presentation/widgets/ui_view.h"

namespace emberwall {

class CanvasHeroInfo;
class UIHeroStarInfo;
class UIStarBonusStats;

class UIUpgradeStarHero : public UIViewOf<std::string> {
 public:
  ember::Ref<ember::ui::Button> btnUpgrade;
  ember::Ref<UIStars> uiStars;
  ember::Ref<ember::Node> goMaxStar;
  ember::Ref<ember::Node> goNotMaxStar;
  ember::Ref<ember::Node> goGameResourceRequires;
  ember::Ref<UIGameResourceRequire> uiGameResourceHeroPieceRequire;
  ember::Ref<ember::ui::Slider> slider;
  std::vector<ember::Ref<UIGameResourceRequire>> uiGameResourceRequires;
  ember::Ref<ember::Node> goEnough;
  ember::Ref<ember::Node> goNotEnough;
  ember::Ref<ember::anim::Feedback> fbUpgrade;
  ember::Ref<UIStarBonusStats> uiStarBonusStats;
  ember::Ref<UIHeroStarInfo> uiHeroStarInfoNext;

  void SetOwner(CanvasHeroInfo* owner);
  void Initialization() override;
  // Takes the hero; draws only while shown.
  void SetData(std::string hero_id) override;
  void Refresh() override;
  void OnClickUpgrade();
  bool IsHeroUnlocked() const;
  // The record's star for an owned hero, else 0.
  int GetCurrentStar() const;
  // False for a locked hero.
  bool IsMaxStar() const;

  static void DescribeMore(ember::TypeInfo& info);

  DESCRIBE(UIUpgradeStarHero, UIView, btnUpgrade, uiStars, goMaxStar, goNotMaxStar, goGameResourceRequires,
           uiGameResourceHeroPieceRequire, slider, uiGameResourceRequires, goEnough, goNotEnough, fbUpgrade)

 private:
  // Shows the next ability upgrade above `star`, or hides the panel when there is none.
  void SetHeroStarInfoNext(int star);

  ember::Ref<CanvasHeroInfo> owner_;
};

}  // namespace emberwall

// One hero's cell in the Legion grids: portrait, tier frame, element, name, level, stars and piece bars, and
// two red dots. A tap unlocks a locked hero whose pieces suffice, else opens the hero's info screen. Every
// live cell redraws itself when any hero is upgraded.
#pragma once

#include <string>

#include "engine/anim/feedback.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "foundation/game_events.h"
#include "presentation/widgets/ui_notification.h"
#include "presentation/widgets/ui_stars.h"
#include "presentation/widgets/ui_view.h"

namespace emberwall {

class UILegionHeroSelector : public UIViewOf<std::string> {
 public:
  ember::Ref<ember::ui::Button> btnSelect;
  ember::Ref<ember::ui::Image> imgFrame;
  ember::Ref<ember::ui::Image> imgIcon;
  ember::Ref<ember::ui::Image> imgIconElement;
  ember::Ref<ember::ui::Label> txtName;
  ember::Ref<ember::ui::Label> txtLevel;
  ember::Ref<UIStars> uiStars;
  ember::Ref<ember::Node> goOwner;
  ember::Ref<ember::Node> goNotOwner;
  ember::Ref<ember::Node> goLock;
  ember::Ref<ember::Node> goUnlockPieceEmpty;
  ember::Ref<ember::Node> goUnlockPieceProgress;
  ember::Ref<ember::Node> goUnlockPieceEnough;
  ember::Ref<ember::ui::Slider> slider;  // pieces toward the next star
  ember::Ref<ember::ui::Label> txtStarPieces;
  ember::Ref<ember::ui::Slider> sliderUnlockHeroPieceRequire;
  ember::Ref<ember::ui::Label> txtUnlockPieces;
  ember::Ref<UINotification> uiNotificationNew;
  ember::Ref<UINotification> uiNotificationUpgrade;
  ember::Ref<ember::anim::Feedback> fbUpgradeLevel;

  // Whoever opens a hero from a cell (or pages to one on the info screen) announces it here; the home
  // screen's Legion tab follows it for its mark.
  static ember::Event<const std::string&>& OnViewedHero();

  const std::string& HeroId() const { return uiData; }
  void Initialization() override;
  void Refresh() override;
  void OnClickSelect();
  void PlayUpgradeLevelFeedback();

  DESCRIBE(UILegionHeroSelector, UIView, btnSelect, imgFrame, imgIcon, imgIconElement, txtName, txtLevel,
           uiStars, goOwner, goNotOwner, goLock, goUnlockPieceEmpty, goUnlockPieceProgress,
           goUnlockPieceEnough, slider, txtStarPieces, sliderUnlockHeroPieceRequire, txtUnlockPieces,
           uiNotificationNew, uiNotificationUpgrade, fbUpgradeLevel)

 protected:
  void OnDestroy() override;

 private:
  void RefreshLook();
  void RefreshStarPieces(bool owned);
  void RefreshUnlockPieces(bool owned);
  void RefreshDots(bool owned);
  bool TryUnlockHeroOnSelect();
  void OpenHeroInfo();

  SignalEvent<HeroUpgradedSignal>::Handle upgraded_;
};

// Shows `progress` (0..1) on a bar without raising its change event.
void SetBarProgress(ember::ui::Slider* bar, float progress);

}  // namespace emberwall

namespace emberwall {

// A new cell from `prefab` (a switched-off cell inside the screen) under `parent`, shown for the hero.
UILegionHeroSelector* SpawnHeroCell(const UILegionHeroSelector& prefab, ember::Node& parent,
                                    const std::string& hero_id);

}  // namespace emberwall

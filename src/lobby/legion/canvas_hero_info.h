// One hero up close: name, tier, element and origin, the hero's living rig, its stars, and two tabs that pay
// for its next level and its next star. A locked hero can be unlocked with its pieces (else the player is
// sent to recruit), and the arrows page through the collection: owned heroes first, strongest tier first.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/skeleton_graphic.h"
#include "foundation/game_enums.h"
#include "lobby/legion/ui_mark_favorite.h"
#include "lobby/legion/ui_upgrade_level_hero.h"
#include "lobby/legion/ui_upgrade_star_hero.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/ui_notification.h"
#include "presentation/widgets/ui_stars.h"

namespace emberwall {

struct HeroBasicStatDataConfig;
class UIHeroInfoIcon;

// One place of a hero's recipe row, left to right.
struct RecipeSlot {
  enum class Kind { Hero, Tier, Plus, Equal, Result };
  Kind kind = Kind::Hero;
  std::string heroId;
  HeroTier tier = HeroTier::Common;
};

class CanvasHeroInfo : public UICanvas {
 public:
  ember::Ref<ember::ui::Label> txtName;
  ember::Ref<ember::ui::Label> txtTier;
  ember::Ref<ember::ui::Label> txtElement;
  ember::Ref<ember::ui::Label> txtOrigin;
  ember::Ref<ember::ui::Image> imgTierFrame;
  ember::Ref<ember::ui::Image> imgElement;
  ember::Ref<ember::ui::SkeletonGraphic> animHero;
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnPreviousHero;
  ember::Ref<ember::ui::Button> btnNextHero;
  ember::Ref<ember::ui::Button> btnUnlock;
  ember::Ref<UIStars> uiStars;
  ember::Ref<UIMarkFavorite> uiMarkFavorite;  // shown for a Mythic hero the player owns
  ember::Ref<ember::ui::Button> buttonShowUILevel;
  ember::Ref<ember::ui::Button> buttonShowUIStar;
  ember::Ref<UIUpgradeLevelHero> uiUpgradeLevelHero;
  ember::Ref<UIUpgradeStarHero> uiUpgradeStarHero;
  ember::Ref<UINotification> uiNotification;      // the level tab's dot
  ember::Ref<UINotification> uiNotificationStar;  // the star tab's
  ember::Ref<ember::Node> btnUpgradePoint;        // where the tutorial points
  // The recipe row: what a Mythic hero is merged from in a run, "A + B + any Epic = Mythic"; another hero
  // shows itself alone. Icons and signs are cloned from the templates into the container, in order.
  ember::Ref<ember::Node> tfHeroInfoIconContainer;
  ember::Ref<UIHeroInfoIcon> uiHeroInfoIconPrefab;
  ember::Ref<ember::Node> imgPlusIconPrefab;
  ember::Ref<ember::Node> imgEqualIconPrefab;
  // The level-up button names the price's essence with what is held of it, else it reads as a plain label.
  ember::Ref<UIGameResourceRequire> goEssenceUpgrade;
  ember::Ref<ember::Node> goTxtUpgrade;

  void OnInit() override;
  void CloseDirectly() override;
  void Setup(const std::string& hero_id);
  using UICanvas::Setup;
  void Refresh();
  void RefreshStars();
  void RefreshUpgradeNotifications();
  bool HasNotification() const { return has_notification_; }
  // The tutorial's way to the level tab's button; at the top level it does nothing.
  void OnClickUpgrade();
  void OnClickUnlock();
  void OnClickPreviousHero() { NavigateHero(-1); }
  void OnClickNextHero() { NavigateHero(+1); }
  ember::Vec2 BtnUpgradePosition() const;
  const std::string& HeroId() const { return id_; }
  // Owned heroes, then locked ones; each part Mythic first and by id within a tier.
  static std::vector<std::string> BuildNavigationHeroIds();
  // A Mythic hero's ingredients (its ids, then its tiers) with a plus between two, the equals sign and the
  // hero; none without a recipe. An empty id shows nothing but still counts, so the equals sign is left out.
  // Any other hero: itself alone.
  static std::vector<RecipeSlot> RecipeSlots(const HeroBasicStatDataConfig& row);
  void SetupRecipeInfo();
  void RefreshLevelUpgradeResourceData();
  void ClearRecipeInfo();

  static void DescribeMore(ember::TypeInfo& info);

  DESCRIBE(CanvasHeroInfo, UICanvas, txtName, txtTier, txtElement, txtOrigin, imgTierFrame, imgElement,
           animHero, btnClose, btnPreviousHero, btnNextHero, btnUnlock, uiStars, uiMarkFavorite,
           buttonShowUILevel, buttonShowUIStar, uiUpgradeLevelHero, uiUpgradeStarHero, uiNotification,
           uiNotificationStar, btnUpgradePoint)

 private:
  void SetupGeneral();
  void SetupPortrait();
  void SetupTabs();
  void NavigateHero(int offset);
  void SetNavigationButtons(int index, int count);

  std::string id_;
  bool has_notification_ = false;
  std::vector<ember::Ref<ember::Node>> recipe_nodes_;
};

}  // namespace emberwall

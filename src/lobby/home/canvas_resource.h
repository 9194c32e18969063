// The lobby's top bar: the player's amounts of the wallet resources the screen in front cares about, the
// energy countdown and the player's profile block (avatar, level and the experience towards the next one).
// Screens choose the entries with SetVisibleResourceType.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/game_enums.h"
#include "presentation/screens/ui_canvas.h"

namespace ember::ui {
class BarFill;
}  // namespace ember::ui

namespace emberwall {

// One entry of the bar.
class UIHomeResource : public ember::Component {
 public:
  EResourceType resourceType = EResourceType::None;
  ember::Ref<ember::ui::Label> txtAmount;
  ember::Ref<ember::Node> imgIcon;  // where reward icons of this type fly to

  EResourceType ResourceType() const { return resourceType; }
  ember::Vec2 Icon() const;
  void SetTextAmount(std::string text);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIHomeResource, ember::Component, resourceType, txtAmount)
};

// The player's block of the bar: the avatar worn, the level, and the experience bar towards the next level
// with its count ("12,345 / 20,000").
class UIUserProfileInfo : public ember::Component {
 public:
  ember::Ref<ember::ui::Label> txtLevel;
  ember::Ref<ember::ui::Image> imgAvatar;
  ember::Ref<ember::ui::BarFill> animatedBar;
  ember::Ref<ember::ui::Label> txtXp;  // the bar's count
  float barSeconds = 0.35f;            // the bar's slide to a new amount

  // Follows the save's avatar, level and experience; a second call replaces the first's subscriptions.
  void Setup();
  void UpdateLevel(int level);
  void UpdateXp(int exp);
  void UpdateXpProgress(int exp, int level);
  void UpdateAvatar(const std::string& id);
  void UpdateXpText(int exp, int xpRequire);
  // Thousands grouped with ",": 12345 is "12,345".
  static std::string FormatXpValue(int value);

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(UIUserProfileInfo, ember::Component, barSeconds)

 protected:
  void OnDestroy() override;

 private:
  std::shared_ptr<int> subscriptions_;  // dropping it ends every subscription of the last Setup
  ember::Tween bar_tween_;
  float shown_fraction_ = 0;
};

class CanvasResource : public UICanvas {
 public:
  std::vector<ember::Ref<UIHomeResource>> uiHomeResources;
  ember::Ref<ember::Node> goCountdownRestoreEnergy;
  ember::Ref<ember::ui::Label> txtCountdownRestoreEnergy;
  ember::Ref<UIUserProfileInfo> uiUserProfileInfo;

  void OnInit() override;
  // Shows the save's amounts at once: the bar is drawn before its OnInit runs.
  void Open() override;
  void SetVisibleResourceType(const std::vector<EResourceType>& resourceTypes, bool isVisibleAvatar);
  void SetVisibleResourcesExceptType(EResourceType exceptType);
  // Redraws every amount from the save.
  void Refresh();
  // The avatar opens the player's card.
  void OnClickProfile();
  void OnClickOpenProfile() { OnClickProfile(); }
  // The world position of each entry's icon but the scroll's (scrolls fly to the main menu's counter).
  void RegisterRewardTargets();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasResource, UICanvas, uiHomeResources)

 protected:
  void Update() override;

 private:
  double since_ = 0;
  bool initialized_ = false;
};

}  // namespace emberwall

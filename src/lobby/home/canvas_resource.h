// The lobby's top bar: the player's amounts of the wallet resources the screen in front cares about, the
// energy countdown and the player's profile block (avatar, level and the experience towards the next one).
// Screens choose the entries with SetVisibleResourceType.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/game_enums.h"
#include "presentation/screens/ui_canvas.h"

namespace ember::ui {
class BarFill;
class Button;
}  // namespace ember::ui

namespace emberwall {

class BigNumber;

// One entry of the bar.
class UIHomeResource : public ember::Component {
 public:
  EResourceType resourceType = EResourceType::None;
  ember::Ref<ember::ui::Button> btnResource;  // the shortcut to more: the energy refill or a shop sector
  ember::Ref<ember::ui::Label> txtAmount;
  ember::Ref<ember::Node> imgIcon;  // where reward icons of this type fly to

  EResourceType ResourceType() const { return resourceType; }
  ember::Vec2 Icon() const;
  void SetTextAmount(std::string text);
  // The shortcut does `action` and nothing else.
  void SetButtonListener(std::function<void()> action);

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
  ember::Ref<UIHomeResource> uiHomeResourceEnergy;
  ember::Ref<UIHomeResource> uiHomeResourceGem;
  ember::Ref<UIHomeResource> uiHomeResourceGold;
  ember::Ref<UIHomeResource> uiHomeResourceDevilStone;
  ember::Ref<UIHomeResource> uiHomeResourceBloodStone;
  ember::Ref<UIHomeResource> uiHomeResourceBloodTicket;
  ember::Ref<UIHomeResource> uiHomeResourceScroll;
  ember::Ref<UIHomeResource> uiHomeResourceCompass;
  ember::Ref<UIHomeResource> uiHomeResourcePotion;
  ember::Ref<UIHomeResource> uiHomeResourceBigPotion;
  std::vector<ember::Ref<UIHomeResource>> uiHomeResources;  // every entry: visibility is chosen over these
  ember::Ref<ember::Node> tfContainer;                      // the row that lays the entries out
  ember::Ref<ember::Node> goCountdownRestoreEnergy;
  ember::Ref<ember::ui::Label> txtCountdownRestoreEnergy;
  ember::Ref<ember::ui::Button> btnSetting;
  ember::Ref<ember::ui::Button> btnProfile;
  ember::Ref<UIUserProfileInfo> uiUserProfileInfo;

  int MaxEnergy() const;

  void OnInit() override;
  // Shows the save's amounts at once: the bar is drawn before its OnInit runs.
  void Open() override;
  void CleanUp() override;
  void SetVisibleResourceType(const std::vector<EResourceType>& resourceTypes, bool isVisibleAvatar);
  void SetVisibleResourcesExceptType(EResourceType exceptType);
  // Redraws every amount from the save.
  void Refresh();
  void RefreshEnergyDisplay();
  // "12/30", with the countdown while the energy refills.
  void UpdateEnergy(const BigNumber& amount);
  void UpdateTextGem(const BigNumber& amount);
  void UpdateTextGold(const BigNumber& amount);
  void UpdateTextDevilStone(const BigNumber& amount);
  void UpdateTextBloodStone(const BigNumber& amount);
  void UpdateTextBloodTicket(const BigNumber& amount);
  void UpdateTextScroll(const BigNumber& amount);
  void UpdateTextCompass(const BigNumber& amount);
  void UpdateTextPotion(const BigNumber& amount);
  void UpdateTextBigPotion(const BigNumber& amount);
  // The time left until the energy is full again.
  void UpdateDisplayTime();
  void OnClickOpenSettings();
  // The avatar opens the player's card.
  void OnClickOpenProfile();
  void OnClickProfile() { OnClickOpenProfile(); }
  // The world position of each entry's icon but the scroll's (scrolls fly to the main menu's counter).
  void RegisterRewardTargets();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasResource, UICanvas, uiHomeResources)

 protected:
  // Until a screen chooses, the bar shows what the lobby's own tab shows.
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  UIHomeResource* Entry(EResourceType type) const;
  UIHomeResource* NamedEntry(EResourceType type) const;
  void UpdateText(EResourceType type, const BigNumber& amount);
  void FollowWallet();
  void WireShortcuts();
  void FollowPremium(bool follow);

  bool initialized_ = false;
  bool chosen_ = false;  // a screen has chosen the entries
  ember::ListenerId premium_end_;
};

}  // namespace emberwall

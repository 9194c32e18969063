// The lobby's frame: five bottom tabs that switch between the lobby's main screens. Selecting a tab closes
// the screen of the previous one, opens the new one's and gives the top bar that screen's resources.
#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "foundation/game_enums.h"
#include "foundation/game_events.h"
#include "lobby/home/ui_tab_home.h"
#include "presentation/screens/canvas_insufficient_resource.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

enum class EShopSectorType : int;

class CanvasHome : public UICanvas {
 public:
  std::vector<ember::Ref<UITabHome>> tabs;
  ember::Ref<ember::Node> tfTabContainer;  // the bar whose width the tabs share
  EFeature currentFeature = EFeature::None;

  void OnInit() override;
  void OpenCanvas(EFeature feature);
  void OpenTabLobby() { SelectTab(EFeature::Lobby); }
  void OpenTabLegion() { SelectTab(EFeature::Legion); }
  void OpenTabArtifact() { SelectTab(EFeature::Artifact); }
  void OpenTabFortress() { SelectTab(EFeature::FortressWall); }
  // Selects the shop tab, focused on the sector (None: nothing in particular).
  void OpenTabShop(EShopSectorType sector);
  bool IsOpenTab(EFeature feature) const { return feature == currentFeature; }
  // Where the tutorials point.
  ember::Vec2 TabArtifactPos() const { return TabPos(EFeature::Artifact); }
  ember::Vec2 TabLegionPos() const { return TabPos(EFeature::Legion); }
  ember::Vec2 TabFortressPos() const { return TabPos(EFeature::FortressWall); }

  // The red dots of the Artifact, Legion and FortressWall tabs, from what the player holds now.
  void ShowNotificationTabArtifact();
  void ShowNotificationTabHero();
  void ShowNotificationFortressWall();
  void RefreshNotifications();

  // The top bar's entries of each lobby screen.
  static const std::vector<EResourceType>& VisibleResourcesShop();
  static const std::vector<EResourceType>& VisibleResourcesArtifact();
  static const std::vector<EResourceType>& VisibleResourcesFortress();
  static const std::vector<EResourceType>& VisibleResourcesLegion();
  static const std::vector<EResourceType>& VisibleResourcesMainMenu();
  static const std::vector<EResourceType>& VisibleResourcesRecruit();
  static const std::vector<EResourceType>& VisibleResourcesBlackMarket();
  static const std::vector<EResourceType>& VisibleResourcesLuckyWheelNew();
  static const std::vector<EResourceType>& VisibleResourcesBloodPath();
  static const std::vector<EResourceType>& VisibleResourcesBossRaid();

  static void DescribeMore(ember::TypeInfo& info);
  DESCRIBE(CanvasHome, UICanvas, tabs)

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  UITabHome* Tab(EFeature feature) const;
  ember::Vec2 TabPos(EFeature feature) const;
  void SubscribeNotifications();
  // Hands the bar's width out to the tabs by their shares.
  void ShareTabWidths();

  bool TabScreenClosed() const;
  void SelectTab(EFeature feature);
  void CloseLastCanvas(EFeature feature);
  void OpenCurrentCanvas(EFeature feature);
  void SetTopBar(const std::vector<EResourceType>& types, bool avatar);
  // Opens the shop and gives the top bar the shop's entries once its sectors are ready, unless the player
  // has left the tab by then.
  ember::Task<> OpenShopAsync();
  // Scrolls the shop to the sector once its sectors are built.
  ember::Task<> FocusShopAsync(EShopSectorType sector);

  SignalEvent<ArtifactUpdateSignal>::Handle artifact_update_;
  SignalEvent<HeroUpgradedSignal>::Handle hero_upgraded_;
  SignalEvent<HeroUnlockedSignal>::Handle hero_unlocked_;
};

}  // namespace emberwall

// The lobby's frame: five bottom tabs that switch between the lobby's main screens. Selecting a tab closes
// the screen of the previous one, opens the new one's and gives the top bar that screen's resources.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "foundation/game_enums.h"
#include "lobby/home/ui_tab_home.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class CanvasHome : public UICanvas {
 public:
  std::vector<ember::Ref<UITabHome>> tabs;
  EFeature currentFeature = EFeature::None;

  void OnInit() override;
  void OpenCanvas(EFeature feature);
  void OpenTabLobby() { SelectTab(EFeature::Lobby); }
  void OpenTabLegion() { SelectTab(EFeature::Legion); }
  void OpenTabArtifact() { SelectTab(EFeature::Artifact); }
  void OpenTabFortress() { SelectTab(EFeature::FortressWall); }
  bool IsOpenTab(EFeature feature) const { return feature == currentFeature; }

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

  DESCRIBE(CanvasHome, UICanvas, tabs)

 private:
  void SelectTab(EFeature feature);
  void CloseLastCanvas(EFeature feature);
  void OpenCurrentCanvas(EFeature feature);
  void SetTopBar(const std::vector<EResourceType>& types, bool avatar);
};

}  // namespace emberwall

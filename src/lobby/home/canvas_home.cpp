#include "lobby/home/canvas_home.h"

#include <string>

#include "battle/flow/game_manager.h"
#include "battle/flow/run_screens.h"
#include "engine/data/enum.h"
#include "foundation/error_reporting.h"
#include "lobby/fortress/canvas_fortress_wall.h"
#include "lobby/gacha/canvas_artifact.h"
#include "lobby/home/canvas_main_menu.h"
#include "lobby/home/canvas_resource.h"
#include "lobby/legion/canvas_legion.h"
#include "lobby/map/canvas_mapping.h"
#include "lobby/meta/feature_unlock_manager.h"
#include "lobby/meta/progression_manager.h"
#include "player/user_tutorial_data.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

using R = EResourceType;

const std::vector<R>& CanvasHome::VisibleResourcesShop() {
  static const std::vector<R> list{R::Gem, R::Gold};
  return list;
}
const std::vector<R>& CanvasHome::VisibleResourcesArtifact() {
  static const std::vector<R> list{R::Gold};
  return list;
}
const std::vector<R>& CanvasHome::VisibleResourcesFortress() {
  static const std::vector<R> list{R::Gold, R::BloodStone};
  return list;
}
const std::vector<R>& CanvasHome::VisibleResourcesLegion() {
  static const std::vector<R> list{R::Gold, R::Potion, R::BigPotion};
  return list;
}
const std::vector<R>& CanvasHome::VisibleResourcesMainMenu() {
  static const std::vector<R> list{R::Gem, R::Gold, R::Energy};
  return list;
}
const std::vector<R>& CanvasHome::VisibleResourcesRecruit() {
  static const std::vector<R> list{R::Gem, R::Scroll};
  return list;
}
const std::vector<R>& CanvasHome::VisibleResourcesBlackMarket() {
  static const std::vector<R> list{R::DevilStone, R::Gold};
  return list;
}
const std::vector<R>& CanvasHome::VisibleResourcesLuckyWheelNew() {
  static const std::vector<R> list{R::Gem, R::Gold, R::Compass};
  return list;
}
const std::vector<R>& CanvasHome::VisibleResourcesBloodPath() {
  static const std::vector<R> list;
  return list;
}
const std::vector<R>& CanvasHome::VisibleResourcesBossRaid() {
  static const std::vector<R> list{R::BloodTicket, R::Gem, R::Gold};
  return list;
}

void CanvasHome::OnInit() {
  UICanvas::OnInit();
  for (const auto& tab : tabs) {
    if (tab) tab->Setup();
  }
  ProgressionManager* progression = ProgressionManager::Find();
  const bool navigationPending =
      progression && progression->RunNavigate() && GameManager::Ins().Navigation() != ENavigation::None;
  if (!navigationPending) OpenTabLobby();
}

void CanvasHome::SelectTab(EFeature feature) {
  for (const auto& tab : tabs) {
    if (tab && tab->feature == feature) {
      tab->OnSelectTab();
      return;
    }
  }
}

void CanvasHome::OpenCanvas(EFeature feature) {
  CloseLastCanvas(feature);
  OpenCurrentCanvas(feature);
}

void CanvasHome::CloseLastCanvas(EFeature feature) {
  if (currentFeature == EFeature::None || currentFeature == feature) return;
  UIManager& screens = UIManager::Ins();
  switch (currentFeature) {
    case EFeature::Artifact: screens.CloseUI<CanvasArtifact>(); return;
    case EFeature::Legion: screens.CloseUI<CanvasLegion>(); return;
    case EFeature::Shop: return;  // TODO(shop): close CanvasShop.
    case EFeature::Lobby:
      screens.CloseUI<CanvasMainMenu>();
      screens.CloseUI<CanvasMapping>();
      return;
    case EFeature::FortressWall: screens.CloseUI<CanvasFortressWall>(); return;
    case EFeature::None:
    case EFeature::All: return;
  }
}

void CanvasHome::OpenCurrentCanvas(EFeature feature) {
  ErrorReportingService::WatchCrashCandidate("CanvasHome.OpenCurrentCanvas",
                                             "Opening " + std::string(ember::EnumName(feature)));
  if (feature == currentFeature) return;
  currentFeature = feature;
  UIManager& screens = UIManager::Ins();
  switch (feature) {
    case EFeature::Artifact:
      OpenRunScreen<CanvasArtifact>();
      SetTopBar(VisibleResourcesArtifact(), false);
      return;
    case EFeature::Legion:
      OpenRunScreen<CanvasLegion>();
      SetTopBar(VisibleResourcesLegion(), false);
      return;
    case EFeature::FortressWall:
      OpenRunScreen<CanvasFortressWall>();
      SetTopBar(VisibleResourcesFortress(), false);
      return;
    case EFeature::Lobby: {
      screens.OpenUI<CanvasMainMenu>();
      UserTutorialData* tutorial = FeatureUnlockManager::TutorialData();
      if (tutorial && tutorial->isCompletedGamePlayTutorial2.Value()) OpenRunScreen<CanvasMapping>();
      SetTopBar(VisibleResourcesMainMenu(), true);
      return;
    }
    case EFeature::Shop:  // TODO(shop): open CanvasShop and await its sectors.
    case EFeature::None:
    case EFeature::All: return;
  }
}

void CanvasHome::SetTopBar(const std::vector<EResourceType>& types, bool avatar) {
  if (UIManager* screens = UIManager::Find()) {
    if (screens->IsLoaded<CanvasResource>()) {
      if (CanvasResource* bar = screens->GetUI<CanvasResource>()) bar->SetVisibleResourceType(types, avatar);
    }
  }
}

}  // namespace emberwall

/*
 * Clones the sector prefab into the scroll container at initialisation if there is no sector yet,
 * then redraws that same copy when the shop announces a refresh. The button and the back key both
 * leave through CloseBlackMarket, so the resource bar is switched before the screen closes.
 */
#include "lobby/shop/canvas_black_market.h"

#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "lobby/home/canvas_home.h"
#include "lobby/home/canvas_resource.h"
#include "lobby/shop/shop_manager.h"
#include "lobby/shop/ui_daily_sectors.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {

void CanvasBlackMarket::OnInit() {
  UICanvas::OnInit();
  ember::Lifetime life(*this);
  if (btnBack) btnBack->onClick.Add(life, [this] { CloseBlackMarket(); });
  ShopManager::OnRefreshShop().Add(life, [this] {
    // The ref is read at each refresh, so the handler can be registered before the sector exists.
    if (UIBlackMarket* sector = blackMarketSector.Get()) sector->Refresh();
  });
  if (!blackMarketSector && blackMarketPrefab && rectTfContainer) {
    ember::Node& node = ember::Clone(*blackMarketPrefab, *rectTfContainer);
    node.SetActive(true);
    if (auto* sector = node.GetComponent<UIBlackMarket>()) {
      blackMarketSector = ember::Ref<UIBlackMarket>(*sector);
      sector->SetupSync();
    }
  }
}

void CanvasBlackMarket::CloseBlackMarket() {
  if (UIManager* screens = UIManager::Find()) {
    if (CanvasResource* bar = screens->OpenUI<CanvasResource>())
      bar->SetVisibleResourceType(CanvasHome::VisibleResourcesRecruit(), false);
  }
  CloseDirectly();
}

void CanvasBlackMarket::OnDisable() {
  UICanvas::OnDisable();
  // The next showing starts from the top.
  if (ember::ui::ScrollView* scroll = scrollRect.Get()) scroll->ScrollTo({0, 0});
}

}  // namespace emberwall

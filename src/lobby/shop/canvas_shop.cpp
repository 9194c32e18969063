/*
 * Builds the shop's sectors one after another in a coroutine, then keeps them current.
 * Initialising the screen starts the build, which clones each prefab, files the node by sector
 * type and waits for its setup before going on. Until ready_ is set, refresh events and focus
 * requests are ignored; a build that throws an error sets failed_ instead. The shop may be gone
 * after any wait, so the coroutine reaches it again through a ref each time.
 */
#include "lobby/shop/canvas_shop.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/core/node.h"
#include "engine/data/clone.h"
#include "engine/ui/rect.h"
#include "foundation/error_reporting.h"
#include "lobby/shop/canvas_membership_offer.h"
#include "lobby/shop/shop_manager.h"
#include "lobby/shop/ui_bundle_sectors.h"
#include "lobby/shop/ui_chapter_complete_sector.h"
#include "lobby/shop/ui_daily_sectors.h"

namespace emberwall {

void CanvasShop::OnInit() {
  UICanvas::OnInit();
  ShopManager::OnRefreshShop().Add(ember::Lifetime(*this), [this] { OnRefreshShop(); });
  UpdateScale();
  // Not awaited, so OnInit can return with the build still running; WaitUntilReadyAsync is the way
  // to wait for its end.
  SetupSync();
}

void CanvasShop::Open() {
  UICanvas::Open();
  if (ember::Node* card = battlePassCard.Get()) card->SetActive(true);
  // Offers may have been unlocked since the sectors were built (the lobby builds the shop early).
  if (ready_) {
    if (UIBundleChapterCompleteSector* chapters = chapters_.Get()) chapters->Refresh();
  }
}

ember::Task<> CanvasShop::SetupSync() {
  ErrorReportingService::WatchCrashCandidate("CanvasShop.SetupSync", "Building shop sectors");
  ember::Ref<CanvasShop> self(*this);
  // The array order is the build order, and the type is the key FocusOnSector looks up.
  const std::pair<EShopSectorType, ember::Ref<ember::Node>> order[] = {
      {EShopSectorType::WavePass, chapterSectorPrefab},
      {EShopSectorType::DailyGift, dailyGiftSectorPrefab},
      {EShopSectorType::DailyItem, dailyItemSectorPrefab},
      {EShopSectorType::EnergyBundle, energySectorPrefab},
      {EShopSectorType::GoldBundle, goldSectorPrefab},
      {EShopSectorType::GemBundle, gemSectorPrefab},
      {EShopSectorType::MembershipOffer, membershipSectorPrefab}};
  try {
    for (const auto& [type, prefab] : order) {
      CanvasShop* shop = self.Get();
      // A missing prefab skips just its own sector, while a destroyed shop skips all that remain.
      if (!shop || !shop->rectTfContainer || !prefab) continue;
      ember::Node& node = ember::Clone(*prefab, *shop->rectTfContainer);
      node.SetActive(true);
      shop->sectors_[type] = ember::Ref<ember::Node>(node);
      // The first component type that matches decides which list or field keeps the sector for
      // later refreshes. It is stored before its setup is awaited, while `shop` is still known to
      // be valid.
      if (auto* daily = node.GetComponent<UIDailySectorBase>()) {
        shop->daily_.emplace_back(*daily);
        co_await daily->SetupSync();
      } else if (auto* bundle = node.GetComponent<UIBundleSector>()) {
        shop->bundles_.emplace_back(*bundle);
        co_await bundle->SetupSync();
      } else if (auto* chapters = node.GetComponent<UIBundleChapterCompleteSector>()) {
        shop->chapters_ = *chapters;
        co_await chapters->SetupSync();
      } else if (auto* memberships = node.GetComponent<UIBundleMembershipOfferSector>()) {
        shop->memberships_ = *memberships;
        co_await memberships->SetupSync();
      }
    }
    // The battle pass's card closes the list.
    if (CanvasShop* shop = self.Get(); shop && shop->battlePassCard && shop->rectTfContainer)
      shop->battlePassCard->SetSiblingIndex(shop->rectTfContainer->ChildCount() - 1);
    co_await ember::NextFrame();
  } catch (const ember::TaskCancelled&) {
    throw;  // the shop or the game is going away (a quit while it builds): nothing failed
  } catch (...) {
    ErrorReportingService::RecordCurrentException("Shop", "Building shop sectors");
    // Set before rethrowing so that WaitUntilReadyAsync stops waiting; ready_ stays false.
    if (CanvasShop* shop = self.Get()) shop->failed_ = true;
    throw;
  }
  if (CanvasShop* shop = self.Get()) shop->ready_ = true;
}

// Returning does not mean the shop is ready: the wait also ends when the shop is destroyed, the
// build failed or the token is cancelled, so callers must check what they need afterwards.
ember::Task<> CanvasShop::WaitUntilReadyAsync(ember::CancellationToken token) {
  ember::Ref<CanvasShop> self(*this);
  co_await ember::WaitUntil([self, token] {
    CanvasShop* shop = self.Get();
    return !shop || shop->ready_ || shop->failed_ || token.IsCancelled();
  });
}

void CanvasShop::FocusOnSector(EShopSectorType sector) {
  if (!ready_ || !scrollRect) return;
  auto found = sectors_.find(sector);
  if (found == sectors_.end() || !found->second) return;
  scrollRect->ScrollToShow(*found->second);
}

void CanvasShop::OnRefreshShop() {
  // Sectors may be only half set up during the build, so a refresh that arrives then is dropped.
  if (!ready_) return;
  for (const auto& sector : daily_)
    if (UIDailySectorBase* shown = sector.Get()) shown->Refresh();
  for (const auto& sector : bundles_)
    if (UIBundleSector* shown = sector.Get()) shown->Refresh();
  if (UIBundleMembershipOfferSector* memberships = memberships_.Get()) memberships->Refresh();
  if (UIBundleChapterCompleteSector* chapters = chapters_.Get()) chapters->Refresh();
}

void CanvasShop::UpdateScale() {
  const ember::ui::Rect* reference = GetNode().GetComponent<ember::ui::Rect>();
  if (!reference || !rectTfContainer) return;
  const ember::Vec2 size = reference->Size();
  // A width of zero would scale the whole list down to nothing, so the present scale is kept.
  if (size.x <= 0) return;
  // Shrinks the list on narrow screens and never enlarges it: half of DESIGN_WIDTH gives 0.5,
  // twice the width still gives 1.
  const float factor = std::min(size.x / DESIGN_WIDTH, 1.0f);
  rectTfContainer->SetScale({factor, factor});
}

void CanvasShop::OnDisable() {
  UICanvas::OnDisable();
  // The shop opens again at the top.
  if (ember::ui::ScrollView* scroll = scrollRect.Get()) scroll->ScrollTo({0, 0});
}

}  // namespace emberwall

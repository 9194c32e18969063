// The shop tab: one vertical scroll of sectors (the daily gifts and deals, the bundles and the memberships),
// built once, one after another, when the screen first starts, and scaled down (never up) to a screen
// narrower than its 1080-wide design. The scroll takes the height the screen has, so a shorter screen shows
// less of it rather than smaller sectors. The battle pass's card closes the list. Other screens open it, wait
// until it is ready and scroll it to a sector. A daily refresh re-reads every built sector.
#pragma once

#include <map>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "presentation/screens/canvas_insufficient_resource.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class UIBundleChapterCompleteSector;
class UIBundleMembershipOfferSector;
class UIBundleSector;
class UIDailySectorBase;

class CanvasShop : public UICanvas {
 public:
  static constexpr float DESIGN_WIDTH = 1080;

  ember::Ref<ember::ui::ScrollView> scrollRect;
  ember::Ref<ember::Node> rectTfContainer;      // a column: sectors stack in the order they are made
  ember::Ref<ember::Node> chapterSectorPrefab;  // the chapter-complete offers, first
  ember::Ref<ember::Node> dailyGiftSectorPrefab;
  ember::Ref<ember::Node> membershipSectorPrefab;
  ember::Ref<ember::Node> dailyItemSectorPrefab;
  ember::Ref<ember::Node> energySectorPrefab;
  ember::Ref<ember::Node> goldSectorPrefab;
  ember::Ref<ember::Node> gemSectorPrefab;
  // The battle pass's card below the sectors. It hides itself while the pass is closed and is switched on
  // again every time the shop opens, so that it looks again.
  ember::Ref<ember::Node> battlePassCard;

  void OnInit() override;
  void Open() override;
  bool IsReady() const { return ready_; }
  // Completes when the sectors are built, or when their build failed, or when `token` is cancelled.
  ember::Task<> WaitUntilReadyAsync(ember::CancellationToken token);
  // Scrolls the sector of that type into view; nothing before the shop is ready or for a type it lacks.
  void FocusOnSector(EShopSectorType sector);
  void OnRefreshShop();
  void UpdateScale();

  DESCRIBE(CanvasShop, UICanvas, scrollRect, rectTfContainer, chapterSectorPrefab, dailyGiftSectorPrefab,
           membershipSectorPrefab, dailyItemSectorPrefab, energySectorPrefab, goldSectorPrefab,
           gemSectorPrefab, battlePassCard)

 protected:
  void OnDisable() override;

 private:
  ember::Task<> SetupSync();

  std::map<EShopSectorType, ember::Ref<ember::Node>> sectors_;
  std::vector<ember::Ref<UIDailySectorBase>> daily_;
  std::vector<ember::Ref<UIBundleSector>> bundles_;
  ember::Ref<UIBundleMembershipOfferSector> memberships_;
  ember::Ref<UIBundleChapterCompleteSector> chapters_;
  bool ready_ = false;
  bool failed_ = false;
};

}  // namespace emberwall

// The wave pass of one campaign chapter as a single bundle: the chapter's premium wave rewards, merged by
// kind, and the bundle's price. Its purchase records the bundle at once, without the store, so nothing
// opens this screen and no text leads to it.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "lobby/shop/reward_cells.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/localize_string_event.h"

namespace emberwall {

class CampaignChapterGlobalDataConfig;
class UserIAPData;
class WavePassBundleDataConfig;
class WavePassBundleGlobalDataConfig;

class CanvasWavePassChapterBundle : public UICanvas {
 public:
  ember::Ref<ember::ui::Label> txtPrice;
  ember::Ref<LocalizeStringEvent> chapterNameLse;
  ember::Ref<LocalizeStringEvent> chapterDescLse;
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnOutsideClick;
  ember::Ref<ember::ui::Button> btnPurchase;
  ember::Ref<ember::Node> rewardPrefab;  // the switched-off reward cell the list copies
  ember::Ref<ember::Node> rewardContainer;

  void OnInit() override;
  // Opens on the next chapter to buy, as the lobby would; a caller may set up another chapter after.
  void Open() override;
  void CloseDirectly() override;
  void BackKey() override { CloseDirectly(); }

  void SetupBundle(int chapterId);
  void SetChapter();
  void OnClickPurchase();
  int RewardCount() const { return static_cast<int>(cells_.Count()); }

  static UserIAPData* IAPData();
  static const CampaignChapterGlobalDataConfig* CampaignConfig();
  static const WavePassBundleGlobalDataConfig* WavePassConfig();

  DESCRIBE(CanvasWavePassChapterBundle, UICanvas, txtPrice, chapterNameLse, chapterDescLse, btnClose,
           btnOutsideClick, btnPurchase, rewardPrefab, rewardContainer)

 private:
  int _currentChapterId = 0;
  const WavePassBundleDataConfig* _config = nullptr;
  RewardCells cells_;
};

}  // namespace emberwall

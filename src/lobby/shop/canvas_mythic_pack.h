// The Blizzard Queen's mythic pack: one bundle of her pieces and riches, her figure in the light, a preview
// of her moving, and the price until it is bought. Its purchase records the bundle and grants at once,
// without the store, so nothing opens this screen and no text leads to it.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "presentation/cached_behaviour.h"
#include "presentation/screens/ui_canvas.h"

namespace emberwall {

class GameResource;
class IAPBundleDataConfig;
class UIGameResource;
class UserIAPData;
class UtilityFeedback;

// One item of the pack, shown in its reward cell.
class UIMythicPackResource final : public CachedBehaviour {
 public:
  ember::Ref<UIGameResource> uiGameResource;

  void Setup(const GameResource& resource);

  DESCRIBE(UIMythicPackResource, CachedBehaviour, uiGameResource)
};

class CanvasBlizzardQueenMythicPack final : public UICanvas {
 public:
  std::vector<ember::Ref<UIMythicPackResource>> mythicPackItems;
  ember::Ref<ember::ui::Label> txtPrice;
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnOutside;
  ember::Ref<ember::ui::Button> btnPreview;
  ember::Ref<ember::ui::Button> btnPurchase;
  ember::Ref<UtilityFeedback> fbLight;  // the light behind the hero, played while the screen shows
  std::string previewHeroId;            // the pack's mythic hero, for the preview

  void OnInit() override;
  void CloseDirectly() override;
  void BackKey() override { CloseDirectly(); }

  void AssignListeners();
  void Refresh();
  void OnClickPreview();
  void OnPurchase();

  // The bundle the screen sells; null when its table is missing.
  static const IAPBundleDataConfig* iapBundleDataConfig();
  static UserIAPData* IAPData();

  DESCRIBE(CanvasBlizzardQueenMythicPack, UICanvas, mythicPackItems, txtPrice, btnClose, btnOutside,
           btnPreview, btnPurchase, fbLight, previewHeroId)

 protected:
  void OnEnable() override;

 private:
  bool purchase_bound_ = false;
};

}  // namespace emberwall

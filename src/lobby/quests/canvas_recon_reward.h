// The recon's two pop-ups. CanvasReconReward shows what recon has gathered so far, the time it has gathered
// (or "Max" at the cap), the gold and experience an hour brings at the player's progress, the claim and the
// quick recon. CanvasQuickRecon pays a slice of recon at once, for an ad or for energy, a few times a UTC
// day; closing it goes back to the recon.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/object_pool.h"
#include "presentation/screens/canvas_tooltip.h"

namespace emberwall {

class CanvasReconReward final : public CanvasTooltip {
 public:
  ember::Ref<GameObjectPoolController> resourcePoolController;
  ember::Ref<ember::Node> cellPrefab;
  ember::Ref<ember::Node> cellParent;
  ember::Ref<ember::ui::Label> lseXpPerHour;
  ember::Ref<ember::ui::Label> lseGoldPerHour;
  ember::Ref<ember::ui::Label> txtTimer;
  ember::Ref<ember::ui::Label> txtGathering;
  ember::Ref<ember::ui::Button> btnClaim;
  ember::Ref<ember::ui::Button> btnQuickRecon;
  ember::Ref<ember::ui::Button> btnClose;

  void OnInit() override;
  // The gathered rewards drawn again.
  void Refresh();
  void ShowGathered();
  void UpdateTimer();
  void SetPerHourReward();
  void OnClickClaim();
  void OnclickQuickRecon();
  void BackKey() override { CloseDirectly(); }

  DESCRIBE(CanvasReconReward, CanvasTooltip, resourcePoolController, cellPrefab, cellParent, lseXpPerHour,
           lseGoldPerHour, txtTimer, txtGathering, btnClaim, btnQuickRecon, btnClose)

 protected:
  void Update() override;
  void OnDisable() override;
};

class CanvasQuickRecon final : public CanvasTooltip {
 public:
  ember::Ref<ember::ui::Label> txtReconEnergy;
  ember::Ref<ember::ui::Label> lseRemainingAds;
  ember::Ref<ember::ui::Label> lseRemainingEnergy;
  ember::Ref<ember::ui::Button> btnReconAds;
  ember::Ref<ember::ui::Button> btnReconEnergy;
  ember::Ref<ember::ui::Button> btnClose;

  void OnInit() override;
  void Setup() override;
  void SetupRemaining();
  void SetupButtonStates();
  void OnClickReconAds();
  void ShowReconAd();
  void ClaimReconAdsReward();
  void OnClickReconEnergy();
  static void TrackQuickReconClaimAnalytics(std::string_view method);
  // Closes, then reopens the recon and redraws it.
  void CloseDirectly() override;
  void BackKey() override { CloseDirectly(); }

  DESCRIBE(CanvasQuickRecon, CanvasTooltip, txtReconEnergy, lseRemainingAds, lseRemainingEnergy, btnReconAds,
           btnReconEnergy, btnClose)

 private:
  bool isShowingReconAd = false;
};

}  // namespace emberwall

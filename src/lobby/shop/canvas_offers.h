// The offer screens: the base that tells the pop-up queue and the offer column when an offer screen closes,
// the three-pack offers (level-up, key, star-up, mythic, chapter and chapter rescue) and their pack
// widgets. A three-pack screen shows one pack at a time, chosen by its tabs, with its rewards, its price and
// its value; a window-limited offer counts down to its end.
#pragma once

#include <vector>

#include "config/event_reward_entry.h"
#include "config/iap_offer_unlock_data_config.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/skeleton_graphic.h"
#include "foundation/date_time.h"
#include "lobby/shop/reward_cells.h"
#include "lobby/shop/ui_login_pass_package.h"
#include "presentation/cached_behaviour.h"
#include "presentation/screens/ui_canvas.h"
#include "presentation/widgets/ui_game_resource.h"

namespace emberwall {

struct EventPackageEntry;

class BaseIapPopUpCanvas : public UICanvas {
 public:
  // Raised once by every way of closing the screen, after it closed.
  ember::Event<> OnClickClose;

  virtual void SetupOffer(const IAPOfferUnlockDataConfig* offer) {}
  void CloseDirectly() override;
  void BackKey() override { CloseDirectly(); }

  DESCRIBE(BaseIapPopUpCanvas, UICanvas)
};

class CanvasBaseIAPOffer : public BaseIapPopUpCanvas {
 public:
  ember::Ref<ember::ui::Button> btnClose;

  void OnInit() override;
  void SetupOffer(const IAPOfferUnlockDataConfig* offer) override;
  const IAPOfferUnlockDataConfig* CurrentOffer() const { return offer_; }

  DESCRIBE(CanvasBaseIAPOffer, BaseIapPopUpCanvas, btnClose)

 protected:
  virtual void OnOfferSetup(const IAPOfferUnlockDataConfig* offer) {}
  const IAPOfferUnlockDataConfig* offer_ = nullptr;
};

// One pack of a three-pack offer: its rewards, its store price and its buy button.
class UIIAP : public CachedBehaviour {
 public:
  ember::Ref<ember::ui::Button> btnPurchase;
  ember::Ref<ember::ui::Label> txtPrice;
  ember::Ref<ember::Node> tfRewards;
  ember::Ref<ember::Node> uiRewardPrefab;  // the switched-off reward cell the rewards copy
  ember::Ref<ember::Node> goSoldOut;

  // Null clears the pack: no rewards, no price, nothing to buy.
  void SetData(const EventRewardEntry* entry);
  const EventRewardEntry* Entry() const { return entry_; }
  void Refresh();
  void OnClickPurchase();

  DESCRIBE(UIIAP, CachedBehaviour, btnPurchase, txtPrice, tfRewards, uiRewardPrefab, goSoldOut)

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }

 private:
  const EventRewardEntry* entry_ = nullptr;
  RewardCells cells_;
};

class CanvasBaseIAP3Level : public CanvasBaseIAPOffer {
 public:
  std::vector<ember::Ref<ember::ui::Button>> listButton;  // the tabs, one per pack
  std::vector<ember::Ref<ember::ui::Label>> txtPrices;    // the tabs' prices
  std::vector<ember::Ref<UIIAP>> listPack;
  ember::Ref<ember::Node> goTimer;
  ember::Ref<ember::ui::Label> txtTime;
  ember::Ref<ember::ui::Label> txtValue;

  void OnInit() override;
  void SetupOffer(const IAPOfferUnlockDataConfig* offer) override;
  int PackCount() const { return static_cast<int>(listPack.size()); }
  const EventRewardEntry* GetPackEntry(int index) const;
  void ShowPack(int index);
  int ShownPack() const { return shown_; }
  void UpdateTimerText();

  static std::string ValueText(const EventRewardEntry* entry);
  // "250%", "33.33%"; empty for none.
  static std::string ValueText(float value);

  DESCRIBE(CanvasBaseIAP3Level, CanvasBaseIAPOffer, listButton, txtPrices, listPack, goTimer, txtTime,
           txtValue)

 protected:
  void Update() override;
  virtual const BaseIAP3LevelDataConfig* GetDataConfig(const IAPOfferUnlockDataConfig* offer) const;

 private:
  void SetupTimer(const IAPOfferUnlockDataConfig* offer);
  void SetupStats(const std::vector<EventRewardEntry>* entries);

  std::vector<const EventRewardEntry*> pack_entries_;
  std::optional<DateTime> end_utc_;
  float timer_ = 0;
  int shown_ = 0;
};

// The sub-chapter an offer is about, as the flat number the map shows.
class CanvasChapterOffer : public CanvasBaseIAP3Level {
 public:
  ember::Ref<ember::ui::Label> lseChapter;
  ember::Ref<ember::ui::Image> chapterImage;
  DESCRIBE(CanvasChapterOffer, CanvasBaseIAP3Level, lseChapter, chapterImage)

 protected:
  void OnOfferSetup(const IAPOfferUnlockDataConfig* offer) override;
};

class CanvasChapterRescueOffer : public CanvasBaseIAP3Level {
 public:
  ember::Ref<ember::ui::Label> lseChapter;
  DESCRIBE(CanvasChapterRescueOffer, CanvasBaseIAP3Level, lseChapter)

 protected:
  void OnOfferSetup(const IAPOfferUnlockDataConfig* offer) override;
};

class CanvasKeyGachaOffer : public CanvasBaseIAP3Level {
  DESCRIBE(CanvasKeyGachaOffer, CanvasBaseIAP3Level)
};
class CanvasKeyGachaOfferPro : public CanvasBaseIAP3Level {
  DESCRIBE(CanvasKeyGachaOfferPro, CanvasBaseIAP3Level)
};
class CanvasLevelUpOffer : public CanvasBaseIAP3Level {
  DESCRIBE(CanvasLevelUpOffer, CanvasBaseIAP3Level)
};
class CanvasLevelUpOfferPro : public CanvasBaseIAP3Level {
  DESCRIBE(CanvasLevelUpOfferPro, CanvasBaseIAP3Level)
};
class CanvasStarUpOffer : public CanvasBaseIAP3Level {
  DESCRIBE(CanvasStarUpOffer, CanvasBaseIAP3Level)
};
class CanvasMythicOffer : public CanvasBaseIAP3Level {
  DESCRIBE(CanvasMythicOffer, CanvasBaseIAP3Level)
};

// The new mythic hero's offer: login passes sold as packages, one shown at a time by its tab, each bought
// and claimed in its own widget.
class CanvasNewMythicOffer final : public CanvasBaseIAPOffer {
 public:
  std::vector<ember::Ref<ember::ui::Button>> listButton;
  std::vector<ember::Ref<ember::ui::Label>> txtPrices;
  std::vector<ember::Ref<UILoginPassPackage>> listPack;
  ember::Ref<ember::ui::Label> txtValue;
  ember::Ref<ember::ui::Button> btnPreview;
  std::string previewHeroId;  // the mythic hero the preview shows

  void OnInit() override;
  void SetupOffer(const IAPOfferUnlockDataConfig* offer) override;
  int PackCount() const { return static_cast<int>(listPack.size()); }
  const EventPackageEntry* GetPackEntry(int index) const;
  void ShowPack(int index);
  int ShownPack() const { return shown_; }

  DESCRIBE(CanvasNewMythicOffer, CanvasBaseIAPOffer, listButton, txtPrices, listPack, txtValue, btnPreview,
           previewHeroId)

 private:
  void SetupStats(const std::vector<EventPackageEntry>* entries);

  std::vector<const EventPackageEntry*> _packEntries;
  int shown_ = 0;
};

// The first-purchase offer: its rewards; before the first store purchase a way to the shop, after it the
// claim of its one-time pass.
class CanvasFirstPurchase final : public CanvasBaseIAPOffer {
 public:
  ember::Ref<ember::ui::Button> btnSubClose;
  ember::Ref<ember::ui::Button> btnShopNow;
  ember::Ref<ember::ui::Button> btnClaim;
  ember::Ref<ember::ui::Button> btnPreview;
  std::vector<ember::Ref<UIGameResource>> spawnedRewards;

  void OnInit() override;
  void Open() override;
  const EventPackageEntry* GetPackageEntry() const;
  void Refresh();
  void RefreshRewards();
  // The hero of the first reward that is a hero or its pieces; empty without one.
  std::string GetPreviewHeroId() const;
  void OnClickClaimReward();
  void OnClickRedirectToShop();
  void OnClickPreview();

  DESCRIBE(CanvasFirstPurchase, CanvasBaseIAPOffer, btnSubClose, btnShopNow, btnClaim, btnPreview,
           spawnedRewards)

 protected:
  void OnOfferSetup(const IAPOfferUnlockDataConfig* offer) override { Refresh(); }
};

// A mythic hero shown moving: its figure plays its clips in turn, with its name.
class CanvasMythicPreview final : public UICanvas {
 public:
  ember::Ref<ember::ui::Button> btnClose;
  ember::Ref<ember::ui::Button> btnSubClose;
  ember::Ref<ember::ui::SkeletonGraphic> rigHero;
  ember::Ref<ember::ui::Label> txtName;

  void OnInit() override;
  void BackKey() override { CloseDirectly(); }
  void CloseDirectly() override;
  void PlayMythicPreview(const std::string& heroId);
  void StopMythicPreview();
  const std::string& ShownHero() const { return hero_; }

  DESCRIBE(CanvasMythicPreview, UICanvas, btnClose, btnSubClose, rigHero, txtName)

 protected:
  void OnDisable() override;

 private:
  std::string hero_;
};

// Opens the preview of a mythic hero; nothing for an empty id.
void OpenMythicPreview(const std::string& heroId);

}  // namespace emberwall

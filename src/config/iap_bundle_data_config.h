// A paid bundle: its store product, what it grants, how it may be paid and its shown price. The membership
// and the per-chapter wave passes are bundles with more fields; the membership is a table of its own.
#pragma once

#include <string>
#include <vector>

#include "config/bundle_data_config.h"
#include "config/event_reward_entry.h"
#include "config/global_data_config.h"

namespace emberwall {

EMBER_ENUM(EIAPBundle, None = 0, RemoveAds = 1, StarterPack = 2, GoldenPack = 3, SilverPack = 4,
           GemPack01 = 5, GemPack02 = 6, GemPack03 = 7, GemPack04 = 8, GemPack05 = 9, GemPack06 = 10,
           BundleResource = 11, MythicPackM3 = 100, FirstPurchaseReward = 200, Vip30DayPack = 300,
           LwPack01 = 400, LwPack02 = 401)

EMBER_ENUM(EWavePassBundle, None = 0, WavePassChapter1 = 1, WavePassChapter2 = 2, WavePassChapter3 = 3,
           WavePassChapter4 = 4, WavePassChapter5 = 5)

class IAPBundleDataConfig : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "IAPBundleDataConfig"; }

  const GameResourceList& ResourceReward() const { return resourceReward; }
  const std::vector<EPaymentMethod>& PaymentMethods() const { return paymentMethods; }
  float IAPPrice() const { return iapPrice; }
  int PurchaseLimit() const { return purchaseLimit; }
  bool HasPurchaseLimit() const { return purchaseLimit >= 0; }
  bool IsPaymentMethodsContain(EPaymentMethod method) const;
  bool ShowInGameCurrencyPaymentMethod() const {
    return IsPaymentMethodsContain(EPaymentMethod::InGameCurrency);
  }
  bool ShowIAPPaymentMethod() const { return IsPaymentMethodsContain(EPaymentMethod::IAP); }
  // "<color=#HEX>$</color> PRICE" in the buff colour.
  std::string GetPriceString() const;

  EIAPBundle productID = EIAPBundle::None;
  std::string bundleName;
  std::string sprIcon;
  GameResourceList resourceReward;
  std::vector<EPaymentMethod> paymentMethods;
  GameResourceList resourceRequire;
  float iapPrice = 0;
  int iapPurchaseLimit = 0;
  int purchaseLimit = 0;

  DESCRIBE(IAPBundleDataConfig, void, productID, bundleName, sprIcon, resourceReward, paymentMethods,
           resourceRequire, iapPrice, iapPurchaseLimit, purchaseLimit)
};

// The membership: its perks (more energy per tick, a higher cap...) for `durationInDays` a period.
class Vip30DaysDataConfig final : public IAPBundleDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "Vip30DaysDataConfig"; }
  // The amount of the first perk of the type, as an integer; 0 when none.
  int GetEnergyBonus(EBundleResourceType type) const;

  std::vector<std::shared_ptr<BundleGameResource>> bundleGameResources;
  int durationInDays = 0;

  DESCRIBE(Vip30DaysDataConfig, IAPBundleDataConfig, bundleGameResources, durationInDays)
};

// The wave pass of one chapter.
class WavePassBundleDataConfig final : public IAPBundleDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "WavePassBundleDataConfig"; }
  int chapterIds = 0;  // the one chapter it belongs to
  EWavePassBundle wavePassBundle = EWavePassBundle::None;
  DESCRIBE(WavePassBundleDataConfig, IAPBundleDataConfig, chapterIds, wavePassBundle)
};

class WavePassBundleGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "WavePassBundleGlobalDataConfig"; }
  const std::vector<WavePassBundleDataConfig>& DataConfigs() const { return dataConfigs; }
  const WavePassBundleDataConfig* GetWavePassBundleByChapterId(int chapter_id) const;

  std::vector<WavePassBundleDataConfig> dataConfigs;

  DESCRIBE(WavePassBundleGlobalDataConfig, void, dataConfigs)
};

// The wave passes of the bundle screens; no loader property holds it.
class IAPBundleGlobalDataConfig final : public GlobalDataConfig {
 public:
  std::string_view SheetLoadName() const override { return "IAPBundleGlobalDataConfig"; }
  const WavePassBundleDataConfig* GetWavePassBundleDataConfig(int chapter_id) const;

  int firstChapterId = 0;
  std::vector<WavePassBundleDataConfig> wavePassBundles;

  DESCRIBE(IAPBundleGlobalDataConfig, void, firstChapterId, wavePassBundles)
};

struct IAPEntry {
  EIAPBundle bundle = EIAPBundle::None;
  std::string productId;
  EStoreProductType productType = EStoreProductType::Consumable;
  bool grantOnRestore = true;
  bool triggersFirstPurchase = false;
  std::string debugName;
  DESCRIBE(IAPEntry, void, bundle, productId, productType, grantOnRestore, triggersFirstPurchase, debugName)
};

// The store's product catalogue.
struct IAPProductDataConfig {
  std::vector<IAPEntry> entries;
  DESCRIBE(IAPProductDataConfig, void, entries)
};

}  // namespace emberwall

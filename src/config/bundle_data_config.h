// One shop bundle: what it grants, the ways it may be paid and its in-game price, and how often it may be
// bought (-1: without limit).
#pragma once

#include <string>
#include <vector>

#include "config/game_resource.h"

namespace emberwall {

EMBER_ENUM(EPaymentMethod, None = 0, Free = 1, Ads = 2, InGameCurrency = 3, IAP = 4)

struct BundleDataConfig {
  std::string assetName;  // the bundle's own name, under which purchases count when it has no purchaseId
  std::string bundleName;
  std::string sprIcon;
  std::string purchaseId;
  GameResourceList resourceReward;
  std::vector<EPaymentMethod> paymentMethods;
  GameResourceList resourceRequire;
  int purchaseLimit = -1;

  const GameResourceList& ResourceReward() const { return resourceReward; }
  const GameResourceList& ResourceRequire() const { return resourceRequire; }
  const std::vector<EPaymentMethod>& PaymentMethods() const { return paymentMethods; }
  int PurchaseLimit() const { return purchaseLimit; }
  const std::string& PurchaseId() const { return purchaseId.empty() ? assetName : purchaseId; }
  bool HasPurchaseLimit() const { return purchaseLimit >= 0; }
  bool IsPaymentMethodsContain(EPaymentMethod method) const;
  bool HasPaymentMethod(EPaymentMethod method) const { return IsPaymentMethodsContain(method); }
  bool ShowInGameCurrencyPaymentMethod() const {
    return IsPaymentMethodsContain(EPaymentMethod::InGameCurrency);
  }

  DESCRIBE(BundleDataConfig, void, assetName, bundleName, sprIcon, purchaseId, resourceReward, paymentMethods,
           resourceRequire, purchaseLimit)
};

}  // namespace emberwall

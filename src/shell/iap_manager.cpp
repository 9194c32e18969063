/*
 * Runs one store purchase at a time and passes its outcome back to the buyer. PurchaseProduct
 * claims the active flag and gives the store a callback; that callback leads to Answer, which
 * frees the flag, runs the matching handler and tells the player through Notify when the purchase
 * failed or is pending.
 */
#include "shell/iap_manager.h"

#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "foundation/localization.h"
#include "platform/platform_services.h"

namespace emberwall {

using ember::platform::PurchaseOutcome;

bool IAPManager::PurchaseProduct(std::string product_id, ProductType product_type, OnPurchased on_purchased,
                                 OnOther on_failed, OnOther on_deferred) {
  if (product_id.empty() || !on_purchased || active_) return false;
  // Set before Buy, so that an answer arriving inside that call is not overwritten and the flag
  // left on.
  active_ = true;
  ember::platform::PurchaseRequest request;
  request.product_id = product_id;
  request.type = product_type;
  if (price_) request.price = price_(product_id);
  if (title_) request.title = title_(product_id);
  ember::Ref<IAPManager> self(*this);
  auto& store = ember::Engine::Current().Service<ember::platform::PlatformServices>().Purchases();
  store.Buy(std::move(request),
            [self, product_id, on_purchased = std::move(on_purchased), on_failed = std::move(on_failed),
             on_deferred = std::move(on_deferred)](PurchaseOutcome outcome) {
              // The store layer may be gone (its scene ended) by the time the answer comes: then nobody is
              // told.
              if (!self) return;
              self.Get()->Answer(outcome, product_id, on_purchased, on_failed, on_deferred);
            });
  return true;
}

void IAPManager::Answer(PurchaseOutcome outcome, const std::string& product_id,
                        const OnPurchased& on_purchased, const OnOther& on_failed,
                        const OnOther& on_deferred) {
  // Freed before the handlers run, so a handler may start the next purchase itself.
  active_ = false;
  switch (outcome) {
    case PurchaseOutcome::Purchased: {
      bool granted = false;
      // granted stays false if the handler throws, and the throw is then handled like a failed
      // purchase: notice first, then on_failed.
      bool threw =
          !ember::Guarded("IAPManager purchase " + product_id, [&] { granted = on_purchased(product_id); });
      if (threw) {
        Notify(ExtensionLocalization::GetString("Platform", "PurchaseFailed",
                                                "The purchase could not be completed."));
        if (on_failed) on_failed(product_id);
        return;
      }
      // A handler that returns false ends the purchase quietly, with neither the follow-up nor a
      // notice.
      if (granted && after_granted_) after_granted_();
      return;
    }
    case PurchaseOutcome::Failed:
      Notify(ExtensionLocalization::GetString("Platform", "PurchaseFailed",
                                              "The purchase could not be completed."));
      if (on_failed) on_failed(product_id);
      return;
    // A deferred purchase also frees the slot, so others can be bought while approval is pending.
    case PurchaseOutcome::Deferred:
      Notify(ExtensionLocalization::GetString("Platform", "PurchaseDeferred",
                                              "The purchase is waiting for approval."));
      if (on_deferred) on_deferred(product_id);
      return;
  }
}

// Until a notifier is set, the text goes to the log instead of being lost.
void IAPManager::Notify(std::string_view text) const {
  if (notify_) {
    notify_(text);
  } else {
    ember::LogInfo(std::string("[IAP] ") + std::string(text));
  }
}

}  // namespace emberwall

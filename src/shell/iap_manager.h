// IAPManager is the store layer: the one door through which the claim engines buy a product for real
// money. It takes one purchase at a time, asks the store, and answers the caller once: purchased (the
// caller grants and says whether it did), failed or deferred. A caller's grant that throws is reported and
// answered as failed. The player hears about failures and pending approvals from here, not from callers.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/singleton.h"
#include "platform/purchases.h"

namespace emberwall {

class IAPManager : public Singleton<IAPManager> {
 public:
  using ProductType = ember::platform::ProductType;
  using OnPurchased = std::function<bool(const std::string& product_id)>;
  using OnOther = std::function<void(const std::string& product_id)>;

  // The price the player reads on the store sheet for a product id; empty when unknown.
  void SetPriceLookup(std::function<std::string(std::string_view)> lookup) { price_ = std::move(lookup); }
  // The product's name on the store sheet for a product id; empty when unknown (the sheet then shows the id).
  void SetTitleLookup(std::function<std::string(std::string_view)> lookup) { title_ = std::move(lookup); }
  // Runs after a purchase whose reward was granted (the first-purchase offer's activation).
  void SetAfterGranted(std::function<void()> after) { after_granted_ = std::move(after); }
  // How the player is told of a failed or pending purchase: a toast, once the screens exist.
  void SetNotifyPlayer(std::function<void(std::string_view)> notify) { notify_ = std::move(notify); }

  bool HasActivePurchase() const { return active_; }
  // False, calling nothing, for an empty id, a missing `on_purchased` or while another purchase runs.
  bool PurchaseProduct(std::string product_id, ProductType product_type, OnPurchased on_purchased,
                       OnOther on_failed, OnOther on_deferred);

 private:
  void Answer(ember::platform::PurchaseOutcome outcome, const std::string& product_id,
              const OnPurchased& on_purchased, const OnOther& on_failed, const OnOther& on_deferred);
  void Notify(std::string_view text) const;

  std::function<std::string(std::string_view)> price_;
  std::function<std::string(std::string_view)> title_;
  std::function<void()> after_granted_;
  std::function<void(std::string_view)> notify_;
  bool active_ = false;

  DESCRIBE(IAPManager, ember::Component)
};

}  // namespace emberwall

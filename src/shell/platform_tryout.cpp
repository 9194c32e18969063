/*
 * Runs one rewarded ad or one test purchase per tap and writes what comes back into a single line
 * of text. Each tap clears the line, and the callbacks then add their word to it through Say, in
 * the order they arrive. The callbacks hold a Ref to the component and test it first, so an answer
 * that comes after the screen is gone is dropped.
 */
#include "shell/platform_tryout.h"

#include "shell/ads_manager.h"
#include "shell/iap_manager.h"

namespace emberwall {

// DESCRIBE lists only the fields, so the two button handlers are added to the type's info here.
void PlatformTryout::DescribeMore(ember::TypeInfo& info) {
  info.methods.push_back(EMBER_METHOD(PlatformTryout, WatchAd));
  info.methods.push_back(EMBER_METHOD(PlatformTryout, Buy));
}

void PlatformTryout::Say(std::string text) {
  // An ad that pays and then closes reads "rewarded" and then "rewarded, closed"; one closed early
  // reads just "closed".
  said_ = said_.empty() ? std::move(text) : said_ + ", " + text;
  if (result) result->SetText(said_);
}

void PlatformTryout::WatchAd() {
  said_.clear();
  ember::Ref<PlatformTryout> self(*this);
  AdsManager::Ins().ShowRewarded(
      [self] {
        if (self) self.Get()->Say("rewarded");
      },
      [self] {
        if (self) self.Get()->Say("closed");
      },
      placement);
}

void PlatformTryout::Buy() {
  said_.clear();
  ember::Ref<PlatformTryout> self(*this);
  // Makes a callback that ignores the product id it is given and reports a fixed word.
  auto say = [self](const char* text) {
    return [self, text](const std::string&) {
      if (self) self.Get()->Say(text);
    };
  };
  IAPManager& store = IAPManager::Ins();
  store.SetPriceLookup([](std::string_view) { return std::string("$ 4.99"); });
  bool taken = store.PurchaseProduct(
      product_id, IAPManager::ProductType::Consumable,
      [self](const std::string&) {
        if (self) self.Get()->Say("purchased");
        return true;
      },
      say("failed"), say("deferred"));
  // A request the store manager does not take is reported at once from its return value.
  if (!taken) Say("refused");
}

}  // namespace emberwall

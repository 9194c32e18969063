/*
 * Turns a dollar price into the text a locale's player reads, using fixed rates and rounding
 * steps.
 */
#include "lobby/shop/store_price.h"

#include <cmath>
#include <cstdio>

#include "config/iap_bundle_data_config.h"
#include "engine/core/ascii_case.h"
#include "foundation/localization.h"
#include "foundation/number_text.h"

namespace emberwall {
namespace {

long long RoundTo(double value, double step) {
  // For $4.99 in yen, 748.5 / 10 = 74.85 rounds to 75, and times 10 gives 750.
  return static_cast<long long>(std::llround(value / step) * step);
}

}  // namespace

std::string StorePriceText(float usd, std::string_view locale) {
  const double dollars = usd;
  // A prefix match, so "ja-JP" is treated like "ja".
  if (ember::StartsWithIgnoringCase(locale, "ja"))
    return "¥" + GroupThousands(RoundTo(dollars * 150, 10), ',');
  if (ember::StartsWithIgnoringCase(locale, "vi"))
    return GroupThousands(RoundTo(dollars * 25000, 1000), ThousandsSeparatorFor(locale)) + " ₫";
  if (ember::StartsWithIgnoringCase(locale, "ko"))
    return "₩" + GroupThousands(RoundTo(dollars * 1400, 100), ',');
  char text[32];
  // Dollars keep two decimals and get no thousands separator.
  std::snprintf(text, sizeof text, "$%.2f", dollars);
  return text;
}

std::string BundlePriceText(const IAPBundleDataConfig* bundle, bool purchased) {
  // Tested before the bundle, so a bought one needs no config to show its text.
  if (purchased) return ExtensionLocalization::GetString("BaseString", "UI_PURCHASED", "Purchased");
  return bundle ? bundle->GetPriceString() : std::string();
}

}  // namespace emberwall

// What a store product costs as a player of a locale reads it: the table's price in dollars, turned into
// the currency that locale pays in and rounded as its prices are.
#pragma once

#include <string>
#include <string_view>

namespace emberwall {

class IAPBundleDataConfig;

// "$4.99" for English, "¥750" for Japanese, "125.000 ₫" for Vietnamese, "₩7,000" for Korean; dollars for
// any other locale.
std::string StorePriceText(float usd, std::string_view locale);

// What a single-bundle screen prints on its purchase button: the localized purchased text once the bundle
// was bought, else the bundle's own price text; empty for no bundle that was not bought.
std::string BundlePriceText(const IAPBundleDataConfig* bundle, bool purchased);

}  // namespace emberwall

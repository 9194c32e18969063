/*
 * Compares StorePriceText with a table of dollar prices and locales: yen, dong and won come out as
 * whole amounts with their own grouping marks, while fr-FR reads in dollars just as en-US does.
 */
#include "lobby/shop/store_price.h"

#include <gtest/gtest.h>

namespace emberwall {
namespace {

TEST(StorePrice, EachLocaleReadsItsOwnCurrencyRoundedAsItsPricesAre) {
  struct Case {
    float usd;
    const char* locale;
    const char* shown;
  };
  const Case cases[] = {
      {0.99f, "en-US", "$0.99"},  {9.99f, "en-US", "$9.99"},     {0.99f, "ja-JP", "¥150"},
      {9.99f, "ja-JP", "¥1,500"}, {0.99f, "vi-VN", "25.000 ₫"},  {9.99f, "vi-VN", "250.000 ₫"},
      {0.99f, "ko-KR", "₩1,400"}, {99.99f, "ko-KR", "₩140,000"}, {4.99f, "fr-FR", "$4.99"},
  };
  for (const Case& c : cases) EXPECT_EQ(StorePriceText(c.usd, c.locale), c.shown) << c.locale << " " << c.usd;
}

}  // namespace
}  // namespace emberwall

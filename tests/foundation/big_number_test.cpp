/*
 * Checks a number kept as a mantissa v and an exponent m that counts thousands, so its value is v
 * times 1000 to the power m. Many checks look at v and m separately, because two equal amounts can
 * be stored differently and the stored form matters too. The tests go from normal form, comparison
 * and arithmetic to the various text forms, then to sums of whole amounts, rounding, and extreme
 * exponents.
 */
#include "foundation/big_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace emberwall {
namespace {

TEST(BigNumber, NormalisesAndAlignsAsStored) {
  EXPECT_TRUE(BigNumber(0.5, 1) == BigNumber(500));
  // A mantissa below 1 is moved down a step: 0.5 thousand becomes 500 with exponent 0. Zero drops
  // its exponent altogether.
  BigNumber n = BigNumber(0.5, 1).Normalize();
  EXPECT_EQ(n.v, 500);
  EXPECT_EQ(n.m, 0);
  EXPECT_EQ(BigNumber(0, 3).Normalize().m, 0);
  BigNumber diff = BigNumber(5) - BigNumber(10);
  EXPECT_EQ(diff.v, -5);
  EXPECT_EQ(diff.m, 0);
  // A negative difference comes out with exponent 0 and the full value in v, -1,000,000 rather
  // than -1 with exponent 2.
  BigNumber neg = BigNumber(1, 2) - BigNumber(2, 2);
  EXPECT_EQ(neg.v, -1'000'000);
  EXPECT_EQ(neg.m, 0);
  EXPECT_EQ(BigNumber(0.5, 1).ToFloat(), 500.0f) << "conversion needs no normal form";
}

TEST(BigNumber, EqualityHasAToleranceAndOrderingHasNone) {
  BigNumber one(1), nudged(1 + 1e-12);
  // Since == forgives a tiny gap and > does not, nudged is both equal to and greater than one.
  // Code must not assume that exactly one of <, == and > holds.
  EXPECT_TRUE(one == nudged);
  EXPECT_TRUE(nudged > one);
  EXPECT_TRUE(nudged >= one);
  EXPECT_TRUE(one >= nudged) << ">= takes the tolerance";
  EXPECT_FALSE(one > nudged);
}

TEST(BigNumber, PowersRootsAndConversions) {
  EXPECT_EQ(BigNumber(0).Pow(0).v, 1);
  BigNumber p = BigNumber(2, 1).Pow(3);
  EXPECT_EQ(p.v, 8);
  EXPECT_EQ(p.m, 3);
  EXPECT_THROW(BigNumber(2).Pow(-1), std::domain_error);
  // An odd exponent cannot be halved, so the spare thousand goes into the mantissa: the root of
  // 4e9 is about 63,245.55, stored as 63.245 with exponent 1. With an even exponent, 9e6 simply
  // gives 3 with exponent 1.
  BigNumber r = BigNumber(4, 3).Sqrt();
  EXPECT_NEAR(r.v, 63.2455532, 1e-6);
  EXPECT_EQ(r.m, 1);
  BigNumber s = BigNumber(9, 2).Sqrt();
  EXPECT_EQ(s.v, 3);
  EXPECT_EQ(s.m, 1);
  // ToInt rounds halves to the even neighbour and stops at the largest 32-bit int, whereas ToLong
  // cuts toward zero.
  EXPECT_EQ(BigNumber(2.5).ToInt(), 2);
  EXPECT_EQ(BigNumber(3.5).ToInt(), 4);
  EXPECT_EQ(BigNumber(2.5, 1).ToInt(), 2500);
  EXPECT_EQ(BigNumber(5e9).ToInt(), 2147483647);
  EXPECT_EQ(BigNumber(-7.9).ToLong(), -7);
}

TEST(BigNumber, ScreenTexts) {
  struct Case {
    BigNumber value;
    const char* ui;
  };
  // The form is chosen by the value before rounding: 999,999.5 is still under a million, so it
  // rounds to "1,000,000", while a true million reads "1M". For the same reason 999.6 million
  // shows as "1000M" and does not move up a suffix.
  const Case cases[] = {
      {BigNumber(999'999.4), "999,999"},
      {BigNumber(999'999.5), "1,000,000"},
      {BigNumber(1'000'000), "1M"},
      {BigNumber(999'600'000), "1000M"},
      {BigNumber(0), "0"},
      {BigNumber(1'234'567), "1.23M"},
      {BigNumber(12'345'678), "12.3M"},
      {BigNumber(123'456'789), "123M"},
      {BigNumber(1'500'000), "1.5M"},
      {BigNumber(1, 31), "1e93"},
      {BigNumber(-1234), "-1,234"},
      {BigNumber(-0.4), "0"},
      {BigNumber(12'345), "12,345"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.ToStringUI(), c.ui) << c.value.v << "e" << c.value.m * 3;
  EXPECT_EQ(BigNumber(std::nan("")).ToStringUI(), "0");
  EXPECT_EQ((BigNumber(1) / BigNumber(0)).ToStringUI(), "∞");
}

TEST(BigNumber, OtherTextForms) {
  EXPECT_EQ(BigNumber(1234).ToString(), "1.234K");
  EXPECT_EQ(BigNumber(1.5, 2).ToString(), "1.5M");
  EXPECT_EQ(BigNumber(999).ToString(), "999");
  // The format has sections for positive, negative and zero, in that order.
  EXPECT_EQ(BigNumber(5).ToString("+#;-#;+0"), "+5");
  EXPECT_EQ(BigNumber(0).ToString("+#;-#;+0"), "+0");
  EXPECT_EQ(BigNumber(-5).ToString("+#;-#;+0"), "-5");
  EXPECT_EQ(BigNumber(1234).ToStringUIFloor(), "1.234K");
  EXPECT_EQ(BigNumber(1'234'567).ToString2(), "1234567");
  // Digits are cut, not rounded: 12.345678 gives 12.34.
  EXPECT_EQ(BigNumber(12'345'678).ToString2(), "12.34M");
  EXPECT_EQ(BigNumber(123'456'789).ToString2(), "123M");
  EXPECT_EQ(BigNumber(999).ToString3(), "999");
  EXPECT_EQ(BigNumber(1234).ToString3(), "1.234K");
  EXPECT_EQ(BigNumber(1234).ToCharacterFormat(), "1.23 K");
  // The space before the suffix stays even when there is no suffix.
  EXPECT_EQ(BigNumber(500).ToCharacterFormat(), "500 ");
}

TEST(BigNumber, ShortTextReadsBack) {
  // The trip back keeps just the digits shown, so 1.234 returns as 1.23.
  BigNumber back = BigNumber::ParseFromCharacterFormat(BigNumber(1.234, 1).ToCharacterFormat());
  EXPECT_EQ(back.v, 1.23);
  EXPECT_EQ(back.m, 1);
  BigNumber bb = BigNumber::ParseFromCharacterFormat("2bb");
  EXPECT_EQ(bb.v, 2);
  EXPECT_EQ(bb.m, 6);
  EXPECT_EQ(BigNumber::ParseFromCharacterFormat("750").v, 750);
  EXPECT_EQ(BigNumber::ParseFromCharacterFormat(" 1,500 ").v, 1500);
  EXPECT_THROW(BigNumber::ParseFromCharacterFormat("lots"), std::invalid_argument);
}

// Amounts as the wallet makes them: each term added to (or taken from) the running total.
BigNumber Summed(std::initializer_list<double> terms) {
  BigNumber total;
  // A negative term is subtracted as a positive amount, so both operators get exercised, strictly
  // left to right.
  for (double term : terms) total = term < 0 ? total - BigNumber(-term) : total + BigNumber(term);
  return total;
}

TEST(BigNumber, WholeAmountsStayWholeThroughSums) {
  struct Case {
    std::initializer_list<double> terms;
    double whole;
    const char* shown;
  };
  // In thousands, 1000 + 118 is 1 + 0.118, and such fractions have no exact binary form. A sum a
  // hair under 1.118 would floor to 1117.
  const Case cases[] = {
      {{1000, 1}, 1001, "1,001"},
      {{1000, 118}, 1118, "1,118"},
      {{1000, 261}, 1261, "1,261"},
      {{1007, 53}, 1060, "1,060"},
      {{2000, 1520, 1120}, 4640, "4,640"},
      {{1240, 3400}, 4640, "4,640"},
      {{5000, -1170}, 3830, "3,830"},
      {{4640, -4630}, 10, "10"},
      {{1'052'504'977, -1'000'000'000}, 52'504'977, "52.5M"},  // the cancellation keeps no error
      {{999'999, 1}, 1'000'000, "1M"},
  };
  for (const Case& c : cases) {
    BigNumber total = Summed(c.terms);
    SCOPED_TRACE(c.whole);
    EXPECT_EQ(total.ToDouble(), c.whole);
    EXPECT_EQ(total.FloorToInt().ToDouble(), c.whole);
    EXPECT_EQ(total.RoundToInt().ToDouble(), c.whole);
    BigNumber stored = BigNumber(c.whole).Normalize();
    // Compared exactly, because ordering has no tolerance: a total slightly low would count as
    // less than a price of the same amount.
    EXPECT_EQ(total.v, stored.v) << "written as the whole amount's own mantissa";
    EXPECT_EQ(total.m, stored.m);
    EXPECT_FALSE(total < stored);
    EXPECT_FALSE(total > stored);
    EXPECT_EQ(total.ToStringUI(), c.shown);
  }
}

TEST(BigNumber, FlooringAndRoundingGoByTheFullValue) {
  struct Case {
    BigNumber value;
    double floored, rounded;
  };
  // Working on the mantissa alone would turn 1001.5, stored as 1.0015, into 1000. Flooring goes
  // down for negatives too, so -2.5 gives -3 but rounds to the even -2.
  const Case cases[] = {
      {BigNumber(1001).Normalize(), 1001, 1001},
      {BigNumber(4640).Normalize(), 4640, 4640},
      {BigNumber(3830).Normalize(), 3830, 3830},
      {BigNumber(1001.5).Normalize(), 1001, 1002},
      {BigNumber(1003.5).Normalize(), 1003, 1004},  // half to even
      {BigNumber(1002.5).Normalize(), 1002, 1002},
      {BigNumber(999'999.99).Normalize(), 999'999, 1'000'000},
      {BigNumber(-2.5), -3, -2},
      {BigNumber(1'234'567'891), 1'234'567'891, 1'234'567'891},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.FloorToInt().ToDouble(), c.floored) << c.value.v << "e" << c.value.m * 3;
    EXPECT_EQ(c.value.RoundToInt().ToDouble(), c.rounded) << c.value.v << "e" << c.value.m * 3;
  }
  EXPECT_EQ(BigNumber(1001).Normalize().ToStringUIFloor(), "1.001K");
  EXPECT_EQ(BigNumber(1001).Normalize().ToString2(), "1001");
}

TEST(BigNumber, ADamagedExponentNeitherHangsNorIndexesPastTheSuffixes) {
  BigNumber huge(1, 2'000'000'000);
  EXPECT_TRUE(huge > BigNumber(5));  // the small side underflows at once instead of dividing 2e9 times
  EXPECT_FALSE(huge.ToString().empty());
  EXPECT_EQ(DefaultNumberText(-0.0), "0");
  // The sum is 0.30000000000000004 as a double; the text drops that tail.
  EXPECT_EQ(DefaultNumberText(0.1 + 0.2), "0.3");
}

}  // namespace
}  // namespace emberwall

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "foundation/big_number.h"
#include "foundation/number_text.h"
#include "foundation/string_tables.h"
#include "foundation/text_arguments.h"

namespace emberwall {
namespace {

TEST(TextFillers, ArgumentsFillEveryPlaceholderInOnePass) {
  struct Case {
    const char* text;
    std::vector<std::string> arguments;
    const char* filled;
  };
  const Case cases[] = {
      {"Stage {0}", {"13"}, "Stage 13"},
      {"{0}-{1} and {0} again", {"3", "2"}, "3-2 and 3 again"},  // every place a value stands
      {"Claim in {0} {1}", {"2"}, "Claim in 2 {1}"},             // past the arguments: as written
      {"{1}{0}", {"{1}", "x"}, "x{1}"},                          // a value is never read again
      {"{a} {} {00} {12345}", {"v"}, "{a} {} v {12345}"},
      {"", {"v"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FillArguments(c.text, c.arguments), c.filled) << c.text;
}

TEST(TextFillers, NumbersGroupTheirThousandsAndValuesKeepTheirSigns) {
  EXPECT_EQ(GroupThousands(0), "0");
  EXPECT_EQ(GroupThousands(999), "999");
  EXPECT_EQ(GroupThousands(1234567), "1,234,567");
  EXPECT_EQ(GroupThousands(-1234), "-1,234");
  EXPECT_EQ(GroupThousands(25000, '.'), "25.000");
  EXPECT_EQ(GroupThousands(LLONG_MIN), "-9,223,372,036,854,775,808");
  EXPECT_EQ(FloatText(0.3f * 100), "30");
  EXPECT_EQ(FillValuePlaceholder("Heals +{0}% now, {0}", 0, "5"), "Heals +5% now, 5");
  EXPECT_EQ(FillValuePlaceholder("+{0}%", 0, "5", "8FD14F"), "<color=#8FD14F>+5%</color>");
  EXPECT_EQ(FillValuePlaceholder("no value", 0, "5"), "no value");
}

// Every grouped number on screen, whole units and amounts alike, takes the shown language's mark: a dot in
// Vietnamese, a comma in the others and before any language is chosen.
TEST(TextFillers, GroupedNumbersFollowTheShownLanguage) {
  ember::Engine engine;
  struct Case {
    const char* locale;  // null: none selected yet
    const char* whole;
    const char* amount;
  };
  const Case cases[] = {{nullptr, "1,234,567", "12,345"},
                        {"en-US", "1,234,567", "12,345"},
                        {"ja-JP", "1,234,567", "12,345"},
                        {"vi-VN", "1.234.567", "12.345"},
                        {"ko-KR", "1,234,567", "12,345"}};
  for (const Case& c : cases) {
    StringTables& tables = StringTables::Of(engine);
    if (c.locale)
      ASSERT_TRUE(tables.SelectLocale(c.locale));
    else
      tables.ClearSelection();
    const char* name = c.locale ? c.locale : "none";
    EXPECT_EQ(GroupThousands(1234567), c.whole) << name;
    EXPECT_EQ(BigNumber(12'345).ToStringUI(), c.amount) << name;
    EXPECT_EQ(BigNumber(1'500'000).ToStringUI(), "1.5M") << name << ": the decimal point stays";
  }
  EXPECT_EQ(ThousandsSeparatorFor("vi"), '.');
  EXPECT_EQ(ThousandsSeparatorFor("VI-vn"), '.');
}

}  // namespace
}  // namespace emberwall

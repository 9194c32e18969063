#include "engine/core/ascii_case.h"

#include <gtest/gtest.h>

namespace ember {
namespace {

TEST(AsciiCase, LettersMatchInAnyCaseAndEverythingElseExactly) {
  struct Case {
    std::string_view a, b;
    bool same, starts;  // a equals b; a starts with b
  };
  const Case cases[] = {
      {"Gold", "gOLD", true, true},  {"en-US", "EN", false, true}, {"ja-JP", "en", false, false},
      {"Ads", "Ads ", false, false}, {"", "", true, true},         {"vi", "", false, true},
      {"Đá", "đá", false, false},  // only the English letters fold
      {"ÉTÉ", "ÉTÉ", true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SameIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(StartsWithIgnoringCase(c.a, c.b), c.starts) << c.a << " / " << c.b;
  }
}

}  // namespace
}  // namespace ember

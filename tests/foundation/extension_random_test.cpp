/*
 * Checks the random picks, splits, shuffles and rolls, and the parsers that turn table text into
 * enums, flags and numbers. The pick functions are given no generator, so each random test first
 * builds an Engine with a fixed seed and its draws repeat from run to run. Exact results are
 * checked where the rules leave no choice; elsewhere the tests look at size, content or frequency
 * over many draws. Parsing needs no engine.
 */
#include "foundation/extension_random.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/engine.h"
#include "foundation/game_enums.h"

namespace emberwall {
namespace {

// Distinct and rising on purpose: a set of picked values counts the positions picked, and a sorted
// result shows that the source order was kept.
const std::vector<int> kFive = {10, 20, 30, 40, 50};

TEST(RandomPicks, FullRequestsKeepOrderExceptTheExcludingPick) {
  ember::Engine engine({.seed = 3, .utc = nullptr});
  EXPECT_EQ(GetRandomElements(kFive, 5), kFive);
  // Asking for 9 of 5 is no error: the whole source comes back in its own order, as it does for
  // exactly 5.
  EXPECT_EQ(GetRandomElements(kFive, 9), kFive);
  EXPECT_EQ(GetRandomUniqueElements(kFive, 5), kFive);
  EXPECT_TRUE(GetRandomElements(kFive, 0).empty());
  EXPECT_TRUE(GetRandomUniqueElements(std::vector<int>{}, 2).empty());
  EXPECT_TRUE(GetRandomDistinctExcept(kFive, std::set<int>{}, -1).empty());
  // With each value excluded there is nothing left to pick, whatever the count.
  EXPECT_TRUE(GetRandomDistinctExcept(kFive, std::set<int>(kFive.begin(), kFive.end()), 3).empty());

  std::set<std::vector<int>> orders;
  for (int i = 0; i < 20; ++i) {
    std::vector<int> all = GetRandomDistinctExcept(kFive, std::set<int>{}, 5);
    // Multisets compare the contents and ignore the order, which is free to differ here.
    EXPECT_EQ(std::multiset<int>(all.begin(), all.end()), std::multiset<int>(kFive.begin(), kFive.end()));
    orders.insert(all);
  }
  EXPECT_GT(orders.size(), 1u) << "a full request comes back shuffled";
  // Excluding 8 leaves two candidates for a request of 5. Both sevens return, so the pick works on
  // positions and does not merge equal values.
  std::vector<int> twice = GetRandomDistinctExcept(std::vector<int>{7, 7, 8}, std::set<int>{8}, 5);
  EXPECT_EQ(twice, (std::vector<int>{7, 7})) << "duplicates that are not excluded both come back";
}

TEST(RandomPicks, PartialPicksAreDistinctPositions) {
  ember::Engine engine({.seed = 5, .utc = nullptr});
  for (int i = 0; i < 50; ++i) {
    std::vector<int> two = GetRandomElements(kFive, 2);
    std::vector<int> three = GetRandomUniqueElements(kFive, 3);
    std::vector<int> lazy = PickRandom(kFive, 4);
    EXPECT_EQ(std::set<int>(two.begin(), two.end()).size(), 2u);
    EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
    EXPECT_EQ(std::set<int>(lazy.begin(), lazy.end()).size(), 4u);
  }
}

TEST(RandomPicks, SingleElementRules) {
  ember::Engine engine({.seed = 9, .utc = nullptr});
  // The exclusion is an index and not a value. Leaving out index 0 of a single element leaves
  // nothing, and the result is a default 0.
  EXPECT_EQ(GetRandomExcept(std::vector<int>{4}, 0), 0);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(GetRandomExcept(std::vector<int>{4, 6}, 0), 6);
    // Indexes 0 to 3 are out, which leaves index 4 and its value 50.
    EXPECT_EQ(GetRandomExcept(kFive, std::vector<int>{0, 1, 2, 3}), 50);
    EXPECT_EQ(GetRandomMiddleElements(kFive), 30);
    // An even length has two middle elements, so either 2 or 3 may come back. An odd one has a
    // single middle, as with 30 above.
    int middle = GetRandomMiddleElements(std::vector<int>{1, 2, 3, 4});
    EXPECT_TRUE(middle == 2 || middle == 3);
    EXPECT_EQ(PickRandom(std::vector<int>{8}), 8);
  }
  EXPECT_EQ(GetRandomMiddleElements(std::vector<int>{}), 0);
  try {
    // Unlike the picks above, which answer an empty source with 0, this one throws. FAIL catches
    // the case where it returns.
    PickRandom(std::vector<int>{});
    FAIL();
  } catch (const EmptySequenceError& error) {
    EXPECT_STREQ(error.what(), "Sequence contains no elements");
  }
}

TEST(RandomPicks, BoostedWeightsGiveTheirShare) {
  ember::Engine engine({.seed = 13, .utc = nullptr});
  const std::vector<int> three = {1, 2, 3};
  int second = 0;
  int uniform_second = 0;
  constexpr int kDraws = 30000;
  for (int i = 0; i < kDraws; ++i) {
    // The boost is added to a base weight of 1: the weights become 1, 3, 1 and element 2 gets 3/5.
    // Multiplying would give 2/4.
    second += PickRandomWithWeight(three, 2, 2.0f) == 2;
    // Boosts of zero or less count as none, so the draw stays uniform. If -1 were added, element 3
    // would drop out and element 2 would rise to 1/2.
    uniform_second += PickRandomWithWeights(three, std::map<int, float>{{2, 0.0f}, {3, -1.0f}}) == 2;
  }
  // The standard deviation over 30000 draws is about 0.003, so 0.015 allows roughly five of them.
  EXPECT_NEAR(second / double(kDraws), 3.0 / 5, 0.015);
  EXPECT_NEAR(uniform_second / double(kDraws), 1.0 / 3, 0.015);
  EXPECT_EQ(PickRandomWithWeight(std::vector<int>{}, 1, 5.0f), 0);
}

TEST(RandomPicks, SplitsShufflesEnumsAndTheLuckyRoll) {
  ember::Engine engine({.seed = 17, .utc = nullptr});
  std::vector<int> selected, remaining;
  SplitRandom(kFive, 0, selected, remaining);
  EXPECT_TRUE(selected.empty());
  EXPECT_EQ(remaining, kFive);
  SplitRandom(kFive, 5, selected, remaining);
  EXPECT_EQ(selected, kFive);
  EXPECT_TRUE(remaining.empty());
  // The output vectors still hold the previous split, so the sizes 2 and 3 also prove that the
  // call replaces their content and does not append.
  SplitRandom(kFive, 2, selected, remaining);
  EXPECT_EQ(selected.size(), 2u);
  EXPECT_EQ(remaining.size(), 3u);
  EXPECT_TRUE(std::is_sorted(remaining.begin(), remaining.end())) << "remaining keeps the source's order";

  std::vector<int> shuffled = Shuffle(kFive);
  EXPECT_EQ(std::multiset<int>(shuffled.begin(), shuffled.end()),
            std::multiset<int>(kFive.begin(), kFive.end()));

  bool low = false, high = false;
  // Both ends of 0 to 100 belong to the integer roll. With 101 values, 5000 draws are ample to
  // meet each end.
  for (int i = 0; i < 5000; ++i) {
    int roll = GetRandomLuckyHero<int>();
    ASSERT_TRUE(roll >= 0 && roll <= 100);
    low |= roll == 0;
    high |= roll == 100;
    EXPECT_NE(GetRandomEnumValueExcluding<ElementType>({ElementType::None}), ElementType::None);
    float real = GetRandomLuckyHero<float>();
    ASSERT_TRUE(real >= 0 && real <= 100);
  }
  EXPECT_TRUE(low && high);
  try {
    // An unsupported type still compiles and fails when called, with a message that names it.
    GetRandomLuckyHero<long>();
    FAIL();
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Type long not supported.");
  }
}

TEST(EnumParsing, ListsFlagsAndNamesAsTablesWriteThem) {
  EXPECT_EQ(ToEnumList<EElementMask>("Fire, ,Ice,fire", ","),
            (std::vector<EElementMask>{EElementMask::Fire, EElementMask::Ice}));
  // 260 is 256 + 4, one bit for each element. The blank piece adds nothing, and the second "fire"
  // sets a bit that is already set.
  EXPECT_EQ(static_cast<int>(ToEnumFlags<EElementMask>("Fire, ,Ice,fire", ",")), 260);
  EXPECT_EQ(ToEnumFlags<EElementMask>("", ","), EElementMask::None);
  EXPECT_EQ(ConvertStringToEnum("legend", HeroTier::Common), HeroTier::Legend);
  EXPECT_EQ(ConvertStringToEnum("", HeroTier::Common), HeroTier::Common);
  EXPECT_EQ(ConvertStringToEnum("Dragon", HeroTier::Common), HeroTier::Common);
  // Digits are read as the enum's value, while an unknown name such as "Dragon" gives the default.
  EXPECT_EQ(ConvertStringToEnum("3", HeroTier::Common), HeroTier::Legend);
  EXPECT_EQ(ConvertEnumToReadableString(EGamePlayMode::BloodPath), "Blood Path");
  EXPECT_EQ(ConvertEnumToReadableString(static_cast<HeroTier>(42)), "42");
  EXPECT_EQ(ToNumberList<float>("1.5; x ;-2;;3", ";"), (std::vector<float>{1.5f, -2.0f, 3.0f}));
  // Text that is no number is skipped, but a number too large for the type (300 against a maximum
  // of 127) throws, so a wrong table value is not lost silently.
  EXPECT_THROW(ToNumberList<std::int8_t>("1;300", ";"), std::out_of_range);
}

}  // namespace
}  // namespace emberwall

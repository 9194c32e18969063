/*
 * Checks weighted tables: the weights lie end to end as spans of [0, total), and a draw picks the
 * entry whose span holds its number. Bonuses lengthen the span of a chosen value, and the total
 * with it. The shares of random draws are measured over many tries, on a seeded engine so that a
 * run can be repeated.
 */
#include "foundation/probability.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/engine.h"

namespace emberwall {
namespace {

// None is 0, the value of a value-initialised Pick; the tables answer it when nothing can be
// drawn.
enum class Pick { None = 0, A, B, C };

// The share of each value over many draws.
template <typename Draw>
std::map<Pick, double> Shares(Draw&& draw, int count = 40000) {
  std::map<Pick, double> shares;
  // At 40000 draws the standard deviation of a share is at most 0.0025, so a tolerance of 0.01 is
  // four of them or more.
  for (int i = 0; i < count; ++i) shares[draw()] += 1.0 / count;
  return shares;
}

TEST(Probability, ARangeOfWeightsPicksTheEntryWhoseSpanHoldsTheNumber) {
  // A holds [0, 1), B holds nothing and C holds [1, 4); 4 is the total itself and lies past the
  // last span.
  Probability<Pick> table{{Pick::A, 1}, {Pick::B, 0}, {Pick::C, 3}};
  EXPECT_EQ(table.Total(), 4);
  const std::pair<int, Pick> cases[] = {
      {0, Pick::A}, {1, Pick::C}, {2, Pick::C}, {3, Pick::C}, {4, Pick::None}};
  for (auto [number, expected] : cases) EXPECT_EQ(table.GetItem(number), expected) << number;
}

TEST(Probability, EmptyAndAllZeroTablesDrawNothing) {
  ember::Engine engine;
  EXPECT_EQ(Probability<Pick>().GetRandomItem(), Pick::None);
  EXPECT_EQ((Probability<Pick>{{Pick::A, 0}}).GetRandomItem(), Pick::None);
  EXPECT_EQ((Probability<Pick>{{Pick::A, 0}}).GetRandomItemByPercent(Pick::A, 50), Pick::None);
}

TEST(Probability, WeightBonusesWidenTheDrawForTheirValueOnly) {
  ember::Engine engine({.seed = 7, .utc = nullptr});
  Probability<Pick> table{{Pick::A, 1}, {Pick::B, 4}};
  EXPECT_NEAR(Shares([&] { return table.GetRandomItem(Pick::A, 0); })[Pick::A], 0.2, 0.01)
      << "0 is a plain draw";
  EXPECT_NEAR(Shares([&] { return table.GetRandomItem(Pick::A, 5); })[Pick::A], 0.6, 0.01)
      << "A in [0, 6) of 10";
  EXPECT_NEAR(Shares([&] { return table.GetRandomItem(Pick::C, 50); })[Pick::A], 0.2, 0.01)
      << "no C: no change";
  EXPECT_NEAR(Shares([&] { return table.GetRandomItem(std::vector{Pick::A, Pick::A}, 3); })[Pick::A],
              7.0 / 11, 0.01)
      << "A listed twice gets 6";
}

TEST(Probability, PercentBonusesRoundHalfToEvenOnTheBaseTotal) {
  ember::Engine engine({.seed = 11, .utc = nullptr});
  Probability<Pick> table{{Pick::A, 1}, {Pick::B, 4}};
  // 10 % of 5 is 0.5, which rounds to 0: dropped. 30 % is 1.5, which rounds to 2.
  EXPECT_NEAR(Shares([&] { return table.GetRandomItemByPercent(Pick::B, 10); })[Pick::B], 0.8, 0.01);
  EXPECT_NEAR(Shares([&] { return table.GetRandomItemByPercent(Pick::B, 30); })[Pick::B], 6.0 / 7, 0.01);
  Probability<Pick> thousand{{Pick::A, 900}, {Pick::B, 100}};
  // The 10 % is taken of the whole 1000, not of B's own 100: B gets 100 more, 200 of 1100.
  EXPECT_NEAR(Shares([&] { return thousand.GetRandomItemByPercent(Pick::B, 10); })[Pick::B], 200.0 / 1100,
              0.01);
}

TEST(Probability, CloneCopiesInOrderAndTotalsPastThirtyTwoBitsThrow) {
  Probability<Pick> source{{Pick::C, 2}, {Pick::A, 5}};
  Probability<Pick> copy{{Pick::B, 1}};
  copy.Clone(source);
  ASSERT_EQ(copy.probabilityValues.size(), 2u);
  EXPECT_EQ(copy.probabilityValues[0].objectValue, Pick::C);
  EXPECT_EQ(copy.GetValue(Pick::A), 5);
  copy.probabilityValues[0].change = 9;
  EXPECT_EQ(source.GetValue(Pick::C), 2);
  // The weight was written directly, so the total is brought up to date first: 9 + 5 = 14.
  copy.UpdateTotalValue();
  EXPECT_FLOAT_EQ(copy.GetPercentage(Pick::A), 500.0f / 14);

  // Each weight fits a signed 32-bit int; their sum, 4,000,000,000, does not.
  Probability<Pick> huge{{Pick::A, 2'000'000'000}, {Pick::B, 2'000'000'000}};
  EXPECT_THROW(huge.Total(), std::overflow_error);
}

}  // namespace
}  // namespace emberwall

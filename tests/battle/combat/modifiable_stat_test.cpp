/*
 * Pins down how modifiers turn a base into a final value, first on one ModifiableStat and then on
 * a StatBlock that keeps such stats by key. Modifiers carry an optional source, and removal goes
 * by that source, reporting how many it took out.
 */
#include "battle/combat/modifiable_stat.h"

#include <gtest/gtest.h>

#include "battle/combat/stat_block.h"

namespace emberwall {
namespace {

enum class Param { kRange, kCooldown, kRadius };

// The value is (base + flats) x (1 + sum of percents / 100). So 10 with 5 flat and 20 percent is
// 15 x 1.2 = 18, and two 50s double the base rather than giving 22.5. There is no floor: -150
// percent turns 10 into -5.
TEST(ModifiableStatTest, FlatAddsToTheBaseAndPercentsAddUpIntoOneFactor) {
  struct Case {
    float base;
    std::vector<StatModifier> mods;
    float expected;
  };
  const Case cases[] = {
      {10, {{StatModKind::Flat, 5, "a"}, {StatModKind::PercentAdd, 20, "b"}}, 18},
      {10, {{StatModKind::PercentAdd, 50, "a"}, {StatModKind::PercentAdd, 50, "b"}}, 20},
      {10, {{StatModKind::PercentAdd, -100, "a"}}, 0},
      {10, {{StatModKind::PercentAdd, -150, "a"}}, -5},
      {0, {{StatModKind::Flat, 3, "a"}, {StatModKind::PercentAdd, 100, "a"}}, 6},
  };
  for (const Case& c : cases) {
    ModifiableStat stat(c.base);
    for (const StatModifier& mod : c.mods) stat.AddModifier(mod);
    EXPECT_FLOAT_EQ(stat.FinalValue(), c.expected);
  }
}

// The flats are 1, 2, 4 and 8, so each total tells which modifiers remain: 25 - 2 = 23, then 23 -
// 1 - 8 = 14.
TEST(ModifiableStatTest, RemovalBySourceKeepsTheRestAndNoSourceIsItsOwnSource) {
  ModifiableStat stat(10);
  stat.AddModifier({StatModKind::Flat, 1, "card"});
  stat.AddModifier({StatModKind::Flat, 2});
  stat.AddModifier({StatModKind::Flat, 4, ""});
  stat.AddModifier({StatModKind::Flat, 8, "card"});
  EXPECT_FLOAT_EQ(stat.FinalValue(), 25);
  EXPECT_EQ(stat.RemoveModifiersBySource("buff"), 0);
  EXPECT_FLOAT_EQ(stat.FinalValue(), 25);
  EXPECT_EQ(stat.RemoveModifiersBySource(std::nullopt), 1) << "only the one added without a source";
  EXPECT_FLOAT_EQ(stat.FinalValue(), 23);
  EXPECT_EQ(stat.RemoveModifiersBySource("card"), 2);
  ASSERT_EQ(stat.Modifiers().size(), 1u);
  EXPECT_EQ(stat.Modifiers()[0].sourceId, "") << "the empty name is a name";
  EXPECT_FLOAT_EQ(stat.FinalValue(), 14);
  stat.ClearAllModifiers();
  EXPECT_FLOAT_EQ(stat.FinalValue(), 10);
  stat.SetBase(3);
  EXPECT_FLOAT_EQ(stat.FinalValue(), 3);
}

TEST(StatBlockTest, KeysAppearOnFirstUseAndAMissingKeyReadsTheFallback) {
  StatBlock<Param> block;
  EXPECT_FLOAT_EQ(block.Get(Param::kRange, 7), 7);
  EXPECT_FALSE(block.Has(Param::kRange)) << "reading creates nothing";

  block.Ensure(Param::kRange, 4);
  block.Ensure(Param::kRange, 9);
  EXPECT_FLOAT_EQ(block.Get(Param::kRange, 0), 4) << "Ensure keeps the first base";
  block.SetBase(Param::kCooldown, 2);
  EXPECT_FLOAT_EQ(block.Get(Param::kCooldown, 0), 2);

  block.AddModifier(Param::kRadius, {StatModKind::Flat, 3, "up"});
  block.AddModifier(Param::kRadius, {StatModKind::PercentAdd, 100, "up"});
  block.AddModifier(Param::kRange, {StatModKind::Flat, 1, "up"});
  EXPECT_FLOAT_EQ(block.Get(Param::kRadius, 0), 6) << "a new key starts from 0";
  // Two on the radius and one on the range: the count runs over all keys.
  EXPECT_EQ(block.RemoveModifiersBySource("up"), 3);
  EXPECT_FLOAT_EQ(block.Get(Param::kRadius, 0), 0);
  EXPECT_FLOAT_EQ(block.Get(Param::kRange, 0), 4);

  block.AddModifiers({{Param::kCooldown, StatModKind::PercentAdd, -50}}, "haste");
  EXPECT_FLOAT_EQ(block.Get(Param::kCooldown, 0), 1);
  // Clears modifiers only. Keys and bases survive, hence 2 again for the cooldown and three keys
  // below.
  block.ClearAllModifiers();
  EXPECT_FLOAT_EQ(block.Get(Param::kCooldown, 0), 2);
  EXPECT_EQ(block.Count(), 3u);
}

}  // namespace
}  // namespace emberwall

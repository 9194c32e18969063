/*
 * Checks how stat modifiers get their ids and how the timed and on-hit kinds run their callbacks.
 * A plain modifier built with values gets a generated id, while a timed one built without an id
 * gets the zero Guid.
 */
#include "config/modify_stat_data.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace emberwall {
namespace {

TEST(ModifyStatData, GeneratedIdsAreDistinctHexDigits) {
  ember::Engine engine;
  ModifyStatData a(EStatType::Damage, EValueModifyType::Percent, 10);
  ModifyStatData b(EStatType::Damage, EValueModifyType::Percent, 10);
  EXPECT_EQ(a.id.size(), 32u);
  EXPECT_EQ(a.id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(a.id, b.id);
  EXPECT_TRUE(ModifyStatData().id.empty());
  const IModifyStatData& view = a;
  EXPECT_EQ(view.StatType(), EStatType::Damage);
  EXPECT_EQ(view.Value(), 10);
}

TEST(TimedModifyStatData, WithoutAnIdAllShareTheZeroIdAndTimeOutsChain) {
  // The two differ in stat, type and value and still compare equal by id, so such an id cannot
  // tell them apart.
  TimedModifyStatData a(EStatType::Armor, EValueModifyType::Flat, 5, 12.5f);
  TimedModifyStatData b(EStatType::Hp, EValueModifyType::More, 1, 3);
  EXPECT_EQ(a.id, b.id);
  EXPECT_EQ(a.id, Guid{});
  EXPECT_EQ(a.duration, 12.5f);
  std::string order;
  a.ChainOnTimeOut([&] { order += "1"; });
  a.ChainOnTimeOut([&] { order += "2"; });
  a.onTimeOutCallBack();
  EXPECT_EQ(order, "12");
}

TEST(OnHitModifyStatData, CountReachedRunsFromTheMaximumOn) {
  struct Case {
    int max_hit_count;
    bool with_callback;
    int hits;
    int expected_calls;
  };
  // A maximum of 0 turns the callback off. With 2, four hits call it on the second, third and
  // fourth, hence 3.
  for (const Case& c : {Case{0, true, 5, 0}, Case{2, true, 1, 0}, Case{2, true, 2, 1}, Case{2, true, 4, 3},
                        Case{2, false, 4, 0}}) {
    int calls = 0;
    std::function<void()> reached;
    // Without this the function stays empty, and calling an empty std::function throws, so
    // SetHitCount has to test it first.
    if (c.with_callback) reached = [&] { ++calls; };
    OnHitModifyStatData data(Guid{}, EStatType::AttackSpeed, EValueModifyType::Percent, 20, 0,
                             c.max_hit_count, 3, nullptr, reached);
    for (int i = 0; i < c.hits; ++i) data.SetHitCount();
    EXPECT_EQ(data.hitCount, c.hits);
    EXPECT_EQ(calls, c.expected_calls) << "max " << c.max_hit_count << ", hits " << c.hits;
  }
}

}  // namespace
}  // namespace emberwall

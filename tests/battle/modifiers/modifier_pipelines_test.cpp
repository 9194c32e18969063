/*
 * Runs the modifier pipelines through their static calls, with small test modifiers and two real
 * neutral providers, and then the ProviderList template on its own. A pipeline test registers
 * shared providers, executes the pipeline and unregisters them again by raw pointer. The
 * registrations live in static state, so a provider left behind would act in later tests of the
 * same process; the checks for an empty pipeline at the start of several tests depend on that
 * tidy-up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/combat/damage_info.h"
#include "battle/modifiers/in_game_reward_modifier_pipeline.h"
#include "battle/modifiers/legion_sold_modifier_pipeline.h"
#include "battle/modifiers/legion_sold_resource_modifier_pipeline.h"
#include "battle/modifiers/neutral_reinforced_siege_player_wall_health_modifier_provider.h"
#include "battle/modifiers/neutral_salvage_protocol_legion_sold_modifier_provider.h"
#include "battle/modifiers/player_wall_health_modifier_pipeline.h"
#include "battle/modifiers/player_wall_max_hp_modifier_pipeline.h"
#include "battle/modifiers/provider_list.h"
#include "config/game_resource.h"

namespace emberwall {
namespace {

// Leaves two traces of a run: its priority in the log, which shows order and who was skipped, and
// one extra point of bonus, which shows in the payout. The log is only borrowed, so the vector
// must outlive the registration.
struct Reward : IInGameRewardModifier {
  Reward(int p, bool override_it, std::vector<int>* calls)
      : priority(p), override_reward(override_it), log(calls) {}
  int Priority() const override { return priority; }
  void Modify(EnemyInGameRewardContext& reward, const EnemyInGameSlainContext&) override {
    log->push_back(priority);
    reward.bonusReward += 1;
    if (override_reward) reward.overrideReward = true;
  }
  int priority;
  bool override_reward;
  std::vector<int>* log;
};

// Both multipliers in the test below keep the default priority of 100, since a product comes out
// the same in either order.
struct Multiplier : IPlayerWallMaxHpModifierProvider {
  explicit Multiplier(float m, int p = 100) : value(m), priority(p) {}
  int Priority() const override { return priority; }
  float GetMultiplier() override { return value; }
  float value;
  int priority;
};

// Triples the amount in place and leaves the resource type alone, so the final amount tells how
// often it ran: once turns 40 into 120, twice into 360.
struct Refund : ILegionSoldResourceModifierProvider {
  int Priority() const override { return 100; }
  void Modify(InGameResource& resource) override { resource.Amount.Set(resource.GetAmount() * BigNumber(3)); }
};

struct Cap : IPlayerWallHealthModifierProvider {
  explicit Cap(float c) : cap(c) {}
  int Priority() const override { return 100; }
  // Takes the smaller of hit and cap, so it can lower a hit but never raise one; the wall's hit
  // points play no part.
  void Modify(const BigNumber&, DamageInfo& info) override { info.damage = std::min(info.damage, cap); }
  float cap;
};

// The modifier with priority 100 is registered second and still runs first. With its override on,
// the later one is skipped and the payout is the bonus alone, 2 + 1 = 3. With the override off
// both run, and the payout is 5 + 2 + 1 + 1 = 9.
TEST(ModifierPipelinesTest, RewardsRunByPriorityAndStopAfterAnOverride) {
  std::vector<int> calls;
  auto late = std::make_shared<Reward>(1000, false, &calls);
  auto early = std::make_shared<Reward>(100, true, &calls);
  InGameRewardModifierPipeline::Register(late);
  InGameRewardModifierPipeline::Register(early);
  InGameRewardModifierPipeline::Register(early);  // refused: already listed
  EXPECT_EQ(InGameRewardModifierPipeline::Count(), 2u);

  EnemyInGameRewardContext reward{{}, 5, 2, false};
  InGameRewardModifierPipeline::Execute(reward, {});
  EXPECT_EQ(calls, std::vector<int>{100});
  EXPECT_EQ(reward.FinalReward(), 3) << "overridden: the bonus alone";

  // The pipeline holds this same object, so changing its flag takes effect without registering it
  // again.
  early->override_reward = false;
  calls.clear();
  // A new context is needed: the first run left the bonus at 3 and the override flag set.
  reward = {{}, 5, 2, false};
  InGameRewardModifierPipeline::Execute(reward, {});
  EXPECT_EQ(calls, (std::vector<int>{100, 1000}));
  EXPECT_EQ(reward.FinalReward(), 9);

  InGameRewardModifierPipeline::Unregister(early.get());
  InGameRewardModifierPipeline::Unregister(late.get());
  InGameRewardModifierPipeline::Unregister(late.get());  // no longer there
  EXPECT_EQ(InGameRewardModifierPipeline::Count(), 0u);
  reward = {{}, 5, 2, false};
  InGameRewardModifierPipeline::Execute(reward, {});
  EXPECT_EQ(reward.FinalReward(), 7) << "no modifier: base + bonus";
}

// An empty pipeline gives 1, the neutral factor, so the wall's maximum is unchanged without
// providers; 0.8 and 0.5 together give 0.4.
TEST(ModifierPipelinesTest, TheWallMaximumIsTheProductOfTheMultipliers) {
  EXPECT_FLOAT_EQ(PlayerWallMaxHpModifierPipeline::CalculateFinalMultiplier(), 1);
  auto a = std::make_shared<Multiplier>(0.8f);
  auto b = std::make_shared<Multiplier>(0.5f);
  PlayerWallMaxHpModifierPipeline::Register(a);
  PlayerWallMaxHpModifierPipeline::Register(b);
  EXPECT_FLOAT_EQ(PlayerWallMaxHpModifierPipeline::CalculateFinalMultiplier(), 0.4f);
  PlayerWallMaxHpModifierPipeline::Unregister(a.get());
  PlayerWallMaxHpModifierPipeline::Unregister(b.get());
  EXPECT_EQ(PlayerWallMaxHpModifierPipeline::Count(), 0u);
}

// Unlike the reward pipeline, this one accepts the same provider twice, and 40 becomes 40 * 3 * 3
// = 360. Each Unregister takes out a single entry, so it has to be called as often as Register
// was.
TEST(ModifierPipelinesTest, ARefundProviderRegisteredTwiceActsTwice) {
  auto triple = std::make_shared<Refund>();
  LegionSoldResourceModifierPipeline::Register(triple);
  LegionSoldResourceModifierPipeline::Register(triple);
  InGameResource refund(EInGameResourceType::Spirit, BigNumber(40));
  LegionSoldResourceModifierPipeline::Modify(refund);
  EXPECT_EQ(refund.GetAmount(), BigNumber(360));
  EXPECT_EQ(refund.GetResourceType(), EInGameResourceType::Spirit);
  LegionSoldResourceModifierPipeline::Unregister(triple.get());
  EXPECT_EQ(LegionSoldResourceModifierPipeline::Count(), 1u) << "one registration per unregistration";
  LegionSoldResourceModifierPipeline::Unregister(triple.get());
}

TEST(ModifierPipelinesTest, TheWallTakesTheHitItsRulesLeaveAndAtLeastOne) {
  DamageInfo unruled =
      PlayerWallHealthModifierPipeline::Modify(BigNumber(1000), DamageInfo(350, {1, 2}, true));
  EXPECT_FLOAT_EQ(unruled.damage, 350) << "no rule: the hit as it came";
  EXPECT_TRUE(unruled.isCritical);

  // Two limits act together here: a fixed 200 and a fifth of the wall's hit points. For a wall of
  // 500 and a hit of 350 they are 200 and 100, and the smaller decides.
  auto cap = std::make_shared<Cap>(200);
  auto siege = std::make_shared<NeutralReinforcedSiegePlayerWallHealthModifierProvider>(0.2f);
  PlayerWallHealthModifierPipeline::Register(cap);
  PlayerWallHealthModifierPipeline::Register(siege);
  struct Case {
    float wall_hp, hit, takes;
  };
  const Case cases[] = {
      {1000, 350, 200},  // capped at a fifth of 1,000
      {1000, 150, 150},  // below the cap
      {500, 350, 100},   // the lower cap wins
      {2, 150, 1},       // a fifth of a nearly fallen wall is 0.4: still 1, so the wall can fall
  };
  for (const Case& c : cases) {
    DamageInfo hit(c.hit, {0, 0}, false);
    hit.attacker = {};
    DamageInfo taken = PlayerWallHealthModifierPipeline::Modify(BigNumber(c.wall_hp), hit);
    EXPECT_FLOAT_EQ(taken.damage, c.takes) << "wall " << c.wall_hp << ", hit " << c.hit;
    EXPECT_FLOAT_EQ(hit.damage, c.hit) << "the caller's record stays as it was";
  }
  PlayerWallHealthModifierPipeline::Unregister(cap.get());
  PlayerWallHealthModifierPipeline::Unregister(siege.get());
  EXPECT_EQ(PlayerWallHealthModifierPipeline::Count(), 0u);
}

TEST(ModifierPipelinesTest, TheSellButtonIsOnWhileTheFloorsSalesAreBelowTheCap) {
  EXPECT_TRUE(LegionSoldModifierPipeline::Modify(true)) << "no rule: as the panel shows it";
  auto salvage = std::make_shared<NeutralSalvageProtocolLegionSoldModifierProvider>(2);
  LegionSoldModifierPipeline::Register(salvage);
  // With a cap of 2 the comparison is strict: 0 and 1 sales leave the button on, while the second
  // sale already turns it off.
  const bool shown_after_sales[] = {true, true, false, false};
  for (int sold = 0; sold < 4; ++sold) {
    // The count is written by hand here, so the rule is tested without any sale taking place.
    salvage->currentHeroSold = sold;
    EXPECT_EQ(LegionSoldModifierPipeline::Modify(true), shown_after_sales[sold]) << sold << " sold";
  }
  salvage->currentHeroSold = 0;  // a new floor
  EXPECT_TRUE(LegionSoldModifierPipeline::Modify(true)) << "on again at the next showing";
  LegionSoldModifierPipeline::Unregister(salvage.get());
  EXPECT_EQ(LegionSoldModifierPipeline::Count(), 0u);
}

// Has no provider interface as its base: for the list it is enough that the element type offers
// Priority().
struct Ranked {
  Ranked(int p, std::string n) : priority(p), name(std::move(n)) {}
  int Priority() const { return priority; }
  int priority;
  std::string name;
};

// Joins the names in the order visited. The callback returns true so that the run goes on to the
// next entry.
std::string Order(ProviderList<Ranked>& list) {
  std::string order;
  list.Run([&](Ranked& r) {
    order += r.name;
    return true;
  });
  return order;
}

// The sort is stable: "a" and "a2" share priority 100 and stay in the order they were registered,
// while "c", registered first with 300, runs last.
TEST(ProviderListTest, SortedListsRunByAscendingPriorityKeepingRegistrationOrderAmongEquals) {
  ProviderList<Ranked> sorted(ProviderRules::kSorted);
  for (auto [p, n] : {std::pair{300, "c"}, {100, "a"}, {200, "b"}, {100, "a2"}})
    sorted.Register(std::make_shared<Ranked>(p, n));
  EXPECT_EQ(Order(sorted), "aa2bc");

  // Appending ignores priority, so "z" with 9 runs before "x" with 5.
  ProviderList<Ranked> appended(ProviderRules::kAppend);
  auto same = std::make_shared<Ranked>(5, "x");
  appended.Register(std::make_shared<Ranked>(9, "z"));
  appended.Register(same);
  appended.Register(same);
  EXPECT_EQ(Order(appended), "zxx") << "registration order, duplicates kept";
  EXPECT_TRUE(appended.Unregister(same.get()));
  EXPECT_EQ(Order(appended), "zx");
}

// Both Register and Unregister throw when called from inside a run, and the exception leaves
// through Run. The count of 1 afterwards shows that neither refused call changed the list, and the
// last Unregister that a run ended by an exception does not keep it locked.
TEST(ProviderListTest, AListThatChangesWhileItRunsIsRefused) {
  ProviderList<Ranked> list(ProviderRules::kSortedUnique);
  auto one = std::make_shared<Ranked>(1, "one");
  list.Register(one);
  EXPECT_THROW(list.Run([&](Ranked&) {
    list.Register(std::make_shared<Ranked>(2, "two"));
    return true;
  }),
               std::logic_error);
  EXPECT_THROW(list.Run([&](Ranked& r) {
    list.Unregister(&r);
    return true;
  }),
               std::logic_error);
  EXPECT_EQ(list.Count(), 1u);
  EXPECT_TRUE(list.Unregister(one.get())) << "and the list works again afterwards";
}

}  // namespace
}  // namespace emberwall

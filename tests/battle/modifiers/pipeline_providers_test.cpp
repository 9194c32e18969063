/*
 * Checks single providers against worked numbers, calling them directly instead of through their
 * pipelines. Reward rules are tested at two levels: Apply gets its conditions as arguments, while
 * Modify depends on the play mode set on a GameManager in the scene. Rules change the record they
 * are given, so each reward check starts from a new context with base 5 and bonus 2, which pays 7
 * when untouched.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../combat/combat_fixtures.h"
#include "battle/flow/game_manager.h"
#include "battle/modifiers/blood_path_coin_in_game_reward_modifier.h"
#include "battle/modifiers/boss_stat_provider.h"
#include "battle/modifiers/fire_greedy_flame_modifier.h"
#include "battle/modifiers/hero_stat_modifier_provider_base.h"
#include "battle/modifiers/neutral_blood_money_legion_sold_resource_modifier_provider.h"
#include "battle/modifiers/neutral_reinforced_siege_enemy_stat_modifier_provider.h"
#include "battle/modifiers/neutral_reinforced_siege_player_wall_health_modifier_provider.h"
#include "battle/modifiers/neutral_salvage_protocol_legion_sold_modifier_provider.h"
#include "battle/modifiers/neutral_slot_limit_hero_stat_modifier_provider.h"
#include "battle/modifiers/wall_max_hp_debuff_provider.h"
#include "config/game_resource.h"

namespace emberwall::combat_test {
namespace {

// Only the ice hero has its element set; the fire hero relies on the element a CombatTestHero
// starts with, so changing that default would break the fire cases.
class PipelineProvidersTest : public CombatTest {
 protected:
  CombatTestHero& fire_hero = scene.AddChild("Fire").AddComponent<CombatTestHero>();
  CombatTestHero& ice_hero = scene.AddChild("Ice").AddComponent<CombatTestHero>();
  void SetUp() override { ice_hero.element = ElementType::Ice; }
};

// A matching kill pays the base plus the rule's own bonus, 5 + 3 = 8, in place of the context's
// bonus of 2. If the enemy had hit the wall, the payout is the penalty value of 1 alone. When the
// element or the mode does not match, the override flag stays off and the usual 7 is paid.
TEST_F(PipelineProvidersTest, AFireKillInTheTowerPaysItsBonusOrTheWallPenalty) {
  FireGreedyFlameModifier rule(ElementType::Fire, 3, 1);
  struct Case {
    const char* what;
    bool in_tower, hit_wall, by_fire;
    bool overridden;
    int pays;
  };
  const Case cases[] = {
      {"a fire kill", true, false, true, true, 8},
      {"a fire kill of a wall-hitter", true, true, true, true, 1},
      {"another element", true, false, false, false, 7},
      {"outside the tower", false, false, true, false, 7},
  };
  for (const Case& c : cases) {
    EnemyInGameRewardContext reward{{}, 5, 2, false};
    rule.Apply(reward, {{}, c.by_fire ? fire_hero : ice_hero}, c.in_tower, c.hit_wall);
    EXPECT_EQ(reward.overrideReward, c.overridden) << c.what;
    EXPECT_EQ(reward.FinalReward(), c.pays) << c.what;
  }
  // Fractions are cut off, not rounded: 2.9 counts as 2 and 1.5 as 1. The 7 expected below is
  // therefore 5 + 2 from the rule, not the untouched payout that happens to be equal.
  FireGreedyFlameModifier fractions(ElementType::Fire, 2.9f, 1.5f);
  EnemyInGameRewardContext reward{{}, 5, 2, false};
  fractions.Apply(reward, {{}, fire_hero}, true, false);
  EXPECT_EQ(reward.FinalReward(), 7) << "2.9 adds 2";
  reward = {{}, 5, 2, false};
  fractions.Apply(reward, {{}, fire_hero}, true, true);
  EXPECT_EQ(reward.FinalReward(), 1);
}

// The function passed in changes the base only, and the bonus is added once afterwards. Taking 8
// from a base of 5 would give -3, which is held at 0, so the payout is the bonus of 2.
TEST_F(PipelineProvidersTest, TheBloodPathCoinRulePaysTheBonusOnceAndNeverTakesCoins) {
  auto unchanged = [](int coins) { return coins; };
  EnemyInGameRewardContext reward{{}, 5, 2, false};
  BloodPathCoinInGameRewardModifier::Apply(reward, true, unchanged);
  EXPECT_EQ(reward.FinalReward(), 7) << "the bonus is not folded into the base and paid again";
  reward = {{}, 5, 2, false};
  BloodPathCoinInGameRewardModifier::Apply(reward, true, [](int coins) { return coins - 8; });
  EXPECT_EQ(reward.baseReward, 0) << "a debuff above the enemy's coins leaves nothing, not a debt";
  EXPECT_EQ(reward.FinalReward(), 2);
  reward = {{}, 5, 2, false};
  // The function returns 100 so that a wrongly applied rule would show at once, as 102 instead of
  // 7.
  BloodPathCoinInGameRewardModifier::Apply(reward, false, [](int) { return 100; });
  EXPECT_EQ(reward.FinalReward(), 7) << "other modes";
  // Reward modifiers run by ascending priority and stop after an override, so this one comes after
  // those with smaller numbers and is skipped if one of them overrides.
  EXPECT_EQ(BloodPathCoinInGameRewardModifier().Priority(), 1000);
}

// The debuff percentage becomes a factor of 1 - percent / 100, so 30 gives 0.7 and 120 gives -0.2.
// The siege rule limits a hit to 0.2 * 1000 = 200: 350 is cut and 150 passes.
TEST_F(PipelineProvidersTest, WallProvidersToTheirNumbers) {
  EXPECT_FLOAT_EQ(WallMaxHpDebuffProvider(30).GetMultiplier(), 0.7f);
  EXPECT_FLOAT_EQ(WallMaxHpDebuffProvider(120).GetMultiplier(), -0.2f);
  NeutralReinforcedSiegePlayerWallHealthModifierProvider siege(0.2f);
  DamageInfo big(350, {0, 0}, false), small(150, {0, 0}, false);
  // Called directly, the provider edits the given record in place, whereas the pipeline returns a
  // new one and leaves the caller's alone.
  siege.Modify(BigNumber(1000), big);
  siege.Modify(BigNumber(1000), small);
  EXPECT_FLOAT_EQ(big.damage, 200);
  EXPECT_FLOAT_EQ(small.damage, 150);
}

TEST_F(PipelineProvidersTest, SaleProvidersToTheirNumbers) {
  InGameResource refund(EInGameResourceType::Coin, BigNumber(40));
  NeutralBloodMoneyLegionSoldResourceModifierProvider(3).Modify(refund);
  EXPECT_EQ(refund.GetAmount(), BigNumber(120));
  NeutralSalvageProtocolLegionSoldModifierProvider salvage(2);
  // Starts at false to show that the provider writes its own answer instead of combining it with
  // the earlier value.
  bool sell = false;
  salvage.Modify(sell);
  EXPECT_TRUE(sell) << "switched on below the cap, whatever came before";
  salvage.currentHeroSold = 2;
  salvage.Modify(sell);
  EXPECT_FALSE(sell);
}

// The mode is set before each pair of calls because Modify takes no mode argument. The fire rule
// adds its 3 only in the tower; the blood path rule pays 7 even in its own mode, as nothing here
// changes the enemy's coins.
TEST_F(PipelineProvidersTest, RewardRulesActOnlyInTheirOwnMode) {
  GameManager& game = scene.AddChild("GameManager").AddComponent<GameManager>();
  FireGreedyFlameModifier fire(ElementType::Fire, 3, 1);
  BloodPathCoinInGameRewardModifier blood;
  struct Case {
    EGamePlayMode mode;
    int fire_pays, blood_pays;
  };
  const Case cases[] = {
      {EGamePlayMode::InfinityTower, 8, 7},
      {EGamePlayMode::BloodPath, 7, 7},
      {EGamePlayMode::Campaign, 7, 7},
  };
  for (const Case& c : cases) {
    game.ChangeGameState(EGameState::GamePlay, c.mode);
    EnemyInGameRewardContext reward{{}, 5, 2, false};
    fire.Modify(reward, {{}, fire_hero});
    EXPECT_EQ(reward.FinalReward(), c.fire_pays) << static_cast<int>(c.mode);
    reward = {{}, 5, 2, false};
    blood.Modify(reward, {{}, fire_hero});
    EXPECT_EQ(reward.FinalReward(), c.blood_pays) << "the bonus once, in every mode";
  }
}

TEST_F(PipelineProvidersTest, StatProvidersHandOverTheirRecords) {
  // A reduction given as a positive 20 is handed over as a value of -20.
  ModifyStatDataList boss = BossStatProvider(20).GetStatModifiers();
  ASSERT_EQ(boss.size(), 1u);
  EXPECT_EQ(boss[0]->statType, EStatType::Hp);
  EXPECT_EQ(boss[0]->modifyType, EValueModifyType::More);
  EXPECT_FLOAT_EQ(boss[0]->value, -20);
  EXPECT_TRUE(BossStatProvider::AppliesTo(EnemyType::Boss));
  EXPECT_FALSE(BossStatProvider::AppliesTo(EnemyType::Golem));

  auto param = std::make_shared<SiegeEnemyStatParam>();
  param->enemyType = EnemyType::Elite;
  param->statData = std::make_shared<ModifyStatData>(EStatType::Armor, EValueModifyType::Flat, 30);
  NeutralReinforcedSiegeEnemyStatModifierProvider siege(param);
  EXPECT_TRUE(siege.AppliesTo(EnemyType::Elite));
  EXPECT_FALSE(siege.AppliesTo(EnemyType::Boss));
  EXPECT_EQ(siege.GetStatModifiers().at(0), param->statData) << "the rule's own record, for every enemy";
  // Two providers built from the same parameter still get different ids, so an id marks the
  // instance and not the rule's data.
  EXPECT_NE(siege.id, NeutralReinforcedSiegeEnemyStatModifierProvider(param).id);

  HeroStatModifierProviderBase base;
  EXPECT_EQ(base.Priority(), 0);
  // The base class returns one blank record, not an empty list, so code reading the list must cope
  // with a stat type of None.
  ModifyStatDataList empty = base.GetStatModifiers();
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0]->statType, EStatType::None);
  EXPECT_TRUE(empty[0]->id.empty());
  EXPECT_EQ(NeutralSlotLimitHeroStatModifierProvider(2).MultipliedMp(100), 200);
}

}  // namespace
}  // namespace emberwall::combat_test

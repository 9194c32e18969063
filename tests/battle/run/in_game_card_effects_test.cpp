/*
 * Checks how card effects are made, when a spin upgrade may be offered, and what two of the cards
 * do when used. Effects are built either by the factory or directly with a value set by hand, and
 * they act on the spin manager and wallet that RunFixture provides.
 */
#include "battle/run/in_game_card_effects.h"

#include <gtest/gtest.h>

#include "battle/run/in_game_spin_manager.h"
#include "run_fixture.h"
#include "support/reports.h"

namespace emberwall {
namespace {

TEST(InGameCardEffectsTest, TheFactoryMakesOneClassPerKindAndNothingOutsideThem) {
  testing::RunFixture run;
  EXPECT_EQ(InGameCardEffectFactory::Create(EInGameCardType::None), nullptr);
  EXPECT_EQ(InGameCardEffectFactory::Create(static_cast<EInGameCardType>(16)), nullptr);
  for (int kind = 1; kind <= 15; ++kind) {
    auto effect = InGameCardEffectFactory::Create(static_cast<EInGameCardType>(kind));
    ASSERT_NE(effect, nullptr) << kind;
    EXPECT_EQ(static_cast<int>(effect->CardType()), kind);
    EXPECT_EQ(effect->EffectType(), EInGameCardEffectType::None) << "no card is Instant";
  }
  // CardType alone does not tell which class was built, so three kinds are also checked by their
  // class. The temporary pointer lives until the end of the full expression, long enough for the
  // cast and the comparison.
  EXPECT_NE(dynamic_cast<MonsterSummoningRareInGameCardEffect*>(
                InGameCardEffectFactory::Create(EInGameCardType::MonsterSummoningRare).get()),
            nullptr);
  EXPECT_NE(dynamic_cast<ManaDrainIngameCardEffect*>(
                InGameCardEffectFactory::Create(EInGameCardType::ManaDrain).get()),
            nullptr);
  EXPECT_NE(dynamic_cast<CritDamageIngameCardEffect*>(
                InGameCardEffectFactory::Create(EInGameCardType::CritDamage).get()),
            nullptr);
}

TEST(InGameCardEffectsTest, SpinUpgradesAreOfferedBelowTheTopAndTwoStepsNotAtLevelEleven) {
  testing::RunFixture run;  // the run's spin tops out at level 12
  InGameSpinManager& spin = InGameSpinManager::Ins();
  GameManager::Ins().SetPlayModeForTesting(EGamePlayMode::Tutorial2);
  spin.Init();
  SpinUpgradeInGameCardEffect one, two;
  one.value = 1;
  // 2.5 counts as two whole steps: from level 10 they end exactly at 12, from 11 they would end at
  // 13, and from level 1 they give 3.
  two.value = 2.5f;
  struct Case {
    int level;
    bool one, two;
  } cases[] = {{1, true, true}, {10, true, true}, {11, true, false}, {12, false, false}, {13, false, false}};
  for (const Case& c : cases) {
    spin.spinLevel.Set(c.level);
    EXPECT_EQ(one.IsValid(), c.one) << c.level;
    EXPECT_EQ(two.IsValid(), c.two) << c.level;
  }
  spin.spinLevel.Set(1);
  two.ActionEndSelect();
  EXPECT_EQ(spin.spinLevel.Value(), 3);
}

TEST(InGameCardEffectsTest, LuckySoulPaysItsValueTruncatedInSpirit) {
  testing::RunFixture run;
  run.StartWallet();
  double start = run.Spirit();
  LuckySoulInGameCardEffect card;
  // Truncation pays 3 here, where rounding would pay 4.
  card.value = 3.9f;
  card.Active();
  EXPECT_EQ(run.Spirit(), start + 3);
}

}  // namespace
}  // namespace emberwall

// Thror on the real field, with the shipped Thror, his rows and the boss-raid table: the hammer's blow split
// over its clip's hits, the phase change at its threshold and what it changes, the second phase's growing
// attack speed, and the volley of bombs with its count and its interruption. Numbers that balancing may
// change are read from the tables, and where a rule needs its own, the test sets it on the ability.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "battle/enemies/abilities/thror_abilities.h"
#include "battle/enemies/boss_raid_thror.h"
#include "battle/enemies/enemy_fixture.h"
#include "battle/enemies/shipped_boss_field.h"

namespace emberwall {
namespace {

using testing::Hit;
using testing::ShippedBossField;

constexpr double kFrame = 1.0 / 30;
using UltimateState = ThrorUltimate::UltimateState;

class ThrorTest : public ShippedBossField {
 protected:
  // Thror at the raid spawn point, his throne stood up.
  BossRaidThror& Thror() {
    auto* thror = dynamic_cast<BossRaidThror*>(SpawnShipped("thror", {0, 7}));
    EXPECT_NE(thror, nullptr);
    for (int i = 0; i < 300 && thror->IsSpawningIntro(); ++i) engine.Frame(kFrame);
    EXPECT_FALSE(thror->IsSpawningIntro()) << "the throne's spawn clip ends the intro";
    return *thror;
  }
  static void HurtTo(EnemyControllerBase& enemy, double percent) {
    enemy.StatModifier()->SetCurrentHp(BigNumber(enemy.GetMaxHp().ToDouble() * percent / 100));
  }
  // Everything but the named ability waits: the others' cooldowns and the rage are far off.
  static void Only(EnemyControllerBase& boss, ActiveAbilityBase& kept) {
    for (const auto& ability : boss.AbilityCaster()->abilities) {
      if (ability.Get() != &kept) ability->SetAbilityBase(AbilityParam::Cooldown, 1e6f);
    }
    boss.StatModifier()->CurrentRage()->Set(0);
  }
  std::vector<float> HitsSince(std::size_t from) const {
    std::vector<float> damage;
    for (std::size_t i = from; i < wall.hits.size(); ++i) damage.push_back(wall.hits[i].damage);
    return damage;
  }
};

TEST_F(ThrorTest, TheHammerSplitsOneBlowOverTheHitsOfItsClip) {
  struct Case {
    float chance;  // ChanceActive: 100 plays the heavy "skill1" of three hits, 0 "attack" of one
    std::vector<float> hits;
  };
  for (const Case& c : {Case{100, {3, 3, 4}}, Case{0, {10}}}) {
    SCOPED_TRACE(c.chance);
    BossRaidThror& thror = Thror();
    auto& attack = AbilityOf<ThrorNormalAttack>(thror);
    thror.StatModifier()->SetStat(EStatType::Damage, BigNumber(10));
    attack.SetAbilityBase(AbilityParam::ChanceActive, c.chance);
    attack.SetAbilityBase(AbilityParam::DamagePercent, 100);
    attack.SetAbilityBase(AbilityParam::Cooldown, 0);
    thror.StatModifier()->CurrentRage()->Set(0);
    AbilityOf<ThrorBarrier>(thror).SetAbilityBase(AbilityParam::Cooldown, 1e6f);
    AbilityOf<ThrorBarrier>(thror).ResetCooldownTimer();
    wall.hits.clear();
    ASSERT_TRUE(RunUntil(10, [&] { return wall.hits.size() >= c.hits.size() && !attack.IsCasting(); }));
    std::vector<float> first = HitsSince(0);
    first.resize(c.hits.size());
    EXPECT_EQ(first, c.hits);
    thror.Kill();
    Step(3, kFrame);
  }
}

TEST_F(ThrorTest, TheThroneFallsJustBelowItsThresholdAndThrorComesOutChanged) {
  BossRaidThror& thror = Thror();
  auto& rage = AbilityOf<ThrorRage>(thror);
  const float threshold = rage.GetStat(AbilityParam::HpPercentage, 40);
  HurtTo(thror, threshold);
  EXPECT_FALSE(rage.CanActivate()) << "at the threshold itself the throne stands";
  const EnemyStatModifier& stats = *thror.StatModifier();
  const float speed = stats.FinalAtkSpeed(), armor = stats.FinalArmor(), damage = stats.Dmg();
  HurtTo(thror, threshold - 0.5);
  ASSERT_TRUE(rage.CanActivate());
  ASSERT_TRUE(RunUntil(10, [&] { return thror.IsPhased() && thror.IsMoveState(); }));
  EXPECT_FALSE(rage.IsCasting());
  EXPECT_FLOAT_EQ(stats.AttackRange(), rage.AttackRangeAfterRage());
  for (const auto& ability : thror.AbilityCaster()->abilities)
    EXPECT_FLOAT_EQ(ability->Range(), rage.AttackRangeAfterRage()) << ability->abilityID;
  EXPECT_NEAR(stats.FinalAtkSpeed(), speed * (1 + rage.GetStat(AbilityParam::ATK_SPD, 300) / 100), 1e-3f);
  EXPECT_NEAR(stats.FinalArmor(), armor * (1 + rage.GetStat(AbilityParam::Armor, 50) / 100), 1e-3f);
  EXPECT_NEAR(stats.Dmg(), damage * (1 - rage.GetStat(AbilityParam::DamagePercent, 50) / 100), 1e-3f);
  // On foot neither the barrier, the volley nor another fall can start.
  thror.StatModifier()->CurrentRage()->Set(thror.StatModifier()->MaxRage());
  EXPECT_FALSE(AbilityOf<ThrorUltimate>(thror).CanActivate());
  EXPECT_FALSE(AbilityOf<ThrorBarrier>(thror).CanActivate());
  EXPECT_FALSE(rage.CanActivate());
}

TEST_F(ThrorTest, OnFootEveryBlowQuickensTheNext) {
  BossRaidThror& thror = Thror();
  HurtTo(thror, 10);
  ASSERT_TRUE(RunUntil(10, [&] { return thror.IsPhased() && thror.IsMoveState(); }));
  auto& attack = AbilityOf<ThrorNormalAttack>(thror);
  const float bonus = attack.GetStat(AbilityParam::ATK_SPD, 5);
  ASSERT_GT(bonus, 0);
  std::vector<float> speeds{thror.StatModifier()->FinalAtkSpeed()};
  for (int blows = 0; blows < 3; ++blows) {
    const std::size_t before = wall.hits.size();
    ASSERT_TRUE(RunUntil(30, [&] { return wall.hits.size() > before; })) << "Thror never reached the wall";
    ASSERT_TRUE(RunUntil(5, [&] { return !attack.IsCasting(); }));
    speeds.push_back(thror.StatModifier()->FinalAtkSpeed());
  }
  for (std::size_t i = 1; i < speeds.size(); ++i) EXPECT_GT(speeds[i], speeds[i - 1]) << "blow " << i;
}

TEST_F(ThrorTest, AVolleyFiresItsRoundedUpCountOfBombsEvenWhenTheGaugeFillsThenSpendsTheRage) {
  for (const bool interrupted : {false, true}) {
    SCOPED_TRACE(interrupted);
    BossRaidThror& thror = Thror();
    auto& ult = AbilityOf<ThrorUltimate>(thror);
    Only(thror, ult);
    ult.SetAbilityBase(AbilityParam::ShotCount, 2.2f);
    thror.StatModifier()->CurrentRage()->Set(thror.StatModifier()->MaxRage());
    ASSERT_TRUE(RunUntil(5, [&] { return ult.State() == UltimateState::Channeling; }));
    EXPECT_EQ(thror.Status(), EBossRaidStatus::Raged);
    if (interrupted) {
      thror.IncreaseInteruptionValue(thror.MaxStun());
      EXPECT_EQ(thror.Status(), EBossRaidStatus::Stunned);
    }
    ASSERT_TRUE(RunUntil(10, [&] { return ult.State() == UltimateState::None; }));
    EXPECT_EQ(ult.AttackCount(), 3);
    EXPECT_EQ(ult.CurrentAttackCount(), 3) << "one bomb for each of three loop events, then the end";
    EXPECT_EQ(thror.Status(), EBossRaidStatus::Normal);
    EXPECT_LT(thror.StatModifier()->CurrentRage()->Value(), thror.StatModifier()->MaxRage());
    thror.Kill();
    Step(3, kFrame);
  }
}

}  // namespace
}  // namespace emberwall

/*
 * Checks how an enemy's final stats come out of a table row plus modifiers, and how damage,
 * healing and rage work on the result. A test runs `Setup` to bind the row, adds modifiers, calls
 * `CalculateFinalStats` or `ReCalculateFinalStats`, then reads the getters. Plain modifiers wait
 * for that recalculation, while timed modifiers and `SetStat` show in the getters at once. Time
 * passes only through engine frames, which the timed modifiers need in order to expire.
 */
#include "battle/enemies/enemy_stat_modifier.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "presentation/ui_custom_text.h"  // the fields of the component bases name it

namespace emberwall {
namespace {

// The base numbers from which the expected values below are worked out by hand, so a change here
// moves them too. With damage 7 and a flat 3, for example, the non-stackable test expects 10.
EnemyBasicStatDataConfig Row() {
  EnemyBasicStatDataConfig row;
  row.id = "grunt";
  row.type = EnemyType::Normal;
  row.hp.Set(BigNumber(100));
  row.armor = 0;
  row.dps = 7;
  row.hps = 2;
  row.attackRange = 1.5f;
  row.moveSpeed = 2;
  row.rageRegen = 3;
  return row;
}

// Percent and More values are given in percentage points: 50 means half as much again, and -100
// takes everything away.
std::shared_ptr<ModifyStatData> Mod(EStatType type, EValueModifyType kind, float value) {
  return std::make_shared<ModifyStatData>("", type, kind, value);
}

class EnemyStatModifierTest : public ::testing::Test {
 protected:
  // The body runs after the members are initialised, so `row` is already filled although it is
  // declared after `stats`. A test that changes `row` calls `Setup` again before it calculates.
  EnemyStatModifierTest() { stats.Setup(nullptr, &row); }
  void Frames(int count) {
    // A frame is 0.1 s, so `Frames(3)` moves the timed modifiers on by 0.3 s.
    for (int i = 0; i < count; ++i) engine.Frame(0.1);
  }

  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneGamePlay");
  EnemyStatModifier& stats = scene.AddChild("Enemy").AddComponent<EnemyStatModifier>();
  EnemyBasicStatDataConfig row = Row();
};

TEST_F(EnemyStatModifierTest, WithoutModifiersTheRowIsTheFinalStat) {
  stats.CalculateFinalStats();
  EXPECT_FLOAT_EQ(stats.Dmg(), 7);
  EXPECT_FLOAT_EQ(stats.AttackRange(), 1.5f);
  // `Row()` sets no attack speed, so 0.5 is what an enemy has without one; the +100 % case in the
  // next test doubles it to 1.
  EXPECT_FLOAT_EQ(stats.FinalAtkSpeed(), 0.5f);
  EXPECT_FLOAT_EQ(stats.FinalArmor(), 0);
  EXPECT_FLOAT_EQ(stats.MoveSpeed(), 2);
  EXPECT_EQ(stats.MaxHp(), BigNumber(100));
  EXPECT_EQ(stats.GetCurrentHp(), BigNumber(100));
  EXPECT_EQ(stats.FinalRageRegen(), 3);
}

TEST_F(EnemyStatModifierTest, ModifiersCombineFlatPercentAndMoreAndTheFloorsHold) {
  struct Case {
    EStatType type;
    std::vector<std::pair<EValueModifyType, float>> mods;
    float expected;
  };
  const Case cases[] = {
      // (flat + base x (1 + pct)) x (1 + more): (1 + 7 x 1.5) x 2 = 23
      {EStatType::Damage,
       {{EValueModifyType::Flat, 1}, {EValueModifyType::Percent, 50}, {EValueModifyType::More, 100}},
       23},
      // More -100 gives 0, lifted to a tenth of the base.
      {EStatType::MoveSpeed, {{EValueModifyType::More, -100}}, 0.2f},
      // Two 10 % slows add up.
      {EStatType::MoveSpeed, {{EValueModifyType::Percent, -10}, {EValueModifyType::Percent, -10}}, 1.6f},
      {EStatType::Armor, {{EValueModifyType::Flat, -200}}, -80},
      {EStatType::AttackSpeed, {{EValueModifyType::Percent, 100}}, 1},
      {EStatType::None, {{EValueModifyType::Flat, 5}}, 7},  // touches no stat
  };
  for (const Case& test : cases) {
    // Starts each case without the modifiers of the one before. Were More -100 still there, the
    // two slows that follow could not give 2 x (1 - 0.2) = 1.6.
    stats.Setup(nullptr, &row);
    ModifyStatDataList list;
    for (auto [kind, value] : test.mods) list.push_back(Mod(test.type, kind, value));
    stats.AddModifyStat(list);
    stats.CalculateFinalStats();
    // Picks the getter that belongs to the modified stat. The None case falls through to damage,
    // which has to stay at the row's 7.
    const float got = test.type == EStatType::MoveSpeed     ? stats.MoveSpeed()
                      : test.type == EStatType::Armor       ? stats.FinalArmor()
                      : test.type == EStatType::AttackSpeed ? stats.FinalAtkSpeed()
                                                            : stats.Dmg();
    EXPECT_FLOAT_EQ(got, test.expected)
        << static_cast<int>(test.type) << " with " << test.mods.size() << " modifiers";
  }
}

// An ordinary hit is scaled by 100 / (100 + armor): armor 100 halves it, and -80 gives 100 / 20 =
// 5 times. The boss figure agrees at 0 and above, but at -80 it is 2 - 100 / 180 = 1.444 times.
// The flat -200 is first lifted to the floor of -80; without that floor the ordinary divisor would
// be negative.
TEST_F(EnemyStatModifierTest, BothArmorFormulasAtTheFloorAndAtZeroAndOneHundred) {
  struct Case {
    float armor_flat;
    double ordinary, boss;
  };
  for (const Case& test : {Case{-200, 500, 144.444}, Case{0, 100, 100}, Case{100, 50, 50}}) {
    stats.Setup(nullptr, &row);
    stats.AddModifyStat(Mod(EStatType::Armor, EValueModifyType::Flat, test.armor_flat));
    stats.CalculateFinalStats();
    // The overload with an element returns the damage and the element relation, the one without
    // returns the damage alone. Both results are the full computed damage and are not cut to the
    // hit points left: 500 comes back from an enemy with 100.
    EXPECT_NEAR(stats.ApplyDamage(BigNumber(100), ElementType::None).first.ToDouble(), test.ordinary, 0.01);
    EXPECT_NEAR(stats.ApplyDamage(BigNumber(100)).ToDouble(), test.boss, 0.01) << test.armor_flat;
  }
}

TEST_F(EnemyStatModifierTest, ElementNoneIsNeverWeaknessNorResistance) {
  // None is put into the mask on purpose: a plain lookup would then call an elementless hit a
  // weakness. Fire shows that the mask itself is in use.
  row.weaknessMask = {ElementType::None, ElementType::Fire};
  stats.Setup(nullptr, &row);
  stats.CalculateFinalStats();
  EXPECT_EQ(stats.ApplyDamage(BigNumber(10), ElementType::None).second, EElementRelation::Neutral);
  EXPECT_EQ(stats.ApplyDamage(BigNumber(10), ElementType::Fire).second, EElementRelation::Weakness);
  EXPECT_EQ(stats.ApplyDamage(BigNumber(10), ElementType::None).first, BigNumber(10))
      << "no element, no multiplier";
}

TEST_F(EnemyStatModifierTest, TimedHpModifierRefillsAndItsExpiryRefillsAgain) {
  stats.CalculateFinalStats();
  // Leaves 40 of 100 hit points, so the refill shows: merely adding the bonus of 50 would give 90,
  // not 150.
  stats.ApplyDamage(BigNumber(60));
  const Guid guid = GuidUtils::CreateGuidFromString("test-hp");
  int timeouts = 0;
  TimedModifyStatData* entry =
      stats.AddTimedModifyStatData(guid, EStatType::Hp, EValueModifyType::Percent, 50, 0.5f);
  // Set on the first entry only. It still fires once after the renewal, so the renewal has to keep
  // this entry and its callback.
  entry->onTimeOutCallBack = [&] { ++timeouts; };
  EXPECT_EQ(stats.MaxHp(), BigNumber(150));
  EXPECT_EQ(stats.GetCurrentHp(), BigNumber(150)) << "a hit-point calculation refills";

  // Added again under the same id: only the end moves, the value is not added twice.
  Frames(3);
  stats.AddTimedModifyStatData(guid, EStatType::Hp, EValueModifyType::Percent, 50, 0.5f);
  EXPECT_EQ(stats.TimedModifyStatDataList().size(), 1u);
  EXPECT_EQ(stats.MaxHp(), BigNumber(150));
  // The clock stands at 0.6 s, past the first end at 0.5 s but before the renewed one at 0.3 + 0.5
  // = 0.8 s. Four more frames reach 1.0 s.
  Frames(3);
  EXPECT_EQ(timeouts, 0) << "the renewed end is later";
  Frames(4);
  EXPECT_EQ(timeouts, 1);
  EXPECT_TRUE(stats.TimedModifyStatDataList().empty());
  EXPECT_EQ(stats.MaxHp(), BigNumber(100));
  EXPECT_EQ(stats.GetCurrentHp(), BigNumber(100));
}

TEST_F(EnemyStatModifierTest, NonStackableAndRemovalGoByIdWithoutRecalculating) {
  stats.CalculateFinalStats();
  stats.AddNonStackableModifyStat(
      std::make_shared<ModifyStatData>("aura", EStatType::Damage, EValueModifyType::Flat, 3));
  stats.AddNonStackableModifyStat(
      std::make_shared<ModifyStatData>("aura", EStatType::Damage, EValueModifyType::Flat, 3));
  EXPECT_EQ(stats.ModifyStatDataList().size(), 1u);
  EXPECT_FLOAT_EQ(stats.Dmg(), 7) << "the caller recalculates";
  // One aura gives 7 + 3 = 10; had both been kept, it would be 13.
  stats.ReCalculateFinalStats(EStatType::Damage);
  EXPECT_FLOAT_EQ(stats.Dmg(), 10);
  stats.RemoveModifyStatData("aura");
  stats.RemoveModifyStatData("");
  EXPECT_TRUE(stats.ModifyStatDataList().empty());
}

TEST_F(EnemyStatModifierTest, SetStatChangesThisEnemyAloneUntilItsNextSpawn) {
  stats.CalculateFinalStats();
  // Setting the hit points moves the maximum and the current value together, with no recalculation
  // by the caller.
  stats.SetStat(EStatType::Hp, BigNumber(500));
  stats.SetStat(EStatType::Damage, BigNumber(40));
  EXPECT_EQ(stats.MaxHp(), BigNumber(500));
  EXPECT_EQ(stats.GetCurrentHp(), BigNumber(500));
  EXPECT_FLOAT_EQ(stats.Dmg(), 40);
  stats.ReCalculateFinalStats(EStatType::Hp);
  EXPECT_EQ(stats.MaxHp(), BigNumber(500)) << "a recalculation of this life starts from the changed row";
  EXPECT_EQ(row.hp.Value(), BigNumber(100)) << "the table's row is shared by every enemy of the id";
  EXPECT_FLOAT_EQ(row.dps, 7);

  stats.Setup(nullptr, &row);
  stats.CalculateFinalStats();
  EXPECT_EQ(stats.MaxHp(), BigNumber(100)) << "the next spawn starts from the table again";
}

TEST_F(EnemyStatModifierTest, RageAndHitPointReads) {
  // With 3 rage a regeneration, one call stays below 5 and the second reaches 6. Consuming then
  // empties the rage to 0 and does not keep the surplus of 1.
  row.rage = 5;
  stats.Setup(nullptr, &row);
  stats.CalculateFinalStats();
  EXPECT_FALSE(stats.CanActivateUltimate());
  stats.RegenRage();
  stats.RegenRage();
  EXPECT_TRUE(stats.CanActivateUltimate()) << "6 of 5: no upper bound";
  stats.ConsumeRage();
  EXPECT_EQ(stats.CurrentRage()->Value(), 0);

  stats.SetCurrentHp(BigNumber(50));
  EXPECT_TRUE(stats.IsHpBelowPercentage(50)) << "at or below";
  // 50 + 80 would be 130, so the maximum of 100 cuts it.
  stats.RestoreHp(BigNumber(80));
  EXPECT_EQ(stats.GetCurrentHp(), BigNumber(100)) << "capped at the maximum";
}

}  // namespace
}  // namespace emberwall

// The kraken on the real field, with the shipped kraken, its rows and the boss-raid table: the water orb that
// lands however long the frames are, the interruption that breaks the orb and stuns the kraken for its
// stun time, the death during the charge, the column slam that stuns one board column, and the bubbles that
// drift to two cells of the first row and burst there. Numbers that balancing may change are read from the
// tables, and where a rule needs its own, the test sets it on the ability.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "battle/enemies/abilities/kraken_abilities.h"
#include "battle/enemies/boss_raid_kraken.h"
#include "battle/enemies/enemy_fixture.h"
#include "battle/enemies/shipped_boss_field.h"

namespace emberwall {
namespace {

using testing::Hit;
using testing::ShippedBossField;

// The ordinary step of these tests, 30 frames a second; the orb test also uses a shorter and a
// much longer one.
constexpr double kFrame = 1.0 / 30;
using UltState = KrakenBossUltAbility::UltState;

class KrakenTest : public ShippedBossField {
 protected:
  // The kraken at the raid spawn point, risen from its splash.
  BossRaidKraken& Kraken() {
    // Waits up to 300 frames, about 10 s, for the intro to end, so that a test starts with a
    // kraken that can act.
    auto* kraken = dynamic_cast<BossRaidKraken*>(SpawnShipped("kraken", {0, 7}));
    EXPECT_NE(kraken, nullptr);
    for (int i = 0; i < 300 && kraken->IsSpawningIntro(); ++i) engine.Frame(kFrame);
    EXPECT_FALSE(kraken->IsSpawningIntro()) << "the splash's event brings the body up";
    return *kraken;
  }
  // Fills the rage to its maximum directly, so the ultimate comes without waiting for
  // regeneration.
  static void FillRage(EnemyControllerBase& boss) {
    boss.StatModifier()->CurrentRage()->Set(boss.StatModifier()->MaxRage());
  }
  // Recognises the orb by its damage alone. The comparison is exact, so another attack that
  // happened to deal the same amount would be counted too.
  int OrbHits(int damage) const {
    int count = 0;
    for (const DamageInfo& hit : wall.hits) count += hit.damage == static_cast<float>(damage);
    return count;
  }
};

TEST_F(KrakenTest, TheOrbTakesItsShareOfTheWallAndLandsAtAnyFrameLength) {
  // Long frames (a low frame rate, or double speed) carry the orb metres past the wall in one step.
  for (const double frame : {1.0 / 60, 0.25}) {
    SCOPED_TRACE(frame);
    BossRaidKraken& kraken = Kraken();
    auto& ult = AbilityOf<KrakenBossUltAbility>(kraken);
    // With a share of 20 % and a wall of 1000 hit points this is 200; a fraction would be rounded
    // up.
    EXPECT_EQ(ult.damage,
              static_cast<int>(std::ceil(1000 * ult.GetStat(AbilityParam::DamagePercent, 20) / 100)))
        << "a share of the wall's maximum, not of the kraken's damage";
    // Drops the hits of the previous round, which would otherwise satisfy the wait below before
    // this orb is thrown.
    wall.hits.clear();
    FillRage(kraken);
    ASSERT_TRUE(RunUntil(30, [&] { return OrbHits(ult.damage) > 0; }, frame)) << "the orb never landed";
    // Exactly one hit: a long frame must neither skip the wall nor count the orb twice.
    EXPECT_EQ(OrbHits(ult.damage), 1);
    EXPECT_LT(kraken.StatModifier()->CurrentRage()->Value(), kraken.StatModifier()->MaxRage());
    EXPECT_EQ(kraken.Status(), EBossRaidStatus::Normal);
    // Kills this kraken and gives the field 3 s to settle, because the next round spawns a new
    // one.
    kraken.TakeDamage(Hit(1e15), ElementType::None);
    Step(3, kFrame);
  }
}

TEST_F(KrakenTest, AnInterruptionBeforeTheOrbStunsTheKrakenForItsStunTimeThenTheCastCompletes) {
  BossRaidKraken& kraken = Kraken();
  auto& ult = AbilityOf<KrakenBossUltAbility>(kraken);
  FillRage(kraken);
  // The interruption has to fall in this first state, before the orb exists; the next test covers
  // the state in which it does.
  ASSERT_TRUE(RunUntil(5, [&] { return ult.ultState == UltState::Starting; }));
  EXPECT_EQ(kraken.Status(), EBossRaidStatus::Raged);
  EXPECT_FALSE(ult.proj) << "still in \"ult_start\": no orb yet";
  kraken.InterruptRage();
  EXPECT_EQ(ult.ultState, UltState::Stunned);
  EXPECT_EQ(kraken.Status(), EBossRaidStatus::Stunned);
  const float stun = ult.GetStat(AbilityParam::DebuffDuration, 5);
  // Looks 0.2 s before the end of the stun and then 0.2 s after it. With 5 s these are the marks
  // at 4.8 s and 5.2 s.
  Step(stun - 0.2, kFrame);
  EXPECT_EQ(ult.ultState, UltState::Stunned);
  EXPECT_EQ(kraken.AbilityCaster()->CurrentAbility(), &ult) << "no other ability during the stun";
  // The rage stays full through the stun and is spent only when the cast completes. Spending it
  // sooner or not at all would break the checks on either side.
  EXPECT_EQ(kraken.StatModifier()->CurrentRage()->Value(), kraken.StatModifier()->MaxRage());
  Step(0.4, kFrame);
  EXPECT_EQ(ult.ultState, UltState::None);
  EXPECT_EQ(kraken.Status(), EBossRaidStatus::Normal);
  EXPECT_LT(kraken.StatModifier()->CurrentRage()->Value(), kraken.StatModifier()->MaxRage());
  // Long enough for a late orb to show itself; an interrupted cast must never reach the wall.
  Step(8, kFrame);
  EXPECT_EQ(OrbHits(ult.damage), 0);
}

TEST_F(KrakenTest, DyingWhileChargingBreaksTheOrbAndLeavesTheKrakenNormal) {
  BossRaidKraken& kraken = Kraken();
  auto& ult = AbilityOf<KrakenBossUltAbility>(kraken);
  FillRage(kraken);
  ASSERT_TRUE(RunUntil(8, [&] { return ult.ultState == UltState::Channeling; }));
  // Keeps a reference of its own, because the orb is examined after the death has reset the
  // ability.
  ember::Ref<KrakenUltDelivery> orb = ult.proj;
  ASSERT_TRUE(orb);
  kraken.TakeDamage(Hit(1e15), ElementType::None);
  EXPECT_EQ(ult.ultState, UltState::None);
  EXPECT_EQ(kraken.Status(), EBossRaidStatus::Normal);
  EXPECT_TRUE(orb->IsEnding()) << "the orb plays \"fail\"";
  // The broken orb gets 10 s in which it must not hit the wall and must finish its closing
  // animation.
  Step(10, kFrame);
  EXPECT_EQ(OrbHits(ult.damage), 0);
  EXPECT_FALSE(orb->GetNode().ActiveInHierarchy()) << "the broken orb went back to its pool";
}

TEST_F(KrakenTest, AColumnSlamStunsTheHeroesOfOneColumnAndHitsTheWall) {
  std::vector<CharacterGroup*> cells = MakeBoard();
  std::vector<HeroBase*> heroes;
  for (CharacterGroup* cell : cells) heroes.push_back(&PutHero(*cell));
  BossRaidKraken& kraken = Kraken();
  auto& tentacle = AbilityOf<KrakenBossNormalAttack>(kraken);
  // Makes the column stun certain, and the 3 s below keep it running when the heroes are counted.
  tentacle.SetAbilityBase(AbilityParam::ChanceActive, 100);
  tentacle.SetAbilityBase(AbilityParam::DebuffDuration, 3);
  const float share = tentacle.GetStat(AbilityParam::DamagePercent, 100) / 100;
  wall.hits.clear();
  ASSERT_TRUE(RunUntil(15, [&] { return !wall.hits.empty(); }));
  // The slam is a share of the kraken's own damage, unlike the orb, which goes by the wall's
  // maximum.
  EXPECT_FLOAT_EQ(wall.hits.front().damage, share * kraken.StatModifier()->Dmg());
  std::set<int> columns;
  int stunned = 0;
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    if (!heroes[i]->StatusApplier()->HasStatus(EHeroStatus::Stunned)) continue;
    ++stunned;
    // The cells are listed row by row, six to a row, so 2, 8 and 14 all give column 2.
    columns.insert(static_cast<int>(i % 6));
  }
  EXPECT_EQ(stunned, 3) << "the three heroes of one column";
  EXPECT_EQ(columns.size(), 1u);
}

TEST_F(KrakenTest, ABubbleDriftsToTwoCellsOfTheFirstRowAndBurstsThereStunningBoth) {
  std::vector<CharacterGroup*> cells = MakeBoard();
  std::vector<HeroBase*> heroes;
  for (CharacterGroup* cell : cells) heroes.push_back(&PutHero(*cell));
  BossRaidKraken& kraken = Kraken();
  // A slam stuns heroes as well, so with slams left on the counts below could not be put down to
  // the bubble.
  AbilityOf<KrakenBossNormalAttack>(kraken).SetAbilityBase(AbilityParam::ChanceActive, -1);  // no slams
  auto& bubbles = AbilityOf<KrakenBossBubbleAbility>(kraken);
  EnemyControllerBase* bubble = nullptr;
  ASSERT_TRUE(RunUntil(40, [&] {
    for (EnemyControllerBase* enemy : mob->GetAllEnemiesAlive()) {
      // The bubble is an ordinary enemy on the field, told apart from the kraken by the id that
      // the ability summons.
      if (enemy->Id() == bubbles.summoningId) bubble = enemy;
    }
    return bubble != nullptr;
  }));
  const CharacterGroup* first = bubbles.target.first.Get();
  const CharacterGroup* second = bubbles.target.second.Get();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(second->WorldPosition().y, first->WorldPosition().y);
  EXPECT_FLOAT_EQ(second->WorldPosition().x - first->WorldPosition().x, 2) << "two neighbouring cells";
  // The bubble heads for the middle between its two cells: cells at x = 1 and x = 3 would give 2.
  EXPECT_FLOAT_EQ(bubble->TargetPosition().x, (first->WorldPosition().x + second->WorldPosition().x) / 2);
  // Its hit points are a percentage of the kraken's maximum; at 2 % a kraken of 5000 would send
  // bubbles of 100.
  EXPECT_FLOAT_EQ(bubble->GetMaxHp().ToFloat(),
                  kraken.GetMaxHp().ToFloat() * bubbles.GetStat(AbilityParam::BuffPercent, 2) / 100);
  // The raw pointer may no longer be valid once the bubble has burst, while this reference can
  // still be tested at the end.
  ember::Ref<EnemyControllerBase> alive(bubble);
  // Counts the stunned heroes from `from` up to but not including `to`; 0 to 6 is the first row.
  auto stunned_in = [&](std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from; i < to; ++i) n += heroes[i]->StatusApplier()->HasStatus(EHeroStatus::Stunned);
    return n;
  };
  // Stops at the first frame with any stunned hero, so both cells have to be hit in that same
  // frame.
  ASSERT_TRUE(RunUntil(30, [&] { return stunned_in(0, heroes.size()) > 0; })) << "the bubble never burst";
  EXPECT_EQ(stunned_in(0, 6), 2) << "the two cells of the first row";
  EXPECT_EQ(stunned_in(6, heroes.size()), 0);
  Step(3, kFrame);
  EXPECT_TRUE(!alive || alive->IsDead() || !alive->IsPresent()) << "a burst bubble is gone";
}

}  // namespace
}  // namespace emberwall

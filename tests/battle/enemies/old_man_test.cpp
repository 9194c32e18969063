// The old man on the real field, with his shipped template, figure, rows and the boss-raid table: the
// hammer's damage split over its clip's hits, the fire bombs and the transformed rocket barrages, the board
// rockets and their spacing, the transformation's threshold and its once-only changes, and the strikes of the
// ultimate, exactly ProjectileCount of them for one cast. Where a rule needs its own numbers, the test sets
// them on the ability.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/enemies/abilities/old_man_abilities.h"
#include "battle/enemies/big_boss_old_man.h"
#include "battle/enemies/enemy_fixture.h"

namespace emberwall {
namespace {

using testing::ShippedEnemyField;

// Each test takes a boss past his intro, overrides parameters and then either starts an ability
// itself or lets his caster do it, advancing time in small steps. Results are read from the wall's
// growing list of hits, from a remembered size onward, and from the deliveries still active in the
// scene. Most tests call Silence first, since a stray attack of his own would add hits or
// deliveries to those counts. Step lengths are chosen to end between two expected events, so
// changing a delay parameter means changing the steps with it.
constexpr double kFrame = 1.0 / 30;

class OldManTest : public ShippedEnemyField {
 protected:
  // The old man at the raid spawn point, his intro played out.
  BigBossMadMaxOldMan& OldMan() {
    auto* boss = dynamic_cast<BigBossMadMaxOldMan*>(SpawnShipped("old_man", {0, 7}));
    EXPECT_NE(boss, nullptr);
    for (int i = 0; i < 200 && boss->IsSpawningIntro(); ++i) engine.Frame(kFrame);
    EXPECT_FALSE(boss->IsSpawningIntro());
    EXPECT_FALSE(boss->_isShaker) << "the shaking ends with the intro";
    return *boss;
  }
  // Keeps the caster from starting anything of its own: the skills wait out their cooldowns and the hammer
  // leaves the caster's list (it still swings when a test starts it).
  static void Silence(EnemyControllerBase& boss) {
    auto& abilities = boss.AbilityCaster()->abilities;
    for (const auto& ability : abilities) {
      if (auto* skill = dynamic_cast<EnemySkillAbility*>(ability.Get())) skill->ResetCooldownTimer();
    }
    // The reference above is to the caster's own list, so the erasure lasts for the rest of this
    // boss's life.
    std::erase_if(abilities, [](const auto& a) { return dynamic_cast<MadMaxOldManNormalAttack*>(a.Get()); });
  }
  std::vector<int> HitsSince(std::size_t from) const {
    std::vector<int> damages;
    for (std::size_t i = from; i < wall.hits.size(); ++i)
      damages.push_back(static_cast<int>(wall.hits[i].damage));
    return damages;
  }
  // Positions are compared exactly, so this finds only hits that carry the very same point. With
  // `from` left at 0 it covers every hit recorded so far.
  std::size_t HitsAt(ember::Vec2 at, std::size_t from = 0) const {
    return static_cast<std::size_t>(
        std::count_if(wall.hits.begin() + static_cast<long>(from), wall.hits.end(),
                      [&](const DamageInfo& hit) { return hit.hitPosition == at; }));
  }
  // Finished deliveries go back to their pool and can remain in the scene switched off, so
  // inactive ones are dropped and only those still under way are counted.
  template <typename T>
  std::vector<T*> Active() {
    std::vector<T*> found;
    scene.GetComponentsInChildren(found);
    found.erase(
        std::remove_if(found.begin(), found.end(), [](T* c) { return !c->GetNode().ActiveInHierarchy(); }),
        found.end());
    return found;
  }
};

TEST_F(OldManTest, TheHammerSplitsItsDamageOverTheClipsHitsWithTheRemainderOnTheLast) {
  BigBossMadMaxOldMan& boss = OldMan();
  auto* attack = AbilityOfKind<MadMaxOldManNormalAttack>(boss);
  ASSERT_NE(attack, nullptr);
  Silence(boss);
  const float damage = boss.StatModifier()->Dmg();
  ASSERT_GT(damage, 0);
  struct Case {
    bool transformed;
    int total;
    std::vector<int> hits;
  };
  // Every hit but the last gets the whole-number quotient: 100 over three hits is 33, 33 and then
  // 100 - 66 = 34, and 7 over two is 3 and then 4.
  for (const Case& c : {Case{false, 100, {33, 33, 34}}, Case{true, 7, {3, 4}}}) {
    // The form selects the clip, three hits before the transformation and two after it.
    boss.SetTransform(c.transformed);
    // Solves for the percentage that yields the wanted total from his shipped damage. The extra
    // half keeps float error from dropping 100 to 99, and is itself cut off: 7.5 still counts as
    // 7.
    attack->SetAbilityBase(AbilityParam::DamagePercent, (static_cast<float>(c.total) + 0.5f) * 100 / damage);
    const std::size_t before = wall.hits.size();
    attack->Activate();
    // The number of hits is already known when the swing starts, before any frame has run; the
    // split depends on it.
    EXPECT_EQ(attack->HitCount(), static_cast<int>(c.hits.size()));
    Step(2, kFrame);
    EXPECT_EQ(HitsSince(before), c.hits) << (c.transformed ? "attack2" : "attack");
  }

  // A hit that a before-attack rule cancels lands nothing and is not counted: no hit gets the remainder.
  boss.SetTransform(false);
  attack->SetAbilityBase(AbilityParam::DamagePercent, 100.5f * 100 / damage);
  bool cancel = true;
  // std::exchange returns true the first time and false from then on, so just the first of the
  // three hits is cancelled. The other two count as first and second, and the 34 meant for a third
  // never lands.
  boss.AbilityCaster()->onBeforeNormalAttack.push_back([&] { return std::exchange(cancel, false); });
  const std::size_t before = wall.hits.size();
  attack->Activate();
  Step(2, kFrame);
  EXPECT_EQ(HitsSince(before), (std::vector<int>{33, 33}));
}

TEST_F(OldManTest, OneUltimateCastSpawnsExactlyProjectileCountStrikesFromTheMuzzlesInTurn) {
  BigBossMadMaxOldMan& boss = OldMan();
  auto* ult = AbilityOfKind<MadMaxOldManUltAbility>(boss);
  ASSERT_NE(ult, nullptr);
  ASSERT_NE(ult->tfAtkMuzzle, nullptr);
  ASSERT_NE(ult->startMuzzle, nullptr);
  // Only the skills are held back here. Silence is not used, and the caster itself has to start
  // the ultimate once the rage is full.
  for (const auto& ability : boss.AbilityCaster()->abilities) {
    if (auto* skill = dynamic_cast<EnemySkillAbility*>(ability.Get())) skill->ResetCooldownTimer();
  }
  ult->SetAbilityBase(AbilityParam::ProjectileCount, 3);
  ult->SetAbilityBase(AbilityParam::CastTime, 0.6f);
  // The gap is (1.5 - 0.6) / 3 = 0.3 s, recover time less cast time, divided by the count.
  ult->SetAbilityBase(AbilityParam::RecoverTime, 1.5f);  // strikes 0.3 s apart
  const std::size_t before = wall.hits.size();
  // A full gauge is what lets the caster choose the ultimate. The cast spends it, which is why no
  // second cast follows in the 4 s below.
  boss.StatModifier()->CurrentRage()->Set(boss.StatModifier()->MaxRage());
  // The caster starts it in a frame of its own; the first strike comes in that frame.
  for (int i = 0; i < 60 && ult->CastId() == 0; ++i) engine.Frame(kFrame);
  ASSERT_EQ(ult->CastId(), 1);
  std::vector<MadMaxOldManUltDelivery*> strikes = Active<MadMaxOldManUltDelivery>();
  ASSERT_EQ(strikes.size(), 1u);
  EXPECT_EQ(strikes[0]->WorldPosition(), ult->tfAtkMuzzle->WorldPosition());
  // Ends between the second strike at 0.3 s and the third at 0.6 s, with the first still in
  // flight.
  Step(0.35, kFrame);
  strikes = Active<MadMaxOldManUltDelivery>();
  ASSERT_EQ(strikes.size(), 2u);
  EXPECT_TRUE(std::any_of(strikes.begin(), strikes.end(), [&](auto* s) {
    return s->WorldPosition() == ult->startMuzzle->WorldPosition();
  })) << "the second from the start muzzle";
  Step(4, kFrame);
  EXPECT_EQ(ult->CastId(), 1) << "the rage is spent: one cast";
  // The strikes report the boss's own position as their hit point, so hits recorded elsewhere on
  // the wall do not enter this count.
  EXPECT_EQ(HitsAt(boss.WorldPosition(), before), 3u) << "one hit for each strike, each strike once";
  EXPECT_TRUE(Active<MadMaxOldManUltDelivery>().empty()) << "every strike back in its pool";
}

TEST_F(OldManTest, AFallenOldManStrikesNoMoreAlsoWithStrikesOnTheirWay) {
  BigBossMadMaxOldMan& boss = OldMan();
  Silence(boss);
  auto* ult = AbilityOfKind<MadMaxOldManUltAbility>(boss);
  ASSERT_NE(ult, nullptr);
  ult->SetAbilityBase(AbilityParam::ProjectileCount, 3);
  ult->SetAbilityBase(AbilityParam::CastTime, 0.6f);
  ult->SetAbilityBase(AbilityParam::RecoverTime, 1.5f);
  // Kept from before his death, so the count below does not depend on where the fallen boss is.
  const ember::Vec2 at = boss.WorldPosition();
  ult->Activate();
  ASSERT_EQ(Active<MadMaxOldManUltDelivery>().size(), 1u) << "the first strike is on its way";
  boss.TakeDamage(testing::Hit(1e12), ElementType::None);
  ASSERT_TRUE(boss.IsDead());
  // Long enough for the second and third strikes, due at 0.3 and 0.6 s, to have left if his death
  // had not stopped the cast.
  Step(1.5, kFrame);
  // Counts from the start of the test, so it also covers the strike that was already in flight
  // when he fell.
  EXPECT_EQ(HitsAt(at), 0u);
}

TEST_F(OldManTest, TheBoardRocketsPickDistinctCellsWithHeroesSpacedByTheRequestedCountAndStunOnLanding) {
  std::vector<CharacterGroup*> cells = MakeBoard();
  HeroBase& first = PutHero(*cells[1]);
  HeroBase& second = PutHero(*cells[7]);
  BigBossMadMaxOldMan& boss = OldMan();
  Silence(boss);
  auto* rockets = AbilityOfKind<MadMaxOldManSkill2Ability>(boss);
  ASSERT_NE(rockets, nullptr);
  // Five are asked for but only two cells hold heroes. The spacing still divides by five: divided
  // by two it would be 0.5 s, and the second rocket would be missing at 0.25 s.
  rockets->SetAbilityBase(AbilityParam::ProjectileCount, 5);
  rockets->SetAbilityBase(AbilityParam::CastTime, 0.15f);
  rockets->SetAbilityBase(AbilityParam::RecoverTime, 1.15f);  // (1.15 - 0.15) / 5 = 0.2 s apart
  rockets->SetAbilityBase(AbilityParam::BuffDuration, 3);
  // Never cancelled here; it only supplies the token that FireAsync takes.
  ember::CancellationSource source;
  rockets->FireAsync(source.Token());
  EXPECT_EQ(Active<MadMaxOldManRocketDelivery>().size(), 1u);
  Step(0.1, 0.05);
  EXPECT_EQ(Active<MadMaxOldManRocketDelivery>().size(), 1u);
  // Brings the time to 0.25 s, just past the second launch at 0.2 s.
  Step(0.15, 0.05);
  EXPECT_EQ(Active<MadMaxOldManRocketDelivery>().size(), 2u) << "two cells with heroes: two rockets";
  std::vector<int> targets;
  for (auto* rocket : Active<MadMaxOldManRocketDelivery>()) targets.push_back(rocket->GroupId());
  // The order of the cells is not part of the rule, so the ids are sorted before comparing.
  std::sort(targets.begin(), targets.end());
  EXPECT_EQ(targets, (std::vector<int>{1, 7}));
  Step(3, kFrame);
  EXPECT_TRUE(Active<MadMaxOldManRocketDelivery>().empty());
  EXPECT_TRUE(first.StatusApplier()->HasStatus(EHeroStatus::Stunned));
  EXPECT_TRUE(second.StatusApplier()->HasStatus(EHeroStatus::Stunned));

  // With the default cast and recover times every rocket leaves in the same frame.
  PutHero(*cells[3]);
  rockets->SetAbilityBase(AbilityParam::CastTime, 0.15f);
  // The gap becomes (0.15 - 0.15) / 5 = 0, so all three rockets can be counted without running a
  // frame. The first two heroes are still stunned at this point, and their cells are picked all
  // the same.
  rockets->SetAbilityBase(AbilityParam::RecoverTime, 0.15f);
  rockets->FireAsync(source.Token());
  EXPECT_EQ(Active<MadMaxOldManRocketDelivery>().size(), 3u);
}

TEST_F(OldManTest, TheTransformationComesOnceAtItsThresholdAndChangesTheOtherAbilities) {
  BigBossMadMaxOldMan& boss = OldMan();
  Silence(boss);
  auto* transform = AbilityOfKind<MadMaxOldManSkill3Ability>(boss);
  auto* bombs = AbilityOfKind<MadMaxOldManSkill1Ability>(boss);
  ASSERT_NE(transform, nullptr);
  ASSERT_NE(bombs, nullptr);
  transform->SetAbilityBase(AbilityParam::Cooldown, 0);
  // Silence left this skill waiting. The cooldown has to be 0 before the reset, or the timer would
  // start again with the old length and CanActivate would fail for the wrong reason.
  transform->ResetCooldownTimer();
  transform->SetAbilityBase(AbilityParam::IndexCount, 0);
  // Leaves him 1 percent, above a threshold of 0 and exactly at the threshold of 1 set next.
  boss.ReducedCurrentHpByPercentageOfMaxHp(99);
  EXPECT_FALSE(transform->CanActivate()) << "a threshold of 0 is never reached while he lives";
  transform->SetAbilityBase(AbilityParam::IndexCount, 1);
  EXPECT_TRUE(transform->CanActivate()) << "at the threshold";

  transform->SetAbilityBase(AbilityParam::ATK_SPD, 50);
  transform->SetAbilityBase(AbilityParam::BuffPercent, 20);
  // An entry naming an ability he does not have must be passed over without disturbing the shipped
  // entries before it.
  transform->abilityModifierDatas.push_back(
      {"NoSuchAbility", {{AbilityParam::ProjectileCount, StatModKind::Flat, 1}}});
  // Taken before the change, so the checks compare factors: 50 percent gives 1.5 and 20 percent
  // gives 1.2, whatever the shipped values are.
  const float speed = boss.StatModifier()->FinalAtkSpeed();
  const float damage = boss.StatModifier()->Dmg();
  const float count = bombs->GetStat(AbilityParam::ProjectileCount, 1);
  transform->OnActivate();
  EXPECT_TRUE(boss.GetIsTransform());
  EXPECT_FLOAT_EQ(boss.StatModifier()->FinalAtkSpeed(), speed * 1.5f);
  EXPECT_FLOAT_EQ(boss.StatModifier()->Dmg(), damage * 1.2f);
  // Only an increase is required, since its size comes from the shipped entries.
  EXPECT_GT(bombs->GetStat(AbilityParam::ProjectileCount, 1), count) << "the shipped entries apply";
  EXPECT_FALSE(transform->CanActivate()) << "once in a life";
  transform->OnActivate();
  EXPECT_FLOAT_EQ(boss.StatModifier()->FinalAtkSpeed(), speed * 1.5f) << "a second call changes nothing";
}

TEST_F(OldManTest, EachEventOfTheTransformedBombClipStartsABarrageThatWaitsThenHitsRandomPointsOfTheWall) {
  BigBossMadMaxOldMan& boss = OldMan();
  Silence(boss);
  auto* bombs = AbilityOfKind<MadMaxOldManSkill1Ability>(boss);
  ASSERT_NE(bombs, nullptr);
  // Rounding up would make it 3 for each barrage and 6 hits in all, so the 4 expected below also
  // fixes the rounding.
  bombs->SetAbilityBase(AbilityParam::ProjectileCount, 2.5f);  // half to even: 2
  bombs->SetAbilityBase(AbilityParam::ProjectileDelayTime, 0.2f);
  bombs->SetAbilityBase(AbilityParam::DamagePercent, 50);
  // With a tick interval of 10 s and a life of 0.01 s no patch gets to burn, so every recorded hit
  // is a rocket.
  bombs->SetAbilityBase(AbilityParam::DotDuration, 0.01f);  // the patches go out before they burn
  bombs->SetAbilityBase(AbilityParam::TickInterval, 10);
  boss.SetTransform(true);
  const std::size_t before = wall.hits.size();
  // Called twice in place of two events of the clip. The barrages run side by side and do not
  // replace each other.
  bombs->OnEventHit();
  bombs->OnEventHit();
  Step(1.45, 0.05);
  EXPECT_EQ(wall.hits.size(), before) << "each barrage waits 1.5 s";
  Step(0.1, 0.05);
  EXPECT_EQ(wall.hits.size(), before + 2) << "the first rocket of both";
  // Reaches 1.85 s, past the second rockets at 1.5 + 0.2 = 1.7 s.
  Step(0.3, 0.05);
  // Each rocket deals half his damage, rounded up to a whole number, and is not reduced for being
  // one of several.
  const int expected = static_cast<int>(std::ceil(boss.StatModifier()->Dmg() * 0.5f));
  EXPECT_EQ(HitsSince(before), (std::vector<int>(4, expected)));
  Step(1, 0.05);
  // A further second brings nothing, so each barrage ends after its two rockets.
  EXPECT_EQ(wall.hits.size(), before + 4);
}

}  // namespace
TEST_F(OldManTest, EachRocketOfTheBarrageLeavesABurningPatchWhereItHit) {
  BigBossMadMaxOldMan& boss = OldMan();
  Silence(boss);
  auto* bombs = AbilityOfKind<MadMaxOldManSkill1Ability>(boss);
  ASSERT_NE(bombs, nullptr);
  bombs->SetAbilityBase(AbilityParam::ProjectileCount, 1);
  bombs->SetAbilityBase(AbilityParam::DamagePercent, 50);
  bombs->SetAbilityBase(AbilityParam::DotDuration, 2);
  bombs->SetAbilityBase(AbilityParam::DotDmgPercent, 10);
  bombs->SetAbilityBase(AbilityParam::TickInterval, 0.5f);
  boss.SetTransform(true);
  const std::size_t before = wall.hits.size();
  bombs->OnEventHit();
  Step(1.55, 0.05);
  ASSERT_EQ(wall.hits.size(), before + 1) << "the rocket";
  // The point is random, so it is taken from the hit itself to compare the burning with.
  const ember::Vec2 at = wall.hits.back().hitPosition;
  // Slightly more than the patch's 2 s, so that the ticks at 0.5, 1, 1.5 and 2 s all fall inside:
  // 2 / 0.5 = 4.
  Step(2.1, 0.05);
  const int burn = static_cast<int>(std::ceil(boss.StatModifier()->Dmg() * 0.1f));
  std::vector<int> burns = HitsSince(before + 1);
  EXPECT_EQ(burns, std::vector<int>(4, burn)) << "2 s of burning, a tick each 0.5 s";
  // The rocket's own hit and the four ticks.
  EXPECT_EQ(HitsAt(at, before), 5u) << "all on the rocket's point";
}

}  // namespace emberwall

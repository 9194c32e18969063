/*
 * Checks the guards' auras, volleys, last stands, fire patches and board stuns in two settings:
 * the frost aura with shipped enemies on the shipped field, the other rules on a small enemy of
 * 100 hit points with abilities added by hand. Most rules concern one life of an enemy: what a
 * threshold or a fatal blow sets off, that it happens once, and that nothing carries over when the
 * pool hands the same object out again. Abilities that react to wounds get their numbers first,
 * then Setup, then the damage.
 */
#include "battle/enemies/abilities/elite_guard_abilities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../../config/table_fixture.h"
#include "battle/board/character_group.h"
#include "battle/enemies/abilities/elite_volley_abilities.h"
#include "battle/enemies/enemy_fixture.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/heroes/hero_base.h"
#include "config/global_data_config_loader.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {
namespace {

using testing::Hit;

// The glacier warden's frost aura on the shipped field, over a ruin sentinel (armour 10) beside it.
class FrostAuraTest : public testing::ShippedEnemyField {
 protected:
  EnemyAbilityByMySide& AuraOf(EnemyControllerBase& warden) {
    auto* aura = AbilityOfKind<EnemyAbilityByMySide>(warden);
    EXPECT_NE(aura, nullptr);
    return *aura;
  }
};

TEST_F(FrostAuraTest, AnAuraEndedByItsCastersDeathArmoursNobodyAgainNorResumesInItsNextLife) {
  EnemyControllerBase* warden = SpawnShipped("glacier_warden", {0, 8});
  EnemyControllerBase* ally = SpawnShipped("ruin_sentinel", {0.5f, 8});
  ASSERT_TRUE(warden && ally);
  EnemyAbilityByMySide& aura = AuraOf(*warden);
  const float bare = ally->StatModifier()->FinalArmor();
  ASSERT_FLOAT_EQ(bare, 10);
  // Started by hand, so the test need not wait for the warden to cast it.
  aura.OnStartAbility();
  aura.OnActivate();
  // The aura gathers its allies as frames pass, so the sentinel is looked for only after some have
  // run.
  Step(0.1);

  ASSERT_TRUE(aura.IsAffected(*ally));
  EXPECT_FLOAT_EQ(ally->StatModifier()->FinalArmor(), 13) << "30 percent more";

  // Far more than the warden can hold, so one blow is sure to fell it. The checks that follow run
  // before another frame does, so the aura has to end within TakeDamage itself.
  warden->TakeDamage(Hit(1e15), ElementType::None);
  EXPECT_FLOAT_EQ(aura.DurationRemaining(), 0) << "the aura ends with its caster";
  EXPECT_FLOAT_EQ(ally->StatModifier()->FinalArmor(), bare);
  Step(0.3);  // the warden falls for a while before it goes back to its pool
  EXPECT_FALSE(aura.IsAffected(*ally)) << "the falling warden gathers nobody again";
  EXPECT_FLOAT_EQ(ally->StatModifier()->FinalArmor(), bare);
  Step(1);
  ASSERT_FALSE(warden->IsPresent());

  EnemyControllerBase* again = SpawnShipped("glacier_warden", {0, 8});
  // The last part rests on this: state left over from the old life could show only if the same
  // object comes back.
  ASSERT_EQ(again, warden) << "the pool hands the warden out again";
  EXPECT_FLOAT_EQ(AuraOf(*again).DurationRemaining(), 0);
  // Time enough for a leftover aura to take in the sentinel, which still stands beside the warden.
  Step(0.2);
  EXPECT_FLOAT_EQ(ally->StatModifier()->FinalArmor(), bare) << "no aura resumes in the new life";
}

// Rules on small fixtures of their own.
class EliteRuleTest : public testing::EnemyFixture {
 protected:
  EliteRuleTest() {
    GlobalDataConfigLoader& tables = scene.AddChild("Tables").AddComponent<GlobalDataConfigLoader>();
    tables.SetFolder(testing::FixtureTables("enemies"));
    tables.Init();
    MakeBounds();
    templates.AddSource("Projectile/shot", R"(
<EnemyProjectile id="shot" moveType="Bezier" with="CircleCollider DamageDealerHero" trigger="true" radius="0.1"/>)");
    templates.AddSource("Projectile/patch", R"(<FireBombDelivery id="patch"/>)");
  }
  template <typename T>
  std::size_t ActiveOf() {
    // Pooled objects stay in the scene while inactive, so the search finds them too and the count
    // below leaves them out.
    std::vector<T*> found;
    scene.GetComponentsInChildren(found);
    return static_cast<std::size_t>(
        std::count_if(found.begin(), found.end(), [](T* it) { return it->GetNode().ActiveInHierarchy(); }));
  }
};

TEST_F(EliteRuleTest, AVolleyFiresItsCountRoundedHalfToEvenAtLeastOneAndAnAttackOneMore) {
  EnemyControllerBase& archer = Spawn({0, 10});
  auto& attack = Give<EnemyNormalAttack>(archer, "NormalAttack");
  attack.poolEntry.prefab = "Projectile/shot";
  // Room for all 14 shots of the five rounds, so the pool's limit does not hide a missing shot.
  attack.poolEntry.maxSize = 40;
  // With a life of 100 s no shot expires between rounds, and the totals simply add up: 2, 5, 10,
  // 12, 14.
  attack.SetAbilityBase(AbilityParam::ProjectileLifeTime, 100);
  attack.SetAbilityBase(AbilityParam::ProjectileDelayTime, 0);
  std::size_t shots = 0;
  // The count is rounded half to even, raised to at least 1, and the attack adds one: 2.5 gives 2
  // + 1, 3.5 gives 4 + 1, and both 0 and -2 give 1 + 1.
  for (const auto& [count, fired] :
       std::vector<std::pair<float, std::size_t>>{{1, 2}, {2.5f, 3}, {3.5f, 5}, {0, 2}, {-2, 2}}) {
    attack.SetAbilityBase(AbilityParam::ProjectileCount, count);
    attack.OnActivate();
    engine.Frame(1.0 / 60);
    shots += fired;
    EXPECT_EQ(ActiveOf<EnemyProjectile>(), shots) << "ProjectileCount " << count;
  }
}

TEST_F(EliteRuleTest, DieHardAddsOneArrowToTheNormalAttackAndThreeToTheBurstFiveLessOften) {
  EnemyControllerBase& archer = Spawn({0, 10});
  auto& burst = Give<EnemyAbilityDeadeyeDodge>(archer, "BS3-ES1");
  auto& attack = Give<EnemyNormalAttack>(archer, "Arrows");  // the grunt's own attack holds "NormalAttack"
  burst.SetAbilityBase(AbilityParam::ChanceActive, 30);
  burst.SetAbilityBase(AbilityParam::ProjectileCount, 1);
  attack.SetAbilityBase(AbilityParam::ProjectileCount, 1);
  auto& die_hard = Give<EnemyAbilityDieHard>(archer, "DieHard");
  // The normal attack is found by this name, so it must match the one given to Give above. The
  // name and the threshold are set before Setup.
  die_hard.normalAbilityName = "Arrows";
  die_hard.SetAbilityBase(AbilityParam::IndexCount, 40);
  die_hard.Setup(&archer);
  archer.TakeDamage(Hit(50), ElementType::None);
  EXPECT_FALSE(die_hard.IsTriggered()) << "50 of 100 is above 40 percent";
  // Now exactly 40 of 100 are left, and reaching the threshold counts.
  archer.TakeDamage(Hit(10), ElementType::None);
  ASSERT_TRUE(die_hard.IsTriggered());
  // The numbers move by fixed amounts: one arrow becomes 1 + 1, the burst's becomes 1 + 3, and its
  // chance falls from 30 to 25.
  EXPECT_FLOAT_EQ(attack.GetStat(AbilityParam::ProjectileCount, 1), 2);
  EXPECT_FLOAT_EQ(burst.GetStat(AbilityParam::ProjectileCount, 1), 4);
  EXPECT_FLOAT_EQ(burst.GetStat(AbilityParam::ChanceActive, 0), 25);
  archer.TakeDamage(Hit(10), ElementType::None);
  EXPECT_FLOAT_EQ(attack.GetStat(AbilityParam::ProjectileCount, 1), 2) << "once a life";

  auto& never = Give<EnemyAbilityDieHard>(archer, "Never");
  never.Setup(&archer);
  // Only 30 hit points were left, so this blow is fatal. Even death does not set off an ability
  // whose threshold is 0.
  archer.TakeDamage(Hit(39), ElementType::None);
  EXPECT_FALSE(never.IsTriggered()) << "a threshold of 0 never fires";
}

TEST_F(EliteRuleTest, ABurningPatchTicksOnceEachIntervalNotWhilePausedAndGoesBackAfterItsDuration) {
  PoolEntry entry;
  entry.prefab = "Projectile/patch";
  entry.maxSize = 2;
  auto* patch = PoolManager::Ins().Spawn<FireBombDelivery>(entry, {0, -3});
  ASSERT_NE(patch, nullptr);
  // Lasts 1 s, ticks each 0.3 s, and its damage of 7.9 reaches the wall cut down to 7.
  patch->Setup(1, 7.9f, 0.3f);
  engine.SetTimeScale(0);
  Step(1);
  EXPECT_TRUE(wall.hits.empty()) << "a paused game burns nothing";
  engine.SetTimeScale(1);
  // A fourth tick would be due at 1.2 s, after the patch has ended.
  Step(1.05, 0.05);
  ASSERT_EQ(wall.hits.size(), 3u) << "at 0.3, 0.6 and 0.9 s";
  for (const DamageInfo& hit : wall.hits) EXPECT_FLOAT_EQ(hit.damage, 7);
  EXPECT_FALSE(patch->IsActive());
  EXPECT_FALSE(patch->GetNode().ActiveSelf()) << "back in its pool at 1 s";
}

TEST_F(EliteRuleTest, ARebootGetsUpOnceFromTheBlowThatFelledItStrongerAndFallsForGoodNextTime) {
  EnemyControllerBase& sentinel = Spawn({0, 10});
  auto& lunge = Give<EnemyAbilityEngage>(sentinel, "BS5-ES1");
  lunge.SetAbilityBase(AbilityParam::ChanceActive, 35);
  auto& reboot = Give<EnemyAbilityReboot>(sentinel, "Reboot");
  // Here DMG is a bonus in percent, so 50 makes the damage one and a half times what it was.
  reboot.SetAbilityBase(AbilityParam::DMG, 50);
  reboot.Setup(&sentinel);
  const float damage = sentinel.StatModifier()->Dmg();
  // The reboot happens inside this call: when it returns, the sentinel is already up again at full
  // hit points.
  sentinel.TakeDamage(Hit(1e9), ElementType::None);
  ASSERT_TRUE(reboot.IsTriggered());
  EXPECT_FALSE(sentinel.IsDead());
  EXPECT_EQ(sentinel.GetCurrentHp(), sentinel.GetMaxHp());
  EXPECT_FLOAT_EQ(sentinel.StatModifier()->Dmg(), damage * 1.5f);
  // The lunge comes up three points less often, 35 down to 32.
  EXPECT_FLOAT_EQ(lunge.GetStat(AbilityParam::ChanceActive, 0), 32);
  EXPECT_FALSE(sentinel.IsAbilityActive()) << "it fights on as before";
  sentinel.TakeDamage(Hit(1e9), ElementType::None);
  EXPECT_TRUE(sentinel.IsDead());
}

TEST_F(EliteRuleTest, ABoardPickTakesDistinctCellsAtMostTheCandidatesAndNoneForANeedBelowOne) {
  std::vector<CharacterGroup*> cells = MakeBoard();
  cells[3]->SetLocked(true);
  BoardPick pick;
  // Room for 32 cells, more than the board's 18.
  pick.Size(32);
  const int count = pick.BuildCandidates(true);
  EXPECT_EQ(count, 17) << "the locked cell is left out";
  EXPECT_EQ(pick.PickK(0, count), 0);
  // A need of 40 is cut to the 17 open cells, which are then all picked.
  for (const auto& [need, picked] : std::vector<std::pair<int, int>>{{5, 5}, {40, 17}}) {
    ASSERT_EQ(pick.PickK(need, count), picked) << need;
    std::set<int> ids;
    // Picked returns the cell's index on the board, which is why the locked cells[3] can be looked
    // up as 3.
    for (int i = 0; i < picked; ++i) ids.insert(pick.Picked(i));
    EXPECT_EQ(static_cast<int>(ids.size()), picked) << "no cell twice";
    EXPECT_FALSE(ids.count(3)) << "never the locked cell";
  }
}

TEST_F(EliteRuleTest, AShieldSmashOverTheWholeBoardStunsItsCountRoundedUpOrEveryCandidate) {
  std::vector<CharacterGroup*> cells = MakeBoard();
  std::vector<HeroBase*> heroes;
  for (CharacterGroup* cell : cells) heroes.push_back(&PutHero(*cell));
  EnemyControllerBase& warden = Spawn({0, 1});
  auto& smash = Give<EnemyAbilityShieldSmash>(warden, "BS4-C2-ES3");
  smash.targetScope = ETargetGroupScope::AllGrid;
  smash.Setup(&warden);
  // 2.5 is rounded up to 3 heroes, and -1 stands for no limit, so all 18 are stunned.
  for (const auto& [need, stunned] : std::vector<std::pair<float, int>>{{2.5f, 3}, {5, 5}, {-1, 18}}) {
    // Stuns from the round before would still be running and would be counted with the new ones.
    for (HeroBase* hero : heroes) hero->StatusApplier()->StopStatus(EHeroStatus::Stunned);
    smash.SetAbilityBase(AbilityParam::SummonCount, need);
    // Called directly, so neither the swing nor its cooldown has to be waited for.
    smash.ApplyStunnedToTargets();
    EXPECT_EQ(
        std::count_if(heroes.begin(), heroes.end(),
                      [](HeroBase* hero) { return hero->StatusApplier()->HasStatus(EHeroStatus::Stunned); }),
        stunned)
        << "SummonCount " << need;
  }
}

}  // namespace
}  // namespace emberwall

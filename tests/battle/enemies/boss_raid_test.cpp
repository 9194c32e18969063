// The great boss frame and the elder tree on the real field, with the shipped tree, its rows and the
// boss-raid table: the rage and the interruption gauge, the rage stun, the intro's bonus and bar, the death
// that wins the level, and what is the tree's own (the alternating blow, the threshold of its root call, the
// disciples' count, the seed storm's throws and heals, the stun of the heroes who hurt it most). Numbers that
// balancing may change are read from the tables, and where a rule needs its own, the test sets them on the
// ability.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "battle/enemies/abilities/elder_tree_abilities.h"
#include "battle/enemies/big_boss_elder_tree.h"
#include "battle/enemies/enemy_fixture.h"
#include "battle/heroes/hero_buffs.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle/modifiers/pre_healing_event.h"
#include "battle/run/hero_buff_manager.h"
#include "battle/run/hero_manager.h"
#include "battle/run/hero_statistical_manager.h"
#include "battle/ui/canvas_boss_raid_heath_bar.h"
#include "engine/space/collider.h"

namespace emberwall {
namespace {

using testing::Hit;
using testing::ShippedEnemyField;

constexpr double kFrame = 1.0 / 30;

// Starts from the fixture's plain hit and changes only its kind, because the kind decides how much
// a hit adds to a raged boss's interruption gauge.
HeroDamageInfo HitOfKind(EAbilityKind kind, double damage = 10) {
  HeroDamageInfo hit = Hit(damage);
  hit.abilityKind = kind;
  return hit;
}

class BossRaidTest : public ShippedEnemyField {
 protected:
  BossRaidTest() {
    // The battle wall has to carry a collider before the tree attacks, or the shots that look for
    // one would have nothing to meet.
    auto& collider = wall_node.AddComponent<ember::BoxCollider>();
    collider.size = {20, 0.5f};
    collider.layer = 1;  // the shipped wall's own layer, the one the shipped shots meet
    completed_ = EventDispatcher::Instance().RegisterListener(EventID::SubChapterCompleted,
                                                              [this](const std::any&) { ++completions; });
  }
  // The dispatcher is a singleton that outlives the fixture and the registered lambda captures
  // this, so the handle kept from the constructor is given back here. Otherwise a later test's win
  // would call into a destroyed object.
  ~BossRaidTest() override {
    EventDispatcher::Instance().RemoveListener(EventID::SubChapterCompleted, completed_);
  }

  // The tree at the raid spawn point, its intro played out.
  BigBossElderTree& Tree() {
    auto* tree = dynamic_cast<BigBossElderTree*>(SpawnShipped("elder_tree", {0, 7}));
    EXPECT_NE(tree, nullptr);
    // The loop is bounded at 200 frames, about 6.7 s of game time, so an intro that never ends
    // fails the check below instead of hanging the run.
    for (int i = 0; i < 200 && tree->IsSpawningIntro(); ++i) engine.Frame(kFrame);
    EXPECT_FALSE(tree->IsSpawningIntro());
    return *tree;
  }
  // Writes the rage value directly, so a test can bring the boss to full rage without landing the
  // hits that would build it up.
  static void SetRage(EnemyControllerBase& boss, int value) {
    boss.StatModifier()->CurrentRage()->Set(value);
  }
  static int Rage(EnemyControllerBase& boss) { return boss.StatModifier()->CurrentRage()->Value(); }

  int completions = 0;

 private:
  EventDispatcher::Handle completed_;
};

TEST_F(BossRaidTest, HitsRegenerateRageUntilItRagesThenFillTheGaugeThatStunsItOnce) {
  BigBossElderTree& tree = Tree();
  const int regen = tree.StatModifier()->FinalRageRegen();
  ASSERT_GT(regen, 0);
  // Starting from the maximum makes the next hit's regeneration land wholly above it. With a
  // maximum of 100 and a regeneration of 5 the expected rage is 105, where a clamp would leave
  // 100.
  SetRage(tree, tree.StatModifier()->MaxRage());
  tree.TakeDamage(HitOfKind(EAbilityKind::NormalAttack), ElementType::None);
  EXPECT_EQ(Rage(tree), tree.StatModifier()->MaxRage() + regen) << "no cap on the rage";

  std::vector<EBossRaidStatus> seen;
  ember::Node& listener = scene.AddChild("Listener");
  // The same listener node registers twice and yet a single call is expected later. The handler
  // records the status it sees at the moment of the call, which shows that the status changes
  // before the handlers run.
  for (int i = 0; i < 2; ++i)
    tree.RegisterInterruptionHandler(listener, [&] { seen.push_back(tree.Status()); });
  tree.BeginRageState();
  EXPECT_EQ(tree.Status(), EBossRaidStatus::Raged);
  // Read after the rage state begins, so the comparison below isolates what the hit does from
  // anything the change of state does to the rage.
  const int rage = Rage(tree);
  tree.TakeDamage(HitOfKind(EAbilityKind::Skill), ElementType::None);
  EXPECT_FLOAT_EQ(tree.CurrentInteruptionValue(), tree.InterruptionValueOf(EAbilityKind::Skill));
  EXPECT_EQ(Rage(tree), rage) << "a raged boss's hits fill the gauge, not the rage";

  const float ult = tree.InterruptionValueOf(EAbilityKind::Ultimate);
  ASSERT_GT(ult, 0);
  ASSERT_GT(tree.MaxStun(), 0);
  int hits = 0;
  // Filling the gauge calls the handler, which ends the loop. The limit of 1000 hits keeps a gauge
  // that never fills from looping forever.
  while (seen.empty() && hits < 1000) {
    tree.TakeDamage(HitOfKind(EAbilityKind::Ultimate), ElementType::None);
    ++hits;
  }
  EXPECT_EQ(seen, std::vector{EBossRaidStatus::Stunned}) << "one handler, called once, after the status";
  // The skill hit above has already filled part of the gauge, so only the rest is divided among
  // the ultimates, and a partial last hit counts whole. With a gauge of 100, a skill worth 5 and
  // an ultimate worth 30, 95 / 30 rounds up to 4 hits.
  EXPECT_EQ(hits, static_cast<int>(
                      std::ceil((tree.MaxStun() - tree.InterruptionValueOf(EAbilityKind::Skill)) / ult)));
  // The hit that fills the gauge also empties it, and the boss cannot be interrupted again while
  // it is stunned.
  EXPECT_FLOAT_EQ(tree.CurrentInteruptionValue(), 0);
  EXPECT_FALSE(tree.IsInteruptable());
}

TEST_F(BossRaidTest, TheRageStunEndsOnTimeUnlessANewRageEndCancelsIt) {
  BigBossElderTree& tree = Tree();
  int ended = 0;
  tree.PlayRageStunFor(1, [&] { ++ended; });
  // The two steps bracket the one-second stun: the callback must still be silent at 0.9 s and must
  // have run by 1.1 s.
  Step(0.9, kFrame);
  EXPECT_EQ(ended, 0);
  Step(0.2, kFrame);
  EXPECT_EQ(ended, 1);

  tree.PlayRageStunFor(1, [&] { ++ended; });
  // Ending the rage drops the pending stun together with its callback. The two seconds that follow
  // run well past the moment it would have fired, so the count has to stay at 1.
  tree.EndRageState(EBossRaidStatus::Normal);
  Step(2, kFrame);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(tree.IsRageStunning());
}

TEST_F(BossRaidTest, TheIntroBuffsTheHeroesAndOpensTheBarAndTheDeathWinsTheLevelAfterItsDelay) {
  BigBossElderTree& tree = Tree();
  float range_bonus = 0;
  // Sums every permanent attack range buff instead of stopping at the first, so a bonus granted
  // twice would show up as a wrong total.
  for (const auto& [buff, value] : HeroBuffManager::Ins().PermaBuffValues()) {
    if (dynamic_cast<const HeroBuffAttackRange*>(buff.get())) range_bonus += buff->GetBuffValue();
  }
  EXPECT_FLOAT_EQ(range_bonus, 10);
  ASSERT_TRUE(screens->IsOpened<CanvasBossRaidHeathBar>());
  EXPECT_EQ(screens->GetUI<CanvasBossRaidHeathBar>()->BoundBoss(), &tree);

  int interrupted = 0;
  ember::Node& listener = scene.AddChild("Listener");
  tree.RegisterInterruptionHandler(listener, [&] { ++interrupted; });
  tree.BeginRageState();
  // The damage is far beyond the tree's hit points, so this one hit kills it while it is raged.
  // The status, the handler call and the closed bar are all checked before another frame runs.
  tree.TakeDamage(Hit(1e15), ElementType::None);
  EXPECT_EQ(tree.Status(), EBossRaidStatus::Normal) << "a raged boss dies back to normal";
  EXPECT_EQ(interrupted, 1);
  EXPECT_FALSE(screens->IsOpened<CanvasBossRaidHeathBar>());
  // The win is bracketed around the tree's own delay: nothing 0.1 s before it, one completion 0.1
  // s after it, and still one two seconds later.
  Step(tree.delayDyingTime - 0.1, kFrame);
  EXPECT_EQ(completions, 0);
  Step(0.2, kFrame);
  EXPECT_EQ(completions, 1);
  Step(2, kFrame);
  EXPECT_EQ(completions, 1);
}

TEST_F(BossRaidTest, TheTreesBlowsAlternateAndABlockedBlowNeitherLandsNorAdvances) {
  BigBossElderTree& tree = Tree();
  auto* attack = AbilityOfKind<EnemyElderTreeAttackAbility>(tree);
  ASSERT_NE(attack, nullptr);
  std::vector<std::string> clips;
  const std::size_t before = wall.hits.size();
  // Waits for three new hits on the wall, for at most 600 frames or 20 s.
  for (int i = 0; i < 600 && wall.hits.size() < before + 3; ++i) {
    const std::size_t hits = wall.hits.size();
    engine.Frame(kFrame);
    // The counter is read right after the frame in which the hit landed, when it has already moved
    // on: 2 means the first blow of the pair has just struck, any other value the second.
    if (wall.hits.size() > hits) clips.push_back(attack->countAttackHit == 2 ? "attack" : "attack2");
  }
  EXPECT_EQ(clips, (std::vector<std::string>{"attack", "attack2", "attack"}));

  SetRage(tree, tree.StatModifier()->MaxRage());  // the seed storm is due: the blow holds back
  ASSERT_TRUE(attack->ShouldBlockNormalAttack());
  const int count = attack->countAttackHit;
  const std::size_t hits = wall.hits.size();
  // The ability is driven by hand, past the caster's own choice, so the blow must be held back by
  // the ability itself.
  attack->OnStartAbility();
  attack->OnActivate();
  EXPECT_EQ(attack->countAttackHit, count);
  EXPECT_EQ(wall.hits.size(), hits);
}

TEST_F(BossRaidTest, TheRootCallHoldsOnlyStrictlyBelowItsThresholdAndNeverAtZero) {
  BigBossElderTree& tree = Tree();
  auto* roots = AbilityOfKind<EnemyElderTreeSkill2Ability>(tree);
  ASSERT_NE(roots, nullptr);
  const float threshold = roots->GetStat(AbilityParam::IndexCount, 0);
  ASSERT_GT(threshold, 0);
  // Leaves the tree 0.01 points above the threshold. With a threshold of 50 it loses 49.99 % and
  // stands at 50.01 %, and the further 1 % below takes it to 49.01 %.
  tree.ReducedCurrentHpByPercentageOfMaxHp(100 - threshold - 0.01f);
  EXPECT_FALSE(roots->IsHpBelowActivationThreshold()) << "just above the threshold";
  tree.ReducedCurrentHpByPercentageOfMaxHp(1);
  EXPECT_TRUE(roots->IsHpBelowActivationThreshold());
  // A threshold of zero switches the call off, even though the tree is now hurt enough for the
  // shipped one.
  roots->SetAbilityBase(AbilityParam::IndexCount, 0);
  EXPECT_FALSE(roots->IsHpBelowActivationThreshold());
  EXPECT_FALSE(roots->CanActivate());
}

TEST_F(BossRaidTest, TheDisciplesCountRoundsHalfToEvenAndTheyStartWithTheirShareOfTheTree) {
  BigBossElderTree& tree = Tree();
  auto* drop = AbilityOfKind<EnemyElderTreeSkill1Ability>(tree);
  ASSERT_NE(drop, nullptr);
  drop->SetAbilityBase(AbilityParam::BuffPercent, 2);
  // The list names the stats a disciple takes from the tree. With BuffPercent at 2, its hit points
  // are 2 % of the tree's maximum.
  const ElderTreeSummon summon{drop->summoningId, {EStatType::Hp}};
  // The halves tell the rounding rules apart: 0.5 gives 0 and 2.5 gives 2, where rounding halves
  // up would give 1 and 3.
  for (auto [count, expected] : {std::pair{0.5f, 0}, {1.0f, 1}, {1.5f, 2}, {2.5f, 2}}) {
    drop->SetAbilityBase(AbilityParam::SummonCount, count);
    // Disciples of earlier rounds are still on the field, so each round compares the growth of the
    // list and not its size.
    const std::size_t before = mob->SummoningEnemiesAlive().size();
    EXPECT_EQ(summon.SummonDisciple(*drop, nullptr, "test"), expected) << count;
    ASSERT_EQ(mob->SummoningEnemiesAlive().size(), before + expected);
    if (expected > 0) {
      const EnemyControllerBase& disciple = *mob->SummoningEnemiesAlive().back();
      EXPECT_NEAR(disciple.GetCurrentHp().ToDouble(), tree.GetMaxHp().ToDouble() * 0.02, 1e-3);
    }
  }
  // An unknown enemy id summons nothing and reports zero.
  EXPECT_EQ((ElderTreeSummon{"no_such_enemy", {}}.SummonDisciple(*drop, nullptr, "test")), 0);
}

// Felled in the middle of its seed storm, the tree throws nothing more: only the pod already in the air
// lands.
TEST_F(BossRaidTest, AFelledTreeThrowsNoMoreSeedPods) {
  BigBossElderTree& tree = Tree();
  auto* storm = AbilityOfKind<EnemyElderTreeSkill3Ability>(tree);
  ASSERT_NE(storm, nullptr);
  // Five pods half a second apart spread the throws over about two seconds, so the death right
  // after activation falls early in the storm and the five seconds below cover all the rest.
  storm->SetAbilityBase(AbilityParam::ProjectileCount, 5);
  storm->SetAbilityBase(AbilityParam::ProjectileDelayTime, 0.5f);
  storm->OnStartAbility();
  storm->OnActivate();
  tree.TakeDamage(Hit(1e15), ElementType::None);
  const std::size_t before = wall.hits.size();
  Step(5, kFrame);
  EXPECT_LE(wall.hits.size(), before + 1);
}

struct HealCut {
  // The event arrives by reference, so zeroing the amount here changes what the healer then
  // applies.
  void OnHeal(PreHealingEvent& e) { e.healAmount = BigNumber(); }
};

TEST_F(BossRaidTest, TheSeedStormThrowsApartAndHealsWithEveryThrowUnlessARuleCutsTheHeal) {
  BigBossElderTree& tree = Tree();
  auto* storm = AbilityOfKind<EnemyElderTreeSkill3Ability>(tree);
  ASSERT_NE(storm, nullptr);
  storm->SetAbilityBase(AbilityParam::ProjectileCount, 3);
  storm->SetAbilityBase(AbilityParam::ProjectileDelayTime, 0.2f);
  storm->SetAbilityBase(AbilityParam::HpPercentage, 5);
  // Half the hit points leave room for three heals of 5 %, from 50 to 65, without reaching the
  // cap.
  tree.ReducedCurrentHpByPercentageOfMaxHp(50);
  auto share = [&] { return tree.GetCurrentHp().ToDouble() / tree.GetMaxHp().ToDouble() * 100; };
  ember::CancellationSource source;
  storm->ApplyHeal(source.Token());
  EXPECT_NEAR(share(), 55, 1e-6) << "the first throw at once";
  // The short steps add up to 0.1, 0.3 and 0.6 s, placing each check between two throws, which
  // fall at 0, 0.2 and 0.4 s.
  Step(0.1, 0.05);
  EXPECT_NEAR(share(), 55, 1e-6) << "the next one 0.2 s later";
  Step(0.2, 0.05);
  EXPECT_NEAR(share(), 60, 1e-6);
  Step(0.3, 0.05);
  EXPECT_NEAR(share(), 65, 1e-6);
  Step(2, kFrame);
  EXPECT_NEAR(share(), 65, 1e-6) << "three throws, three heals";

  HealCut cut;
  GamePlayEventBus::OnPreHealing.Subscribe<&HealCut::OnHeal>(&cut);
  storm->HealSelf(5);
  // The bus is shared and holds a pointer to a local object, so the subscription must end before
  // that object goes, and before the uncut heal below.
  GamePlayEventBus::OnPreHealing.Unsubscribe<&HealCut::OnHeal>(&cut);
  EXPECT_NEAR(share(), 65, 1e-6);
  storm->HealSelf(100);
  EXPECT_DOUBLE_EQ(tree.GetCurrentHp().ToDouble(), tree.GetMaxHp().ToDouble()) << "capped at the maximum";
}

TEST_F(BossRaidTest, TheSeedStormStunsEveryHeroOfTheTopKindsInUnlockedCells) {
  BigBossElderTree& tree = Tree();
  auto* storm = AbilityOfKind<EnemyElderTreeSkill3Ability>(tree);
  ASSERT_NE(storm, nullptr);
  // For this ability the count is the number of top hero kinds to stun, not a number of summons.
  storm->SetAbilityBase(AbilityParam::SummonCount, 1);
  std::vector<CharacterGroup*> cells = MakeBoard();
  HeroBase& first = PutHero(*cells[0]);
  HeroBase& second = PutHero(*cells[4]);
  HeroBase& locked = PutHero(*cells[8]);
  HeroBase& other = PutHero(*cells[2]);
  for (HeroBase* hero : {&first, &second, &locked}) hero->id = "skeleton_archer";
  other.id = "pyro_slime";
  cells[8]->SetLocked(true);
  HeroStatisticalManager& statistics = HeroStatisticalManager::Ins();
  // Damage is recorded per hero id, not per hero on the board. With one top kind, 500 beats 100
  // and every archer becomes a target wherever it stands.
  statistics.AddHeroStatisticalData("pyro_slime", BigNumber(100));
  statistics.AddHeroStatisticalData("skeleton_archer", BigNumber(500));
  ASSERT_EQ(storm->BuildTopDamageHeroIds(), std::vector<std::string>{"skeleton_archer"});
  storm->ApplyStunToTopDamageHeroes();
  EXPECT_TRUE(first.StatusApplier()->HasStatus(EHeroStatus::Stunned));
  EXPECT_TRUE(second.StatusApplier()->HasStatus(EHeroStatus::Stunned)) << "the same kind in another cell";
  EXPECT_FALSE(locked.StatusApplier()->HasStatus(EHeroStatus::Stunned)) << "a locked cell is skipped";
  EXPECT_FALSE(other.StatusApplier()->HasStatus(EHeroStatus::Stunned)) << "not among the top kinds";
}

}  // namespace
}  // namespace emberwall

// Lothrian and her companions on the real field, with the shipped queen, her rows and the boss-raid table:
// the disciples' count, point and stats, the hounds at the golem gates, the mending by enemy type, the ruin
// at its threshold with its skin, flag and modifiers, and the handmaiden's alternating blows and board
// blocks. Where a rule needs its own numbers, the test sets them on the ability.
#include "battle/enemies/lothrian.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/enemies/abilities/lothrian_abilities.h"
#include "battle/enemies/animation_controller_rig.h"
#include "battle/enemies/enemy_fixture.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle/modifiers/pre_healing_event.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_instance.h"

namespace emberwall {
namespace {

using testing::ShippedEnemyField;

// Each of her tests spawns a live queen, overwrites the parameters its rule depends on and calls
// the ability directly, so the expected numbers follow from values in the test and not from
// balancing. Queen() comes first because it runs frames until the intro is over. Summoning tests
// note the size of the living-summons list just before the cast and read the newcomers from that
// index on. Only the ruin is left to her own caster. The two handmaiden tests need no queen and
// put the component on a bare node.
constexpr double kFrame = 1.0 / 30;

class LothrianTest : public ShippedEnemyField {
 protected:
  // Lothrian at the raid spawn point, her intro played out.
  Lothrian& Queen() {
    auto* queen = dynamic_cast<Lothrian*>(SpawnShipped("lothrian", {0, 7}));
    EXPECT_NE(queen, nullptr);
    // At most 200 frames of 1/30 s, about 6.7 s, so an intro that never ends fails the check below
    // instead of hanging the test.
    for (int i = 0; i < 200 && queen->IsSpawningIntro(); ++i) engine.Frame(kFrame);
    EXPECT_FALSE(queen->IsSpawningIntro());
    return *queen;
  }
  // A golem gate of the battlefield at `at`.
  void AddGolemGate(ember::Vec2 at) {
    ember::Node& gate = bounds->GetNode().AddChild("Gate");
    gate.SetWorldPosition(at);
    // Gates are appended, so calling this twice gives the hounds two points to come from.
    bounds->tfSpawnPointsGolem.emplace_back(gate);
  }
  // Works because new summons join the end of the list: with `before` 3 and five alive, it returns
  // entries 3 and 4. Take `before` right before the cast and run no frame in between, or a death
  // could shift the indices.
  std::vector<EnemyControllerBase*> NewSummons(std::size_t before) const {
    const auto& all = mob->SummoningEnemiesAlive();
    std::vector<EnemyControllerBase*> out;
    for (std::size_t i = before; i < all.size(); ++i) out.push_back(all[i].Get());
    return out;
  }
  // An enemy with another kind of controller, or a rig without a skeleton, yields an empty string,
  // so a comparison with a skin name fails without a crash.
  static std::string SkinOf(EnemyControllerBase& enemy) {
    auto* rig = dynamic_cast<AnimationControllerRig*>(enemy.AnimationController());
    return rig && rig->SkeletonAnimation() ? rig->SkeletonAnimation()->Instance().Skin() : std::string();
  }
};

TEST_F(LothrianTest, TheDisciplesComeCeiledInNumberAtOnePointWithTheListedSharesOfTheQueen) {
  Lothrian& queen = Queen();
  auto* call = AbilityOfKind<LothrianSkill1Ability>(queen);
  ASSERT_NE(call, nullptr);
  // Read as a percentage of the queen's maximum hit points, 2 becoming the factor 0.02 below.
  // ChanceActive does the same for damage, where 100 means her full damage.
  call->SetAbilityBase(AbilityParam::BuffPercent, 2);
  call->SetAbilityBase(AbilityParam::ChanceActive, 100);
  call->mofidiStats = {EStatType::Hp, EStatType::Damage};
  // A fractional count goes up to the next whole number, 1.5 giving 2, while whole counts stay as
  // they are and 0 summons nobody.
  for (auto [count, expected] : {std::pair{0.0f, 0}, {1.0f, 1}, {1.5f, 2}, {2.0f, 2}}) {
    call->SetAbilityBase(AbilityParam::SummonCount, count);
    call->OnStartAbility();
    const std::size_t before = mob->SummoningEnemiesAlive().size();
    EXPECT_EQ(call->SummonDiscipleAsync(), expected) << count;
    const std::vector<EnemyControllerBase*> disciples = NewSummons(before);
    ASSERT_EQ(disciples.size(), static_cast<std::size_t>(expected));
    // Equal coordinates collapse into one entry, so two disciples standing even slightly apart
    // would leave two entries.
    std::set<std::pair<float, float>> points;
    for (EnemyControllerBase* disciple : disciples) {
      points.insert({disciple->WorldPosition().x, disciple->WorldPosition().y});
      EXPECT_NEAR(disciple->GetCurrentHp().ToDouble(), queen.GetMaxHp().ToDouble() * 0.02, 1e-3);
      // Current and maximum are both checked, so a disciple arrives with full health on the
      // reduced maximum.
      EXPECT_NEAR(disciple->GetMaxHp().ToDouble(), queen.GetMaxHp().ToDouble() * 0.02, 1e-3);
      EXPECT_FLOAT_EQ(disciple->StatModifier()->Dmg(), queen.StatModifier()->Dmg());
    }
    // At most one and not exactly one, because the round with a count of 0 leaves the set empty.
    EXPECT_LE(points.size(), 1u) << "one cast, one point";
  }
}

TEST_F(LothrianTest, DisciplesTakeTheQueensAttackAndMoveSpeedWhenListedAndKeepTheirOwnOtherwise) {
  Lothrian& queen = Queen();
  auto* call = AbilityOfKind<LothrianSkill1Ability>(queen);
  ASSERT_NE(call, nullptr);
  call->SetAbilityBase(AbilityParam::SummonCount, 1);
  // The share of the queen's attack speed that a disciple gets once the stat is listed: 50 gives
  // the factor 0.5. Move speed has no such share and is taken over whole.
  call->SetAbilityBase(AbilityParam::ATK_SPD, 50);

  // Neither speed is listed here, so this disciple shows the values of its own row.
  call->mofidiStats = {EStatType::Hp};
  std::size_t before = mob->SummoningEnemiesAlive().size();
  ASSERT_EQ(call->SummonDiscipleAsync(), 1);
  const EnemyControllerBase& plain = *NewSummons(before).front();
  const float ownAttackSpeed = plain.StatModifier()->FinalAtkSpeed();
  const float ownMoveSpeed = plain.StatModifier()->MoveSpeed();

  call->mofidiStats = {EStatType::AttackSpeed, EStatType::MoveSpeed};
  // Must be taken again, otherwise front() would return the first disciple and the comparison
  // would test the wrong one.
  before = mob->SummoningEnemiesAlive().size();
  ASSERT_EQ(call->SummonDiscipleAsync(), 1);
  const EnemyControllerBase& fast = *NewSummons(before).front();
  EXPECT_FLOAT_EQ(fast.StatModifier()->FinalAtkSpeed(), queen.StatModifier()->FinalAtkSpeed() * 0.5f);
  EXPECT_FLOAT_EQ(fast.StatModifier()->MoveSpeed(), queen.StatModifier()->MoveSpeed());
  // The first disciple is read again after the second cast, to show that the overrides belong to
  // one summon and not to shared data.
  EXPECT_FLOAT_EQ(plain.StatModifier()->FinalAtkSpeed(), ownAttackSpeed) << "earlier disciples keep theirs";
  EXPECT_FLOAT_EQ(plain.StatModifier()->MoveSpeed(), ownMoveSpeed);
}

TEST_F(LothrianTest, TheHoundsComeAtTheGolemGatesWithOnlyHitPointsAndDamageOverridden) {
  Lothrian& queen = Queen();
  AddGolemGate({-3, 9});
  AddGolemGate({3, 9});
  auto* hounds = AbilityOfKind<LothrianUltAbility>(queen);
  ASSERT_NE(hounds, nullptr);
  hounds->SetAbilityBase(AbilityParam::SummonCount, 6);
  hounds->SetAbilityBase(AbilityParam::BuffPercent, 3);
  hounds->SetAbilityBase(AbilityParam::ChanceActive, 50);
  // MoveSpeed is listed on purpose: the disciples would take it over, the hounds must not.
  hounds->modifyStats = {EStatType::Hp, EStatType::Damage, EStatType::MoveSpeed};
  const std::size_t before = mob->SummoningEnemiesAlive().size();
  ASSERT_EQ(hounds->SummonDiscipleAsync(), 6);
  for (EnemyControllerBase* hound : NewSummons(before)) {
    const ember::Vec2 at = hound->WorldPosition();
    // Taking the absolute value of x accepts either gate, since -3 and 3 both come to 0 after the
    // subtraction. How the six hounds divide between the gates is left open.
    EXPECT_TRUE(std::abs(std::abs(at.x) - 3) < 1e-3f && std::abs(at.y - 9) < 1e-3f) << at.x << " " << at.y;
    EXPECT_NEAR(hound->GetMaxHp().ToDouble(), queen.GetMaxHp().ToDouble() * 0.03, 1e-3);
    EXPECT_FLOAT_EQ(hound->StatModifier()->Dmg(), queen.StatModifier()->Dmg() * 0.5f);
    // Proves something only while the shipped hound and the shipped queen have different move
    // speeds.
    EXPECT_NE(hound->StatModifier()->MoveSpeed(), queen.StatModifier()->MoveSpeed()) << "not overridden";
  }
}

// Listener that sets the amount in the event to zero before the heal is applied. The event comes
// by reference, so the healer sees the change.
struct HealCut {
  void OnHeal(PreHealingEvent& e) { e.healAmount = BigNumber(); }
};

TEST_F(LothrianTest, TheMendingHealsEachEnemyInItsAreaByItsTypeAndNeverAboveItsMaximum) {
  Lothrian& queen = Queen();
  auto* mend = AbilityOfKind<LothrianSkill2Ability>(queen);
  ASSERT_NE(mend, nullptr);
  // Percentages of the maximum, added to the current share: from 50 the walker reaches 65, the
  // shaman 60 and the queen 55.
  mend->SetAbilityBase(AbilityParam::CommonBuffPercent, 15);
  mend->SetAbilityBase(AbilityParam::EliteBuffPercent, 10);
  mend->SetAbilityBase(AbilityParam::BossBuffPercent, 5);
  // The area is measured from the ability's own node, so offsets of 1 lie inside it and the one of
  // 40 lies outside.
  const ember::Vec2 centre = mend->GetNode().WorldPosition();
  struct Case {
    EnemyControllerBase* enemy;
    double expected;  // percent after the heal, from 50
  };
  std::vector<Case> cases = {
      {SpawnShipped("goblin_walker", centre + ember::Vec2{-1, 0}), 65},
      {SpawnShipped("goblin_shaman", centre + ember::Vec2{1, 0}), 60},
      {SpawnShipped("stone_golem", centre + ember::Vec2{0, 1}), 50},  // golems are not healed
      {&queen, 55},                                                   // she mends herself too
  };
  // Never hurt, so any heal that ignored the maximum would lift it above 100.
  EnemyControllerBase* full = SpawnShipped("goblin_walker", centre + ember::Vec2{0, -1});
  EnemyControllerBase* far = SpawnShipped("goblin_walker", centre + ember::Vec2{0, -40});
  for (const Case& c : cases) {
    ASSERT_NE(c.enemy, nullptr);
    c.enemy->ReducedCurrentHpByPercentageOfMaxHp(50);
  }
  far->ReducedCurrentHpByPercentageOfMaxHp(50);
  engine.Frame(kFrame);  // the space takes the new enemies in
  mend->HealAlliesInRange();
  auto share = [](EnemyControllerBase& e) {
    return e.GetCurrentHp().ToDouble() / e.GetMaxHp().ToDouble() * 100;
  };
  for (const Case& c : cases) EXPECT_NEAR(share(*c.enemy), c.expected, 1e-3) << c.enemy->Id();
  EXPECT_NEAR(share(*full), 100, 1e-6) << "a full enemy stays full";
  EXPECT_NEAR(share(*far), 50, 1e-6) << "outside the area";

  HealCut cut;
  GamePlayEventBus::OnPreHealing.Subscribe<&HealCut::OnHeal>(&cut);
  // Without the listener these 15 points would take the walker from 65 to 80.
  mend->HealAlly(*cases.front().enemy, 15);
  // The bus outlives this test and was given the address of a local, so the listener has to leave
  // before `cut` is destroyed.
  GamePlayEventBus::OnPreHealing.Unsubscribe<&HealCut::OnHeal>(&cut);
  EXPECT_NEAR(share(*cases.front().enemy), 65, 1e-3) << "a rule that cuts the heal to 0 stops it";
}

TEST_F(LothrianTest, TheRuinFiresAtItsThresholdOnceAndLeavesHerTransformedSkinnedAndStronger) {
  Lothrian& queen = Queen();
  auto* ruin = AbilityOfKind<LothrianSkill3Ability>(queen);
  auto* call = AbilityOfKind<LothrianSkill1Ability>(queen);
  ASSERT_NE(ruin, nullptr);
  ASSERT_NE(call, nullptr);
  // With no entries the extra summon expected further down could not come from anywhere, so the
  // test stops here with a clear cause.
  ASSERT_FALSE(ruin->abilityModifierDatas.empty());
  EXPECT_EQ(SkinOf(queen), "ruined_king");
  EXPECT_FALSE(queen.GetIsTransform());

  ruin->SetAbilityBase(AbilityParam::IndexCount, 40);
  // Leaves 40.1 percent against a threshold of 40. The next 0.1 brings her to exactly 40, which
  // already counts.
  queen.ReducedCurrentHpByPercentageOfMaxHp(59.9f);
  EXPECT_FALSE(ruin->CanActivate()) << "just above the threshold";
  queen.ReducedCurrentHpByPercentageOfMaxHp(0.1f);
  EXPECT_TRUE(ruin->CanActivate()) << "at the threshold";
  ruin->SetAbilityBase(AbilityParam::IndexCount, 0);
  EXPECT_FALSE(ruin->CanActivate()) << "0: never while she lives";
  // The threshold is put back because the caster, not the test, must start the ruin in the loop
  // below.
  ruin->SetAbilityBase(AbilityParam::IndexCount, 40);

  // Read before the ruin, so the check holds for any shipped count and tests only the increase of
  // one.
  const float summons = call->GetStat(AbilityParam::SummonCount, 1);
  for (int i = 0; i < 600 && !queen.GetIsTransform(); ++i) engine.Frame(kFrame);  // her caster tries it first
  EXPECT_FALSE(ruin->CanActivate()) << "once per life";
  EXPECT_TRUE(queen.GetIsTransform());
  EXPECT_EQ(SkinOf(queen), LothrianSkill3Ability::DEFAULT_TRANSFORMED_SKIN);
  EXPECT_FLOAT_EQ(call->GetStat(AbilityParam::SummonCount, 1), summons + 1);

  // A killed and respawned queen must carry nothing over, whether or not the same object serves
  // again: form, skin and the used-up mark are all checked.
  queen.Kill();
  Step(4, kFrame);
  Lothrian& again = Queen();
  EXPECT_FALSE(again.GetIsTransform()) << "a new life starts in her first form";
  EXPECT_EQ(SkinOf(again), "ruined_king") << "and in her own skin";
  EXPECT_FALSE(AbilityOfKind<LothrianSkill3Ability>(again)->Activated());
}

TEST_F(LothrianTest, TheHandmaidensBlowsAlternateAfterAPlainFirstOne) {
  ember::Node& node = scene.AddChild("Handmaiden");
  auto& blows = node.AddComponent<LothrianWomenNormalAttack>();
  std::vector<std::string> played;
  for (int i = 0; i < 5; ++i) {
    // The name is read before the counter moves, so entry i is the clip after i blows. Counts 2
    // and 4 give "attack2", while 0, though even, gives the plain one.
    played.push_back(blows.GetAnimName());
    blows.AddCountAttack();
  }
  EXPECT_EQ(played, (std::vector<std::string>{"attack", "attack", "attack2", "attack", "attack2"}));
}

TEST_F(LothrianTest, TheHandmaidensBlockTakesFilledCellsOnlyAndAtMostAsManyAsThereAre) {
  std::vector<CharacterGroup*> cells = MakeBoard();
  // Ids equal to the indices keep the cells distinguishable, which the set of picked ids relies
  // on.
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->SetGroupId(static_cast<int>(i));
  PutHero(*cells[1]);
  PutHero(*cells[5]);
  HeroBase& locked = PutHero(*cells[7]);
  cells[7]->SetLocked(true);
  ember::Node& node = scene.AddChild("Handmaiden");
  auto& block = node.AddComponent<LothrianWomanSkill1Ability>();
  block.Setup(nullptr);
  std::set<int> seen;
  for (int round = 0; round < 40; ++round) {
    // The first round asks for 3 cells where only two qualify, and the others ask for one.
    block.SetAbilityBase(AbilityParam::IndexCount, round == 0 ? 3 : 1);
    block.OnActivate();
    const int k = round == 0 ? 2 : 1;
    // Only the first k ids are looked at. Being a set, it would shrink to one entry if the same
    // cell were picked twice, so a size of 2 also proves the picks distinct.
    std::set<int> picked(block.PickedIds().begin(), block.PickedIds().begin() + k);
    for (int id : picked) EXPECT_TRUE(id == cells[1]->GroupId() || id == cells[5]->GroupId()) << id;
    if (round == 0)
      EXPECT_EQ(picked.size(), 2u) << "both filled cells when more are asked";
    else
      seen.insert(*picked.begin());
  }
  // With even odds, 39 single picks would all hit the same cell about once in 2^38 runs, so the
  // random choice does not make this check flaky.
  EXPECT_EQ(seen.size(), 2u) << "either cell may be the one";
  // No frame runs in this test, so the stun has to be applied within OnActivate itself. The first
  // round took both filled cells, so cell 1 is sure to have been hit.
  EXPECT_TRUE(cells[1]->HeroInGroupQueue().front()->StatusApplier()->HasStatus(EHeroStatus::Stunned));
  EXPECT_FALSE(locked.StatusApplier()->HasStatus(EHeroStatus::Stunned)) << "a locked cell is skipped";
}

}  // namespace
}  // namespace emberwall

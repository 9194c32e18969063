/*
 * Follows a hit along its whole way, from a shared DamageInput through a dealer component to the
 * hit points an enemy loses or the hit a wall records. The DamageCalculator part runs the
 * pre-damage listeners, applies the critical multiplier and then tells the post-damage listeners.
 * Armour and element are left to the enemy, which works them out as it takes the hit. The fixture
 * supplies one hero, an element table and helpers that build enemies, inputs and shots. Listener
 * buses and the dealer cache are static and so shared between tests, which is why listeners are
 * taken off again and cache counts are only compared with each other.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/combat/cached_component.h"
#include "battle/combat/damage_calculator.h"
#include "battle/combat/damage_dealer_enemy.h"
#include "battle/combat/damage_dealer_hero.h"
#include "battle/combat/damage_input.h"
#include "battle/combat/enemy_in_game_reward_context.h"
#include "battle/combat/enemy_in_game_slain_context.h"
#include "combat_fixtures.h"
#include "config/boss_raid_global_data_config.h"

namespace emberwall::combat_test {
namespace {

// Listeners in the form the event buses take: a plain function whose first argument is the pointer
// registered with it. The pre-damage ones get a mutable event and edit it in place. Seen gets a
// const event and copies it into the PostDamageEvent its pointer names, so it must be subscribed
// with the address of one.
struct Rules {
  static void Double(void*, PreDamageEvent& e) { e.finalDmg = e.finalDmg * BigNumber(2); }
  static void ClearCritical(void*, PreDamageEvent& e) { e.isCritical = false; }
  static void SetCritical(void*, PreDamageEvent& e) { e.isCritical = true; }
  static void Seen(void* out, const PostDamageEvent& e) { *static_cast<PostDamageEvent*>(out) = e; }
  static void Zero(void*, PreWallDamageEvent& e) { e.damage = BigNumber(); }
};

// The service is built from the table in the constructor body and is declared after it, so it is
// also destroyed before it. Enemies hold only a raw pointer to the service, which the fixture
// owns.
class HitRoadTest : public CombatTest {
 protected:
  HitRoadTest() {
    // Each row reads type, then the multiplier for weakness, neutral and resist. Golem is left out
    // on purpose, as the element test needs a type without a row.
    table.elementMultiplierRows = {{EnemyType::Normal, 1.5f, 1.0f, 0.5f},
                                   {EnemyType::Boss, 1.2f, 1.0f, 0.8f}};
    service = std::make_unique<ElementDamageService>(table);
  }
  // Weak to Fire, the hero's element, and without a word on armour, so an untouched enemy loses
  // 1.5 times what it is dealt. The 10000 hit points leave room for the largest hit dealt here.
  CombatTestEnemy& MakeEnemy(const char* name) {
    CombatTestEnemy& enemy = scene.AddChild(name).AddComponent<CombatTestEnemy>();
    enemy.service = service.get();
    enemy.row.type = EnemyType::Normal;
    enemy.row.weaknessMask = {ElementType::Fire};
    enemy.row.resistMask = {ElementType::Water};
    enemy.SetMaxHpAndFillFull(BigNumber(10000));
    return enemy;
  }
  // Shared, so a test can keep its own handle and look at or change the input after a shot has
  // taken it. The target stays unset; tests that call the calculator directly fill it in
  // themselves.
  std::shared_ptr<DamageInput> HeroInput(double base, bool critical) {
    auto input = std::make_shared<DamageInput>();
    input->attacker = hero;
    input->baseDamage = BigNumber(base);
    input->element = hero.element;
    input->isCritical = critical;
    return input;
  }
  // Sets the dealer up through the pointer the cache lookup returns, so a failing lookup shows
  // here first. The zero damage and the false flag passed along with "H7" don't reach the enemy:
  // the hits below carry the numbers of the input.
  DamageDealerEnemyOneTime& MakeShot(std::shared_ptr<DamageInput> input) {
    ember::Node& shot = scene.AddChild("Shot");
    auto& dealer = shot.AddComponent<DamageDealerEnemyOneTime>();
    IDamageDealer* found = CachedComponent::GetDamageDealerEnemy(dealer);
    EXPECT_EQ(found, &dealer);
    found->SetInfo(shot, hero.element);
    found->SetDamageInput(std::move(input), EAbilityKind::Skill);
    found->SetHeroDamageInfo("H7", BigNumber(), false, EAbilityKind::Skill);
    return dealer;
  }

  ElementMultiplierDataConfig table;
  std::unique_ptr<ElementDamageService> service;
  // Initialised before the constructor body runs, from the scene that the base class has already
  // built. It is a plain reference into that scene and must not be used once the hero's node is
  // destroyed.
  CombatTestHero& hero = scene.AddChild("Hero").AddComponent<CombatTestHero>();
};

TEST_F(HitRoadTest, ACriticalShotHitsTwoEnemiesWithTheSameNumbersEachThroughItsOwnArmourAndElement) {
  CombatTestEnemy& weak = MakeEnemy("Weak");
  CombatTestEnemy& armoured = MakeEnemy("Armoured");
  armoured.armor = 100;
  // Fire is now neutral to this enemy, so armour is the one thing that changes its loss: 300 x 0.5
  // = 150.
  armoured.row.weaknessMask.clear();
  DamageDealerEnemyOneTime& shot = MakeShot(HeroInput(200, true));

  shot.InflictDamage(weak);
  shot.InflictDamage(armoured);

  ASSERT_EQ(weak.taken.size(), 1u);
  EXPECT_EQ(weak.taken[0].heroId, "H7");
  EXPECT_EQ(weak.taken[0].damage, BigNumber(300)) << "200 x the hero's 1.5";
  EXPECT_TRUE(weak.taken[0].isCritical);
  EXPECT_EQ(weak.taken[0].abilityKind, EAbilityKind::Skill);
  // The taken list holds the hit as it was dealt, while lost holds what is left after the enemy's
  // own element and armour: 300 arrives, 300 x 1.5 = 450 goes.
  EXPECT_EQ(weak.lost[0], BigNumber(450)) << "weak to fire: x 1.5";
  EXPECT_EQ(weak.last_relation, EElementRelation::Weakness);
  EXPECT_EQ(armoured.taken[0].damage, BigNumber(300)) << "the input is not spent by the first target";
  EXPECT_EQ(armoured.lost[0], BigNumber(150)) << "armour 100 halves it";
  EXPECT_EQ(armoured.GetCurrentHp(), BigNumber(9850));
}

// Pre-damage listeners work on an event made from the input, so their edits reach the result and
// the post-damage event but never the DamageInput, which may serve further targets.
TEST_F(HitRoadTest, PreDamageListenersChangeTheHitAndPostDamageListenersOnlyWatch) {
  int owner = 0;
  PostDamageEvent seen;
  GamePlayEventBus::OnPreDamageDealt.Subscribe({&owner, &Rules::Double});
  GamePlayEventBus::OnPreDamageDealt.Subscribe({&owner, &Rules::ClearCritical});
  GamePlayEventBus::OnPostDamageDealt.Subscribe({&seen, &Rules::Seen});

  auto input = HeroInput(100, true);
  CombatTestEnemy& enemy = MakeEnemy("Enemy");
  input->target = &enemy;
  // The critical multiplier is applied after the listeners have run. Doubling gives 200, and with
  // the flag cleared the hero's 1.5 is left out; applied beforehand, it would have made 300.
  DamageResult result = DamageCalculator::Ins().Calculate(*input);
  EXPECT_EQ(result.finalDamage, BigNumber(200)) << "doubled, and no longer critical";
  EXPECT_FALSE(result.isCritical);
  // Neutral although this enemy is weak to the hero's element: the calculator leaves the relation
  // to the target.
  EXPECT_EQ(result.elementRelation, EElementRelation::Neutral);
  EXPECT_EQ(seen.finalDmg, BigNumber(200));
  EXPECT_FALSE(seen.isCritical);
  EXPECT_EQ(seen.target, &enemy);
  EXPECT_EQ(input->baseDamage, BigNumber(100)) << "the input keeps its numbers";
  EXPECT_TRUE(input->isCritical);

  // A listener is found again by the same pair of pointer and function it was subscribed with, so
  // Double, registered under the same owner, stays active for the next hit.
  GamePlayEventBus::OnPreDamageDealt.Unsubscribe({&owner, &Rules::ClearCritical});
  EXPECT_EQ(DamageCalculator::Ins().Calculate(*input).finalDamage, BigNumber(300)) << "100 x 2 x 1.5";

  GamePlayEventBus::OnPreDamageDealt.Unsubscribe({&owner, &Rules::Double});
  GamePlayEventBus::OnPreDamageDealt.Subscribe({&owner, &Rules::SetCritical});
  input->isCritical = false;
  EXPECT_TRUE(DamageCalculator::Ins().Calculate(*input).isCritical) << "a listener can make a hit critical";
  // The bus outlives this test while its listeners point at locals here, so each one has to come
  // off before the function returns.
  GamePlayEventBus::OnPreDamageDealt.Unsubscribe({&owner, &Rules::SetCritical});
  GamePlayEventBus::OnPostDamageDealt.Unsubscribe({&seen, &Rules::Seen});
}

// The multiplier is looked for in a fixed order: a live attacker that has one, then the kept
// value, then the default of 1.25. On a base of 100 the expected result reads directly as a
// percentage.
TEST_F(HitRoadTest, TheCriticalMultiplierComesFromTheAttackerOrWhatWasKeptOrTheDefault) {
  CombatTestEnemy& enemy = MakeEnemy("Enemy");
  struct Case {
    const char* what;
    ember::Ref<ember::Object> attacker;
    // Zero stands for nothing kept: without an attacker it leads to the default 125, not to a hit
    // of 0.
    float kept;
    double expected;
  };
  // A live object that is neither hero nor enemy has no multiplier to offer, so it ends at the
  // default just like an absent attacker.
  ember::Node& rock = scene.AddChild("Rock");
  const Case cases[] = {
      {"a hero", hero, 0, 150},
      {"an enemy", enemy, 0, 200},
      {"no attacker", {}, 0, 125},
      {"another object", rock, 0, 125},
      {"a hero gone, its multiplier kept", {}, 1.75f, 175},
      {"a live hero wins over what was kept", hero, 3.0f, 150},
  };
  for (const Case& c : cases) {
    DamageInput input;
    input.attacker = c.attacker;
    input.target = &enemy;
    input.baseDamage = BigNumber(100);
    input.isCritical = true;
    input.keptCriticalDamageMul = c.kept;
    EXPECT_EQ(DamageCalculator::Ins().Calculate(input).finalDamage, BigNumber(c.expected)) << c.what;
  }
}

TEST_F(HitRoadTest, AShotOutlivesItsHeroAndStillHitsAsThatHero) {
  CombatTestEnemy& enemy = MakeEnemy("Enemy");
  auto input = HeroInput(100, true);
  // Has to be read while the hero still lives. Without it the shot would fall back to the default
  // multiplier and deal 125 instead of 150.
  input->keptCriticalDamageMul = hero.FinalCriticalDamageMul();
  DamageDealerEnemyOneTime& shot = MakeShot(input);
  hero.GetNode().Destroy();
  // Lets the engine finish the destruction. The assertion that follows makes sure the attacker
  // reference now reads as empty, so the 150 can only come from the kept multiplier.
  engine.Frame(1.0 / 60);
  ASSERT_FALSE(input->attacker);
  shot.InflictDamage(enemy);
  EXPECT_EQ(enemy.taken.at(0).damage, BigNumber(150));
}

// Both rules give 100 / (100 + armour) for armour of zero or more. Below zero the ordinary one
// goes on with the same fraction, so -50 gives 100 / 50 = 2, while the major one uses 2 - 100 /
// (100 + |armour|), which stays under 2.
TEST_F(HitRoadTest, BothArmourRulesToTheirNumbers) {
  struct Case {
    float armor;
    float ordinary, major;
  };
  const Case cases[] = {{0, 1, 1},
                        {100, 0.5f, 0.5f},
                        {-80, 5, 2 - 100.0f / 180},
                        {-500, 5, 2 - 100.0f / 180},
                        {-50, 2, 2 - 100.0f / 150}};
  for (const Case& c : cases) {
    // Clamped before either formula sees it, with a floor of -80. That is why -500 gives the same
    // factors as -80, and why the ordinary fraction can't reach a zero divisor at -100.
    const float armor = ArmorFormula::ClampArmor(c.armor);
    EXPECT_FLOAT_EQ(ArmorFormula::ElementArmorFactor(armor), c.ordinary) << c.armor;
    EXPECT_FLOAT_EQ(ArmorFormula::MajorArmorFactor(armor), c.major) << c.armor;
  }
  CombatTestEnemy& boss = MakeEnemy("Boss");
  boss.major = true;
  boss.armor = -80;
  // Handed straight to the enemy, past dealer and calculator, so only the enemy's own rules act.
  // 900 x (2 - 100 / 180) is 1300; the Fire weakness would have made it 1950.
  boss.TakeDamage(HeroDamageInfo(BigNumber(900), false, EAbilityKind::NormalAttack), ElementType::Fire);
  EXPECT_NEAR(boss.lost[0].ToDouble(), 1300, 0.01) << "bosses ignore the element and cap negative armour";
}

// The masks decide the relation and the enemy type picks the row that the number is read from. The
// two are separate: a Golem hit by Fire is still reported as Weakness, though without a row its
// multiplier is 1.
TEST_F(HitRoadTest, ElementMultipliersByTheEnemysMasksAndTypeRow) {
  EnemyBasicStatDataConfig row;
  row.type = EnemyType::Normal;
  row.weaknessMask = {ElementType::Fire, ElementType::Thunder};
  row.resistMask = {ElementType::Fire, ElementType::Lightning};
  struct Case {
    EnemyType type;
    ElementType element;
    float multiplier;
    EElementRelation relation;
  };
  const Case cases[] = {
      {EnemyType::Normal, ElementType::Fire, 1.5f, EElementRelation::Weakness},  // in both: weakness wins
      {EnemyType::Normal, ElementType::Lightning, 0.5f, EElementRelation::Resist},
      {EnemyType::Normal, ElementType::Thunder, 1.5f, EElementRelation::Weakness},  // not Lightning's bit
      {EnemyType::Normal, ElementType::Ice, 1.0f, EElementRelation::Neutral},
      {EnemyType::Normal, ElementType::None, 1.0f, EElementRelation::Neutral},
      {EnemyType::Golem, ElementType::Fire, 1.0f, EElementRelation::Weakness},  // no row: 1
      {EnemyType::Golem, ElementType::None, 1.0f, EElementRelation::Neutral},
      {EnemyType::Boss, ElementType::Lightning, 0.8f, EElementRelation::Resist},
  };
  for (const Case& c : cases) {
    // Only the type changes between cases and the masks stay, so Lightning is resisted at 0.5 by a
    // Normal enemy and at 0.8 by a Boss.
    row.type = c.type;
    auto [multiplier, relation] = service->GetMultiplier(row, c.element);
    EXPECT_FLOAT_EQ(multiplier, c.multiplier) << EnumText(c.element) << " on " << EnumText(c.type);
    EXPECT_EQ(relation, c.relation) << EnumText(c.element) << " on " << EnumText(c.type);
  }
}

TEST_F(HitRoadTest, AnEnemyHitOnTheWallCarriesAtLeastOneAndNothingWithoutAnInput) {
  CombatTestWall& wall = scene.AddChild("Wall").AddComponent<CombatTestWall>();
  CombatTestEnemy& enemy = MakeEnemy("Biter");
  auto& claw = scene.AddChild("Claw").AddComponent<DamageDealerHeroOneTime>();
  ASSERT_EQ(CachedComponent::GetDamageDealerHero(claw), &claw);

  // A dealer without a DamageInput delivers nothing at all, rather than the minimum hit of 1.
  claw.InflictDamage(wall);
  EXPECT_TRUE(wall.hits.empty()) << "before its set-up";

  auto input = std::make_shared<DamageInput>();
  input->attacker = enemy;
  input->baseDamage = BigNumber(40);
  claw.SetDamageInput(input, EAbilityKind::NormalAttack);
  claw.InflictDamage(wall);
  ASSERT_EQ(wall.hits.size(), 1u);
  EXPECT_FLOAT_EQ(wall.hits[0].damage, 40);
  EXPECT_EQ(wall.hits[0].attacker, ember::Ref<ember::Object>(enemy));

  int owner = 0;
  GamePlayEventBus::OnPreWallDamageDealt.Subscribe({&owner, &Rules::Zero});
  claw.InflictDamage(wall);
  GamePlayEventBus::OnPreWallDamageDealt.Unsubscribe({&owner, &Rules::Zero});
  // Read with at(), so a second hit that never came would throw instead of reading past the end.
  // The listener lowers 40 to 0 and the floor brings it back up to 1.
  EXPECT_FLOAT_EQ(wall.hits.at(1).damage, 1) << "a rule that zeroes a hit still lets 1 through";

  // Drops the input, which puts the dealer back to how it was before its set-up. A reused dealer
  // needs SetDamageInput again before it can hit.
  claw.Reset();
  claw.InflictDamage(wall);
  EXPECT_EQ(wall.hits.size(), 2u) << "after Reset";
}

TEST_F(HitRoadTest, WallHitsAreNeverBelowOne) {
  // NaN is false in every ordered comparison and infinity passes any lower bound, so a bare test
  // for "less than 1" would let both through. They come out as 1 here, as does 0.5.
  for (float dmg : {0.0f, -5.0f, std::numeric_limits<float>::infinity(), std::nanf(""), 0.5f})
    EXPECT_FLOAT_EQ(DamageInfo(dmg, {0, 0}, false).damage, 1) << dmg;
  EXPECT_FLOAT_EQ(DamageInfo(7.5f, {0, 0}, false).damage, 7.5f);
}

// The cache keeps a failed lookup as well as a successful one. A dealer added to a node after the
// first lookup is therefore not found, so dealers have to be in place before anything asks for
// them.
TEST_F(HitRoadTest, ADeliveryWithoutADealerIsLookedUpOnceAndAGoneDeliveryIsForgotten) {
  ember::Node& bare = scene.AddChild("Bare");
  auto& marker = bare.AddComponent<CombatTestWall>();
  EXPECT_EQ(CachedComponent::GetDamageDealerEnemy(marker), nullptr);
  bare.AddComponent<DamageDealerEnemyOneTime>();
  EXPECT_EQ(CachedComponent::GetDamageDealerEnemy(marker), nullptr) << "remembered, not searched again";
  // The cache is static and may hold entries of other deliveries, so only the drop is checked.
  // Prune removes an entry once its delivery is gone, which takes a frame after Destroy.
  const std::size_t before = CachedComponent::Count();
  bare.Destroy();
  engine.Frame(1.0 / 60);
  CachedComponent::Prune();
  EXPECT_LT(CachedComponent::Count(), before);
}

TEST_F(HitRoadTest, HitPointsFillAndReadAsAPercent) {
  CombatTestEnemy& enemy = MakeEnemy("Enemy");
  enemy.SetMaxHpAndFillFull(BigNumber(5000));
  EXPECT_EQ(enemy.currentHp, BigNumber(5000));
  EXPECT_EQ(enemy.GetMaxHp(), BigNumber(5000));
  EXPECT_EQ(enemy.GetCurrentHpPercent(), BigNumber(100));
  enemy.maxHp = BigNumber(100);
  // Written to the field directly to get more hit points than the maximum; the percentage stops at
  // 100 instead of reading 150.
  enemy.currentHp = BigNumber(150);
  EXPECT_EQ(enemy.GetCurrentHpPercent(), BigNumber(100));
  enemy.currentHp = BigNumber(25);
  EXPECT_EQ(enemy.GetCurrentHpPercent(), BigNumber(25));
  enemy.currentHp = BigNumber();
  EXPECT_EQ(enemy.GetCurrentHpPercent(), BigNumber());
  EXPECT_TRUE(enemy.HasDead());
}

TEST_F(HitRoadTest, KillRecordsTellTheRewardAndTheSlayer) {
  // Base 5 and bonus 2 add up to 7. With the override set the base is left out, so a bonus of 0
  // gives no reward.
  EnemyInGameRewardContext reward{{}, 5, 2, false};
  EXPECT_EQ(reward.FinalReward(), 7);
  reward.overrideReward = true;
  reward.bonusReward = 0;
  EXPECT_EQ(reward.FinalReward(), 0) << "overridden: the bonus alone";

  CombatTestEnemy& enemy = MakeEnemy("Enemy");
  EnemyInGameSlainContext by_hero{{}, hero};
  EXPECT_TRUE(by_hero.IsSlainByHero());
  EXPECT_TRUE(by_hero.IsKilledByElement(ElementType::Fire));
  EXPECT_FALSE(by_hero.IsKilledByElement(ElementType::Ice));
  EnemyInGameSlainContext by_enemy{{}, enemy};
  EXPECT_FALSE(by_enemy.IsSlainByHero());
  // An enemy slayer matches no element, not even None. Element kills are credited only when a hero
  // is the slayer.
  EXPECT_FALSE(by_enemy.IsKilledByElement(ElementType::None));
  EnemyInGameSlainContext by_nobody{{}, {}};
  EXPECT_FALSE(by_nobody.IsKilledByElement(ElementType::Fire));
}

TEST_F(HitRoadTest, ARefilledRecordIsANewObservableAndForgetsTheChainJump) {
  HeroDamageInfo info(BigNumber(10), true, EAbilityKind::Ultimate);
  EXPECT_TRUE(info.heroId.empty());
  int told = 0;
  // Subscribing calls the watcher at once with the current value, which accounts for the single
  // count. SetDamageInfo puts a new observable in place, so this subscription ends with the old
  // hit; writing into the old one would have made the count 2.
  info.dmg.Subscribe(ember::Lifetime::Static(), [&](const BigNumber&) { ++told; });
  info.isLightningChain = true;
  info.chainIndex = 3;
  info.statusSource = EEnemyStatus::Poisoned;
  info.SetDamageInfo("H1", BigNumber(20), false, EAbilityKind::Skill);
  EXPECT_EQ(told, 1) << "the old watcher hears nothing of the new hit";
  EXPECT_EQ(info.dmg.Value(), BigNumber(20));
  EXPECT_EQ(info.damage, BigNumber(20));
  EXPECT_FALSE(info.isLightningChain);
  EXPECT_EQ(info.chainIndex, 0);
  // A refill clears the chain fields but not the status source, so whoever reuses a record for
  // another kind of hit must set it anew.
  EXPECT_EQ(info.statusSource, EEnemyStatus::Poisoned) << "kept";
}

}  // namespace
}  // namespace emberwall::combat_test

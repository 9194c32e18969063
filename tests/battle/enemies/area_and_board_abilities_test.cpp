/*
 * Plays out the enemy abilities that act on an area or on the heroes' board: thrown strikes, a
 * priest's armour, a grass healer and an enemy that hides. Each test spawns enemies, gives one an
 * ability, sets its parameters and calls Setup, then activates it by hand and steps time forward.
 * Long cooldowns keep most abilities from firing a second time by themselves. Enemies come from a
 * pool, so the same object and its abilities return in a later life, and several tests check that
 * nothing of the earlier life shows.
 */
#include <gtest/gtest.h>

#include "battle/abilities/ability_area.h"
#include "battle/combat/stat_block.h"
#include "battle/enemies/abilities/ability_helpers.h"
#include "battle/enemies/abilities/area_abilities.h"
#include "battle/enemies/abilities/board_strike_abilities.h"
#include "battle/enemies/abilities/hide_on_bush_ability.h"
#include "battle/enemies/enemy_fixture.h"
#include "engine/space/collider.h"

namespace emberwall {
namespace {

using testing::EnemyFixture;

// Both throwers use this one projectile. The slinger's stone leaves a hit on the wall and the
// miner's leaves none, so the difference comes from the strike and not from the template.
constexpr const char* kStoneTemplate = R"(
<EnemyProjectile id="stone" moveType="Arc" with="CircleCollider DamageDealerHero" trigger="true" radius="0.1"/>)";

class AreaAndBoardAbilityTest : public EnemyFixture {
 protected:
  AreaAndBoardAbilityTest() {
    templates.AddSource("Projectile/stone", kStoneTemplate);
    // Wide and thin, so that a stone flying straight at the board has to pass through it.
    wall_node.AddComponent<ember::BoxCollider>().size = {20, 0.5f};
  }

  // A board strike that the test fires itself: its cooldown keeps the enemy from throwing again.
  template <typename T>
  T& Thrower(EnemyControllerBase& enemy) {
    T& strike = Give<T>(enemy, "strike");
    strike.poolEntry = PoolEntry("Projectile/stone");
    strike.SetAbilityBase(AbilityParam::Cooldown, 100);
    strike.Setup(&enemy);
    return strike;
  }
  // Gives the ability a rectangle in place of whatever area it had. The tests use 6 x 6, which
  // reaches 3 to each side.
  static void SetArea(ActiveAbilityBase& ability, float width, float height) {
    ability.InitArea(ShapeKind::Rect, {{ShapeParam::Width, width}, {ShapeParam::Height, height}});
  }
  static bool Has(HeroBase& hero, EHeroStatus status) { return hero.StatusApplier()->HasStatus(status); }
  // A priest's sanctum of 6 x 6 giving 40 armour for 5 s to at most `count` enemies, raised by the test.
  PriestSkillAbility& Sanctum(EnemyControllerBase& priest, float count) {
    PriestSkillAbility& aura = Give<PriestSkillAbility>(priest, "aura");
    SetArea(aura, 6, 6);
    // Keeps the aura from being raised again during a test, so when its armour ends nothing brings
    // it back.
    aura.SetAbilityBase(AbilityParam::Cooldown, 100);
    aura.SetAbilityBase(AbilityParam::BuffPercent, 40);
    aura.SetAbilityBase(AbilityParam::BuffDuration, 5);
    aura.SetAbilityBase(AbilityParam::SummonCount, count);
    aura.Setup(&priest);
    return aura;
  }
};

TEST_F(AreaAndBoardAbilityTest, AMinerFreezesTheHeroesOfTheOneUsableCellOfItsRowWhenItsOreLands) {
  std::vector<CharacterGroup*> cells = MakeBoard();
  // Leaves cell 4 as the only one open, which turns the miner's random choice into a certain one.
  for (int id = 0; id < 6; ++id) cells[id]->SetLocked(id != 4);
  HeroBase& first = PutHero(*cells[4]);
  HeroBase& second = PutHero(*cells[4]);
  HeroBase& locked_out = PutHero(*cells[1]);
  EnemyControllerBase& miner = Spawn({0, 5});
  MinerSkillAbility& strike = Thrower<MinerSkillAbility>(miner);

  strike.OnActivate();
  Step(1);
  EXPECT_TRUE(Has(first, EHeroStatus::Frozen));
  EXPECT_TRUE(Has(second, EHeroStatus::Frozen)) << "every hero of the cell";
  EXPECT_FALSE(Has(locked_out, EHeroStatus::Frozen)) << "locked cells are never aimed at";
  EXPECT_TRUE(wall.hits.empty()) << "the ore flies over the wall";
  // Now 3.5 seconds after the throw. The ore landed early in the first step, so a freeze of 3
  // seconds has run out.
  Step(2.5);
  EXPECT_FALSE(Has(first, EHeroStatus::Frozen)) << "for 3 seconds";

  cells[4]->SetLocked(true);
  // The second argument asks for unlocked cells only. With false the locked cells of the row count
  // again, so a target is found.
  EXPECT_EQ(strike.GetRandomGroupInRow_NoAlloc(0, true), nullptr) << "a row all locked gives no target";
  EXPECT_NE(strike.GetRandomGroupInRow_NoAlloc(0, false), nullptr);
}

// An ore still in the air when its miner is gone for good (its wave cleared away with the level, say) lands
// on nobody: the shot's arrival once called into the destroyed ability and crashed the game.
TEST_F(AreaAndBoardAbilityTest, AnOreWhoseMinerIsGoneLandsHarmlessly) {
  std::vector<CharacterGroup*> cells = MakeBoard();
  for (int id = 0; id < 6; ++id) cells[id]->SetLocked(id != 4);
  HeroBase& hero = PutHero(*cells[4]);
  EnemyControllerBase& miner = Spawn({0, 5});
  Thrower<MinerSkillAbility>(miner).OnActivate();
  // Long enough for the ore to leave the miner, too short for it to land.
  Step(0.1);
  miner.GetNode().Destroy();
  // In the test above a throw from the same place had frozen its target within 1 second, so the
  // ore's flight is over by now.
  Step(1);
  EXPECT_FALSE(Has(hero, EHeroStatus::Frozen));
}

TEST_F(AreaAndBoardAbilityTest, ASlingerStunsTheNearestCellLowerColumnFirstAndHitsTheWallOnTheWay) {
  std::vector<CharacterGroup*> cells = MakeBoard();
  HeroBase& nearest = PutHero(*cells[1]);
  HeroBase& beside = PutHero(*cells[2]);
  row.dps = 7.2f;
  EnemyControllerBase& slinger = Spawn({-2, 5});  // halfway between the cells at x -3 and -1
  DwaftSkillAbility& strike = Thrower<DwaftSkillAbility>(slinger);

  // From x -2 both cells are 1 away, and the tie goes to the lower column.
  EXPECT_EQ(strike.GetStraightGroupInRow(0, true, -2), cells[1]);
  strike.OnActivate();
  Step(1);
  EXPECT_TRUE(Has(nearest, EHeroStatus::Stunned));
  EXPECT_FALSE(Has(beside, EHeroStatus::Stunned));
  ASSERT_EQ(wall.hits.size(), 1u);
  EXPECT_FLOAT_EQ(wall.hits.front().damage, 8) << "7.2 rounded up";
  // 2.7 seconds after the throw, past the stun of 2 seconds counted from the landing.
  Step(1.7);
  EXPECT_FALSE(Has(nearest, EHeroStatus::Stunned)) << "for 2 seconds";
}

// The priest counts as one of its own targets, so a count of 2 leaves room for a single neighbour.
// An enemy that leaves the area frees its place for one that is waiting inside.
TEST_F(AreaAndBoardAbilityTest, APriestArmoursAtMostItsCountAndAnAllyThatLeavesLosesOnlyThatArmour) {
  EnemyControllerBase& priest = Spawn({0, 10});
  PriestSkillAbility& aura = Sanctum(priest, 2);
  EnemyControllerBase& near = Spawn({1, 10});
  EnemyControllerBase& far = Spawn({0, 30});
  // A flat 5 of its own, which tells taking away the aura's 40 apart from resetting armour
  // altogether.
  near.StatModifier()->AddModifyStat(
      std::make_shared<ModifyStatData>(EStatType::Armor, EValueModifyType::Flat, 5));

  aura.OnStartAbility();
  aura.OnActivate();
  Step(0.1);
  EXPECT_EQ(aura.AffectedCount(), 2u) << "the priest and its neighbour fill the count of 2";
  EXPECT_FLOAT_EQ(near.StatModifier()->FinalArmor(), 45);
  EXPECT_TRUE(near.StatusApplier()->HasStatus(EEnemyStatus::Shielded)) << "the shield shows who is armoured";
  // Inside the area, which spans x -3 to 3 around the priest, so only the full count keeps it
  // without armour.
  far.SetWorldPosition({-1, 10});
  Step(0.1);
  EXPECT_FLOAT_EQ(far.StatModifier()->FinalArmor(), 0) << "a third waits for room";

  near.SetWorldPosition({0, 30});
  Step(0.1);
  EXPECT_FLOAT_EQ(near.StatModifier()->FinalArmor(), 5) << "its own armour stays";
  EXPECT_FLOAT_EQ(far.StatModifier()->FinalArmor(), 40) << "the freed place is taken";
  Step(5);
  EXPECT_FLOAT_EQ(far.StatModifier()->FinalArmor(), 0) << "the area ends after BuffDuration";
  EXPECT_FLOAT_EQ(aura.DurationRemaining(), 0);
}

TEST_F(AreaAndBoardAbilityTest, APriestKilledWhileItsAreaLastsLeavesNoArmourAndNoAreaForItsNextLife) {
  EnemyControllerBase& priest = Spawn({0, 10});
  PriestSkillAbility& aura = Sanctum(priest, 5);
  EnemyControllerBase& ally = Spawn({1, 10});
  aura.OnStartAbility();
  aura.OnActivate();
  Step(0.1);
  ASSERT_FLOAT_EQ(ally.StatModifier()->FinalArmor(), 40);

  priest.Kill();
  // Checked before any time passes: the kill itself ends the area and takes the armour back,
  // without waiting for the next tick.
  EXPECT_FLOAT_EQ(aura.DurationRemaining(), 0);
  EXPECT_FLOAT_EQ(ally.StatModifier()->FinalArmor(), 0);
  Step(1);
  EXPECT_FLOAT_EQ(ally.StatModifier()->FinalArmor(), 0) << "the dying priest buffs nobody again";
  EnemyControllerBase& again = Spawn({5, 10});
  // The rest means something only if the same object, with the same aura, comes back. A leftover
  // duration would make it buff again without being activated.
  ASSERT_EQ(&again, &priest) << "the pool hands the priest out again";
  Step(0.5);
  EXPECT_EQ(aura.AffectedCount(), 0u) << "no area resumes unseen";
}

// AffectedEnemies ties each entry to the life in which the enemy was added. Pointer and collider
// id survive the pool unchanged, so neither alone can tell a returned enemy from the one that was
// held.
TEST_F(AreaAndBoardAbilityTest, AHeldEnemysColliderIsKnownByItsIdOnlyWhileTheEnemyIsHeldInThatLife) {
  EnemyControllerBase& held = Spawn({0, 10});
  EnemyControllerBase& other = Spawn({1, 10});
  const auto collider = [](EnemyControllerBase& enemy) {
    return enemy.GetNode().GetComponent<ember::Collider>()->Id();
  };
  AffectedEnemies affected;
  affected.Add(held);
  EXPECT_TRUE(affected.HoldsOwnerOf(collider(held)));
  EXPECT_FALSE(affected.HoldsOwnerOf(collider(other)));

  held.Kill();
  Step(1);
  EnemyControllerBase& again = Spawn({0, 10});
  ASSERT_EQ(&again, &held) << "the pool hands the enemy out again, with the same collider";
  EXPECT_FALSE(affected.Contains(again));
  EXPECT_FALSE(affected.HoldsOwnerOf(collider(again))) << "a later life was not taken in";

  // Adding it in its new life makes it held again; the entry from the earlier life doesn't stand
  // in the way.
  affected.Add(again);
  affected.Add(other);
  EXPECT_TRUE(affected.HoldsOwnerOf(collider(again)));
  // The predicate picks those who go: only the enemy it answers true for is let go, and the other
  // stays held.
  affected.DropLeavers([&](EnemyControllerBase& enemy) { return &enemy == &again; },
                       [](EnemyControllerBase&) {});
  EXPECT_FALSE(affected.HoldsOwnerOf(collider(again))) << "let go";
  EXPECT_TRUE(affected.HoldsOwnerOf(collider(other)));
  affected.Clear([](EnemyControllerBase&) {});
  EXPECT_FALSE(affected.HoldsOwnerOf(collider(other)));
}

TEST_F(AreaAndBoardAbilityTest, AHeldCrowdIsToldApartFromTheRestByColliderIdWhateverOrderItWasTakenIn) {
  std::vector<EnemyControllerBase*> crowd;
  for (int i = 0; i < 11; ++i) crowd.push_back(&Spawn({static_cast<float>(i), 10}));
  const auto collider = [](const EnemyControllerBase* enemy) {
    return enemy->GetNode().GetComponent<ember::Collider>()->Id();
  };
  AffectedEnemies affected;
  // Taken in out of collider order, the first and the last spawned among them.
  for (int i : {6, 0, 10, 4, 2, 8}) affected.Add(*crowd[i]);
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(affected.HoldsOwnerOf(collider(crowd[i])), i % 2 == 0) << "enemy " << i;
  }
  EXPECT_FALSE(affected.HoldsOwnerOf({})) << "no collider";

  // A held enemy that falls and comes back in a later life is no longer held, asked once or twice.
  crowd[4]->Kill();
  Step(1);
  ASSERT_EQ(&Spawn({4, 10}), crowd[4]);
  EXPECT_FALSE(affected.HoldsOwnerOf(collider(crowd[4])));
  // Asked again so that whatever the first call does on finding the outdated entry can't change
  // the answer. The loop after it checks that the other entries are still found.
  EXPECT_FALSE(affected.HoldsOwnerOf(collider(crowd[4])));
  for (int i : {0, 2, 6, 8, 10}) EXPECT_TRUE(affected.HoldsOwnerOf(collider(crowd[i]))) << "enemy " << i;
}

// Reaching its range hides the enemy, and from then on every Nth attack flips between hidden and
// shown. The chance to be missed applies only while hidden and is held between 0 and 100 percent.
TEST_F(AreaAndBoardAbilityTest, HidingSwitchesOnReachAndEveryNthAttackAndClampsItsMissChance) {
  EnemyControllerBase& wasp = Spawn({0, 5});
  HideOnBushAbility& cover = Give<HideOnBushAbility>(wasp, "cover");
  cover.SetAbilityBase(AbilityParam::MissAttackPercent, 150);
  cover.Setup(&wasp);
  EXPECT_EQ(cover.State(), BushState::Reveal);
  // Moves it from out of range to within range; before this it is still in the Reveal state.
  wasp.SetWorldPosition({0, 1});
  Step(0.05);
  EXPECT_TRUE(wasp.GetIsHidden()) << "hidden on reaching range";
  EXPECT_TRUE(wasp.ShouldMissHeroProjectile()) << "150 percent is held to certain";
  wasp.AbilityCaster()->onPerNormalAttack.Invoke();
  EXPECT_FALSE(wasp.GetIsHidden()) << "PerHit 1: shown after the next attack";
  EXPECT_FALSE(wasp.ShouldMissHeroProjectile());
  wasp.AbilityCaster()->onPerNormalAttack.Invoke();
  EXPECT_TRUE(wasp.GetIsHidden()) << "and hidden after the one after";

  // The enemy goes back to the pool while hidden, so a state that wasn't reset would show up in
  // the next life.
  wasp.ReturnToPool();
  EnemyControllerBase& again = Spawn({0, 5});
  ASSERT_EQ(&again, &wasp);
  EXPECT_FALSE(again.GetIsHidden()) << "a new life starts shown";
  EXPECT_FALSE(again.ShouldMissHeroProjectile());
  cover.SetAbilityBase(AbilityParam::MissAttackPercent, -20);
  again.SetWorldPosition({0, 1});
  Step(0.05);
  EXPECT_TRUE(again.GetIsHidden());
  EXPECT_FALSE(again.ShouldMissHeroProjectile()) << "a negative chance is held to never";
  // A second subscription left from the earlier life would flip the state twice on this one attack
  // and leave it hidden.
  again.AbilityCaster()->onPerNormalAttack.Invoke();
  EXPECT_FALSE(again.GetIsHidden()) << "one subscription for the life, however often it was set up";
}

// The amount depends on the ally's type: 15, 10 and 5 a tick for Normal, Elite and Boss, and
// nothing for Golem or MiniBoss.
TEST_F(AreaAndBoardAbilityTest, GrassHealsEachRankItsShareOnEveryTickAndNeverAGolem) {
  EnemyControllerBase& treant = Spawn({0, 10});
  EnemyAbilityGrassTherapy& grass = Give<EnemyAbilityGrassTherapy>(treant, "grass");
  SetArea(grass, 6, 6);
  grass.SetAbilityBase(AbilityParam::Cooldown, 100);
  grass.Setup(&treant);
  struct Ally {
    EnemyType type;
    double healedPerTick;
  };
  const std::vector<Ally> allies{{EnemyType::Normal, 15},
                                 {EnemyType::Elite, 10},
                                 {EnemyType::Boss, 5},
                                 {EnemyType::Golem, 0},
                                 {EnemyType::MiniBoss, 0}};
  std::vector<EnemyControllerBase*> spawned;
  for (const Ally& ally : allies) {
    // A copy, so that changing the type doesn't alter the fixture's row for the enemies spawned
    // after it.
    EnemyBasicStatDataConfig own = row;
    own.type = ally.type;
    EnemyControllerBase& enemy = SpawnWithRow(own, {1, 10});
    // Lowered to 10 to leave room for healing, since an enemy already full could show no gain.
    enemy.StatModifier()->SetCurrentHp(BigNumber(10));
    spawned.push_back(&enemy);
  }
  grass.OnStartAbility();
  grass.OnActivate();
  // Stops 0.05 seconds before the first tick is due. Each later step of 1 second then ends midway
  // between ticks, at 1.95, 2.95 and 3.95, so a small drift can't move a tick across a check.
  Step(0.95);
  EXPECT_NEAR(spawned[0]->GetCurrentHp().ToDouble(), 10, 1e-4) << "the first heal comes a tick later";
  for (int tick = 1; tick <= 3; ++tick) {
    Step(1);
    for (std::size_t i = 0; i < allies.size(); ++i) {
      EXPECT_NEAR(spawned[i]->GetCurrentHp().ToDouble(), 10 + tick * allies[i].healedPerTick, 1e-4)
          << "tick " << tick << ", " << ember::EnumName(allies[i].type);
    }
  }
  // Two more seconds pass without a fourth heal: 10 + 3 x 15 = 55.
  Step(2);
  EXPECT_NEAR(spawned[0]->GetCurrentHp().ToDouble(), 55, 1e-4) << "three ticks in all";
}

}  // namespace
}  // namespace emberwall

// The tower's trade-off rules on live enemies: what the factory builds, freezes lengthened as they start, and
// a boss's hit-point cut that must neither refill it nor leave it unkillable.
#include <gtest/gtest.h>

#include "../../config/table_fixture.h"
#include "battle/enemies/effect_data.h"
#include "battle/enemies/enemy_fixture.h"
#include "battle/enemies/enemy_normal_attack_ability.h"
#include "battle/enemies/status_effects.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle/modifiers/tradeoffs/infinity_tower_tradeoff.h"
#include "battle/run/user_in_game_data_manager.h"
#include "player/user_resource.h"

namespace emberwall {
namespace {

using Type = EInfinityTowerTradeoffType;

// Loads the tower's tables before any rule is created, since a rule looks up its row there. The
// destructor's body runs before the members and the enemy fixture are destroyed, so the rules are
// unregistered while they and the enemies' world still exist.
struct TradeoffRulesTest : testing::EnemyFixture {
  TradeoffRulesTest() {
    GlobalDataConfigLoader::Ins().SetFolder(testing::FixtureTables("tower"));
    GlobalDataConfigLoader::Ins().Init();
  }
  ~TradeoffRulesTest() override {
    for (auto& rule : rules) rule->Unregister();
  }
  // Creating a rule does not make it act; Register does. The rule is kept in the list so that it
  // lives through the test and can be unregistered at the end.
  void Take(Type type) {
    rules.push_back(InfinityTowerTradeoffFactory::Create(type));
    ASSERT_NE(rules.back(), nullptr);
    rules.back()->Register();
  }
  EnemyControllerBase& SpawnKind(EnemyType type) {
    // Works on a copy, so the fixture's own row keeps its type for later spawns.
    EnemyBasicStatDataConfig own = row;
    own.type = type;
    return SpawnWithRow(own);
  }
  // Gives the time left on the first freeze found, or -1 when there is none, which cannot be
  // confused with a freeze that has run down to 0.
  static float FreezeLeft(EnemyControllerBase& enemy) {
    for (const auto& effect : enemy.StatusApplier()->Effects())
      if (auto* freeze = dynamic_cast<FrozenEffect*>(effect.get())) return freeze->DurationRemaining;
    return -1;
  }
  std::vector<std::unique_ptr<InfinityTowerTradeoffBase>> rules;
};

// There are three outcomes to tell apart: a rule with its row, a rule whose Config() is null
// because the table lacks the row, and no rule at all. Code using the factory has to check the
// pointer and the row separately.
TEST_F(TradeoffRulesTest, TheFactoryBuildsTheRuleOfAKindWithItsOwnRowAndNothingForKindsWithoutOne) {
  std::unique_ptr<InfinityTowerTradeoffBase> decay =
      InfinityTowerTradeoffFactory::Create(Type::PoisonLatentDecay);
  ASSERT_NE(decay, nullptr);
  ASSERT_NE(decay->Config(), nullptr);
  EXPECT_EQ(decay->Config()->id, "latent_decay");
  std::unique_ptr<InfinityTowerTradeoffBase> ricochet =
      InfinityTowerTradeoffFactory::Create(Type::ThunderRicochetStrike);
  ASSERT_NE(ricochet, nullptr);
  EXPECT_EQ(ricochet->Config(), nullptr) << "no row in this table: a rule that changes nothing";
  for (Type none : {Type::None, Type::IceBlizzardZone, Type::IceColdFocus, Type::IceFortifiedWall,
                    Type::PoisonToxicBounty, Type::PoisonCreepingRot, Type::PoisonVolatileDecay,
                    Type::ThunderAftershockMomentum, Type::ThunderTyrantBreaker, Type::NeutralManaSubsidy})
    EXPECT_EQ(InfinityTowerTradeoffFactory::Create(none), nullptr) << ember::EnumName(none);

  // The lookup goes by class and takes the first match: entries 1 and 2 are both float parameters,
  // and entry 1 is returned. An empty list or a missing class gives null.
  const TradeoffParamList params = {std::make_shared<ElementValueInfinityTowerTradeoffParams>(),
                                    std::make_shared<FloatValueInfinityTowerTradeoffParam>(),
                                    std::make_shared<FloatValueInfinityTowerTradeoffParam>()};
  EXPECT_EQ(GetParam<FloatValueInfinityTowerTradeoffParam>(params), params[1].get())
      << "the first of its class";
  EXPECT_EQ(GetParam<IceThinIceSpreadParam>(params), nullptr);
  EXPECT_EQ(GetParam<FloatValueInfinityTowerTradeoffParam>({}), nullptr);
}

// The fortress tribute takes the first blow of a floor's first enemy off, yet a blow that lands still carries
// a point, so its card's "only 1 damage" is what the wall takes; that enemy's other blows and the others' are
// whole, until the next floor.
TEST_F(TradeoffRulesTest, FortressTributeLeavesTheFirstBlowOfAFloorOnePoint) {
  // The enemy that strikes first on a floor is the one affected. Its blows of 5 arrive as 1 and
  // then 5, and the second enemy's as 5. After the next floor is announced the second enemy
  // strikes first, so its blow arrives as 1.
  Take(Type::NeutralFortressTribute);
  EnemyControllerBase& first = Spawn();
  EnemyControllerBase& second = Spawn({1, 10});
  HitWall(first, BigNumber(5), {0, 0});
  HitWall(first, BigNumber(5), {0, 0});
  HitWall(second, BigNumber(5), {0, 0});
  EventDispatcher::Instance().PostEvent(EventID::NextFloor, 2);
  HitWall(second, BigNumber(5), {0, 0});
  std::vector<float> taken;
  for (const DamageInfo& hit : wall.hits) taken.push_back(hit.damage);
  EXPECT_EQ(taken, (std::vector<float>{1, 5, 5, 1}));
}

// The expected times are those read right after the freeze is applied, with no time passing in
// between. The boss rule doubles 2 s to 4 s for a boss and leaves a normal enemy at 2 s.
TEST_F(TradeoffRulesTest, LongerFreezesReachTheFreezeThatHasJustStarted) {
  struct Case {
    Type rule;
    EnemyType enemy;
    float left;  // of a 2 s freeze
  };
  for (Case c :
       {Case{Type::IceDeepFreezeShell, EnemyType::Normal, 3.5f},
        Case{Type::IceBossLockdown, EnemyType::Boss, 4}, Case{Type::IceBossLockdown, EnemyType::Normal, 2}}) {
    Take(c.rule);
    EnemyControllerBase& enemy = SpawnKind(c.enemy);
    auto freeze = std::make_shared<FrozenEffectData>(100.0f);
    freeze->duration = 2;
    enemy.StatusApplier()->ApplyEffect({freeze});
    EXPECT_FLOAT_EQ(FreezeLeft(enemy), c.left)
        << ember::EnumName(c.rule) << " on " << ember::EnumName(c.enemy);
    // Each case must meet its own rule alone, or the lengthenings would add up. Clearing the list
    // also keeps the destructor from unregistering the same rule again.
    rules.back()->Unregister();
    rules.clear();
  }
}

// Each cut is 40 points of the original 100, not 40 % of what is left: the maximum goes 100, 60,
// 20, where a cut from the current value would give 36 at the second step. A third cut would reach
// -20 and is left out.
TEST_F(TradeoffRulesTest, ABossShakesOffPoisonLosingMaximumHitPointsButNotTheDamageItTook) {
  Take(Type::PoisonLatentDecay);  // each poison cuts 40 % off a boss's maximum
  EnemyControllerBase& boss = SpawnKind(EnemyType::Boss);
  EnemyStatModifier& stats = *boss.StatModifier();
  ASSERT_NEAR(stats.MaxHp().ToDouble(), 100, 1e-3);
  // Chosen below the coming maximum of 60, so any change to the current hit points would be the
  // rule's doing and not the upper limit's.
  stats.SetCurrentHp(BigNumber(30));
  auto poison = [&] {
    boss.StatusApplier()->ApplyEffect({std::make_shared<PoisonEffectData>(100.0f, 5.0f)});
  };
  poison();
  EXPECT_NEAR(stats.MaxHp().ToDouble(), 60, 1e-3);
  EXPECT_NEAR(stats.GetCurrentHp().ToDouble(), 30, 1e-3) << "the cut must not heal the boss";
  // For a boss the poison is traded for the cut, so the status must not remain as well.
  EXPECT_FALSE(boss.StatusApplier()->HasStatus(EEnemyStatus::Poisoned));
  // Fits under the maximum of 60 but not under the coming 20, so this time the current hit points
  // have to be lowered with it.
  stats.SetCurrentHp(BigNumber(55));
  poison();
  EXPECT_NEAR(stats.MaxHp().ToDouble(), 20, 1e-3);
  EXPECT_NEAR(stats.GetCurrentHp().ToDouble(), 20, 1e-3) << "at most the new maximum";
  poison();
  EXPECT_NEAR(stats.MaxHp().ToDouble(), 20, 1e-3) << "a cut to nothing is not made: the boss stays killable";
  EXPECT_NEAR(stats.GetCurrentHp().ToDouble(), 20, 1e-3);

  // A normal enemy under the same rule is the counter-check: it keeps its maximum and stays
  // poisoned.
  EnemyControllerBase& grunt = SpawnKind(EnemyType::Normal);
  grunt.StatusApplier()->ApplyEffect({std::make_shared<PoisonEffectData>(100.0f, 5.0f)});
  EXPECT_NEAR(grunt.StatModifier()->MaxHp().ToDouble(), 100, 1e-3) << "other enemies keep theirs";
  EXPECT_TRUE(grunt.StatusApplier()->HasStatus(EEnemyStatus::Poisoned));
}

TEST_F(TradeoffRulesTest, PlunderStormPaysForAThunderKillOfAStunnedEnemyAndCostsACoinPerBlowOnTheWall) {
  // The run's data has to be loaded before the first reading, because the lambda below follows the
  // coin resource's pointer without a check.
  UserInGameDataManager::Ins().LoadUserInGameData();
  auto coins = [] { return UserResource::GetInGameResource(EInGameResourceType::Coin)->GetAmount().ToInt(); };
  Take(Type::ThunderPlunderStorm);
  HeroBase& storm = PutHero(*MakeBoard()[0]);
  storm.basicStatModifier = storm.GetNode().GetComponent<HeroBasicStatModifier>();
  storm.abilityCaster = storm.GetNode().GetComponent<HeroAbilityCaster>();
  storm.CustomInit("storm_queen", 1, 1);  // a Thunder hero
  // Returns the coins gained by one kill. Subtracting the plain kill's gain from the stunned one's
  // leaves the rule's own coin, whatever a kill pays otherwise.
  auto slay = [&](bool stunned) {
    EnemyControllerBase& enemy = Spawn();
    // Must be set before the event is posted: the event carries only the enemy, and the slayer is
    // found through it.
    enemy.SetLastAttackerHero(&storm);
    if (stunned) {
      auto stun = std::make_shared<StunEffectData>(100.0f, 5.0f);
      stun->isSpreadSource = false;
      enemy.StatusApplier()->ApplyEffect({stun});
    }
    const int before = coins();
    EventDispatcher::Instance().PostEvent(EventID::EnemySlain, &enemy);
    return coins() - before;
  };
  const int plain = slay(false);
  EXPECT_EQ(slay(true) - plain, 1) << "the kill carries its enemy, and the enemy's last hero is the slayer";

  EnemyControllerBase& striker = Spawn();
  // Brings the balance to exactly 2 whatever the kills paid, by adding the difference, which may
  // be negative: with 5 coins it adds -3.
  UserResource::AddInGameResource(EInGameResourceType::Coin, BigNumber(2 - coins()));
  for (int blow = 0; blow < 3; ++blow) {
    // The blow is only announced on the event bus, so the coins can be followed without the wall
    // being struck: they go 2, 1, 0 and stay at 0 for the third blow.
    PreWallDamageEvent hit{ember::Ref<ember::Object>(&striker), ember::Ref<PlayerWallController>(&wall),
                           BigNumber(5)};
    GamePlayEventBus::EmitPreWallDamage(hit);
    EXPECT_EQ(hit.damage, BigNumber(5)) << "the blow itself is unchanged";
  }
  EXPECT_EQ(coins(), 0) << "two coins pay two blows; the third finds none to take";
}

}  // namespace
}  // namespace emberwall

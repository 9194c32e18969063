// The tower's boss cards on the leaders of its boss floors, with the shipped enemies and tower table: the
// treant and the wyrm that lead them come through the tower's spawner on floor 10 of a climb, about a
// mini-boss's weight, and the cards that act on bosses alone reach them. Numbers balancing may change are
// read from the tables.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/combat/damage_events.h"
#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_fixture.h"
#include "battle/flow/modes/infinity_tower_level_manager.h"
#include "battle/flow/modes/infinity_tower_manager.h"
#include "battle/modifiers/boss_ability_modifier_provider.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle/modifiers/tradeoffs/infinity_tower_tradeoff.h"
#include "battle/waves/infinity_tower_mob_manager.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "config/formulas.h"
#include "config/global_data_config_loader.h"
#include "config/infinity_tower_global_data_config.h"

namespace emberwall {
namespace {

using Type = EInfinityTowerTradeoffType;

class TowerBossCardsTest : public testing::ShippedEnemyField {
 protected:
  TowerBossCardsTest() : ShippedEnemyField(/*towerSpawner=*/true) {
    AbilityCaster::UseTemplates(&templates);  // the overlord's regeneration
    mob->GetNode().SetPosition({0, 8});       // where the field has no lane points, enemies come here
    tower = &scene.AddChild("Tower").AddComponent<InfinityTowerManager>();
    climb = &scene.AddChild("Climb").AddComponent<InfinityTowerLevelManager>();
    tower->SetLevelManager(climb);
  }
  ~TowerBossCardsTest() override {
    for (auto& rule : rules) rule->Unregister();
    AbilityCaster::UseTemplates(nullptr);
  }
  void Take(Type type) {
    rules.push_back(InfinityTowerTradeoffFactory::Create(type));
    ASSERT_NE(rules.back(), nullptr);
    rules.back()->Register();
  }
  // As a climb brings an enemy onto a floor: the level climbed to it, then a wave of the one enemy started
  // through the tower's spawner. Null when nothing spawned.
  EnemyControllerBase* SpawnOnFloor(const std::string& id, int floor) {
    while (climb->CurrentFloor() < floor) climb->PendingNextFloor();
    EnemySpawnProfileDataConfig profile;
    profile.id = id;
    profile.amount = 1;
    profile.timeToNextWaveProfile = 600;
    EnemyWaveDataConfig wave(1);
    wave.profileDataConfigs = {profile};
    const std::size_t before = mob->EnemiesAlive().size();
    mob->StartSpawningEnemy(wave);
    return mob->EnemiesAlive().size() > before ? mob->EnemiesAlive().back().Get() : nullptr;
  }
  static double MaxHp(EnemyControllerBase& enemy) { return enemy.StatModifier()->MaxHp().ToDouble(); }
  static double RowHp(const std::string& id) {
    const EnemyBasicStatDataConfig* row =
        GlobalDataConfigLoader::Ins().EnemyStatConfig()->GetEnemyBasicStatDataConfig(id);
    EXPECT_NE(row, nullptr) << id;
    return row ? row->hp.Value().ToDouble() : 0;
  }
  static bool Regenerates(EnemyControllerBase& enemy) {
    return enemy.AbilityCaster()->GetAbility(BossAbilityModifierProvider::ABILITY_NAME) != nullptr;
  }
  const InfinityTowerTradeoffDataConfig& Row(Type type) {
    const InfinityTowerTradeoffDataConfig* row =
        GlobalDataConfigLoader::Ins().InfinityTowerConfig()->GetTradeoffConfig(type);
    EXPECT_NE(row, nullptr);
    return *row;
  }
  std::vector<std::unique_ptr<InfinityTowerTradeoffBase>> rules;
  InfinityTowerManager* tower = nullptr;
  InfinityTowerLevelManager* climb = nullptr;
};

TEST_F(TowerBossCardsTest, TheBossFloorsLeadersWeighAboutAMiniBossAndTheOverlordCardReachesThem) {
  struct Pair {
    const char* boss;
    const char* miniBoss;
  };
  // Without a card: a leader about as heavy as the mini-boss of the same floor.
  double bare[2] = {};
  int i = 0;
  for (const Pair pair : {Pair{"ironbark_treant", "goblin_warchief"}, Pair{"magma_wyrm", "fire_giant"}}) {
    EnemyControllerBase* boss = SpawnOnFloor(pair.boss, 10);
    EnemyControllerBase* mini = SpawnOnFloor(pair.miniBoss, 10);
    ASSERT_NE(boss, nullptr) << pair.boss;
    ASSERT_NE(mini, nullptr) << pair.miniBoss;
    ASSERT_EQ(boss->StatModifier()->GetEnemyType(), EnemyType::Boss) << pair.boss;
    EXPECT_NEAR(MaxHp(*boss) / MaxHp(*mini), 1.0, 0.15) << pair.boss << " against " << pair.miniBoss;
    EXPECT_FALSE(Regenerates(*boss));
    bare[i++] = MaxHp(*boss);
    boss->GetNode().SetActive(false);
    mini->GetNode().SetActive(false);
  }

  // With the overlord's card: bosses come with less, and heal; a mini-boss is no boss to it.
  Take(Type::NeutralCompromisedOverlord);
  const auto* less =
      GetParam<FloatValueInfinityTowerTradeoffParam>(Row(Type::NeutralCompromisedOverlord).buffParams);
  ASSERT_NE(less, nullptr);
  EnemyControllerBase* treant = SpawnOnFloor("ironbark_treant", 10);
  EnemyControllerBase* wyrm = SpawnOnFloor("magma_wyrm", 10);
  EnemyControllerBase* warchief = SpawnOnFloor("goblin_warchief", 10);
  ASSERT_TRUE(treant && wyrm && warchief);
  EXPECT_NEAR(MaxHp(*treant), bare[0] * (1 - less->value / 100), 1);
  EXPECT_NEAR(MaxHp(*wyrm), bare[1] * (1 - less->value / 100), 1);
  EXPECT_TRUE(Regenerates(*treant));
  EXPECT_TRUE(Regenerates(*wyrm));
  EXPECT_FALSE(Regenerates(*warchief));
}

// What the spawner gives an enemy of each kind on a floor: its own row's hit points grown by the floor's
// scale for its kind. Each is new from its pool, so it knows its kind only from its set-up, which comes
// after the floor's scale is chosen: the spawner reads the kind from the stat row, or a first-spawned boss
// or elite would grow as a normal enemy.
TEST_F(TowerBossCardsTest, TheSpawnerGrowsAnEnemyNewFromThePoolByItsFloorAndItsOwnKind) {
  struct Case {
    const char* id;
    EnemyType kind;
    int floor;
  };
  for (const Case c :
       {Case{"goblin_walker", EnemyType::Normal, 3}, Case{"ironbark_treant", EnemyType::Boss, 10},
        Case{"goblin_warchief", EnemyType::MiniBoss, 10}, Case{"goblin_shaman", EnemyType::Elite, 10},
        Case{"goblin_walker", EnemyType::Normal, 10}, Case{"magma_wyrm", EnemyType::Boss, 20}}) {
    EnemyControllerBase* enemy = SpawnOnFloor(c.id, c.floor);
    ASSERT_NE(enemy, nullptr) << c.id;
    EXPECT_EQ(InfinityTowerMobManager::FloorKindOf(*enemy), c.kind) << c.id;
    const double scale = Formula::GetInfinityTowerEnemyHpScaleByFloor(c.floor, static_cast<int>(c.kind));
    EXPECT_NEAR(MaxHp(*enemy), RowHp(c.id) * (1 + scale / 100), RowHp(c.id) * 1e-4)
        << c.id << " on floor " << c.floor;
    enemy->GetNode().SetActive(false);
  }
}

TEST_F(TowerBossCardsTest, TheBossHuntersFireHitsTheLeaderHarder) {
  Take(Type::FireBossHunter);
  const auto* bonus =
      GetParam<ElementValueEffectOnEnemyInfinityTowerTradeoffParams>(Row(Type::FireBossHunter).buffParams);
  ASSERT_NE(bonus, nullptr);
  EnemyControllerBase* treant = SpawnOnFloor("ironbark_treant", 10);
  ASSERT_NE(treant, nullptr);
  PreDamageEvent hit;
  hit.target = treant;
  hit.element = ElementType::Fire;
  hit.finalDmg = BigNumber(100);
  GamePlayEventBus::EmitPreDamage(hit);
  EXPECT_NEAR(hit.finalDmg.ToDouble(), 100 * bonus->value, 1e-3);
}

// A leader's summons are enemies of their own kind on the leader's floor: the treant's thorn wasps and the
// wyrm's ember wisps grow as that floor's wasps and wisps do, not by the leader's own lighter share.
TEST_F(TowerBossCardsTest, ALeadersSummonsGrowAsTheFloorsEnemiesOfTheirKind) {
  struct Case {
    const char* boss;
    const char* summon;
  };
  for (int floor : {1, 10}) {
    for (const Case c : {Case{"ironbark_treant", "thorn_wasp"}, Case{"magma_wyrm", "ember_wisp"}}) {
      EnemyControllerBase* boss = SpawnOnFloor(c.boss, floor);
      EnemyControllerBase* onFloor = SpawnOnFloor(c.summon, floor);
      ASSERT_TRUE(boss && onFloor) << c.boss;
      mob->SpawnSummoningEnemy(*boss, c.summon, 1);
      ASSERT_FALSE(mob->SummoningEnemiesAlive().empty());
      EnemyControllerBase* summoned = mob->SummoningEnemiesAlive().back().Get();
      EXPECT_NEAR(MaxHp(*summoned), MaxHp(*onFloor), MaxHp(*onFloor) * 1e-4)
          << c.summon << " of the " << c.boss << " on floor " << floor;
      for (EnemyControllerBase* e : {boss, onFloor, summoned}) e->GetNode().SetActive(false);
    }
  }
}

}  // namespace
}  // namespace emberwall

// The tower's boss cards on the leaders of its boss floors, with the shipped enemies and tower table: the
// treant and the wyrm that lead them come scaled as the tower's spawner scales them on floor 10, about a
// mini-boss's weight, and the cards that act on bosses alone reach them. Numbers balancing may change are
// read from the tables.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/combat/damage_events.h"
#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_fixture.h"
#include "battle/modifiers/boss_ability_modifier_provider.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle/modifiers/tradeoffs/infinity_tower_tradeoff.h"
#include "battle/waves/infinity_tower_mob_manager.h"
#include "config/formulas.h"
#include "config/global_data_config_loader.h"
#include "config/infinity_tower_global_data_config.h"

namespace emberwall {
namespace {

using Type = EInfinityTowerTradeoffType;

class TowerBossCardsTest : public testing::ShippedEnemyField {
 protected:
  TowerBossCardsTest() { AbilityCaster::UseTemplates(&templates); }  // the overlord's regeneration
  ~TowerBossCardsTest() override {
    for (auto& rule : rules) rule->Unregister();
    AbilityCaster::UseTemplates(nullptr);
  }
  void Take(Type type) {
    rules.push_back(InfinityTowerTradeoffFactory::Create(type));
    ASSERT_NE(rules.back(), nullptr);
    rules.back()->Register();
  }
  // As the tower's spawner brings an enemy onto a floor: the floor's scale for the enemy's kind, chosen
  // before its set-up.
  EnemyControllerBase* SpawnOnFloor(const std::string& id, int floor) {
    const PoolEntry* entry = mob->GetEnemyPoolEntry(id);
    auto* enemy = entry ? PoolManager::Ins().Spawn<EnemyControllerBase>(*entry, {0, 8}) : nullptr;
    if (!enemy) return nullptr;
    ModifyStatDataList modifiers = InfinityTowerMobManager::FloorModifiers(*enemy, floor);
    enemy->OnInit(modifiers, nullptr);
    mob->AddEnemiesAlive(*enemy);
    return enemy;
  }
  static double MaxHp(EnemyControllerBase& enemy) { return enemy.StatModifier()->MaxHp().ToDouble(); }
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

// An enemy new from its pool knows its kind only from its set-up, which comes after the floor's scale: the
// spawner reads the kind from the stat row, or a first-spawned boss or elite would grow as a normal enemy.
TEST_F(TowerBossCardsTest, AnEnemyNewFromThePoolIsScaledByItsOwnKind) {
  struct Case {
    const char* id;
    EnemyType kind;
  };
  for (const Case c : {Case{"ironbark_treant", EnemyType::Boss}, Case{"goblin_warchief", EnemyType::MiniBoss},
                       Case{"goblin_shaman", EnemyType::Elite}, Case{"goblin_walker", EnemyType::Normal}}) {
    const PoolEntry* entry = mob->GetEnemyPoolEntry(c.id);
    ASSERT_NE(entry, nullptr) << c.id;
    auto* fresh = PoolManager::Ins().Spawn<EnemyControllerBase>(*entry, {0, 8});
    ASSERT_NE(fresh, nullptr) << c.id;
    EXPECT_EQ(InfinityTowerMobManager::FloorKindOf(*fresh), c.kind) << c.id;
    const ModifyStatDataList modifiers = InfinityTowerMobManager::FloorModifiers(*fresh, 10);
    ASSERT_EQ(modifiers.size(), 1u);
    EXPECT_FLOAT_EQ(modifiers[0]->value, static_cast<float>(Formula::GetInfinityTowerEnemyHpScaleByFloor(
                                             10, static_cast<int>(c.kind))))
        << c.id;
    fresh->GetNode().SetActive(false);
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

}  // namespace
}  // namespace emberwall

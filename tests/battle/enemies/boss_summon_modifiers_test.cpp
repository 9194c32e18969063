// What a boss hands its summons: the modifiers it was spawned with, for every boss class the game ships, as
// any other summoner does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/enemies/enemy_fixture.h"

namespace emberwall {
namespace {

using testing::ShippedEnemyField;

class BossSummonModifiersTest : public ShippedEnemyField {
 protected:
  static double MaxHp(EnemyControllerBase& enemy) { return enemy.StatModifier()->MaxHp().ToDouble(); }
  // One of the game's enemies spawned with `modifiers`, as a wave spawns it; null without a template.
  EnemyControllerBase* SpawnWith(const std::string& id, ModifyStatDataList modifiers,
                                 ember::Vec2 at = {0, 7}) {
    const PoolEntry* entry = mob->GetEnemyPoolEntry(id);
    if (!entry) return nullptr;
    auto* enemy = PoolManager::Ins().Spawn<EnemyControllerBase>(*entry, at);
    if (!enemy) return nullptr;
    enemy->OnInit(modifiers, nullptr);
    mob->AddEnemiesAlive(*enemy);
    return enemy;
  }
  static ModifyStatDataList DoubleHp() {
    return {std::make_shared<ModifyStatData>("wave", EStatType::Hp, EValueModifyType::Percent, 100)};
  }
};

// Each boss class keeps its spawn list whole: the campaign's bosses, the raid's, the great bosses, the
// resource gates' and Lothrian.
TEST_F(BossSummonModifiersTest, EveryBossClassKeepsTheModifiersItWasSpawnedWith) {
  for (const char* id : {"ironbark_treant", "magma_wyrm", "zues", "kraken", "thror", "dragon_lord",
                         "lothrian", "elder_tree", "old_man", "BG", "BP"}) {
    EnemyControllerBase* boss = SpawnWith(id, DoubleHp());
    ASSERT_NE(boss, nullptr) << id;
    const ModifyStatDataList& kept = boss->ModifiersForSummon();
    ASSERT_EQ(kept.size(), 1u) << id;
    EXPECT_EQ(kept.front()->StatType(), EStatType::Hp) << id;
    EXPECT_FLOAT_EQ(kept.front()->Value(), 100) << id;
    boss->GetNode().SetActive(false);
  }
}

// Through the spawner: a boss spawned at +100 % hit points calls its summons at +100 % too.
TEST_F(BossSummonModifiersTest, ABossesSummonsShareItsSpawnGrowth) {
  struct Case {
    const char* boss;
    const char* summon;
  };
  for (const Case c : {Case{"ironbark_treant", "thorn_wasp"}, Case{"magma_wyrm", "ember_wisp"}}) {
    EnemyControllerBase* plain = SpawnWith(c.summon, {}, {2, 7});
    EnemyControllerBase* boss = SpawnWith(c.boss, DoubleHp());
    ASSERT_TRUE(plain && boss) << c.boss;
    mob->SpawnSummoningEnemy(*boss, c.summon, 1);
    ASSERT_FALSE(mob->SummoningEnemiesAlive().empty()) << c.boss;
    EnemyControllerBase* summoned = mob->SummoningEnemiesAlive().back().Get();
    EXPECT_NEAR(MaxHp(*summoned), 2 * MaxHp(*plain), MaxHp(*plain) * 1e-4)
        << c.summon << " of the " << c.boss;
    for (EnemyControllerBase* e : {plain, boss, summoned}) e->GetNode().SetActive(false);
  }
}

}  // namespace
}  // namespace emberwall

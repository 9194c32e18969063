#include "battle/ui/ui_enemy_hp_bar.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "battle/enemies/enemy_fixture.h"
#include "battle/enemies/major_enemy_stat_modifier.h"
#include "engine/core/engine.h"
#include "engine/core/property.h"
#include "presentation/ui_custom_text.h"  // the fields of the component bases name it

namespace emberwall {
namespace {

// The plain enemy row with 200 hit points and the given type.
EnemyBasicStatDataConfig Row(EnemyType type) {
  EnemyBasicStatDataConfig row = testing::GruntRow();
  row.type = type;
  row.hp.Set(BigNumber(200));
  return row;
}

// A major enemy's stat component with its bar: a hidden bar node holding a fill and a boss mark.
class UIEnemyHpBarTest : public ::testing::Test {
 protected:
  UIEnemyHpBarTest() {
    bar_node.SetActive(false);
    bar.animatedBar = ember::Ref<ember::Node>(&fill);
    bar.iconBoss = ember::Ref<ember::Node>(&mark);
    bar.barWidth = 2;
    stats.uiHpBar = ember::Ref<ember::Node>(&bar_node);
  }
  void Spawn(const EnemyBasicStatDataConfig& with_row) {
    stats.Setup(nullptr, &with_row);
    stats.CalculateFinalStats();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(0.1);
  }

  ember::Engine engine;
  ember::Node& scene = engine.CreateScene("SceneGamePlay");
  ember::Node& enemy = scene.AddChild("Enemy");
  MajorEnemyStatModifier& stats = enemy.AddComponent<MajorEnemyStatModifier>();
  ember::Node& bar_node = enemy.AddChild("hpBar");
  UIEnemyHpBar& bar = bar_node.AddComponent<UIEnemyHpBar>();
  ember::Node& fill = bar_node.AddChild("fill");
  ember::Node& mark = bar_node.AddChild("mark");
  EnemyBasicStatDataConfig row = Row(EnemyType::Boss);
};

TEST(UIEnemyHpBarRatio, IsTheShareLeftHeldToZeroAndOne) {
  struct Case {
    BigNumber current, max;
    float ratio;
  };
  const Case cases[] = {
      {BigNumber(50), BigNumber(200), 0.25f}, {BigNumber(300), BigNumber(200), 1},  // above the maximum
      {BigNumber(-5), BigNumber(200), 0},     {BigNumber(5), BigNumber(), 0},       // no maximum
      {BigNumber(5), BigNumber(-10), 0},      {BigNumber(1, 30), BigNumber(4, 30), 0.25f},
  };
  for (const Case& test : cases) {
    EXPECT_FLOAT_EQ(UIEnemyHpBar::GetHpRatio01(test.current, test.max), test.ratio)
        << test.current.ToDouble() << " / " << test.max.ToDouble();
  }
}

TEST_F(UIEnemyHpBarTest, ShowsFullAtSpawnThenSlidesToTheHitPointsLeft) {
  Spawn(row);
  EXPECT_TRUE(bar_node.ActiveSelf());
  EXPECT_FLOAT_EQ(bar.ShownRatio(), 1);
  EXPECT_FLOAT_EQ(fill.Scale().x, 1);

  stats.CurrentHp()->Set(BigNumber(50));
  EXPECT_FLOAT_EQ(bar.TargetRatio(), 0.25f);
  Frames(20);
  EXPECT_FLOAT_EQ(bar.ShownRatio(), 0.25f);
  // The fill keeps its left end: a quarter of a bar 2 wide is centred 0.75 left of the middle.
  EXPECT_FLOAT_EQ(fill.Scale().x, 0.25f);
  EXPECT_FLOAT_EQ(fill.Position().x, -0.75f);

  stats.CurrentHp()->Set(BigNumber(-20));
  Frames(20);
  EXPECT_FLOAT_EQ(bar.ShownRatio(), 0);
  EXPECT_FALSE(fill.ActiveSelf());
}

TEST_F(UIEnemyHpBarTest, TheBossMarkIsForBossesAndMiniBossesOnly) {
  const std::pair<EnemyType, bool> cases[] = {{EnemyType::Boss, true},
                                              {EnemyType::MiniBoss, true},
                                              {EnemyType::Golem, false},
                                              {EnemyType::Elite, false}};
  std::vector<EnemyBasicStatDataConfig> rows;
  rows.reserve(std::size(cases));
  for (auto [type, marked] : cases) {
    Spawn(rows.emplace_back(Row(type)));
    EXPECT_EQ(mark.ActiveSelf(), marked) << static_cast<int>(type);
  }
}

TEST_F(UIEnemyHpBarTest, ASecondSetUpOrAHiddenBarDropsTheOldHitPoints) {
  Spawn(row);
  ember::Property<BigNumber>* first = stats.CurrentHp();
  first->Set(BigNumber(100));
  EXPECT_FLOAT_EQ(bar.TargetRatio(), 0.5f);

  // Pooled and spawned again: new holders, the bar full and following only them.
  Spawn(row);
  EXPECT_FLOAT_EQ(bar.ShownRatio(), 1);
  EXPECT_NE(first, stats.CurrentHp());
  stats.CurrentHp()->Set(BigNumber(150));
  EXPECT_FLOAT_EQ(bar.TargetRatio(), 0.75f);

  stats.EnableHpBar(false);
  EXPECT_FALSE(bar.IsFollowing());
  stats.CurrentHp()->Set(BigNumber(20));
  EXPECT_FLOAT_EQ(bar.TargetRatio(), 0.75f);
}

// The shipped enemies: every strong foe (elite, mini-boss, boss, golem) walks in under a full bar, which
// goes with its body when it falls; the ordinary ones carry none.
class ShippedEnemyBarsTest : public testing::ShippedEnemyField {};

TEST_F(ShippedEnemyBarsTest, StrongFoesCarryABarThatGoesWithThem) {
  const std::pair<const char*, bool> cases[] = {
      {"goblin_walker", false}, {"kobold_slinger", false},    {"goblin_brute", true},
      {"goblin_shaman", true},  {"goblin_beastmaster", true}, {"kobold_driller", true},
      {"ember_priest", true},   {"cinder_witch", true},       {"goblin_warchief", true},
      {"fire_giant", true},     {"ironbark_treant", true},    {"magma_wyrm", true},
      {"stone_golem", true},
  };
  for (auto [id, barred] : cases) {
    EnemyControllerBase* enemy = SpawnShipped(id, {0, 10});
    ASSERT_NE(enemy, nullptr) << id;
    Step(0.5);
    UIEnemyHpBar* bar = enemy->GetNode().GetComponentInChildren<UIEnemyHpBar>();
    const bool shown = bar && bar->GetNode().ActiveInHierarchy();
    EXPECT_EQ(shown, barred) << id;
    if (!shown) continue;
    EXPECT_FLOAT_EQ(bar->ShownRatio(), 1) << id;
    enemy->TakeDamage(testing::Hit(1e15), ElementType::None);
    Step(0.1);
    EXPECT_FALSE(bar->GetNode().ActiveInHierarchy()) << id << ": the bar outlives its enemy";
  }
}

}  // namespace
}  // namespace emberwall

// The raid hit-point bar over a shipped raid boss: its layers, and the coin reward each emptied layer posts.
#include "battle/ui/canvas_boss_raid_heath_bar.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/enemies/boss_raid_thror.h"
#include "battle/enemies/enemy_fixture.h"
#include "config/boss_raid_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "foundation/event_dispatcher.h"
#include "presentation/screens/ui_manager.h"

namespace emberwall {
namespace {

using testing::ShippedEnemyField;

class RaidBarTest : public ShippedEnemyField {
 protected:
  RaidBarTest() {
    listener_ = EventDispatcher::Instance().RegisterListener(
        EventID::BossHealthReward,
        [this](const std::any& payload) { rewards.push_back(Payload<int>(payload)); });
  }
  ~RaidBarTest() override {
    EventDispatcher::Instance().RemoveListener(EventID::BossHealthReward, listener_);
  }

  std::vector<int> rewards;

 private:
  EventDispatcher::Handle listener_;
};

TEST_F(RaidBarTest, AFallingLayerPaysAndHealingBackIntoAHigherLayerPaysNothing) {
  auto* boss = dynamic_cast<EnemyBossRaid*>(SpawnShipped("thror", {0, 7}));
  ASSERT_NE(boss, nullptr);
  for (int i = 0; i < 300 && boss->IsSpawningIntro(); ++i) engine.Frame(1.0 / 30);
  auto* bar = UIManager::Find()->GetUI<CanvasBossRaidHeathBar>();
  ASSERT_NE(bar, nullptr);
  const int layers = GlobalDataConfigLoader::Ins().BossRaidConfig()->healthBarDistributionCount;
  ASSERT_GT(layers, 2);
  const double max = boss->GetMaxHp().ToDouble();
  const double layer = max / layers;
  auto set_hp = [&](double hp) { boss->StatModifier()->SetCurrentHp(BigNumber(hp)); };
  set_hp(max - 1.5 * layer);  // into the layer below the top
  EXPECT_EQ(rewards, std::vector<int>{layers - 1});
  set_hp(max - 0.5 * layer);  // healed back into the top layer: nothing emptied
  EXPECT_EQ(rewards, std::vector<int>{layers - 1});
  set_hp(max - 2.5 * layer);  // two layers down at once: one fall
  EXPECT_EQ(rewards, (std::vector<int>{layers - 1, layers - 2}));
}

}  // namespace
}  // namespace emberwall

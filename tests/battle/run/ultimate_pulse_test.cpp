/*
 * Fires the ultimate pulse through its revive blessing at five enemies, each placed to test one
 * condition: inside the cone, too far to the side, behind, out of reach, or a boss. All start at
 * 1000 hit points, so any loss can be read directly as the pulse's percentage.
 */
#include <gtest/gtest.h>

#include "../enemies/enemy_fixture.h"
#include "battle/run/revive_blessings.h"
#include "battle/run/ultimate_pulse_delivery.h"
#include "presentation/pools/pool_entry.h"

namespace emberwall {
namespace {

class UltimatePulseTest : public testing::EnemyFixture {
 protected:
  UltimatePulseTest() {
    templates.AddSource("Test/Pulse", R"(<UltimatePulseDelivery id="Pulse"/>)");
    row.hp.Set(BigNumber(1000));
    // Copied after the hit points are set, so the boss differs from the others only in id and
    // type.
    boss_row = row;
    boss_row.id = "boss";
    boss_row.type = EnemyType::Boss;
  }
  // Uses the ordinary grunt prefab; what makes this enemy a boss is the row handed to OnInit.
  EnemyControllerBase& Boss(ember::Vec2 at) {
    auto* enemy = PoolManager::Ins().Spawn<EnemyControllerBase>("Enemy/grunt", at, 0, 1, 20);
    ModifyStatDataList modifiers;
    enemy->OnInit(modifiers, &boss_row);
    return *enemy;
  }
  static double Hp(const EnemyControllerBase& enemy) { return enemy.GetCurrentHp().ToDouble(); }
  EnemyBasicStatDataConfig boss_row;
};

TEST_F(UltimatePulseTest, ThePulseCutsTheEnemiesInItsConeButSparesBossesAndWhatLiesBehind) {
  // As on the field: the wall's node on its front, its centre 2.5 behind, the pulse 1 below the centre.
  wall_node.SetPosition({0, -3});
  ember::Node& centre = wall_node.AddChild("Center");
  centre.SetPosition({0, -2.5f});
  wall.tfCenterPoint = &centre;
  // -3 for the wall, -2.5 for its centre and -1 for the pulse give -6.5, the point the enemies
  // below are placed from.
  const float y = -6.5f;
  EnemyControllerBase& ahead = Spawn({0, y + 2.5f});
  EnemyControllerBase& wide = Spawn({2.5f, y + 0.5f});  // 78 degrees off straight up: outside a 90 cone
  EnemyControllerBase& behind = Spawn({0, y - 1.0f});
  // Straight ahead but 4 away, beyond the radius of 3.
  EnemyControllerBase& far = Spawn({0, y + 4});
  // About 2.1 away and 14 degrees off, well within the cone, so only its type can spare it.
  EnemyControllerBase& boss = Boss({0.5f, y + 2});

  UltimatePulseInGameReviveBlessing blessing;
  InGameReviveBlessingDataConfig config;
  auto params = std::make_shared<UltimatePulseBlessingParams>();
  params->poolEntry = "Test/Pulse";
  params->radius = 3;
  params->angleDeg = 90;
  params->hpPercentage = 20;
  config.parameters = params;
  blessing.Setup(config);
  blessing.Active();

  // 20 percent of 1000 is 200, which leaves 800.
  EXPECT_NEAR(Hp(ahead), 800, 1e-3);
  EXPECT_DOUBLE_EQ(Hp(wide), 1000);
  EXPECT_DOUBLE_EQ(Hp(behind), 1000);
  EXPECT_DOUBLE_EQ(Hp(far), 1000);
  EXPECT_DOUBLE_EQ(Hp(boss), 1000) << "bosses only take the statuses";
  auto made =
      IngameReviveBlessingFactory::CreateInGameReviveBlessingEffect(EInGameReviveBlessing::UltimatePulse);
  EXPECT_NE(dynamic_cast<UltimatePulseInGameReviveBlessing*>(made.get()), nullptr);
}

}  // namespace
}  // namespace emberwall

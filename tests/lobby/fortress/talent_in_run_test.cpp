// A talent learned on the fortress-wall tree reaches the next run's wall by the number its card shows.
#include <gtest/gtest.h>

#include <string>

#include "../../battle/wall/wall_fixture.h"
#include "battle/run/in_game_fortress_wall_manager.h"
#include "config/fortress_wall_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "engine/core/node.h"
#include "foundation/extension_text.h"
#include "lobby/fortress/fortress_wall_manager.h"
#include "player/fortress_wall_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource_data.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

class TalentInRunTest : public ::testing::Test, public testing::WallFixture {
 protected:
  TalentInRunTest() : testing::WallFixture(testing::WallTalents{}) {
    testing::PlaceLobbyManagers(tables_.Engine().CreateScene("SceneLobby"));
  }
};

// The small tree's Fortify talent (id 2, after Durability in the chain) heals 12 every five seconds of a hit
// wall; its card is the tree's text with that number in it.
TEST_F(TalentInRunTest, TheFortifyCardsNumberIsWhatTheNextRunsWallHeals) {
  UserData& save = *UserDataManager::Ins().GetUserData();
  save.ResourceData->GetGameResource(EResourceType::Gold)->SetAmount(20);
  FortressWallManager& tree = FortressWallManager::Ins();
  tree.Init();
  const FortressWallGlobalDataConfig* table = GlobalDataConfigLoader::Ins().FortressWallConfig();
  const FortressWallMinorNodeDataConfig* fortify = table->GetMinorNodeDataConfig(2);
  ASSERT_NE(fortify, nullptr);
  ASSERT_TRUE(tree.LearnMinorNode(table->GetMinorNodeDataConfig(1)));
  ASSERT_TRUE(tree.LearnMinorNode(fortify));
  ASSERT_EQ(save.FortressWallData->minorNodes.size(), 2u) << "both paid and kept";

  const std::string card =
      FormatDescription("Once hit, the wall heals {0} health every 5 seconds.", fortify->value);
  EXPECT_NE(card.find(">12<"), std::string::npos) << card;

  // The next run: the talents loaded again, and a wall built from them in place of the first one.
  InGameFortressWallManager::Ins().Init();
  wall_->GetNode().Destroy();
  RunFor(0.1);
  Build(0, 0);
  const double full = Max();
  Hit(50);
  RunFor(5.05);
  EXPECT_EQ(Hp() - (full - 50), 12) << "the card's number, once in five seconds";
}

}  // namespace
}  // namespace emberwall

// The fortress-wall talent rules on a small tree of their own: three minor talents (ids 1 to 3, listed 3, 2,
// 1) and a major talent at level 3, two minor talents at level 6, and a second major talent at level 9.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../config/table_fixture.h"
#include "../../shell/platform_fakes.h"
#include "battle/run/in_game_fortress_wall_manager.h"
#include "config/fortress_wall_global_data_config.h"
#include "engine/core/node.h"
#include "lobby/fortress/fortress_wall_manager.h"
#include "lobby/fortress/ui_fortress_wall_node.h"
#include "player/fortress_wall_data.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_profile_data.h"
#include "player/user_resource_data.h"
#include "support/shipped_managers.h"

namespace emberwall {
namespace {

// Runs the wall's learning rules on a small table and a save built anew for the test, and judges
// them by what they leave behind: the wallet, the learned list, the analytics events, the click
// event and the number of file writes. The constructor wires the save service, then the lobby
// managers, and last initialises the rules, which the tests call through one pointer. A test sets
// level and wallet first, then learns by id with Minor or Major. Write counts go through Writes,
// which waits for the writer before it reads. One test goes on to a run scene, where the run's own
// manager loads the same save.
class FortressWallRulesTest : public ::testing::Test {
 protected:
  FortressWallRulesTest() {
    testing::Platform(tables.Engine()).SetAnalytics(analytics);
    save = &tables.PlaceService<UserDataManager>();
    // The counting writer goes in before the save is handed over, so a write that the later steps
    // start is counted and does not reach a file.
    save->SetFileWriterForTesting([this](const std::string&, std::string_view) { ++writes; });
    data->Initialize();
    save->SetData(data);
    testing::PlaceLobbyManagers(tables.Engine().CreateScene("SceneLobby"));
    rules = &FortressWallManager::Ins();
    rules->Init();
  }

  // Sets the amount outright and adds nothing, so a case in a table of cases keeps nothing of the
  // wallet the case before it left.
  void Set(EResourceType type, double amount) {
    data->ResourceData->GetGameResource(type)->SetAmount(amount);
  }
  double Held(EResourceType type) {
    return data->ResourceData->GetGameResource(type)->GetAmount().ToDouble();
  }
  void SetLevel(int level) { data->ProfileData->SetLevel(level); }
  const FortressWallMinorNodeDataConfig* Minor(int id) {
    return GlobalDataConfigLoader::Ins().FortressWallConfig()->GetMinorNodeDataConfig(id);
  }
  const FortressWallMajorNodeDataConfig* Major(int id) {
    return GlobalDataConfigLoader::Ins().FortressWallConfig()->GetMajorNodeDataConfig(id);
  }
  // Gives the ids in the order the save stores them. That is the order of learning: a test learns
  // 1, 2, 3 while the chain runs 3, 2, 1, and reads back 1, 2, 3.
  std::vector<int> LearnedMinors() const {
    std::vector<int> ids;
    for (const auto& node : data->FortressWallData->minorNodes) ids.push_back(node->id);
    return ids;
  }

  testing::TableFixture tables{"fortress"};
  std::shared_ptr<testing::RecordedAnalytics> analytics = std::make_shared<testing::RecordedAnalytics>();
  std::shared_ptr<UserData> data = std::make_shared<UserData>();
  UserDataManager* save = nullptr;
  FortressWallManager* rules = nullptr;
  int writes = 0;
  // The writes that ended, once the writer has finished what it was handed.
  int Writes() {
    // Read without this wait, the count could miss a write still under way, and comparing two
    // counts would depend on timing.
    save->WaitForWrites();
    return writes;
  }
};

TEST_F(FortressWallRulesTest, TheChainsRunThroughTheGroupsInTableOrder) {
  std::vector<int> minors;
  for (const auto* config : rules->MinorNodeConfigs()) minors.push_back(config->id);
  // The chain follows the listing, not the ids: the level 3 group gives 3, 2, 1 and the level 6
  // group then adds 5, 4.
  EXPECT_EQ(minors, (std::vector<int>{3, 2, 1, 5, 4}));
  std::vector<int> majors;
  for (const auto* config : rules->MajorNodeConfigs()) majors.push_back(config->id);
  EXPECT_EQ(majors, (std::vector<int>{1, 2})) << "a group without a major talent adds none";
}

// A new save: the minor dot waits only for the Gold of the first listed talent (its wallet amount rounded),
// the major dot also for the major talent's level.
TEST_F(FortressWallRulesTest, ANewSavesRedDotReadsTheWalletAndForTheMajorChainTheLevel) {
  struct Case {
    int level;
    double gold;
    double blood;
    bool minor;
    bool major;
  };
  // The first talent costs 500: 499.5 rounds to 500 and lights the dot, 499.4 rounds to 499 and
  // does not. Five Blood Stones do nothing at level 1 but light the major dot at level 3, where
  // four are one too few.
  for (const Case& c : std::vector<Case>{{1, 500, 0, true, false},
                                         {1, 499.5, 0, true, false},
                                         {1, 499.4, 0, false, false},
                                         {1, 0, 5, false, false},
                                         {3, 0, 5, false, true},
                                         {3, 0, 4, false, false}}) {
    SetLevel(c.level);
    Set(EResourceType::Gold, c.gold);
    Set(EResourceType::BloodStone, c.blood);
    SCOPED_TRACE("level " + std::to_string(c.level) + ", gold " + std::to_string(c.gold));
    EXPECT_EQ(rules->HasLearnableMinorNode(), c.minor);
    EXPECT_EQ(rules->HasLearnableMajorNode(), c.major);
    EXPECT_EQ(rules->HasLearnableNode(), c.minor || c.major);
  }
}

TEST_F(FortressWallRulesTest, TheNextMinorTalentWaitsForItsLevelAndTheEndOfTheChainForNothing) {
  SetLevel(3);
  Set(EResourceType::Gold, 100000);
  // With this much Gold the price cannot be what keeps the dot dark below, which leaves the level
  // as the reason. The ids are learned against the chain's order, and each call still succeeds.
  for (int id : {1, 2, 3}) ASSERT_TRUE(rules->LearnMinorNode(Minor(id)));
  EXPECT_FALSE(rules->HasLearnableMinorNode()) << "talent 4 opens at level 6";
  SetLevel(6);
  EXPECT_TRUE(rules->HasLearnableMinorNode());
  for (int id : {4, 5}) ASSERT_TRUE(rules->LearnMinorNode(Minor(id)));
  EXPECT_FALSE(rules->HasLearnableMinorNode()) << "the chain is complete";
  // With the minor chain finished, the combined answer can come only from the major chain, whose
  // first talent opened at level 3 and costs these five stones.
  Set(EResourceType::BloodStone, 5);
  EXPECT_TRUE(rules->HasLearnableNode()) << "the major chain still speaks";
  EXPECT_EQ(LearnedMinors(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(FortressWallRulesTest, LearningPaysOnceSavesAtOnceAndTellsTheScreens) {
  Set(EResourceType::Gold, 1200);
  Set(EResourceType::BloodStone, 6);
  ember::Node& node = tables.Engine().CreateScene("SceneLobby").AddChild("node");
  auto& widget = node.AddComponent<UIMinorFortressWallNode>();
  widget.Setup(nullptr, Minor(1));
  std::vector<int> told;
  FortressWallManager::OnClickLearnMinorNode().Add(
      ember::Lifetime(node), [&](UIMinorFortressWallNode* learned) { told.push_back(learned->NodeId()); });

  rules->LearnMinorFortressWallNode(&widget);
  // Taken between the two taps, so that the later comparison shows what the second tap alone
  // wrote.
  const int writesAfterFirst = Writes();
  rules->LearnMinorFortressWallNode(&widget);
  // 1200 less the price of 500. The 700 left would pay once more, so the second tap is refused
  // because the talent is learned, not for want of Gold; a second payment would leave 200.
  EXPECT_EQ(Held(EResourceType::Gold), 700);
  EXPECT_EQ(LearnedMinors(), (std::vector<int>{1}));
  EXPECT_EQ(told, (std::vector<int>{1}));
  EXPECT_GE(writesAfterFirst, 1) << "on the disk before the effect plays";
  EXPECT_EQ(Writes(), writesAfterFirst) << "the second tap writes nothing";
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"game:fortress_minor"}));
  // std::get throws if the field holds another type, so this line also fixes the id as a 64-bit
  // integer.
  EXPECT_EQ(std::get<std::int64_t>(analytics->last_fields.at("node_id")), 1);

  EXPECT_TRUE(rules->LearnMajorNode(Major(1)));
  EXPECT_FALSE(rules->LearnMajorNode(Major(1)));
  // Six stones less the price of five; the refused second call takes nothing.
  EXPECT_EQ(Held(EResourceType::BloodStone), 1);
  EXPECT_EQ(analytics->events.back(), "game:fortress_major");
}

// What the tree's card says a talent gives is what the next run adds up.
TEST_F(FortressWallRulesTest, ALearnedTalentReachesTheNextRunByTheAmountItsCardShows) {
  Set(EResourceType::Gold, 5000);
  Set(EResourceType::BloodStone, 5);
  SetLevel(3);
  for (int id : {1, 2, 3}) rules->LearnMinorNode(Minor(id));
  rules->LearnMajorNode(Major(1));

  // The run's managers are placed and initialised after the learning, since Init is where the run
  // takes the talents from the save.
  testing::PlaceRunManagers(tables.Engine().CreateScene("SceneGamePlay"));
  InGameFortressWallManager& run = InGameFortressWallManager::Ins();
  run.Init();
  // Talents 1 and 3 are of the same type, so the run must add their values and not keep just one
  // of them.
  EXPECT_FLOAT_EQ(run.GetMinorNodeValue(EMinorFortressWallNodeType::Mighty),
                  Minor(1)->value + Minor(3)->value);
  EXPECT_FLOAT_EQ(run.GetMinorNodeValue(EMinorFortressWallNodeType::Fortify), Minor(2)->value);
  EXPECT_TRUE(run.HasMajorNode(EMajorFortressWallNodeType::FreeTimes));
  EXPECT_FALSE(run.HasMajorNode(EMajorFortressWallNodeType::Courage));
  const auto* params =
      run.GetMajorNodeParams<IntValueFortressWallMajorNodeParams>(EMajorFortressWallNodeType::FreeTimes);
  ASSERT_NE(params, nullptr);
  EXPECT_EQ(params->value, 2);
  // The character after the 2 is the start of the markup that closes around the number, so a card
  // that read +20 would not match.
  EXPECT_NE(params->FormatDescription("+{0} free spins").find("+2<"), std::string::npos)
      << "the card shows the value the run adds";
}

TEST_F(FortressWallRulesTest, TheProgressHeightOnlyCountsAsNewWhenHigher) {
  EXPECT_TRUE(rules->IsNewHeight(120));
  rules->SetNewProgressHeight(120);
  EXPECT_FALSE(rules->IsNewHeight(120));
  EXPECT_FALSE(rules->IsNewHeight(80));
  // Asking does not store: the height saved after this question is still the 120 set above.
  EXPECT_TRUE(rules->IsNewHeight(121));
  EXPECT_FLOAT_EQ(data->FortressWallData->progressHeight, 120);
}

}  // namespace
}  // namespace emberwall

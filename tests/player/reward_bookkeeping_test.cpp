/*
 * Tests how reward lists are merged and subtracted, and how the claim methods pay them into a live
 * save. The list tests call static functions and need no engine. The claim tests share a fixture
 * that puts a save on a manager, hands small reward tables to the claiming component and counts
 * finished file writes. They bring the save to a known state through kills, crowns or finished
 * sub-chapters, then compare the returned list, the wallet and, in places, the number of saves.
 */
#include <gtest/gtest.h>

#include "config/boss_raid_global_data_config.h"
#include "config/campaign_chapter_global_data_config.h"
#include "config/campaign_crown_mission_global_data_config.h"
#include "config/enemy_codex_global_data_config.h"
#include "config/enemy_slain_progress_global_data_config.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "foundation/time_manager_utc.h"
#include "player/save_fixture.h"
#include "player/save_time.h"
#include "player/user_data.h"
#include "player/user_data_manager.h"
#include "player/user_resource_manager.h"

namespace emberwall {
namespace {

GameResourcePtr Gold(double amount) {
  return std::make_shared<GameResource>(EResourceType::Gold, BigNumber(amount));
}
GameResourcePtr Gem(double amount) {
  return std::make_shared<GameResource>(EResourceType::Gem, BigNumber(amount));
}

// "HERO:h1 5" and the like: what a list holds, in order.
std::vector<std::string> Lines(const GameResourceList& list) {
  std::vector<std::string> lines;
  for (const auto& item : list)
    lines.push_back(item->StackKey() + " " +
                    std::to_string(static_cast<long long>(item->GetAmount().ToDouble())));
  return lines;
}

TEST(MergeAllResources, OneItemPerKindWithRandomPiecesKeepingTheirTier) {
  // The hero piece stacks give 3 + 2 = 5 and the gold stacks 50 + 20 = 70. The expected order is
  // grouped by kind, with pieces before essences and plain resources last, and does not follow the
  // input.
  GameResourceList input = {Gold(50), std::make_shared<GameResourceHeroPiece>("h1", BigNumber(3)), Gold(20),
                            std::make_shared<GameResourceHeroPiece>("h1", BigNumber(2)),
                            std::make_shared<GameResourceEssence>(EssenceElementType::Fire, BigNumber(1))};
  EXPECT_EQ(Lines(UserResourceManager::MergeAllResources(input)),
            (std::vector<std::string>{"HERO:h1 5", "ESSENCE:Fire 1", "RES:Gold 70"}));
  EXPECT_EQ(input[0]->GetAmount(), BigNumber(50)) << "inputs are not changed";

  // Random hero pieces merge only within a tier: Epic 2 + 3 = 5, while Rare 4 stays an item of its
  // own. The null entry is skipped, and the second list is merged in with the first.
  GameResourceList randoms = {
      std::make_shared<GameResourceRandomHeroPiece>(HeroTier::Epic, BigNumber(2)), nullptr,
      std::make_shared<GameResourceRandomArtifactPiece>(HeroTier::Legend, BigNumber(1)),
      std::make_shared<GameResourceRandomHeroPiece>(HeroTier::Rare, BigNumber(4)),
      std::make_shared<GameResourceRandomHeroPiece>(HeroTier::Epic, BigNumber(3))};
  GameResourceList merged = UserResourceManager::MergeAllResources(randoms, {Gem(5)});
  ASSERT_EQ(merged.size(), 4u);
  auto epic = std::dynamic_pointer_cast<GameResourceRandomHeroPiece>(merged[0]);
  ASSERT_TRUE(epic) << "a random hero piece stays one, so the wallet can grant it";
  EXPECT_EQ(epic->HeroTier.Value(), HeroTier::Epic);
  EXPECT_EQ(epic->GetAmount(), BigNumber(5));
  EXPECT_EQ(std::dynamic_pointer_cast<GameResourceRandomHeroPiece>(merged[1])->HeroTier.Value(),
            HeroTier::Rare);
  auto artifact = std::dynamic_pointer_cast<GameResourceRandomArtifactPiece>(merged[2]);
  ASSERT_TRUE(artifact);
  EXPECT_EQ(artifact->ArtifactTier.Value(), HeroTier::Legend);
  EXPECT_TRUE(merged[3]->IsType(EResourceType::Gem));
  EXPECT_TRUE(UserResourceManager::MergeAllResources({}).empty());
}

TEST(SubtractResources, SumsByKindAndKeepsWhatIsLeftAboveZero) {
  // Gold leaves 100 - 30 = 70. Gem comes to exactly zero and is dropped, and Scroll, which the
  // first list lacks, gives no negative item.
  GameResourceList left = UserResourceManager::SubtractResources(
      {Gold(100), Gem(10)},
      {Gold(30), Gem(10), std::make_shared<GameResource>(EResourceType::Scroll, BigNumber(5))});
  EXPECT_EQ(Lines(left), std::vector<std::string>{"RES:Gold 70"});
  const GameResource& first = *left[0];
  EXPECT_EQ(typeid(first), typeid(GameResource));
}

// Step n, counted from 0, pays 100 * (n + 1) gold, so a sum narrows down which steps were paid:
// 300 is either steps 0 and 1 together or step 2 alone.
EnemySlainProgressDataConfig Ladder(const std::string& id, std::vector<int> targets, double first_gems) {
  EnemySlainProgressDataConfig ladder;
  ladder.id = id;
  ladder.firstDiscoverReward = Gem(first_gems);
  for (int step = 0; step < static_cast<int>(targets.size()); ++step)
    ladder.progressSteps.push_back({step, targets[static_cast<std::size_t>(step)], Gold(100.0 * (step + 1))});
  return ladder;
}

// A live save on a manager, with the tables of the test's own.
struct ClaimTest : ::testing::Test {
  ClaimTest() {
    manager = &engine.Persistent().AddChild("Save").AddComponent<UserDataManager>();
    // The test writer stores nothing and only counts its calls.
    manager->SetFileWriterForTesting([this](const std::string&, std::string_view) { ++writes; });
    auto data = std::make_shared<UserData>();
    data->Initialize();
    data->CampaignData->SetFinishedSubCampaignChapter(0, 1);
    data->CampaignData->SetFinishedSubCampaignChapter(0, 2);  // the tutorial done: chapter 1 is open
    manager->SetData(data);
    manager->WaitForWrites();
    // Setting the save may itself cause writes; waiting for them and then clearing the count
    // leaves each test with only its own.
    writes = 0;
    ladders.enemySlainProgressDataConfigs = {Ladder("goblin_walker", {10, 20, 30}, 5),
                                             Ladder("stone_golem", {1, 3}, 7)};
    codex.enemyCodexDataConfigs.resize(2);
    codex.enemyCodexDataConfigs[0].id = "goblin_walker";
    codex.enemyCodexDataConfigs[0].type = EnemyType::Normal;
    codex.enemyCodexDataConfigs[1].id = "stone_golem";
    codex.enemyCodexDataConfigs[1].type = EnemyType::Golem;
    claims = &engine.CreateScene("SceneLobby").AddChild("Claims").AddComponent<UserResourceManager>();
    claims->SetTables(RewardTables{&crowns, &ladders, &codex, &campaign_table});
  }
  // Engine objects go first, while the tables and the counter they point to still exist, since
  // members are destroyed after this body.
  ~ClaimTest() override { engine.DestroyAll(); }

  UserData& Live() { return *manager->GetUserData(); }
  double Holding(EResourceType type) {
    return Live().ResourceData->GetGameResource(type)->GetAmount().ToDouble();
  }
  // A record as the codex makes it at a first kill report.
  std::shared_ptr<EnemySlainProgress> Slay(const std::string& id, int kills) {
    auto& records = *Live().EnemyCodexData;
    auto record = records.GetEnemySlainProgressById(id);
    if (!record) {
      // The record takes the current idCounter before a new one is set, and later calls for the
      // same id reuse the record.
      record = std::make_shared<EnemySlainProgress>(records.idCounter, id, true);
      records.SetNewCounter();
      records.AddEnemySlainProgress(record);
    }
    // The kills are reported against the target of the step the record is on now.
    record->OnNotify(id, kills, ladders.GetTargetAmount(id, record->step));
    return record;
  }

  // Declared before the engine, so the layout is installed before the engine is built and removed
  // only after it is gone.
  testing::UseSmallCampaign layout;
  ember::Engine engine{
      {.seed = 2,
       .utc = std::make_shared<ember::ManualUtcClock>(TimeManagerUTC::FromDayIndexUtc(20'600).ticks)}};
  UserDataManager* manager = nullptr;
  UserResourceManager* claims = nullptr;
  CampaignCrownMissionGlobalDataConfig crowns;
  EnemySlainProgressGlobalDataConfig ladders;
  EnemyCodexGlobalDataConfig codex;
  CampaignChapterGlobalDataConfig campaign_table;
  int writes = 0;
  // The writes that ended, once the writer has finished what it was handed.
  int Writes() {
    manager->WaitForWrites();
    return writes;
  }
};

TEST_F(ClaimTest, ClaimAllRepeatsTheStepClaimAndKeepsTheKillCount) {
  // 25 kills pass the targets 10 and 20 but not 30, so two steps are due and step 2 stays open.
  auto walker = Slay("goblin_walker", 25);
  double gold = Holding(EResourceType::Gold);
  int raised = 0;
  // The handler has a static lifetime but captures a local by reference, so the Clear at the end
  // of the test is needed: without it a later claim would reach a dead variable.
  UserResourceManager::OnClaimedEnemyProgressRewards().Add(ember::Lifetime::Static(),
                                                           [&](bool, std::string) { ++raised; });
  GameResourceList granted = claims->ClaimAllEnemyProgressRewards(-1);
  EXPECT_EQ(Lines(granted), (std::vector<std::string>{"RES:Gem 5", "RES:Gold 300"}))
      << "the discovery, then steps 0 (10 kills) and 1 (20 kills)";
  EXPECT_EQ(walker->step, 2);
  EXPECT_EQ(walker->currentProgress, 25) << "the lifetime count is kept, not spent";
  EXPECT_EQ(walker->status, EQuestStatus::InProgress);
  EXPECT_TRUE(walker->isLastStep);
  EXPECT_FALSE(walker->isFirstDiscover);
  EXPECT_EQ(Holding(EResourceType::Gold), gold + 300);
  // The discovery and two steps are paid together, with one save and one event for all of them.
  EXPECT_EQ(Writes(), 1);
  EXPECT_EQ(raised, 1);

  EXPECT_TRUE(claims->ClaimAllEnemyProgressRewards(-1).empty()) << "nothing is paid twice";
  EXPECT_EQ(Writes(), 2) << "a claim that finds nothing still saves";
  // 25 + 10 = 35 reaches the last target of 30, which pays 300 gold. With no step after it, the
  // ladder becomes Claimed.
  Slay("goblin_walker", 10);
  EXPECT_EQ(Lines(claims->ClaimAllEnemyProgressRewards(-1)), std::vector<std::string>{"RES:Gold 300"});
  EXPECT_EQ(walker->status, EQuestStatus::Claimed);
  EXPECT_EQ(walker->currentProgress, 35);
  Slay("goblin_walker", 100);
  EXPECT_TRUE(claims->ClaimAllEnemyProgressRewards(-1).empty()) << "a claimed ladder pays no more";
  UserResourceManager::OnClaimedEnemyProgressRewards().Clear();
}

TEST_F(ClaimTest, ClaimsByTypeOrChapterTakeOnlyTheirRecords) {
  auto walker = Slay("goblin_walker", 12);
  // 4 kills pass both golem targets, 1 and 3, so the whole ladder is due: 7 gems for the discovery
  // and 100 + 200 gold.
  auto golem = Slay("stone_golem", 4);
  EXPECT_EQ(Lines(claims->ClaimAllEnemyProgressRewards(EnemyType::Golem)),
            (std::vector<std::string>{"RES:Gem 7", "RES:Gold 300"}));
  EXPECT_EQ(golem->status, EQuestStatus::Claimed);
  EXPECT_TRUE(walker->isFirstDiscover) << "another type is left alone";
  // A chapter claim takes the chapter's enemies and the golems; this codex places no enemy in a chapter.
  claims->ClaimAllEnemyProgressRewards(1);
  EXPECT_TRUE(walker->isFirstDiscover);
  claims->ClaimAllEnemyProgressRewards(-1);
  EXPECT_FALSE(walker->isFirstDiscover);
  // 12 kills reach the 10 of step 0 but not the 20 of step 1, so the record stops there.
  EXPECT_EQ(walker->step, 1);
}

TEST_F(ClaimTest, CrownRewardsArePaidOnceFromTheLastClaimToTheCrownsWon) {
  crowns.campaignCrownMissionRewardDataConfigs.emplace();
  for (int required : {1, 2, 3})
    crowns.campaignCrownMissionRewardDataConfigs->push_back({required, {Gold(10.0 * required)}});
  auto& campaign = *Live().CampaignData;
  campaign.SetFinishedSubCampaignChapter(1, 1);
  campaign.GetSubCampaignChapterData(1, 1)->SetLastPlayCrowns({true, true, true});
  campaign.GetSubCampaignChapterData(1, 1)->TryUpdateBestOrbsFromLastPlay();
  ASSERT_EQ(campaign.GetTotalCrowns(), 3);
  // One crown is already claimed, so only the rewards for 2 and 3 crowns are due: 20 + 30 = 50
  // gold. The claim then moves the mark to 3.
  campaign.SetClaimedCrowns(1);
  double gold = Holding(EResourceType::Gold);
  EXPECT_EQ(Lines(claims->ClaimAllCrownRewards()), std::vector<std::string>{"RES:Gold 50"});
  EXPECT_EQ(Holding(EResourceType::Gold), gold + 50);
  EXPECT_EQ(campaign.ClaimedCrowns.Value(), 3);
  // An enemy claim with nothing due still saves; this one must leave the write count alone.
  int before = Writes();
  EXPECT_TRUE(claims->ClaimAllCrownRewards().empty());
  EXPECT_EQ(Writes(), before) << "nothing unclaimed: no save";
}

TEST_F(ClaimTest, WaveRewardsPayTheNormalTrackAndThePremiumOneOnlyWithThePass) {
  campaign_table.campaignChapterDataConfigs.resize(2);
  auto& chapter = campaign_table.campaignChapterDataConfigs[1];
  chapter.id = 1;
  chapter.subCampaignChapterDataConfigs.resize(1);
  chapter.subCampaignChapterDataConfigs[0].id = 1;
  auto rewards = std::make_shared<SubChapterWaveRewardDataConfig>();
  // In all, the normal track pays 40 + 60 gold and 2 gems, and the premium track 10 + 20 = 30
  // gems.
  rewards->rewards = std::vector<CampaignWaveRewardDataConfig>{{5, {Gold(40)}}, {10, {Gold(60), Gem(2)}}};
  rewards->premiumRewards = std::vector<CampaignWaveRewardDataConfig>{{5, {Gem(10)}}, {10, {Gem(20)}}};
  chapter.subCampaignChapterDataConfigs[0].subCampaignChapterWaveRewardDataConfig = rewards;

  // nullopt means the chapter is out of reach, while the empty list further down means it was
  // reached and has nothing left to pay.
  EXPECT_EQ(claims->ClaimAllCampaignWaveNormalRewards(2, 1), std::nullopt) << "a chapter not reached";
  Live().CampaignData->SetFinishedSubCampaignChapter(1, 1);
  double gems = Holding(EResourceType::Gem);
  EXPECT_EQ(Lines(claims->ClaimAllCampaignWaveRewards(1, 1)),
            (std::vector<std::string>{"RES:Gold 100", "RES:Gem 2"}));
  EXPECT_EQ(Holding(EResourceType::Gem), gems + 2);
  EXPECT_TRUE(claims->ClaimAllCampaignWaveRewards(1, 1).empty()) << "claimed entries pay once";

  Live().IAPData->PurchaseWavePassBundle(EWavePassBundle::WavePassChapter1);
  // The pass opens the premium entries of waves already finished, and the normal ones stay
  // claimed: 30 gems now, 2 + 30 = 32 in all.
  EXPECT_EQ(Lines(claims->ClaimAllCampaignWaveRewards(1, 1)), std::vector<std::string>{"RES:Gem 30"});
  EXPECT_EQ(Holding(EResourceType::Gem), gems + 32);
  EXPECT_TRUE(claims->TryClaimBossRaidDifficultyStageReward({}).empty());
}

}  // namespace
}  // namespace emberwall

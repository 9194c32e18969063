/*
 * Checks the lookups over the campaign tables: bosses and timing of waves, copies, chapters,
 * rewards and the texts of buffs and missions. The tables are built in code, with waves made from
 * the Profile helper, so the expected numbers follow from the rows in each test. Two themes recur:
 * a lookup that finds nothing answers a default instead of throwing, and some answers are checked
 * by address because callers get the table's own object.
 */
#include <gtest/gtest.h>

#include "config/campaign_chapter_global_data_config.h"
#include "config/campaign_crown_mission_global_data_config.h"
#include "config/campaign_wave_reward_global_data_config.h"
#include "config/value_text.h"
#include "foundation/extension_text.h"

namespace emberwall {
namespace {

// Amount and time are the same for each profile, so a wave's totals are multiples of 3 and 2.5.
EnemySpawnProfileDataConfig Profile(std::string id, EnemyType type, EWaveProfileType role) {
  EnemySpawnProfileDataConfig profile;
  profile.id = std::move(id);
  profile.type = type;
  profile.waveProfileType = role;
  profile.amount = 3;
  profile.timeToNextWaveProfile = 2.5f;
  return profile;
}

TEST(CampaignTables, BossesAreFoundByProfileOrEnemyTypeAndCutAtTheDash) {
  EnemyWaveDataConfig wave(4);
  // Neither profile has a boss role. The wave counts as a boss wave only through the enemy type of
  // the second one.
  wave.profileDataConfigs = {Profile("slime", EnemyType::Normal, EWaveProfileType::Normal),
                             Profile("dragon-red", EnemyType::BossWorld, EWaveProfileType::Normal)};
  EXPECT_TRUE(wave.IsBossWave());
  // The id is cut at the dash, so variants of one enemy share a boss id; an id that starts with a
  // dash leaves an empty string.
  EXPECT_EQ(wave.GetBossId(), "dragon");
  EXPECT_FALSE(wave.profileDataConfigs[1].IsBossWave()) << "BossWorld is not a boss profile";
  EXPECT_TRUE(wave.profileDataConfigs[1].IsBossWorldWave());
  EXPECT_EQ(EnemyKindOf("-x"), "");
  EXPECT_EQ(wave.GetTotalEnemies(), 6);
  EXPECT_FLOAT_EQ(wave.GetTimeToNextWave(), 5.0f);
  // Indexes outside the list, here -1 and 2 for two profiles, fall back to the first profile.
  EXPECT_EQ(wave.GetWaveProfileDataConfig(-1), &wave.profileDataConfigs[0]);
  EXPECT_EQ(wave.GetWaveProfileDataConfig(2), &wave.profileDataConfigs[0]);

  SubChapterWaveDataConfig sub;
  // The dragon wave is placed first and a plain slime wave last, so a search through all waves
  // would wrongly find a boss.
  sub.enemyWaveDataConfigs = {wave, EnemyWaveDataConfig(5)};
  sub.enemyWaveDataConfigs[1].profileDataConfigs = {
      Profile("slime", EnemyType::Normal, EWaveProfileType::Normal)};
  EXPECT_EQ(sub.GetFinalBossId(), std::nullopt) << "only the last wave's boss counts";
  EXPECT_EQ(sub.GetModeType(77), EModeType::Normal);
}

TEST(CampaignTables, ClonesAreNewObjectsThatLeaveTheTableAlone) {
  EnemyWaveDataConfig wave(1);
  wave.modeType = EModeType::Hard;
  wave.profileDataConfigs = {Profile("slime", EnemyType::Normal, EWaveProfileType::Normal)};
  EnemyWaveDataConfig copy = wave.Clone();
  EXPECT_EQ(copy.modeType, EModeType::Hard);
  ASSERT_TRUE(copy.waveRewards.has_value()) << "a copy gets an empty reward list";
  // Changing the copy shows that the profiles were copied too and are not shared with the table.
  copy.profileDataConfigs[0].timeToNextWaveProfile = 99;
  EXPECT_FLOAT_EQ(wave.profileDataConfigs[0].timeToNextWaveProfile, 2.5f);
  EXPECT_FALSE(wave.IsFinalWaveProfile(&copy.profileDataConfigs[0])) << "identity, not equality";
  EXPECT_TRUE(wave.IsFinalWaveProfile(&wave.profileDataConfigs[0]));
}

TEST(CampaignTables, ChapterLookupsAnswerDefaultsForWhatIsMissing) {
  CampaignChapterGlobalDataConfig campaign;
  EXPECT_EQ(campaign.GetMaxChapterId(), 0);
  campaign.maxCrown = 3;
  // The ids are out of order so that the last row (2) and the largest id (5) differ. Each chapter
  // gets two sub-chapters, which makes 3 x 2 x 3 = 18 crowns.
  for (int id : {0, 5, 2}) {
    CampaignChapterDataConfig chapter;
    chapter.id = id;
    chapter.subCampaignChapterDataConfigs.resize(2);
    chapter.subCampaignChapterDataConfigs[1].id = 1;
    campaign.campaignChapterDataConfigs.push_back(chapter);
  }
  EXPECT_EQ(campaign.GetMaxChapterId(), 2) << "the last row's id, not the largest";
  EXPECT_EQ(campaign.GetTotalCrowns(), 18);
  // The getter returns a reference, so a missing chapter needs a lasting empty list to refer to;
  // comparing addresses shows that it is the shared one.
  EXPECT_EQ(&campaign.GetBuffConfigs(9, 1), &CampaignChapterGlobalDataConfig::EmptyBuffList());
  EXPECT_EQ(campaign.GetSubChapterTotalWaves(5, 1), 0);
  EXPECT_EQ(campaign.GetSubChapterIds(5), (std::vector<int>{0, 1}));
  EXPECT_TRUE(campaign.GetSubChapterIds(9).empty());
  EXPECT_EQ(campaign.GetFinalBossId(0, 1), std::nullopt);
}

TEST(CampaignTables, WaveRewardsOncePerWaveAndCrownRewardsOncePerNumber) {
  auto gold = [](int amount) { return std::make_shared<GameResource>(EResourceType::Gold, amount); };
  SubChapterWaveRewardDataConfig rewards;
  EXPECT_TRUE(rewards.Rewards().empty());
  EXPECT_FALSE(rewards.rewards.has_value()) << "reading the track leaves it unset";
  rewards.rewards = std::vector<CampaignWaveRewardDataConfig>{{5, {gold(10)}}, {10, {gold(20)}}};
  // Asking twice for wave 5 pays once. The walk goes over the rows, so in the next check the 10
  // gold of wave 5 comes first although wave 10 was asked first.
  EXPECT_EQ(rewards.GetWaveRewards({5, 5}).size(), 1u);
  EXPECT_EQ(rewards.GetWaveRewards({10, 5}).front()->GetAmount(), BigNumber(10)) << "row order";

  CampaignCrownMissionGlobalDataConfig crowns;
  crowns.campaignCrownMissionRewardDataConfigs =
      std::vector<CampaignCrownMissionRewardDataConfig>{{3, {gold(1)}}, {6, {gold(2)}}};
  // Crown rewards work the other way: the repeated 3 pays twice and 4 has no row, which makes two.
  // The total required is 6, not the sum 3 + 6.
  EXPECT_EQ(crowns.GetCrownRewards({3, 3, 4}).size(), 2u);
  EXPECT_EQ(crowns.GetTotalCrownRequired(), 6);

  CampaignWaveRewardGlobalDataConfig ladder;
  ladder.rewardDataConfigs.push_back({EDifficulty::Normal, {{1, {gold(5)}}}});
  EXPECT_EQ(ladder.GetCampaignWaveRewards(EDifficulty::Normal, 1).size(), 1u);
  EXPECT_TRUE(ladder.GetCampaignWaveRewards(EDifficulty::Normal, 2).empty());
  EXPECT_TRUE(ladder.GetCampaignWaveRewards(EDifficulty::Hard, 1).empty());
}

TEST(CampaignTables, ValueTextsMoveTheSignsIntoTheColourOrLeaveItOut) {
  // The formatters share these colours, so they are set before any text is compared.
  SetDescriptionColors({});  // the default buff and not-enough colours
  FloatValueChapterBuffParams buff;
  buff.value = 15;
  EXPECT_EQ(buff.FormatDescription("Heroes deal +{0}% damage"),
            "Heroes deal <color=#FF5D6C>+15%</color> damage");
  FloatValueCampaignCrownMissionParams mission;
  mission.value = 2.5f;
  EXPECT_EQ(mission.FormatDescription("Keep +{0}% of the wall"), "Keep +2.5% of the wall");
  EXPECT_EQ(mission.FormatDescription("No number"), "No number");
  // In float, 0.3f x 100 lies slightly above 30, and negative zero would otherwise show its sign.
  EXPECT_EQ(FloatText(0.3f * 100), "30");
  EXPECT_EQ(FloatText(-0.0f), "0");
}

}  // namespace
}  // namespace emberwall

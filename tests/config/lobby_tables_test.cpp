/*
 * Checks the tables of the lobby: fortress wall, sprites, battle pass, login passes, gameplay
 * tutorial, and the texts of artifacts, quests and tips. Most tests load one fixture straight into
 * its class and concentrate on what a lookup answers for a missing, duplicate or incomplete row.
 * The last test first fills the engine's string tables and selects a locale, because the names and
 * descriptions it asks for are resolved through them.
 */
#include <gtest/gtest.h>

#include "config/artifact_global_data_config.h"
#include "config/battle_pass_data_config.h"
#include "config/daily_quest_global_data_config.h"
#include "config/fortress_wall_global_data_config.h"
#include "config/general_global_data_config.h"
#include "config/package_reward_datas_config.h"
#include "config/sprite_global_data_config.h"
#include "config/tutorial_game_play_global_data_config_v2.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "foundation/extension_text.h"
#include "foundation/string_tables.h"
#include "table_fixtures.h"

namespace emberwall {
namespace {

using testing::LoadFixture;

TEST(FortressWallTable, LookupsFollowTheTreeOrder) {
  auto wall = LoadFixture<FortressWallGlobalDataConfig>("FortressWallGlobalDataConfig");
  ASSERT_EQ(wall.nodeGroupDataConfigs.size(), 3u);
  EXPECT_TRUE(wall.IsFirstNodeGroup(wall.nodeGroupDataConfigs[0]));
  EXPECT_FALSE(wall.IsFirstNodeGroup(wall.nodeGroupDataConfigs[1]));
  // The answer is the level of the first group that really has a major node, so the first group is
  // passed over.
  EXPECT_EQ(wall.GetFirstNodeGroupLevelHasMajorNode(), 5);
  // Id 1 is in the first and the third group: the earlier wins.
  ASSERT_TRUE(wall.GetMinorNodeDataConfig(1));
  EXPECT_EQ(wall.GetMinorNodeDataConfig(1)->levelRequire, 2);
  // The first group's major field holds id 100, but it has no major node.
  EXPECT_EQ(wall.GetMajorNodeDataConfig(100)->levelRequire, 5);
  const FortressWallMajorNodeDataConfig* courage = wall.GetMajorNodeDataConfig(101);
  ASSERT_TRUE(courage);
  // ParamsAs works as a checked cast: it gives the parameters when the class matches and null
  // otherwise, so callers have to test the result.
  EXPECT_TRUE(courage->ParamsAs<CourageValueFortressWallMajorNodeParams>());
  EXPECT_FALSE(courage->ParamsAs<IntValueFortressWallMajorNodeParams>());
  EXPECT_EQ(courage->valueParams->FormatDescription("below {0}% hit points, +{1}% damage"),
            FormatDescription("below {0}% hit points, +{1}% damage", std::vector<float>{30, 25}));
  EXPECT_EQ(wall.GetMinorNodeIcon(EMinorFortressWallNodeType::Mighty), "fortress/mighty");
  // A node type without an icon gives an empty path and no default picture.
  EXPECT_EQ(wall.GetMajorNodeIcon(EMajorFortressWallNodeType::Dual), "");
}

TEST(SpriteCatalogue, FallbacksOfEachKind) {
  auto sprites = LoadFixture<SpriteGlobalDataConfig>("SpriteGlobalDataConfig");
  EXPECT_EQ(sprites.GetHeroIconById("archer"), "hero/archer");
  // The fallback depends on the kind of lookup: an unknown hero gets a general icon here, but the
  // Common picture in the info lookup below.
  EXPECT_EQ(sprites.GetHeroIconById("nobody"), "hero/default");
  EXPECT_EQ(sprites.GetHeroInfoIconById("nobody"), "info/common");
  EXPECT_EQ(sprites.GetArtifactIconById(99), "artifact/default");
  EXPECT_EQ(sprites.GetArtifactIconById(2), "hero/default");  // a row without its sprite
  EXPECT_EQ(sprites.GetEssenceIcon(EssenceElementType::Dark), "resource/essence");
  EXPECT_EQ(sprites.GetClaimMethodNotEnoughSprite(ClaimMethod::WatchAd), "claim/not_enough");
  EXPECT_EQ(sprites.GetClaimMethodEnoughSprite(ClaimMethod::WatchAd), "claim/ad");
  // The frame has no shared fallback, unlike the not-enough sprite above, so callers have to cope
  // with an empty path.
  EXPECT_EQ(sprites.GetClaimMethodFrameSprite(ClaimMethod::WatchAd, false), "");
  EXPECT_EQ(sprites.GetFrameBackground(HeroTier::Mythic), "frame/default");
  EXPECT_EQ(sprites.GetHeroShadowByTier(HeroTier::Rare), "shadow/rare");
  EXPECT_EQ(sprites.GetEnemyIconById("kobold_miner"), "enemy/default");  // its icon is empty
  EXPECT_EQ(sprites.GetPlayerWallSpriteByGameMode(EGamePlayMode::BossRaid).sprInner, "wall/inner");
  EXPECT_EQ(sprites.GetDefaultHeroInfoIconByTier(HeroTier::Mythic), "info/mythic");
}

TEST(BattlePass, LevelsByExperienceAndByPosition) {
  auto pass = LoadFixture<BattlePassDataConfig>("IAPBattlePassDataConfig");
  // Levels start at 1 even without experience, and any amount above the last reachable row stays
  // at that row's level.
  EXPECT_EQ(pass.GetLevelByExp(0), 1);
  EXPECT_EQ(pass.GetLevelByExp(250), 2);
  EXPECT_EQ(pass.GetLevelByExp(100000), 4);  // the level-5 row has no experience and is never reached
  // Levels 1, 2 and 4: level 3 has no row and answers the row at position 2, level 4.
  ASSERT_TRUE(pass.GetRewardByLevel(3));
  EXPECT_EQ(pass.GetRewardByLevel(3)->level, 4);
  // Level 0 would be position -1, so it must give null and not reach in front of the list.
  EXPECT_FALSE(pass.GetRewardByLevel(0));
  EXPECT_EQ(pass.GetLevelRewards("battle_pass_premium")->size(), 1u);
  EXPECT_FALSE(pass.GetLevelRewards("nope"));
  // An empty track id means the pass's own rewards, and the address shows that they aren't copied.
  // GetTrack gives the same id no meaning and returns null.
  EXPECT_EQ(pass.GetLevelRewards(""), &pass.levelRewards);
  EXPECT_FALSE(pass.GetTrack(""));
}

TEST(LoginPasses, PeriodsLoopingAndTrimmedIds) {
  auto passes = LoadFixture<PackageRewardDatasConfig>("IAPPackageRewardDatasConfig");
  // Blanks around the requested id are ignored, and the membership check below shows the same for
  // blanks in the stored id.
  const LoginPassData* weekly = passes.GetDataById("  login_pass_7  ");
  ASSERT_TRUE(weekly);
  EXPECT_EQ(weekly->DurationDays(), 7);
  // This pass repeats: period 8 of 7 wraps to the first day, (8 - 1) % 7 = 0. The membership
  // doesn't repeat and has no reward for period 8.
  EXPECT_EQ(weekly->GetRewardByPeriod(8), &weekly->dailyRewards[0]);
  ASSERT_TRUE(passes.GetDataById("membership"));  // its own id carries blanks
  EXPECT_FALSE(passes.GetDataById("membership")->GetRewardByPeriod(8));
  // A blank id is empty after trimming and must not match a row.
  EXPECT_FALSE(passes.GetDataById(" "));
}

TEST(GameplayTutorialTable, LookupsAndAFreshLimitMap) {
  auto tutorial = LoadFixture<TutorialGamePlayGlobalDataConfigV2>("TutorialGamePlayGlobalDataConfigV2");
  auto limits = tutorial.GetHeroSummonLimitDict();
  EXPECT_EQ(limits.at("archer"), 2);
  // The returned map is the caller's own, so raising the limit to 9 leaves the table's 2 in place.
  limits["archer"] = 9;
  EXPECT_EQ(tutorial.GetHeroSummonLimitDict().at("archer"), 2);
  EXPECT_EQ(tutorial.GetSpriteHighlightBySession(ETutorialSession::Merge)->sprite, "highlight/merge");
  // An unknown id gives the origin, which a caller can't tell from a real position at (0, 0).
  EXPECT_EQ(tutorial.GetTutorPositionById(42), (ember::Vec2{0, 0}));
  EXPECT_EQ(tutorial.GetSpinResultByIndex(2)->id, "knight");
  EXPECT_EQ(tutorial.GetTut1RewardToReset(EResourceType::Scroll).ToDouble(), 10);
  EXPECT_EQ(tutorial.GetTut1RewardToReset(EResourceType::Gem).ToDouble(), 0);
  EXPECT_EQ(tutorial.dialogStep46, "Well fought!");  // a field past the first forty
  // With both ends of the range equal the draw has a single possible result, so the check doesn't
  // depend on the seed.
  tutorial.minStopDistance = tutorial.maxStopDistance = 2.5f;
  ember::Random random(5);
  EXPECT_EQ(tutorial.GetRandomStopDistance(random), 2.5f);
}

}  // namespace
}  // namespace emberwall

namespace emberwall {
namespace {

TEST(TableTexts, RowsFindTheirStringsInTheSelectedLocale) {
  ember::Engine engine;
  StringTables& strings = StringTables::Of(engine);
  // Each text table has a header with one column per locale, and the row key is the id of the
  // table row as text: artifact 1 finds its name under "1".
  strings.LoadTable("ArtifactName", "key\ten-US\tja-JP\tvi-VN\tko-KR\n1\tDagger\t短剣\tDao găm\t단검\n",
                    "ArtifactName.tsv");
  strings.LoadTable(
      "DailyQuest",
      "key\ten-US\tja-JP\tvi-VN\tko-KR\n2\tSpin {0} times\t{0}回スピン\tQuay {0} lần\t{0}회 스핀\n",
      "DailyQuest.tsv");
  strings.LoadTable("LoadingTipType", "key\ten-US\tja-JP\tvi-VN\tko-KR\nTrick\tTrick\tコツ\tBí quyết\t요령\n",
                    "LoadingTipType.tsv");
  strings.LoadTable(
      "Trick", "key\ten-US\tja-JP\tvi-VN\tko-KR\nsell\tSell early.\t早めに売る。\tBán sớm.\t일찍 파세요.\n",
      "Trick.tsv");
  // Selected before the lookups, which take the text of the current locale. If the choice fails,
  // the test stops, since the comparisons below would all be against the wrong language.
  ASSERT_TRUE(strings.SelectLocale("ja-JP"));

  auto artifacts = LoadFixture<ArtifactGlobalDataConfig>("ArtifactGlobalDataConfig");
  EXPECT_EQ(artifacts.GetArtifactNameById(1), "短剣");
  EXPECT_EQ(artifacts.GetArtifactNameById(99), "");
  auto quests = LoadFixture<DailyQuestGlobalDataConfig>("DailyQuestGlobalDataConfig");
  // The amount comes from the quest row and the sentence from the string table: 30 replaces {0} in
  // the Japanese text.
  EXPECT_EQ(quests.GetDailyQuestConfig(2)->GetDescription(), "30回スピン");
  // Two tables take part: LoadingTipType translates the heading "Trick", and the table named Trick
  // supplies the tip. It has a single row, so the random choice is certain.
  EXPECT_EQ(GeneralGlobalDataConfig::GetRandomDialogue(ELoadingTipType::Trick), "コツ: 早めに売る。");
  EXPECT_EQ(GeneralGlobalDataConfig::GetRandomDialogue(ELoadingTipType::None), "");
}

}  // namespace
}  // namespace emberwall

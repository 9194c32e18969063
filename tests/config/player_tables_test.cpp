/*
 * Checks the player-facing tables: profile levels and avatars, recon and resource rows, reward
 * multipliers, translations, loading tips and sounds. Some come from the good fixture folder and
 * others are filled in place. LoadFixture returns a table by value, so a test may erase or edit
 * rows without affecting the next one. Most of the checks are about the fallback when a row is
 * missing, which differs from lookup to lookup.
 */
#include <gtest/gtest.h>

#include "config/audio_global_data_config.h"
#include "config/general_global_data_config.h"
#include "config/localization_global_data_config.h"
#include "config/recon_global_data_config.h"
#include "config/resource_global_data_config.h"
#include "config/user_profile_global_data_config.h"
#include "engine/core/random.h"
#include "table_fixtures.h"

namespace emberwall {
namespace {

using testing::LoadFixture;

TEST(ProfileTable, LevelsWithoutARowAnswerAsTheLast) {
  auto profile = LoadFixture<UserProfileGlobalDataConfig>("UserProfileGlobalDataConfig");
  EXPECT_EQ(profile.GetMaxLevel(), 3);
  EXPECT_EQ(profile.GetXpRequire(2), 25);
  EXPECT_EQ(profile.GetXpRequire(9), 60);
  EXPECT_EQ(profile.GetReward(9)[0]->GetAmount().ToDouble(), 20);
  profile.userLevelDataConfigs.erase(profile.userLevelDataConfigs.begin() + 1);
  EXPECT_EQ(profile.GetXpRequire(2), 60);  // a gap between rows answers the last row too
  // With no rows there is no last one to fall back on, so the lookup throws instead of answering
  // 0.
  profile.userLevelDataConfigs.clear();
  EXPECT_THROW(profile.GetXpRequire(1), std::out_of_range);
}

TEST(ProfileTable, AvatarsFallBackToTheDefault) {
  auto profile = LoadFixture<UserProfileGlobalDataConfig>("UserProfileGlobalDataConfig");
  EXPECT_EQ(profile.GetDefaultAvatarId(), "archer");
  EXPECT_EQ(profile.GetAvatarById("knight"), "avatar/knight");
  EXPECT_EQ(profile.GetAvatarById("nobody"), "avatar/archer");
  // Row 1 was the default. Without one, an unknown id gives an empty sprite and no config at all.
  profile.userProfileAvatarDataConfigs[1].isDefault = false;
  EXPECT_EQ(profile.GetAvatarById("nobody"), "");
  EXPECT_FALSE(profile.GetAvatarConfigById("nobody"));
}

TEST(ReconAndResourceTables, LookupsAndFallbacks) {
  auto recon = LoadFixture<ReconGlobalDataConfig>("ReconGlobalDataConfig");
  EXPECT_EQ(recon.GetAmountByResourceType(EResourceType::Gold).ToDouble(), 20);
  EXPECT_EQ(recon.GetAmountByResourceType(EResourceType::Gem).ToDouble(), 0);
  EXPECT_FLOAT_EQ(recon.GetIncreaseValueByResourceType(EResourceType::Exp), 0.02f);
  // The cast succeeds only if reading the table built the derived reward class and not a plain
  // base object.
  ASSERT_TRUE(dynamic_cast<GameResourceRandomHeroPiece*>(recon.bigRewards[0].get()));

  auto resources = LoadFixture<ResourceGlobalDataConfig>("ResourceGlobalDataConfig");
  EXPECT_EQ(resources.GetResourceInfoDataConfig(EResourceType::Gem).tier, HeroTier::Epic);
  // Gold has no row of its own. Comparing addresses proves that the shared default itself is
  // returned, not an equal copy.
  EXPECT_EQ(&resources.GetResourceInfoDataConfig(EResourceType::Gold),
            &resources.defaultResourceInfoDataConfig);
  EXPECT_EQ(resources.GetResourceFrameSprite(EResourceType::Gem), "frame/epic");
  EXPECT_EQ(resources.GetResourceBackgroundSprite(EResourceType::Gold), "");
  EXPECT_EQ(resources.GetResourceBackgroundSpriteByTier(HeroTier::Epic), "back/epic");
}

TEST(GeneralTables, MultipliersTranslationsAndTips) {
  GeneralGlobalDataConfig general;
  general.availableRewardMultiplier = {1, 2, 3};
  EXPECT_EQ(general.GetRewardMultiplierIndex(2), 1);
  // Only an exact multiplier matches; the nearest is not taken. The -1 must be checked before it
  // is used as an index.
  EXPECT_EQ(general.GetRewardMultiplierIndex(2.5f), -1);

  LocalizeItemDataConfig item;
  item.tranlasions = {{ELanguage::English, "Play"}, {ELanguage::Korean, "플레이"}};
  EXPECT_EQ(item.GetTranslation(ELanguage::Korean), "플레이");
  EXPECT_EQ(item.GetTranslation(ELanguage::Japanese), "Play");
  // There is no English row to fall back on now, so Japanese is empty. None is empty too, although
  // a row for it exists.
  item.tranlasions = {{ELanguage::None, "?"}, {ELanguage::Korean, "플레이"}};
  EXPECT_EQ(item.GetTranslation(ELanguage::None), "");
  EXPECT_EQ(item.GetTranslation(ELanguage::Japanese), "");

  ember::Random random(3);
  LoadingTipDataConfig tips;
  tips.tipType = ELoadingTipType::Trick;
  EXPECT_EQ(tips.GetRandomDialogue(random), "");
  // A single line makes the pick certain whatever the seed. The type prefix is added only when
  // there is a line to show.
  tips.dialogues = {"Merge three of a kind."};
  EXPECT_EQ(tips.GetRandomDialogue(random), "Trick: Merge three of a kind.");
}

TEST(AudioTable, SoundSetsByIdBodyAndElement) {
  AudioGlobalDataConfig audio;
  audio.acBtnClick = "button_click";
  audio.acBtnClose = "button_close";
  audio.defaultEnemyAudioDataConfig.id = "default";
  EnemyAudioDataConfig own{"kobold_miner", EEnemyAnatomy::HumanoidMale, {}};
  EnemyAudioDataConfig shared_first{"", EEnemyAnatomy::HumanoidMale, {{ECharacterAudioType::Death, {}}}};
  EnemyAudioDataConfig shared_second{"", EEnemyAnatomy::HumanoidMale, {}};
  // The vector holds copies, so the lookups are compared with its elements. Asked by body alone,
  // row 0 is passed over because it has an id, and row 1 wins over row 2 by coming first.
  audio.enemySoundDataConfigs = {own, shared_first, shared_second};
  EXPECT_EQ(audio.GetButtonAudioClip(EButtonAudioType::None), "button_click");
  EXPECT_EQ(audio.GetButtonAudioClip(EButtonAudioType::Close), "button_close");
  EXPECT_EQ(audio.GetEnemySoundDataConfig(EEnemyAnatomy::HumanoidMale), &audio.enemySoundDataConfigs[1]);
  EXPECT_EQ(audio.GetEnemySoundDataConfig(EEnemyAnatomy::Animal), nullptr);
  EXPECT_EQ(audio.GetEnemySoundDataConfig("nobody").id, "default");
  // The id matches but the body does not, so the default set answers.
  EXPECT_EQ(audio.GetEnemySoundDataConfig("kobold_miner", EEnemyAnatomy::Animal).id, "default");
  ember::Random random(1);
  EXPECT_EQ(audio.enemySoundDataConfigs[1].GetRandomAudioClip(ECharacterAudioType::Death, random), "");
  EXPECT_EQ(audio.GetAudioClip(EAudioType::WaveStart), "");
}

}  // namespace
}  // namespace emberwall

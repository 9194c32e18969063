/*
 * Tests how a player's profile, tutorial, recruit allowances and settings behave when created,
 * read from a file or changed. The first three work on data objects directly. The settings test
 * needs a live engine, because the change passes from one manager into the save held by another
 * and out through the event dispatcher.
 */
#include <gtest/gtest.h>

#include <any>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "foundation/event_dispatcher.h"
#include "player/save_fixture.h"
#include "player/user_data.h"
#include "player/user_data_compatibility.h"
#include "player/user_data_manager.h"
#include "player/user_setting_manager.h"

namespace emberwall {
namespace {

TEST(Profile, AFileWithoutAvatarsGetsTheDefaultNameAndOneAvatarInUse) {
  auto read = UserDataCompatibility::DeserializeWithResult(R"({"Version":1,"ProfileData":{"level":4}})",
                                                           "userdata.json");
  const UserProfileData& profile = *read.Data->ProfileData;
  EXPECT_EQ(profile.userName.Value(), "DefaultUser36");
  EXPECT_EQ(profile.GetLevel(), 4);
  // The file lists no avatar, so reading supplies one, marks it as used and keeps selectedAvatarId
  // pointing at it. Changed reports that the data now differs from the file.
  ASSERT_EQ(profile.avatarProfiles.size(), 1u);
  EXPECT_TRUE(profile.avatarProfiles[0]->isUsing);
  EXPECT_EQ(profile.avatarProfiles[0]->id, profile.selectedAvatarId.Value());
  EXPECT_TRUE(read.Changed);

  auto owned = UserDataCompatibility::DeserializeWithResult(
      R"({"Version":1,"ProfileData":{"avatarProfiles":[null,{"id":"7","isUsing":true}]}})", "userdata.json");
  EXPECT_EQ(owned.Data->ProfileData->selectedAvatarId.Value(), "7") << "an owned avatar before the default";
}

TEST(Tutorial, StartingFeaturesComeOnceInTheirOrder) {
  // StartingFeatures hands out a reference to a list that outlives this test, so a copy is taken
  // here and put back at the end for the tests that follow.
  auto saved = UserTutorialData::StartingFeatures();
  UserTutorialData::StartingFeatures() = {EFeatureUnlock::Lobby, EFeatureUnlock::Legion,
                                          EFeatureUnlock::Lobby};
  UserTutorialData tutorial;
  tutorial.Initialize();
  EXPECT_EQ(tutorial.unlockedFeatures,
            (std::vector<EFeatureUnlock>{EFeatureUnlock::Lobby, EFeatureUnlock::Legion}));
  tutorial.isCompletedGamePlayTutorial1.Set(true);
  EXPECT_FALSE(tutorial.IsCompletedGamePlayTutorial());
  tutorial.UnlockAllFeatures();
  // Pins the total, so a change in how many features UnlockAllFeatures covers fails here.
  EXPECT_EQ(tutorial.unlockedFeatures.size(), 29u);
  EXPECT_TRUE(tutorial.IsFeatureUnlocked(EFeatureUnlock::Bag));
  UserTutorialData::StartingFeatures() = saved;
}

TEST(Recruit, DailyAllowancesAndTheFirstPity) {
  UserRecruitData recruit;
  // Two ad recruits and one free one, on day 500. The latest day is remembered, so 499 and a
  // second 500 are refused and 501 refills.
  EXPECT_TRUE(recruit.TryResetDaily(2, 1, 500));
  EXPECT_FALSE(recruit.TryResetDaily(2, 1, 500));
  EXPECT_TRUE(recruit.TryConsumeRecruitFree());
  EXPECT_FALSE(recruit.TryConsumeRecruitFree());
  EXPECT_FALSE(recruit.TryResetDaily(2, 1, 499)) << "a clock set back refills nothing";
  EXPECT_FALSE(recruit.TryResetDaily(2, 1, 500)) << "nor does the way back to today";
  EXPECT_FALSE(recruit.HasRecruitFree());
  EXPECT_TRUE(recruit.TryResetDaily(2, 1, 501));
  EXPECT_TRUE(recruit.HasRecruitFree());
  EXPECT_TRUE(recruit.TryClaimedFirstPity());
  EXPECT_FALSE(recruit.TryClaimedFirstPity());
  recruit.recruitCounter = 40;
  // This reset ignores the remembered day: 500 is accepted after 501, and the first pity can be
  // claimed again.
  recruit.TutResetData(2, 1, 500);
  EXPECT_TRUE(recruit.TryClaimedFirstPity());
  EXPECT_EQ(recruit.recruitCounter, 0);
  EXPECT_EQ(recruit.recruitAdsRemaining, 2);
}

TEST(Settings, TurningMusicOffStoresItPostsItsEventAndQueuesASave) {
  testing::UseSmallCampaign campaign;
  ember::Engine engine;
  ember::Node& services = engine.Persistent().AddChild("Services");  // as the start-up has them
  services.AddComponent<UserDataManager>();
  services.AddComponent<UserSettingManager>();
  UserDataManager::Ins().SetData(testing::EverySectionFilled());
  UserDataManager::Ins().SetFileWriterForTesting([](const std::string&, std::string_view) {});
  // Starts empty, so an event that never arrives fails the comparison with false below.
  std::optional<bool> posted;
  auto handle = EventDispatcher::Instance().RegisterListener(
      EventID::MusicSettingChanged, [&](const std::any& value) { posted = std::any_cast<bool>(value); });
  UserSettingManager::Ins().SetMusicSetting(false);
  // The listener writes to a local by reference, so it must be gone before the test returns.
  EventDispatcher::Instance().RemoveListener(EventID::MusicSettingChanged, handle);
  EXPECT_FALSE(UserDataManager::Ins().GetUserData()->SettingData->musicSetting.Value());
  EXPECT_EQ(posted, false);
  EXPECT_TRUE(UserDataManager::Ins().IsSaveWindowOpen());
  engine.DestroyAll();
}

}  // namespace
}  // namespace emberwall

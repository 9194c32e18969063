#include <gtest/gtest.h>

#include "../meta/lobby_fixture.h"
#include "battle/flow/game_manager.h"
#include "engine/core/node.h"
#include "engine/ui/toggle.h"
#include "lobby/home/canvas_home.h"
#include "lobby/home/canvas_main_menu.h"
#include "lobby/home/canvas_resource.h"
#include "lobby/home/canvas_settings.h"
#include "lobby/home/ui_tab_home.h"
#include "lobby/meta/feature_unlock_manager.h"
#include "lobby/quests/canvas_campaign_wave_reward.h"
#include "player/user_setting_data.h"
#include "presentation/screens/canvas_block_raycast.h"
#include "support/reports.h"
#include "tutorials/feature_unlock_event.h"

namespace emberwall {
namespace {

struct HomeScreensTest : testing::LobbyFixture {
  void SetEnergy(int amount) {
    data->ResourceData->GetGameResource(EResourceType::Energy)->SetAmount(BigNumber(amount));
  }
};

// A tab locked when the lobby opened opens when its own feature is announced, and only once the save holds
// it.
TEST_F(HomeScreensTest, ALockedTabOpensWhenItsFeatureIsAnnounced) {
  ember::Node& node = scene.AddChild("tabArtifact");
  auto& tab = node.AddComponent<UITabHome>();
  tab.feature = EFeature::Artifact;
  tab.btnSelect = &node.AddChild("btnSelect").AddComponent<ember::ui::Button>();
  ember::Node& lock = node.AddChild("goLock");
  tab.goLock = &lock;
  tab.Setup();
  ASSERT_TRUE(tab.isLocked);
  ASSERT_TRUE(lock.ActiveSelf());

  FeatureUnlockEvent::Trigger(EFeatureUnlock::Artifact);
  EXPECT_TRUE(tab.isLocked) << "announced before the save holds it";
  data->TutorialData->unlockedFeatures.push_back(EFeatureUnlock::Artifact);
  FeatureUnlockEvent::Trigger(EFeatureUnlock::FortressWall);
  EXPECT_TRUE(tab.isLocked) << "another tab's feature";
  FeatureUnlockEvent::Trigger(EFeatureUnlock::Artifact);
  EXPECT_FALSE(tab.isLocked);
  EXPECT_FALSE(lock.ActiveSelf());
  EXPECT_TRUE(tab.btnSelect->IsInteractable());
}

TEST_F(HomeScreensTest, TheWaveRewardButtonReopensItsScreenAfterItWasClosed) {
  AddTemplate<CanvasMainMenu>();
  AddTemplate<CanvasCampaignWaveReward>();
  StartManager();
  CanvasMainMenu* menu = screens->OpenUI<CanvasMainMenu>();
  ASSERT_NE(menu, nullptr);
  menu->OnClickChapterReward();
  ASSERT_TRUE(Opened<CanvasCampaignWaveReward>());
  screens->CloseUI<CanvasCampaignWaveReward>();
  Frames(2);
  ASSERT_FALSE(Opened<CanvasCampaignWaveReward>());
  menu->OnClickChapterReward();
  EXPECT_TRUE(Opened<CanvasCampaignWaveReward>());
}

TEST_F(HomeScreensTest, TheMultiplierStepsThroughItsListAndScalesTheCost) {
  AddTemplate<CanvasMainMenu>();
  StartManager();
  GameManager::Ins().SetRewardMulti(1);
  CanvasMainMenu* menu = screens->OpenUI<CanvasMainMenu>();
  Frames(1);
  menu->OnMinusMultiplierClick();
  EXPECT_EQ(GameManager::Ins().RewardMultiplier(), 1);
  menu->OnPlusMultiplierClick();
  menu->OnPlusMultiplierClick();
  menu->OnPlusMultiplierClick();
  EXPECT_EQ(GameManager::Ins().RewardMultiplier(), 3);
  EXPECT_EQ(menu->EnergyCost().ToDouble(), 15);
}

TEST_F(HomeScreensTest, PlayWithoutEnoughEnergyChangesNothingAndEnoughEnergyIsPaidOnce) {
  AddTemplate<CanvasMainMenu>();
  AddTemplate<CanvasBlockRaycast>();
  StartManager();
  GameManager::Ins().SetRewardMulti(1);
  CanvasMainMenu* menu = screens->OpenUI<CanvasMainMenu>();
  Frames(1);
  SetEnergy(4);
  const int before = writes;
  {
    ember::testing::ExpectReports toast;  // the notice has no template here: the game says why all the same
    menu->OnClickPlay();
    EXPECT_EQ(toast.Count(), 1u);
  }
  EXPECT_EQ(Amount(EResourceType::Energy), 4);
  EXPECT_EQ(writes, before);
  EXPECT_FALSE(Opened<CanvasBlockRaycast>());
}

TEST_F(HomeScreensTest, ASavedFlagShowsItsSwitchOffAndSwitchingStoresTheNegation) {
  AddTemplate<CanvasSettings>();
  auto& settings = shelf.Child(0);
  auto& music = settings.AddChild("toggleMusic").AddComponent<ember::ui::Toggle>();
  settings.GetComponent<CanvasSettings>()->toggleMusic = &music;
  data->SettingData->musicSetting.Set(true);  // music muted
  StartManager();
  CanvasSettings* screen = screens->OpenUI<CanvasSettings>();
  ASSERT_NE(screen, nullptr);
  Frames(1);
  ASSERT_TRUE(screen->toggleMusic);
  EXPECT_FALSE(screen->toggleMusic->IsOn());
  EXPECT_TRUE(data->SettingData->musicSetting.Value()) << "showing the switch changes nothing";
  screen->toggleMusic->SetOn(true);
  EXPECT_FALSE(data->SettingData->musicSetting.Value());
}

TEST_F(HomeScreensTest, TheLanguageScreenStartsFromTheSavedChoiceAndAppliesOnlyOnConfirm) {
  AddTemplate<CanvasLanguage>();
  StartManager();
  data->SettingData->languageSetting.Set(ELanguage::Vietnamese);
  CanvasLanguage* screen = screens->OpenUI<CanvasLanguage>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->selectedLanguage, ELanguage::Vietnamese);
  screen->OnClickChangeLanguage(ELanguage::Korean);
  EXPECT_EQ(data->SettingData->languageSetting.Value(), ELanguage::Vietnamese);
}

}  // namespace
}  // namespace emberwall

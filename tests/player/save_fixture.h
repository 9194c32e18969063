// A save with every section holding values, for the round trips, and helpers for the save's tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/campaign_chapter_global_data_config.h"
#include "foundation/time_manager_utc.h"
#include "player/campaign_layout.h"
#include "player/user_data.h"

namespace emberwall::testing {

// Chapter 0 (two sub-chapters) and chapters 1 to 3 of three; waves 5 and 10 of each pay rewards.
class SmallCampaign final : public CampaignLayout {
 public:
  int GetMaxChapterId() const override { return 3; }
  // The tutorial has two sub-chapters and the later chapters three; a chapter above 3 gives an
  // empty list.
  std::vector<int> GetSubChapterIds(int chapter) const override {
    if (chapter == 0) return {1, 2};
    return chapter <= 3 ? std::vector<int>{1, 2, 3} : std::vector<int>{};
  }
  int GetTotalWaves(int, int) const override { return 10; }
  // Chapter 0 has no reward waves, so its list is empty. Other chapters answer 5 and 10, both
  // within the total of 10 waves.
  std::vector<int> GetRewardWaves(int chapter, int) const override {
    return chapter == 0 ? std::vector<int>{} : std::vector<int>{5, 10};
  }
};

// Installs the small campaign for one test.
struct UseSmallCampaign {
  // Install is given the address of this member, so the object must outlive the use of the layout.
  // The destructor installs null and not the layout that was there before, so two of these can't
  // be nested.
  SmallCampaign layout;
  UseSmallCampaign() { CampaignLayout::Install(&layout); }
  ~UseSmallCampaign() { CampaignLayout::Install(nullptr); }
};

// A campaign table of the tutorial's two sub-chapters and two chapters of three, for the sections built from
// it.
inline CampaignChapterGlobalDataConfig SmallCampaignTable() {
  // Chapters sit at the index equal to their id, 0 to 2, one chapter fewer than SmallCampaign
  // reports. Sub-chapter ids start at 1, so index 0 gets id 1 and the tutorial gets ids 1 and 2.
  CampaignChapterGlobalDataConfig table;
  table.campaignChapterDataConfigs.resize(3);
  for (int id = 0; id < 3; ++id) {
    auto& chapter = table.campaignChapterDataConfigs[static_cast<std::size_t>(id)];
    chapter.id = id;
    chapter.subCampaignChapterDataConfigs.resize(id == 0 ? 2 : 3);
    for (std::size_t s = 0; s < chapter.subCampaignChapterDataConfigs.size(); ++s)
      chapter.subCampaignChapterDataConfigs[s].id = static_cast<int>(s) + 1;
  }
  return table;
}

// Initialize runs first, and the lines after it reach the sections without null checks. Some
// changes go through a section's methods and others set fields directly. The results of the Try
// methods are not checked, so a refused call would leave its section less filled without any sign
// here.
inline std::shared_ptr<UserData> EverySectionFilled() {
  auto data = std::make_shared<UserData>();
  data->Initialize();
  data->OwnerPlayerId = "local-player";
  data->LastModifiedUtc = 1'767'225'600;
  data->SettingData->SetMusicSetting(false);
  data->SettingData->languageSetting.Set(ELanguage::Korean);
  auto& campaign = *data->CampaignData;
  campaign.SetFinishedSubCampaignChapter(0, 1);
  campaign.SetFinishedSubCampaignChapter(0, 2);
  campaign.SetFinishedSubCampaignChapter(1, 1);
  // Wave 7 of 10 leaves the sub-chapter part done: past the reward at wave 5, short of the one at
  // wave 10.
  campaign.SetPassedSubCampaignChapterWave(1, 2, 7);
  campaign.GetSubCampaignChapterData(1, 1)->SetLastPlayCrowns({true, false, true});
  campaign.IncreaseLoseCount(1, 2);
  campaign.IncreaseLoseStreak(1, 2);
  campaign.WinCount.Set(3);
  campaign.HasClaimedFirstX2SpeedReward = true;
  auto& wallet = *data->ResourceData;
  // BigNumber takes a value and a power of a thousand: 1.5 * 1000 * 1000 = 1,500,000.
  wallet.Add(EResourceType::Gold, BigNumber(1.5, 2));  // 1.5 million
  wallet.Add(EResourceType::Gem, BigNumber(320));
  wallet.Add(EResourceType::Energy, BigNumber(27));
  wallet.Add(GameResourceEssence(EssenceElementType::Ice, BigNumber(40)));
  wallet.maxEnergy = 50;
  wallet.energyRegen = 1;
  wallet.energyRestoreSchedule = "0123456789abcdef0123456789abcdef";
  auto& recon = *data->ReconData;
  recon.AddAmount(EResourceType::Gold, BigNumber(900));
  // These entries are other types than the gold above, carrying a tier or a hero id beside the
  // amount, so a reader has to make the right type for each again.
  recon.GameResources.push_back(std::make_shared<GameResourceRandomHeroPiece>(HeroTier::Epic, BigNumber(3)));
  recon.GameResources.push_back(std::make_shared<GameResourceHeroPiece>("archer", BigNumber(12)));
  recon.QuickReconAdsRemaining = 2;
  recon.lastDailyClaimDayIndex = 20'402;
  data->DailyQuestData->Initialize({{1, EDailyQuestTarget::PlayCampaign}, {2, EDailyQuestTarget::WatchAds}},
                                   {20, 60});
  data->DailyQuestData->TryClaimQuestReward(data->DailyQuestData->dailyQuestDataList[0], 20);
  data->WeeklyQuestData->Initialize({{1, EWeeklyQuestTarget::PlayCampaign}}, {100});
  data->AchievementData->Initialize(
      {{1, EAchievementTarget::PlayGame}, {2, EAchievementTarget::CollectMythic}}, 1, BigNumber(1));
  data->EnemyCodexData->AddEnemySlainProgress(std::make_shared<EnemySlainProgress>(0, "goblin_walker", true));
  data->EnemyCodexData->SetNewCounter();
  // The quotes inside the name have to be escaped in the JSON text and come back unchanged.
  data->ProfileData->ChangeName("Rin \"the\" Warden");
  data->ProfileData->AddXp(BigNumber(125));
  data->ProfileData->avatarProfiles.push_back(std::make_shared<UserAvatarProfileData>("3", false));
  data->TutorialData->isCompletedGamePlayTutorial1.Set(true);
  data->TutorialData->UnlockFeature({EFeatureUnlock::Recon, EFeatureUnlock::Legion});
  data->UserRecruitData->TryResetDaily(2, 1, 20'402);
  data->UserRecruitData->TryConsumeRecruitFree();
  data->UserRecruitData->pityCounter = 17;
  // One enemy is marked as shown while the other only gets an entry, so the section holds both
  // kinds of record.
  data->NewEnemyData->MarkShown("goblin_walker");
  data->NewEnemyData->GetOrCreate("goblin_runner");
  data->UserDailyLogin7Data->MarkDayClaimed(TimeManagerUTC::FromDayIndexUtc(20'401));
  data->UserDailyLogin7Data->MarkX2DayClaimed(TimeManagerUTC::FromDayIndexUtc(20'401));
  data->UserDailyLogin7Data->MarkDayProgressClaimed(1);
  data->UserDailyLogin3Data->MarkDayClaimed(TimeManagerUTC::FromDayIndexUtc(20'402));
  data->UserDailyLogin28Data->MarkDayClaimed(TimeManagerUTC::FromDayIndexUtc(20'390));
  // Day 20,401 is left out between the two logins, so they do not form one unbroken run.
  data->UserLoginData->RegisterLoginTodayUtc(TimeManagerUTC::FromDayIndexUtc(20'400));
  data->UserLoginData->RegisterLoginTodayUtc(TimeManagerUTC::FromDayIndexUtc(20'402));
  // The last digits matter: at this size a double holds only every 128th integer, so a value
  // passed through one would end in 128 and not in 123.
  data->TimeOutData->lastLoginUtcTicks.Set(639'000'000'000'000'123);
  data->RelayPackData->MarkClaimed("relay_starter");
  data->RelayPackData->MarkClaimed("relay_starter");
  data->ActivityData->AddRecruitCount(10);
  data->ActivityData->AddArtifactGachaCount(3);
  auto pass = data->LoginPassData->GetOrCreatePass("login_pass_30");
  pass->Activate(20'400, 30, true);
  pass->TryMarkClaimedUntilPeriod(2, nullptr);
  data->BattlePassData->EnsureSeason("season_1", 20'400, 28);
  data->BattlePassData->AddExp(450);
  data->BattlePassData->UnlockTrack("battle_pass_gold");
  // The track is unlocked before it is fetched, since the result is used at once with no null
  // check.
  data->BattlePassData->GetTrack("battle_pass_gold")->TryMarkClaimedLevel(1);
  data->EventPackageData->TryActivatePackage("spring_event", 7, 20'400);
  data->PrivilegePackData->Activate("MaxEnergy", 20'400, 30);
  // A duration of -1, beside the 30 above, brings a negative number into the sample.
  data->PrivilegePackData->Activate("RemoveAds", 20'401, -1);
  auto& iap = *data->IAPData;
  iap.PurchaseIAPBundle(EIAPBundle::StarterPack);
  iap.PurchaseIAPBundle(EIAPBundle::Vip30DayPack);
  iap.PurchaseWavePassBundle(EWavePassBundle::WavePassChapter1);
  iap.hasRemovedAds = iap.hasEnergyMaxIncreased = iap.hasEnergyRegenIncreased = true;
  iap.premiumEndUTC = TimeManagerUTC::FromDayIndexUtc(20'430);
  iap.premiumSchedule = "fedcba9876543210fedcba9876543210";
  auto& offers = *data->NewIAPData;
  offers.AddAvailableIap("starter_offer");
  offers.MarkIapPopupShown("starter_offer");
  offers.AddAvailableIap("flash_sale", true);
  DateTime end;
  offers.TryStartIapDuration("mythic_offer", false, 2.5, end);
  // Id and flag repeat those of the call before, so the schedule goes with the duration just
  // started.
  offers.SetIapDurationSchedule("mythic_offer", false, "00112233445566778899aabbccddeeff");
  offers.TryStartIapDuration("flash_sale", true, 4, end);
  offers.TryAddIAP3LevelRewardClaimCount("three_level_offer", 3);
  offers.AddDailyKeyGachaSpent(4);
  return data;
}

}  // namespace emberwall::testing

/*
 * Builds the section objects of a player's state, fills them for a new player, and keeps them
 * usable afterwards. Construction gives each section pointer an object; Initialize then runs the
 * sections' own setup or, for those built from tables, the function registered in SectionSetups,
 * so registration has to come first. EnsureRuntimeData is the upkeep path: one field repair per
 * object, then a check of selected sections on each call. Both record the current stage before
 * working on it, so that a failure is rethrown with the section's name.
 */
#include "player/user_data.h"

#include <functional>
#include <utility>

#include "player/user_data_compatibility.h"

namespace emberwall {

// Several members share their type's name, and inside the class the member hides the type; the
// emberwall:: prefix is what lets make_shared name the type there.
UserData::UserData()
    : SettingData(std::make_shared<UserSettingData>()),
      CampaignData(std::make_shared<UserCampaignData>()),
      ResourceData(std::make_shared<UserResourceData>()),
      DailyQuestData(std::make_shared<UserDailyQuestData>()),
      WeeklyQuestData(std::make_shared<UserWeeklyQuestData>()),
      AchievementData(std::make_shared<UserAchievementData>()),
      EnemyCodexData(std::make_shared<emberwall::EnemyCodexData>()),
      ProfileData(std::make_shared<UserProfileData>()),
      TutorialData(std::make_shared<UserTutorialData>()),
      NewEnemyData(std::make_shared<emberwall::NewEnemyData>()),
      UserLoginData(std::make_shared<emberwall::UserLoginData>()),
      UserDailyLogin3Data(std::make_shared<emberwall::UserDailyLogin3Data>()),
      UserDailyLogin28Data(std::make_shared<emberwall::UserDailyLogin28Data>()),
      UserDailyLogin7Data(std::make_shared<emberwall::UserDailyLogin7Data>()),
      UserRecruitData(std::make_shared<emberwall::UserRecruitData>()),
      TimeOutData(std::make_shared<emberwall::TimeOutData>()),
      ReconData(std::make_shared<emberwall::ReconData>()),
      RelayPackData(std::make_shared<emberwall::RelayPackData>()),
      ActivityData(std::make_shared<UserActivityData>()),
      LoginPassData(std::make_shared<UserLoginPassData>()),
      BattlePassData(std::make_shared<UserBattlePassData>()),
      EventPackageData(std::make_shared<UserEventPackageData>()),
      PrivilegePackData(std::make_shared<UserPrivilegePackData>()),
      LegionData(std::make_shared<UserLegionData>()),
      ArtifactData(std::make_shared<UserArtifactData>()),
      ShopData(std::make_shared<UserShopData>()),
      DailyLoginData(std::make_shared<UserDailyLoginData>()),
      BloodPathData(std::make_shared<emberwall::BloodPathData>()),
      BossRaidData(std::make_shared<emberwall::BossRaidData>()),
      GoldenDwarfWarehouseData(std::make_shared<emberwall::GoldenDwarfWarehouseData>()),
      SpellCasterArchivesData(std::make_shared<emberwall::SpellCasterArchivesData>()),
      InfinityTowerData(std::make_shared<emberwall::InfinityTowerData>()),
      MappingMainData(std::make_shared<emberwall::MappingMainData>()),
      FortressWallData(std::make_shared<emberwall::FortressWallData>()),
      HeroLevelResetData(std::make_shared<UserHeroLevelResetData>()),
      IAPData(std::make_shared<UserIAPData>()),
      NewIAPData(std::make_shared<UserNewIAPData>()),
      LWNewData(std::make_shared<emberwall::LWNewData>()) {}

std::map<std::string, std::function<void(UserData&)>, std::less<>>& UserData::SectionSetups() {
  // A function-local static is built on the first call, so an owner may register from a static
  // initialiser in another source file without depending on the order in which those files are
  // initialised.
  static std::map<std::string, std::function<void(UserData&)>, std::less<>> setups;
  return setups;
}

void RunSectionSetup(std::string_view key, UserData& data) {
  // The map's std::less<> comparator lets find take the string_view directly, without building a
  // std::string. An unknown key or an empty function does nothing; calling an empty std::function
  // would throw.
  auto found = UserData::SectionSetups().find(key);
  if (found != UserData::SectionSetups().end() && found->second) found->second(data);
}

void UserData::Initialize() {
  std::string stage = "Setting version";
  try {
    // Sections without a step below, such as ArtifactData and IAPData, stay as the constructor
    // made them, which matches their empty initialisers in
    // UserDataCompatibility::PrepareForRuntime. A new section that needs setup has to be entered
    // in both places.
    Version = 1;
    auto step = [&](const char* key, auto&& run) {
      // The stage is set before the work runs, so if ShopData's setup throws, the catch below
      // reports 'ShopData' and not the section that finished before it.
      stage = key;
      run();
    };
    step("TutorialData", [&] { TutorialData->Initialize(); });
    step("CampaignData", [&] { CampaignData->Initialize(); });
    step("ResourceData", [&] { ResourceData->Initialize(); });
    step("SettingData", [&] { SettingData->Initialize(); });
    for (const char* key : {"DailyQuestData", "WeeklyQuestData", "AchievementData"}) {
      step(key, [&] { RunSectionSetup(key, *this); });
    }
    step("ProfileData", [&] { ProfileData->Initialize(); });
    step("UserLoginData", [&] { UserLoginData->Initialize(); });
    step("UserDailyLogin3Data", [&] { UserDailyLogin3Data->Initialize(); });
    step("UserDailyLogin28Data", [&] { UserDailyLogin28Data->Initialize(); });
    step("UserDailyLogin7Data", [&] { UserDailyLogin7Data->Initialize(); });
    step("UserRecruitData", [&] { UserRecruitData->Initialize(); });
    step("TimeOutData", [&] { TimeOutData->Initialize(); });
    step("ReconData", [&] { ReconData->Initialize(); });
    step("RelayPackData", [&] { RelayPackData->Initialize(); });
    step("ActivityData", [&] { ActivityData->Initialize(); });
    step("LoginPassData", [&] { LoginPassData->Initialize(); });
    step("BattlePassData", [&] { BattlePassData->Initialize(); });
    step("EventPackageData", [&] { EventPackageData->Initialize(); });
    step("PrivilegePackData", [&] { PrivilegePackData->Initialize(); });
    // The collection comes before the shop, whose first black market may read it.
    for (const char* key :
         {"LegionData", "ShopData", "DailyLoginData", "BloodPathData", "BossRaidData", "MappingMainData"}) {
      step(key, [&] { RunSectionSetup(key, *this); });
    }
    step("InfinityTowerData", [&] { InfinityTowerData->Initialize(); });
    step("FortressWallData", [&] { FortressWallData->Initialize(); });
    step("HeroLevelResetData", [&] { HeroLevelResetData->Initialize(); });
    step("NewIAPData", [&] { NewIAPData->Initialize(); });
    step("LWNewData", [&] { RunSectionSetup("LWNewData", *this); });
  } catch (const std::exception& error) {
    throw std::runtime_error("[UserData] Initialize failed at stage '" + stage + "': " + error.what());
  }
}

std::runtime_error UserData::CreateRuntimeDataException(const std::string& property_name,
                                                        const std::exception& inner) {
  return std::runtime_error("[UserData] Failed ensuring runtime data for '" + property_name +
                            "': " + inner.what());
}

void UserData::EnsureRuntimeData() {
  std::string stage = "NestedFields";
  try {
    // The flag is private and not listed in DESCRIBE, so it belongs to the object and not to the
    // file: each newly built UserData starts with it false. It is set after the repair returns, so
    // a repair that throws is tried again on the next call.
    if (!runtime_normalized_) {
      UserDataCompatibility::NormalizeRuntimeFields(*this);
      runtime_normalized_ = true;
    }
    stage = "CampaignData";
    if (!CampaignData) CampaignData = std::make_shared<UserCampaignData>();
    CampaignData->EnsureRuntimeData();
    stage = "TutorialData";
    if (!TutorialData) TutorialData = std::make_shared<UserTutorialData>();
    TutorialData->EnsureRuntimeData();
    stage = "ActivityData";
    if (!ActivityData) ActivityData = std::make_shared<UserActivityData>();
    ActivityData->EnsureCurrentDay();
    stage = "LoginPassData";
    if (!LoginPassData) LoginPassData = std::make_shared<UserLoginPassData>();
    // This runs on each call, for a section already in use as well as for one just made, so
    // Initialize must keep existing progress here. The same holds for the three sections that
    // follow.
    LoginPassData->Initialize();
    stage = "BattlePassData";
    if (!BattlePassData) BattlePassData = std::make_shared<UserBattlePassData>();
    BattlePassData->Initialize();
    stage = "EventPackageData";
    if (!EventPackageData) EventPackageData = std::make_shared<UserEventPackageData>();
    EventPackageData->Initialize();
    stage = "PrivilegePackData";
    if (!PrivilegePackData) PrivilegePackData = std::make_shared<UserPrivilegePackData>();
    PrivilegePackData->Initialize();
  } catch (const std::exception& error) {
    // The stage is 'NestedFields' if the field repair failed, otherwise the key of the section
    // being handled.
    throw CreateRuntimeDataException(stage, error);
  }
}

}  // namespace emberwall

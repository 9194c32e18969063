// UserData is the whole persistent state of the one local player: three header values and one section
// object per feature. The save manager owns the one live UserData; every system reads and changes its
// sections in place and then asks for a save. The file holds this tree as one JSON object (docs/save.md).
//
// Sections are shared records: a caller may keep one across calls, and only the load-time repair replaces
// one. The constructor makes every section with its own constructor; Initialize prepares a new player.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/type_info.h"
#include "player/blood_path_data.h"
#include "player/boss_raid_data.h"
#include "player/daily_login_calendar.h"
#include "player/dungeon_gate_data.h"
#include "player/enemy_codex_data.h"
#include "player/fortress_wall_data.h"
#include "player/infinity_tower_data.h"
#include "player/lw_new_data.h"
#include "player/mapping_main_data.h"
#include "player/new_enemy_data.h"
#include "player/recon_data.h"
#include "player/relay_pack_data.h"
#include "player/time_out_data.h"
#include "player/user_achievement_data.h"
#include "player/user_activity_data.h"
#include "player/user_artifact_data.h"
#include "player/user_battle_pass_data.h"
#include "player/user_campaign_data.h"
#include "player/user_daily_login_data.h"
#include "player/user_daily_quest_data.h"
#include "player/user_event_package_data.h"
#include "player/user_hero_level_reset_data.h"
#include "player/user_iap_data.h"
#include "player/user_legion_data.h"
#include "player/user_login_data.h"
#include "player/user_login_pass_data.h"
#include "player/user_new_iap_data.h"
#include "player/user_privilege_pack_data.h"
#include "player/user_profile_data.h"
#include "player/user_recruit_data.h"
#include "player/user_resource_data.h"
#include "player/user_setting_data.h"
#include "player/user_shop_data.h"
#include "player/user_tutorial_data.h"
#include "player/user_weekly_quest_data.h"

namespace emberwall {

class UserData {
 public:
  static constexpr int INITIAL_VERSION = 1;
  static constexpr int CURRENT_VERSION = 1;

  UserData();

  // A new player: version 1 and each section's own Initialize. Throws "[UserData] Initialize failed at stage
  // 'KEY'" around the failure of a section.
  void Initialize();
  // Makes the object safe to use: the one-time field repair, missing sections, today's activity record and
  // the pass and package sections' upkeep. Runs on every access of the save, so it stays cheap.
  void EnsureRuntimeData();
  // How a section that is built from the tables is set up for a new player (or when a file lacks it): its
  // owner registers this at start-up, by section key. A section with none keeps its constructor's state.
  static std::map<std::string, std::function<void(UserData&)>, std::less<>>& SectionSetups();
  static std::runtime_error CreateRuntimeDataException(const std::string& property_name,
                                                       const std::exception& inner);

  int Version = 0;
  std::optional<std::string> OwnerPlayerId;
  std::int64_t LastModifiedUtc = 0;  // Unix seconds of the last stamped save

  std::shared_ptr<UserSettingData> SettingData;
  std::shared_ptr<UserCampaignData> CampaignData;
  std::shared_ptr<UserResourceData> ResourceData;
  std::shared_ptr<UserDailyQuestData> DailyQuestData;
  std::shared_ptr<UserWeeklyQuestData> WeeklyQuestData;
  std::shared_ptr<UserAchievementData> AchievementData;
  std::shared_ptr<emberwall::EnemyCodexData> EnemyCodexData;
  std::shared_ptr<UserProfileData> ProfileData;
  std::shared_ptr<UserTutorialData> TutorialData;
  std::shared_ptr<emberwall::NewEnemyData> NewEnemyData;
  std::shared_ptr<emberwall::UserLoginData> UserLoginData;
  std::shared_ptr<emberwall::UserDailyLogin3Data> UserDailyLogin3Data;
  std::shared_ptr<emberwall::UserDailyLogin28Data> UserDailyLogin28Data;
  std::shared_ptr<emberwall::UserDailyLogin7Data> UserDailyLogin7Data;
  std::shared_ptr<emberwall::UserRecruitData> UserRecruitData;
  std::shared_ptr<emberwall::TimeOutData> TimeOutData;
  std::shared_ptr<emberwall::ReconData> ReconData;
  std::shared_ptr<emberwall::RelayPackData> RelayPackData;
  std::shared_ptr<UserActivityData> ActivityData;
  std::shared_ptr<UserLoginPassData> LoginPassData;
  std::shared_ptr<UserBattlePassData> BattlePassData;
  std::shared_ptr<UserEventPackageData> EventPackageData;
  std::shared_ptr<UserPrivilegePackData> PrivilegePackData;
  std::shared_ptr<UserLegionData> LegionData;
  std::shared_ptr<UserArtifactData> ArtifactData;
  std::shared_ptr<UserShopData> ShopData;
  std::shared_ptr<UserDailyLoginData> DailyLoginData;
  std::shared_ptr<emberwall::BloodPathData> BloodPathData;
  std::shared_ptr<emberwall::BossRaidData> BossRaidData;
  std::shared_ptr<emberwall::GoldenDwarfWarehouseData> GoldenDwarfWarehouseData;
  std::shared_ptr<emberwall::SpellCasterArchivesData> SpellCasterArchivesData;
  std::shared_ptr<emberwall::InfinityTowerData> InfinityTowerData;
  std::shared_ptr<emberwall::MappingMainData> MappingMainData;
  std::shared_ptr<emberwall::FortressWallData> FortressWallData;
  std::shared_ptr<UserHeroLevelResetData> HeroLevelResetData;
  std::shared_ptr<UserIAPData> IAPData;
  std::shared_ptr<UserNewIAPData> NewIAPData;
  std::shared_ptr<emberwall::LWNewData> LWNewData;

 private:
  bool runtime_normalized_ = false;

  DESCRIBE(UserData, void, Version, OwnerPlayerId, LastModifiedUtc, SettingData, CampaignData, ResourceData,
           DailyQuestData, WeeklyQuestData, AchievementData, EnemyCodexData, ProfileData, TutorialData,
           NewEnemyData, UserLoginData, UserDailyLogin3Data, UserDailyLogin28Data, UserDailyLogin7Data,
           UserRecruitData, TimeOutData, ReconData, RelayPackData, ActivityData, LoginPassData,
           BattlePassData, EventPackageData, PrivilegePackData, LegionData, ArtifactData, ShopData,
           DailyLoginData, BloodPathData, BossRaidData, GoldenDwarfWarehouseData, SpellCasterArchivesData,
           InfinityTowerData, MappingMainData, FortressWallData, HeroLevelResetData, IAPData, NewIAPData,
           LWNewData)
};

// The registered setup of the section `key`, when there is one.
void RunSectionSetup(std::string_view key, UserData& data);

}  // namespace emberwall

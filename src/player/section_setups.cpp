// How the collection, shop, mode and lucky-wheel sections are set up for a new player, or when a file lacks
// them: from the tables of the live loader. Without a loader, or without a table a section needs, the section
// keeps what its constructor made, and the screens that use it fill it later.
#include <optional>

#include "config/artifact_global_data_config.h"
#include "config/boss_raid_global_data_config.h"
#include "config/campaign_chapter_global_data_config.h"
#include "config/daily_login_global_data_config.h"
#include "config/general_global_data_config.h"
#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"
#include "config/lw_new_global_data_config.h"
#include "config/map_global_data_config.h"
#include "config/shop_global_data_config.h"
#include "config/user_global_data_config.h"
#include "engine/core/engine.h"
#include "player/shop_roll_tables.h"
#include "player/user_data.h"

namespace emberwall {
namespace {

template <typename Table>
const Table* Live(const Table* (GlobalDataConfigLoader::*property)()) {
  GlobalDataConfigLoader* loader = GlobalDataConfigLoader::Find();
  return loader ? (loader->*property)() : nullptr;
}

void SetUpLegion(UserData& data) {
  const UserGlobalDataConfig* user = Live(&GlobalDataConfigLoader::UserConfig);
  const HeroBasicStatGlobalDataConfig* heroes = Live(&GlobalDataConfigLoader::HeroStatConfig);
  if (user && heroes)
    data.LegionData->Initialize(user->heroesUnlockedIds, user->favoriteMythicHeroId, *heroes);
}

void SetUpShop(UserData& data) {
  // The save being made is not yet the manager's: its own collection serves the first black market.
  if (std::optional<ShopRollTables> tables = LiveShopRollTables())
    data.ShopData->Initialize(data.LegionData.get(), *tables);
}

void SetUpDailyLogin(UserData& data) {
  const DailyLoginGlobalDataConfig* login = Live(&GlobalDataConfigLoader::DailyLoginConfig);
  const GeneralGlobalDataConfig* general = Live(&GlobalDataConfigLoader::GeneralConfig);
  std::vector<int> required_days;
  if (login) {
    for (const auto& row : login->DailyLoginProgressStepDataConfigs())
      required_days.push_back(row.requiredDay);
  }
  data.DailyLoginData->Initialize(required_days, general ? general->nextTimeRefreshDailyLogin : 0);
}

void SetUpBloodPath(UserData& data) {
  if (const auto* campaign = Live(&GlobalDataConfigLoader::CampaignChapterConfig)) {
    data.BloodPathData->Initialize(*campaign);
  }
}

void SetUpBossRaid(UserData& data) {
  if (const auto* raid = Live(&GlobalDataConfigLoader::BossRaidConfig)) data.BossRaidData->Initialize(*raid);
}

void SetUpMap(UserData& data) {
  if (const auto* map = Live(&GlobalDataConfigLoader::MapConfig)) data.MappingMainData->Initialize(*map);
}

// A new player's lucky wheel is in its first period from the start.
void SetUpLuckyWheel(UserData& data) {
  if (const auto* wheel = Live(&GlobalDataConfigLoader::LWNewConfig))
    data.LWNewData->Reset(wheel->ResetTime(), wheel->AlignToStartOfDayUtc());
}

[[maybe_unused]] const bool kRegistered = [] {
  auto& setups = UserData::SectionSetups();
  setups["LegionData"] = &SetUpLegion;
  setups["ShopData"] = &SetUpShop;
  setups["DailyLoginData"] = &SetUpDailyLogin;
  setups["BloodPathData"] = &SetUpBloodPath;
  setups["BossRaidData"] = &SetUpBossRaid;
  setups["MappingMainData"] = &SetUpMap;
  setups["LWNewData"] = &SetUpLuckyWheel;
  return true;
}();

}  // namespace

std::optional<ShopRollTables> LiveShopRollTables() {
  const ShopGlobalDataConfig* shop = Live(&GlobalDataConfigLoader::ShopConfig);
  const HeroBasicStatGlobalDataConfig* heroes = Live(&GlobalDataConfigLoader::HeroStatConfig);
  if (!shop || !heroes) return std::nullopt;
  const ArtifactGlobalDataConfig* artifacts = Live(&GlobalDataConfigLoader::ArtifactConfig);
  auto random_artifact = [artifacts](HeroTier tier) -> std::optional<int> {
    const ArtifactDataConfig* row =
        artifacts ? artifacts->GetRandomArtifactByTier(tier, ember::Engine::Current().Rng()) : nullptr;
    return row ? std::optional<int>(row->id) : std::nullopt;
  };
  return ShopRollTables{*shop, *heroes, random_artifact};
}
}  // namespace emberwall

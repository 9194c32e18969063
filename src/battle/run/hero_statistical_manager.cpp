#include "battle/run/hero_statistical_manager.h"

#include "config/global_data_config_loader.h"
#include "config/hero_basic_stat_global_data_config.h"

namespace emberwall {

bool HeroStatisticalManager::IsHeroId(std::string_view heroId) {
  if (heroId.empty()) return false;
  const HeroBasicStatGlobalDataConfig* heroes = GlobalDataConfigLoader::Ins().HeroStatConfig();
  return heroes && heroes->GetBasicStatById(std::string(heroId)) != nullptr;
}

void HeroStatisticalManager::AddHeroStatisticalData(std::string_view heroId, const BigNumber& damage) {
  HeroStatisticalData* entry = nullptr;
  for (HeroStatisticalData& data : heroStatisticalDataList_) {
    if (data.id == heroId) {
      entry = &data;
      break;
    }
  }
  if (entry) {
    entry->AddDamage(damage);
  } else {
    // The table is asked only when an id is seen for the first time; refused ids are remembered, so a
    // poison tick does not ask again on every hit.
    for (const std::string& refused : refused_ids_) {
      if (refused == heroId) return;
    }
    if (!IsHeroId(heroId)) {
      refused_ids_.emplace_back(heroId);
      return;
    }
    heroStatisticalDataList_.emplace_back(std::string(heroId), damage);
  }
  OnHeroStatsUpdated.Invoke(heroStatisticalDataList_);
}

const HeroStatisticalData* HeroStatisticalManager::GetHeroStatisticalData(std::string_view heroId) const {
  for (const HeroStatisticalData& data : heroStatisticalDataList_) {
    if (data.id == heroId) return &data;
  }
  return nullptr;
}

}  // namespace emberwall

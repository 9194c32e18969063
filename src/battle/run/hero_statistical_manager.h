// Counts, for the run, the damage the heroes of each hero id have dealt, so the pause screen can rank them
// and enemy abilities can aim at the strongest. A summon registers its id with no damage, so a hero is ranked
// from the moment it arrives; entries are never removed, so a hero sold or merged away keeps its total.
//
// Only ids of the hero table get an entry: poison ticks, wall mines and other sources without a hero are
// not ranked, so nothing that aims at "the strongest hero" can pick one that does not exist.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/run/hero_statistical_data.h"
#include "engine/core/event.h"
#include "foundation/singleton.h"

namespace emberwall {

class BigNumber;

class HeroStatisticalManager final : public Singleton<HeroStatisticalManager> {
 public:
  // Raised with the whole list after every addition.
  ember::Event<const std::vector<HeroStatisticalData>&> OnHeroStatsUpdated;

  // Adds the damage to the entry of the hero id, making the entry at the end when there is none. An id
  // that is not a hero's is ignored. The lookup is a walk over one entry per hero of the run.
  void AddHeroStatisticalData(std::string_view heroId, const BigNumber& damage);
  const HeroStatisticalData* GetHeroStatisticalData(std::string_view heroId) const;
  const std::vector<HeroStatisticalData>& GetAllStats() const { return heroStatisticalDataList_; }

 private:
  static bool IsHeroId(std::string_view heroId);

  std::vector<HeroStatisticalData> heroStatisticalDataList_;
  std::vector<std::string> refused_ids_;

 public:
  DESCRIBE(HeroStatisticalManager, ember::Component)
};

}  // namespace emberwall

// The run's roster: the heroes on the board, summoning, merging and selling.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/property.h"
#include "foundation/game_enums.h"
#include "foundation/singleton.h"

namespace emberwall {

class HeroBase;

// TODO(run-roster): the roster's summons and sales; the run's spin, cards, gates and missions call these.
class HeroManager : public Singleton<HeroManager> {
 public:
  using Hero = ember::Ref<HeroBase>;

  std::vector<Hero> heroesSummoned;
  ember::Vec2 summonStartPos{0, 0};
  ember::Property<int> maxHeroCanSummon{0};
  ember::Property<int> heroesSummonedCount{0};
  ember::Property<int> mythicCanMerge{0};  // mythic recipes that the board can complete now

  void SummonDoubleRandomHeroByTier(HeroTier tier) {}
  void SummonHeroWithId(const std::string& heroId) {}
  void SummonRandomHeroByTier(HeroTier tier) {}
  // Whether a hero was placed, and its id.
  std::pair<bool, std::string> TrySpawnHeroSafely(HeroTier tier) { return {false, {}}; }
  // A random summonable hero template of the tier; empty when there is none.
  Hero GetRandomHeroPrefabToSummonByTier(HeroTier tier) { return {}; }
  // Places a hero of the template on the board, flying in from `startPos`.
  HeroBase* SummonHero(const Hero& prefab, ember::Vec2 startPos) { return nullptr; }
  // Pays the template's worth instead of placing it.
  void ConvertHeroToResource(const Hero& prefab) {}
  bool IsReachMaxHeroCanSummon() const { return heroesSummonedCount.Value() >= maxHeroCanSummon.Value(); }
  int GetHeroWithTierPresent(HeroTier tier) const { return 0; }
  // At least `count` heroes of the tier stand on the board.
  virtual bool HasHeroesWithTier(HeroTier tier, int count) const;
  // The first summoned hero with that id, or null.
  virtual HeroBase* FindSummonedHero(const std::string& heroId) const;

  DESCRIBE(HeroManager, ember::Component)
};

}  // namespace emberwall

// Matches the heroes on the board against the slots of a mythic recipe without allocating on the way: the
// containers are kept between evaluations and only cleared. Id slots take the highest-tier hero of the id
// first; tier slots take exactly the tier asked for, from the heroes no earlier slot has taken.
#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "foundation/game_enums.h"

namespace emberwall {

class HeroBase;

class HeroRecipeEval {
 public:
  using Hero = ember::Ref<HeroBase>;

  HeroRecipeEval();

  // Every hero that exists and has an id, grouped by id, each group highest tier first.
  void BuildOwned(const std::vector<Hero>& heroes);
  void ResetUsage() { _used.clear(); }
  // The first unused hero of the id, now marked used; null when there is none.
  HeroBase* TryPickById(const std::string& heroId);
  // Groups the heroes no slot has taken yet by tier, in board order.
  void BuildFreeTierCount();
  // The first unused free hero of exactly that tier, now marked used; null when there is none.
  HeroBase* TryConsumeExactTier(HeroTier tier);

 private:
  std::map<HeroTier, std::vector<Hero>> _freeTierDict;
  std::unordered_map<std::string, std::vector<Hero>> _ownedById;
  std::vector<Hero> _allOwned;
  std::set<Hero> _used;
};

}  // namespace emberwall

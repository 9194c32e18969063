/*
 * Fills recipe slots in a fixed order: BuildOwned takes a snapshot of the board, TryPickById
 * serves the id slots, then BuildFreeTierCount regroups the rest for TryConsumeExactTier. Both
 * picks mark heroes in one used set that lasts until ResetUsage, so one snapshot can serve several
 * recipes.
 */
#include "battle/run/hero_recipe_eval.h"

#include <algorithm>

#include "battle/heroes/hero_base.h"

namespace emberwall {

HeroRecipeEval::HeroRecipeEval() { _allOwned.reserve(256); }

void HeroRecipeEval::BuildOwned(const std::vector<Hero>& heroes) {
  for (auto& [id, list] : _ownedById) list.clear();
  _allOwned.clear();
  for (const Hero& hero : heroes) {
    if (!hero || hero->id.empty()) continue;
    _allOwned.push_back(hero);
    std::vector<Hero>& list = _ownedById[hero->id];
    if (list.capacity() < 4) list.reserve(4);
    list.push_back(hero);
  }
  static constexpr auto kHigherTierFirst = [](const Hero& a, const Hero& b) {
    return static_cast<int>(a->GetTier()) > static_cast<int>(b->GetTier());
  };
  for (auto& [id, list] : _ownedById) std::stable_sort(list.begin(), list.end(), kHigherTierFirst);
}

HeroBase* HeroRecipeEval::TryPickById(const std::string& heroId) {
  auto found = _ownedById.find(heroId);
  if (found == _ownedById.end()) return nullptr;
  for (const Hero& hero : found->second) {
    // The insert fails for a hero already used: with two copies of an id, the first two calls
    // return one each and the third returns null.
    if (_used.insert(hero).second) return hero.Get();
  }
  return nullptr;
}

void HeroRecipeEval::BuildFreeTierCount() {
  for (auto& [tier, list] : _freeTierDict) list.clear();
  for (const Hero& hero : _allOwned) {
    if (hero && !_used.contains(hero)) _freeTierDict[hero->GetTier()].push_back(hero);
  }
}

HeroBase* HeroRecipeEval::TryConsumeExactTier(HeroTier tier) {
  auto found = _freeTierDict.find(tier);
  if (found == _freeTierDict.end()) return nullptr;
  for (const Hero& hero : found->second) {
    if (_used.insert(hero).second) return hero.Get();
  }
  return nullptr;
}

}  // namespace emberwall

/*
 * Tracks which heroes a buff is applied to and provides the one change event that all buffs share.
 * MarkApplied and Unmark edit the list, while IsApplied and AppliedCount read it without pruning,
 * so entries of dead heroes stay until the next MarkApplied.
 */
#include "battle/heroes/hero_buff_base.h"

#include <algorithm>

#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_buff_condition.h"

namespace emberwall {

HeroBuffBase::HeroBuffBase(std::shared_ptr<HeroBuffConditionBase> buff_condition, float buff_value)
    : value(buff_value), condition(std::move(buff_condition)) {}

HeroBuffBase::~HeroBuffBase() = default;

ember::Event<HeroBuffBase*>& HeroBuffBase::OnBuffChanged() {
  // Built on the first call, so it is ready even for a subscriber that runs during static
  // initialisation.
  static ember::Event<HeroBuffBase*> event;
  return event;
}

bool HeroBuffBase::IsApplied(const HeroBase& hero) const {
  return std::any_of(appliedHeroes.begin(), appliedHeroes.end(),
                     [&](const ember::Ref<HeroBase>& applied) { return applied.Get() == &hero; });
}

std::size_t HeroBuffBase::AppliedCount() const {
  return static_cast<std::size_t>(
      std::count_if(appliedHeroes.begin(), appliedHeroes.end(),
                    [](const ember::Ref<HeroBase>& applied) { return applied.Alive(); }));
}

// Adds without looking for an existing entry: a hero marked twice counts twice and needs two
// Unmark calls, so test IsApplied first.
void HeroBuffBase::MarkApplied(HeroBase& hero) {
  // Heroes merged away are never announced: drop the ones that are gone.
  std::erase_if(appliedHeroes, [](const ember::Ref<HeroBase>& applied) { return !applied.Alive(); });
  appliedHeroes.emplace_back(hero);
}

bool HeroBuffBase::Unmark(const HeroBase& hero) {
  for (std::size_t i = 0; i < appliedHeroes.size(); ++i) {
    if (appliedHeroes[i].Get() != &hero) continue;
    appliedHeroes.erase(appliedHeroes.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
  }
  return false;
}

void HeroBuffBase::CleanupDestroyedHero(const HeroBase& hero) {
  if (!appliedHeroes.empty()) Unmark(hero);
}

}  // namespace emberwall

/*
 * Decides whether a buff's condition holds. The base class throws from each form of IsSatisfied,
 * and a derived condition overrides the one it can judge: board-wide conditions ask HeroRunLinks,
 * per-hero ones examine the hero they are given.
 */
#include "battle/heroes/hero_buff_condition.h"

#include <stdexcept>

#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_run_links.h"

namespace emberwall {

namespace {
// Being noreturn lets the bool forms below end in this call without a return value.
[[noreturn]] void NotAnswered(const char* form) {
  throw std::logic_error(std::string("a hero buff condition does not answer ") + form);
}
}  // namespace

bool HeroBuffConditionBase::IsSatisfied() const { NotAnswered("IsSatisfied()"); }
bool HeroBuffConditionBase::IsSatisfied(const HeroBase&) const { NotAnswered("IsSatisfied(hero)"); }
bool HeroBuffConditionBase::IsSatisfied(const std::vector<HeroBase*>&) const {
  NotAnswered("IsSatisfied(heroes)");
}
bool HeroBuffConditionBase::IsSatisfied(const HeroBase&, const std::vector<HeroBase*>&) const {
  NotAnswered("IsSatisfied(hero, heroes)");
}

bool HeroBuffConditionTeamFive::IsSatisfied() const {
  const HeroRunLinks& links = HeroRunLinks::Get();
  // The link is tested before it is called; while it is unset the condition counts as not
  // satisfied.
  return links.has_heroes_with_tier && links.has_heroes_with_tier(HeroTier::Legend, heroLegendRequired);
}

bool HeroBuffConditionDarkTriad::IsSatisfied() const {
  const HeroRunLinks& links = HeroRunLinks::Get();
  return links.has_heroes_with_tier && links.has_heroes_with_tier(HeroTier::Mythic, heroMythicRequired);
}

bool HeroBuffConditionHeroTier::IsSatisfied(const HeroBase& hero) const {
  // An empty tier set matches no hero, rather than every hero.
  return _tiers.count(hero.GetTier()) != 0;
}

bool HeroBuffConditionHeroElement::IsSatisfied(const HeroBase& hero) const {
  return hero.IsElementType(elementType);
}

}  // namespace emberwall

/*
 * Keeps two lookup tables from delivery to damage dealer, one for hero deliveries and one for
 * enemy deliveries, both filled on first request. Entries of destroyed deliveries stay, and count,
 * until Prune drops them.
 */
#include "battle/combat/cached_component.h"

#include <unordered_map>

#include "battle/combat/damage_dealer_enemy.h"
#include "battle/combat/damage_dealer_hero.h"
#include "engine/core/component.h"
#include "engine/core/node.h"

namespace emberwall {

namespace {
// Keyed by the delivery's id, whose generation changes when it dies: a destroyed delivery's entry can never
// answer for a later one.
std::unordered_map<ember::ObjectId, IDamageDealer*>& HeroSide() {
  static std::unordered_map<ember::ObjectId, IDamageDealer*> cache;
  return cache;
}
std::unordered_map<ember::ObjectId, IDamageDealer*>& EnemySide() {
  static std::unordered_map<ember::ObjectId, IDamageDealer*> cache;
  return cache;
}

template <typename Dealer>
IDamageDealer* Lookup(std::unordered_map<ember::ObjectId, IDamageDealer*>& cache,
                      const ember::Component& delivery) {
  // `added` tells a new delivery from one already known to have no dealer, as both hold null here.
  // A dealer put on the node after the first lookup is therefore not noticed.
  auto [entry, added] = cache.try_emplace(delivery.Id(), nullptr);
  if (added) entry->second = delivery.GetNode().GetComponent<Dealer>();
  return entry->second;
}
}  // namespace

IDamageDealer* CachedComponent::GetDamageDealerEnemy(const ember::Component& delivery) {
  // The dealer type names the side that is hit, the table the side that attacks, hence the crossed
  // names.
  return Lookup<DamageDealerEnemy>(HeroSide(), delivery);
}

IDamageDealer* CachedComponent::GetDamageDealerHero(const ember::Component& delivery) {
  return Lookup<DamageDealerHero>(EnemySide(), delivery);
}

std::size_t CachedComponent::Count() { return HeroSide().size() + EnemySide().size(); }

void CachedComponent::Prune() {
  // An id that no longer resolves to an object marks a dead entry.
  for (auto* cache : {&HeroSide(), &EnemySide()})
    std::erase_if(*cache, [](const auto& entry) { return ember::Object::Find(entry.first) == nullptr; });
}

}  // namespace emberwall

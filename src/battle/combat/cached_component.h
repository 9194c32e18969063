// CachedComponent finds the damage dealer of a delivery once and remembers it, also when there is none, so
// that a delivery's set-up, which runs many times a second, does not search its node's components again.
// An entry is keyed by the delivery's object id, which a destroyed delivery takes with it: a later delivery
// never matches it.
#pragma once

#include <cstddef>

namespace ember {
class Component;
}

namespace emberwall {

class IDamageDealer;

class CachedComponent {
 public:
  // The dealer on the hero delivery's node (a DamageDealerEnemy), or null.
  static IDamageDealer* GetDamageDealerEnemy(const ember::Component& delivery);
  // The dealer on the enemy delivery's node (a DamageDealerHero), or null.
  static IDamageDealer* GetDamageDealerHero(const ember::Component& delivery);
  // How many deliveries are remembered (live ones only after Prune).
  static std::size_t Count();
  // Forgets the deliveries that are gone.
  static void Prune();
};

}  // namespace emberwall

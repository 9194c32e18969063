/*
 * Both questions go through HeroOf, which narrows the slayer to a hero or null, so a slayer that
 * fails the cast or the IsHero check answers false.
 */
#include "battle/combat/enemy_in_game_slain_context.h"

#include "battle/combat/character_base.h"

namespace emberwall {

namespace {
const CharacterBase* HeroOf(const ember::Ref<ember::Object>& slayer) {
  // A null pointer casts to null, so one check below covers both cases.
  const auto* unit = dynamic_cast<const CharacterBase*>(slayer.Get());
  return unit && unit->IsHero() ? unit : nullptr;
}
}  // namespace

bool EnemyInGameSlainContext::IsSlainByHero() const { return HeroOf(slayer) != nullptr; }

bool EnemyInGameSlainContext::IsKilledByElement(ElementType element) const {
  const CharacterBase* hero = HeroOf(slayer);
  return hero && hero->GetElementType() == element;
}

}  // namespace emberwall

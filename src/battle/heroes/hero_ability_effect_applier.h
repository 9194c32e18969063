// The status effects a hero delivery hands to the enemy it hits: one list, set on the delivery's template or
// copied from the spawning ability's record at each spawn.
#pragma once

#include <memory>
#include <vector>

#include "config/level_unlock_behaviour.h"
#include "presentation/cached_behaviour.h"

namespace emberwall {

class AliveObject;

using EffectDataList = std::vector<std::shared_ptr<EffectData>>;

class HeroAbilityEffectApplier : public CachedBehaviour {
 public:
  // Replaces the list (the descriptions themselves stay shared with whoever gave them).
  void Setup(const EffectDataList& effects) { effectDataList = effects; }
  const EffectDataList& GetEffectDataList() const { return effectDataList; }
  // Hands the whole list to an enemy's status host; the wall or nothing is ignored, as is an empty list.
  void ApplyEffect(AliveObject* target);

  EffectDataList effectDataList;

  DESCRIBE(HeroAbilityEffectApplier, CachedBehaviour, effectDataList)
};

}  // namespace emberwall

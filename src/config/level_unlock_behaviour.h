// What a hero's level or star grants: a behaviour that applies from `level` on. The hero-ability layer
// derives the behaviours that change a hero; the tables hold them by "$type", and the ability texts read
// their values by member name. Three kinds matter to the tables themselves: unlocking an ability, and
// replacing or adding to an ability's data.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/type_info.h"
#include "foundation/random_draw.h"

namespace emberwall {

// The numbers of one ability (damage percent, cooldown, bounce count...) and the status effects it carries.
// Each ability describes its own subclass; the texts find its members by their names.
class AbilityData : public ember::Record {
 public:
  DESCRIBE(AbilityData, void)
};

// A status effect an ability applies (stun, slow, burn...); ability data holds them in described fields.
// The enemy layer derives the kinds; an enemy's status host clones a description before it builds or
// stacks an effect from it, so one description serves every hit.
class EffectData : public ember::Record {
 public:
  float duration = 0;             // seconds
  float activeChance = 0;         // percent; a description applies when a roll of 0..100 is at most it
  bool tradeoffModified = false;  // set by run rules that change a description once; clones start clear

  // The chance roll; the immunity kinds always pass.
  virtual bool CanActive() const { return RandomReal(0, 100) <= activeChance; }
  // A new description of the same kind and numbers, tradeoffModified clear.
  virtual std::shared_ptr<EffectData> Clone() const {
    auto copy = std::make_shared<EffectData>(*this);
    copy->tradeoffModified = false;
    return copy;
  }
  void ModifyActiveChance(float value) { activeChance += value; }

  DESCRIBE(EffectData, void, duration, activeChance)
};

class LevelUnlockBehaviour : public ember::Record {
 public:
  int level = 0;  // the hero's level (or star) from which it applies
  DESCRIBE(LevelUnlockBehaviour, void, level)
};

class UnlockAbilityBehaviour : public LevelUnlockBehaviour {
 public:
  std::string abilityName;
  DESCRIBE(UnlockAbilityBehaviour, LevelUnlockBehaviour, abilityName)
};

// Replaces the named ability's values with those of abilityData.
class ModifyDataAbilityHeroBehaviour : public LevelUnlockBehaviour {
 public:
  std::string abilityName;
  std::shared_ptr<AbilityData> abilityData;
  DESCRIBE(ModifyDataAbilityHeroBehaviour, LevelUnlockBehaviour, abilityName, abilityData)
};

// Adds abilityData's values to the named ability's.
class AddDataAbilityHeroBehaviour : public LevelUnlockBehaviour {
 public:
  std::string abilityName;
  std::shared_ptr<AbilityData> abilityData;
  DESCRIBE(AddDataAbilityHeroBehaviour, LevelUnlockBehaviour, abilityName, abilityData)
};

using LevelUnlockBehaviourList = std::vector<std::shared_ptr<LevelUnlockBehaviour>>;

}  // namespace emberwall

// Hero stats at set-up. PreModify appends the modifiers of every provider that accepts the hero to the hero's
// list, after the artifact values and buffs; PostModify lets them change computed values (the mana, say) once
// the final stats and the mana bar are set.
#pragma once

#include <memory>

#include "battle/modifiers/modify_stat_data_list.h"

namespace emberwall {

class HeroBase;
class HeroBasicStatModifier;

class IHeroStatModifierProvider {
 public:
  virtual ~IHeroStatModifierProvider() = default;
  virtual int Priority() const = 0;
  virtual void SetPriority(int priority) = 0;
  virtual bool CanApply(HeroBase& hero) = 0;
  virtual ModifyStatDataList GetStatModifiers() = 0;
  virtual void PostModifyStat(HeroBase& hero, HeroBasicStatModifier& stat_modifier) = 0;
};

class HeroStatModifierPipeline {
 public:
  // Refuses a provider already listed; Unregister sorts again.
  static void Register(std::shared_ptr<IHeroStatModifierProvider> provider);
  static bool Unregister(const IHeroStatModifierProvider* provider);
  static void PreModify(HeroBase& hero, ModifyStatDataList& base_stats);
  static void PostModify(HeroBase& hero, HeroBasicStatModifier& stat_modifier);
  static std::size_t Count();
};

}  // namespace emberwall

// The base of the hero-stat providers: it accepts every hero, hands over one empty modifier (which changes no
// stat) and changes nothing after the stats are computed. A subclass overrides what it needs.
#pragma once

#include <string>

#include "battle/modifiers/hero_stat_modifier_pipeline.h"

namespace emberwall {

class HeroStatModifierProviderBase : public IHeroStatModifierProvider {
 public:
  HeroStatModifierProviderBase();

  int Priority() const override { return _priority; }
  void SetPriority(int priority) override { _priority = priority; }
  bool CanApply(HeroBase& hero) override { return true; }
  ModifyStatDataList GetStatModifiers() override;
  void PostModifyStat(HeroBase& hero, HeroBasicStatModifier& stat_modifier) override {}

  const std::string id;

 private:
  int _priority = 0;
};

}  // namespace emberwall

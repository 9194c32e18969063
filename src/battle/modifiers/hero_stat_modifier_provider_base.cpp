/*
 * Supplies the defaults that need code: a fresh id per provider and a fresh modifier record per
 * call, so heroes do not share one.
 */
#include "battle/modifiers/hero_stat_modifier_provider_base.h"

#include <memory>

namespace emberwall {

HeroStatModifierProviderBase::HeroStatModifierProviderBase() : id(ModifyStatData::NewId()) {}

ModifyStatDataList HeroStatModifierProviderBase::GetStatModifiers() {
  return {std::make_shared<ModifyStatData>()};
}

}  // namespace emberwall

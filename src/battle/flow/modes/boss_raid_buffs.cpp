/*
 * Turns one row of the week's raid buffs into a permanent hero buff in the run's HeroBuffManager.
 * The raid manager asks the factory for the row's effect, then calls Setup and Active in that
 * order, since Active reads its value from the row that Setup keeps. The heroes it reaches are
 * chosen by an element condition, filled from the raid manager when the effect acts.
 */
#include "battle/flow/modes/boss_raid_buffs.h"

#include "battle/flow/modes/boss_raid_manager.h"
#include "battle/heroes/hero_buff_condition.h"
#include "battle/run/hero_buff_manager.h"
#include "battle/run/sub_chapter_buffs.h"
#include "config/boss_raid_global_data_config.h"

namespace emberwall {

template <typename T>
const T* BossRaidBuffEffectBase::GetParams() const {
  return dataConfig ? dynamic_cast<const T*>(dataConfig->buffParams.get()) : nullptr;
}
// The template's body is in this .cpp, so a caller elsewhere links only for the parameter types
// instantiated here; a new type needs its own line.
template const FloatValueBossRaidBuffParams* BossRaidBuffEffectBase::GetParams() const;

void BossRaidBuffEffectBase::Setup(const BossRaidBuffDataConfig& config) {
  dataConfig = &config;
  id = config.id;
}

void BossRaidBuffEffectBase::AddElementHeroBuff() {
  const auto* params = GetParams<FloatValueBossRaidBuffParams>();
  if (!params) return;
  const BossRaidManager* raid = BossRaidManager::Find();
  // The element is read once, here, so the manager must have loaded it before it activates the
  // buffs.
  auto condition =
      std::make_shared<HeroBuffConditionHeroElement>(raid ? raid->BuffedElementType() : ElementType::None);
  // The raid's damage buff is a world buff: it adds to the heroes' other Percent damage.
  if (auto buff = MakeHeroBuffOfKind(buffEffectType, condition, params->value, true))
    HeroBuffManager::Ins().AddPermaBuff(buff, true);
}

std::unique_ptr<BossRaidBuffEffectBase> BossRaidBuffFactory::Create(EBossRaidBuffEffectType buff) {
  using K = EBossRaidBuffEffectType;
  switch (buff) {
    case K::None:
    case K::AttackDamage: return std::make_unique<AttackDamageBossRaidBuffEffectBase>();
    case K::AttackSpeed: return std::make_unique<AttackSpeedBossRaidBuffEffectBase>();
    case K::CriticalChance: return std::make_unique<CriticalChanceBossRaidBuffEffectBase>();
    case K::CriticalDamageMul: return std::make_unique<CriticalDamageMulBossRaidBuffEffectBase>();
    case K::AbilityCooldownReduction:
      return std::make_unique<AbilityCooldownReductionBossRaidBuffEffectBase>();
    case K::MpRegen: return std::make_unique<MpRegenBossRaidBuffEffectBase>();
    case K::MaxMpReduction: return std::make_unique<MaxMpReductionBossRaidBuffEffectBase>();
  }
  // Reached by a value outside the listed kinds; the raid manager skips the null.
  return nullptr;
}

}  // namespace emberwall

#include "battle/run/sub_chapter_buffs.h"

#include "battle/heroes/hero_buff_condition.h"
#include "battle/heroes/hero_buffs.h"
#include "battle/run/hero_buff_manager.h"

namespace emberwall {

void SubChapterBuffDebuffEffectBase::Setup(const BuffDebuffDataConfig& config) {
  dataConfig = &config;
  id = config.id;
}

std::shared_ptr<HeroBuffConditionHeroElement> SubChapterBuffDebuffEffectBase::GetElementCondition() const {
  return std::make_shared<HeroBuffConditionHeroElement>(dataConfig ? dataConfig->elementType
                                                                   : ElementType::None);
}

void SubChapterBuffDebuffEffectBase::Active() {
  const auto* params = GetParams<FloatValueChapterBuffParams>();
  if (!params) return;
  std::shared_ptr<HeroBuffConditionBase> condition = GetElementCondition();
  float value = params->value;
  std::shared_ptr<HeroBuffBase> buff;
  switch (buffEffectType) {
    case EBossRaidBuffEffectType::AttackDamage:
      // Not a world buff: an element-conditioned damage change is of kind More.
      buff = std::make_shared<HeroBuffAttackDamagePercent>(condition, value, false);
      break;
    case EBossRaidBuffEffectType::AttackSpeed:
      buff = std::make_shared<HeroBuffAttackSpeedPercent>(condition, value);
      break;
    case EBossRaidBuffEffectType::CriticalChance:
      buff = std::make_shared<HeroBuffCritChancePercent>(condition, value);
      break;
    case EBossRaidBuffEffectType::CriticalDamageMul:
      buff = std::make_shared<HeroBuffCritDamageMulPercent>(condition, value);
      break;
    case EBossRaidBuffEffectType::AbilityCooldownReduction:
      buff = std::make_shared<HeroBuffAbilityCooldownReductionPercent>(condition, value);
      break;
    case EBossRaidBuffEffectType::MpRegen:
      buff = std::make_shared<HeroBuffMpRegenPercent>(condition, value);
      break;
    case EBossRaidBuffEffectType::MaxMpReduction:
      buff = std::make_shared<HeroBuffMaxMpReductionPercent>(condition, value);
      break;
    default: return;
  }
  HeroBuffManager::Ins().AddPermaBuff(buff, true);
}

std::unique_ptr<SubChapterBuffDebuffEffectBase> SubChapterBuffDebuffFactory::Create(
    EBossRaidBuffEffectType buff) {
  int kind = static_cast<int>(buff);
  if (kind < 1 || kind > 7) return nullptr;
  return std::make_unique<SubChapterBuffDebuffEffectBase>(buff);
}

void SubChapterBuffDebuffApplier::Apply(const SubChapterWaveDataConfig* config) {
  if (!config) return;
  Apply(config->buffDataConfigs);
  Apply(config->debuffDataConfigs);
}

void SubChapterBuffDebuffApplier::Apply(const std::vector<BuffDebuffDataConfig>& configs) {
  for (const BuffDebuffDataConfig& row : configs) {
    std::unique_ptr<SubChapterBuffDebuffEffectBase> effect =
        SubChapterBuffDebuffFactory::Create(row.buffEffectType);
    if (!effect) continue;
    effect->Setup(row);
    effect->Active();
  }
}

}  // namespace emberwall

/*
 * Turns each configured row into one lasting hero buff. Apply builds a short-lived effect through
 * the factory, points it at the row with Setup, and Active then hands a buff to HeroBuffManager,
 * which keeps the result after the effect is gone. Setup has to come before Active, because the
 * value and the element are both read through the row pointer.
 */
#include "battle/run/sub_chapter_buffs.h"

#include <utility>

#include "battle/heroes/hero_buff_condition.h"
#include "battle/heroes/hero_buffs.h"
#include "battle/run/hero_buff_manager.h"

namespace emberwall {

void SubChapterBuffDebuffEffectBase::Setup(const BuffDebuffDataConfig& config) {
  // Keeps the row's address, not a copy, so the row has to outlive the effect. In Apply it does:
  // the effect is destroyed at the end of each loop step.
  dataConfig = &config;
  id = config.id;
}

std::shared_ptr<HeroBuffConditionHeroElement> SubChapterBuffDebuffEffectBase::GetElementCondition() const {
  return std::make_shared<HeroBuffConditionHeroElement>(dataConfig ? dataConfig->elementType
                                                                   : ElementType::None);
}

std::shared_ptr<HeroBuffBase> MakeHeroBuffOfKind(EBossRaidBuffEffectType kind,
                                                 std::shared_ptr<HeroBuffConditionBase> condition,
                                                 float value, bool worldDamageBuff) {
  // Just one case consumes the condition. The worldDamageBuff flag matters to AttackDamage alone.
  switch (kind) {
    case EBossRaidBuffEffectType::AttackDamage:
      return std::make_shared<HeroBuffAttackDamagePercent>(std::move(condition), value, worldDamageBuff);
    case EBossRaidBuffEffectType::AttackSpeed:
      return std::make_shared<HeroBuffAttackSpeedPercent>(std::move(condition), value);
    case EBossRaidBuffEffectType::CriticalChance:
      return std::make_shared<HeroBuffCritChancePercent>(std::move(condition), value);
    case EBossRaidBuffEffectType::CriticalDamageMul:
      return std::make_shared<HeroBuffCritDamageMulPercent>(std::move(condition), value);
    case EBossRaidBuffEffectType::AbilityCooldownReduction:
      return std::make_shared<HeroBuffAbilityCooldownReductionPercent>(std::move(condition), value);
    case EBossRaidBuffEffectType::MpRegen:
      return std::make_shared<HeroBuffMpRegenPercent>(std::move(condition), value);
    case EBossRaidBuffEffectType::MaxMpReduction:
      return std::make_shared<HeroBuffMaxMpReductionPercent>(std::move(condition), value);
    default: return nullptr;
  }
}

void SubChapterBuffDebuffEffectBase::Active() {
  const auto* params = GetParams<FloatValueChapterBuffParams>();
  // Without Setup, or with parameters of another type, the effect ends here and adds nothing.
  if (!params) return;
  // Not a world buff: an element-conditioned damage change is of kind More.
  if (auto buff = MakeHeroBuffOfKind(buffEffectType, GetElementCondition(), params->value, false))
    HeroBuffManager::Ins().AddPermaBuff(buff, true);
}

std::unique_ptr<SubChapterBuffDebuffEffectBase> SubChapterBuffDebuffFactory::Create(
    EBossRaidBuffEffectType buff) {
  int kind = static_cast<int>(buff);
  // Relies on the kinds being numbered 1 to 7 without gaps: 0 and 8 both give null. A further kind
  // needs this bound raised as well as a case in MakeHeroBuffOfKind.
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

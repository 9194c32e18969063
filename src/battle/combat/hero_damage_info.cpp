#include "battle/combat/hero_damage_info.h"

#include <memory>

#include "config/boss_raid_global_data_config.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "config/table_enums.h"

namespace emberwall {

HeroDamageInfo::HeroDamageInfo() : abilityKind(EAbilityKind::NormalAttack) {}

HeroDamageInfo::HeroDamageInfo(BigNumber dmg_value, bool critical, EAbilityKind kind)
    : damage(dmg_value), dmg(dmg_value), isCritical(critical), abilityKind(kind) {}

void HeroDamageInfo::SetDamageInfo(const std::string& id, BigNumber dam, bool critical, EAbilityKind kind) {
  if (&id != &heroId) heroId.assign(id);  // assigning into the kept buffer: no allocation per hit
  // A fresh observable: whoever watched the last hit's number is not told of this one.
  std::destroy_at(&dmg);
  std::construct_at(&dmg, dam);
  damage = dam;
  isCritical = critical;
  abilityKind = kind;
  isLightningChain = false;
  chainIndex = 0;
}

// TODO(floating-texts): the floating-text screen shows these once it exists; until then a hit shows no
// number. The overload table is kept so that callers need not change.
void HeroDamageInfo::ShowTextDamage(ember::Vec2 position, const BigNumber& dam) const {}
void HeroDamageInfo::ShowTextDamage(ember::Vec2 position, const BigNumber& dam, EnemyType type) const {}
void HeroDamageInfo::ShowTextDamage(ember::Vec2 position, const BigNumber& dam,
                                    EElementRelation relation) const {}
void HeroDamageInfo::ShowTextDamage(ember::Vec2 position, const BigNumber& dam, EElementRelation relation,
                                    EnemyType type) const {}
void HeroDamageInfo::ShowTextDamage(ember::Vec2 position, const BigNumber& dam, ElementType element) const {
  ShowTextDamage(position, dam);
}
void HeroDamageInfo::ShowTextDamage(ember::Vec2 position, const BigNumber& dam, ElementType element,
                                    EnemyType type) const {
  ShowTextDamage(position, dam, type);
}

}  // namespace emberwall

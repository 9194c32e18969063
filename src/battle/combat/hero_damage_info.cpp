/*
 * Fills and refills the record of one hit and puts a number for it on the floating-text screen.
 * SetDamageInfo clears the chain fields, so a chain hit has to set them after the refill. The
 * ShowTextDamage overloads read isCritical from the record but take the number as an argument, so
 * the amount shown need not equal the stored damage.
 */
#include "battle/combat/hero_damage_info.h"

#include <memory>

#include "battle/ui/canvas_floating_object.h"
#include "config/boss_raid_global_data_config.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "config/table_enums.h"

namespace emberwall {

// The header only declares the enum without its enumerators, so the named default is set here.
HeroDamageInfo::HeroDamageInfo() : abilityKind(EAbilityKind::NormalAttack) {}

// One value seeds both the plain number and the observable; heroId stays empty until SetDamageInfo
// or a direct write fills it.
HeroDamageInfo::HeroDamageInfo(BigNumber dmg_value, bool critical, EAbilityKind kind)
    : damage(dmg_value), dmg(dmg_value), isCritical(critical), abilityKind(kind) {}

void HeroDamageInfo::SetDamageInfo(const std::string& id, BigNumber dam, bool critical, EAbilityKind kind) {
  // Skipped when the caller passes this record's own heroId, which already holds the text.
  if (&id != &heroId) heroId.assign(id);  // assigning into the kept buffer: no allocation per hit
  // A fresh observable: whoever watched the last hit's number is not told of this one.
  std::destroy_at(&dmg);
  // Has to follow the destruction directly: the record's own destructor destroys this member
  // again, so it must be a live object by then.
  std::construct_at(&dmg, dam);
  damage = dam;
  isCritical = critical;
  abilityKind = kind;
  isLightningChain = false;
  chainIndex = 0;
}

// A critical hit always shows the critical text, with the enemy's kind where the overload has one; the
// element never colours the number.
void HeroDamageInfo::ShowTextDamage(ember::Vec2 position, const BigNumber& dam) const {
  CanvasFloatingObject* texts = CanvasFloatingObject::Shown();
  // Without a shown screen the text is dropped and the record stays as it is.
  if (!texts) return;
  if (isCritical) {
    texts->ShowTextCriticalDamage(position, dam);
  } else {
    texts->ShowTextDamage(position, dam);
  }
}
void HeroDamageInfo::ShowTextDamage(ember::Vec2 position, const BigNumber& dam, EnemyType type) const {
  CanvasFloatingObject* texts = CanvasFloatingObject::Shown();
  if (!texts) return;
  if (isCritical) {
    texts->ShowTextCriticalDamage(position, dam, type);
  } else {
    texts->ShowTextDamage(position, dam, type);
  }
}
void HeroDamageInfo::ShowTextDamage(ember::Vec2 position, const BigNumber& dam,
                                    EElementRelation relation) const {
  CanvasFloatingObject* texts = CanvasFloatingObject::Shown();
  if (!texts) return;
  if (isCritical) {
    // The relation is not passed on, so a critical hit on a weakness looks the same as one on a
    // resistance.
    texts->ShowTextCriticalDamage(position, dam);
  } else {
    texts->ShowTextDamage(position, dam, relation);
  }
}
void HeroDamageInfo::ShowTextDamage(ember::Vec2 position, const BigNumber& dam, EElementRelation relation,
                                    EnemyType type) const {
  CanvasFloatingObject* texts = CanvasFloatingObject::Shown();
  if (!texts) return;
  if (isCritical) {
    texts->ShowTextCriticalDamage(position, dam, type);
  } else {
    texts->ShowTextDamage(position, dam, relation, type);
  }
}
void HeroDamageInfo::ShowTextDamage(ember::Vec2 position, const BigNumber& dam, ElementType element) const {
  ShowTextDamage(position, dam);
}
void HeroDamageInfo::ShowTextDamage(ember::Vec2 position, const BigNumber& dam, ElementType element,
                                    EnemyType type) const {
  ShowTextDamage(position, dam, type);
}

}  // namespace emberwall

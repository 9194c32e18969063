/*
 * Writes hero buffs into a hero's stat modifier and takes them back. Each ApplyBuff first refuses
 * a hero that is already marked, then tests the condition by its class, then writes the stat and
 * sets the mark. The RemoveBuff methods start from that mark, so a write and its removal stay
 * paired for each hero. HeroStatBuff also records the manner it wrote, because a subclass can
 * choose another one through ModifyTypeFor.
 */
#include "battle/heroes/hero_buffs.h"

#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/heroes/hero_buff_condition.h"
#include "engine/core/component.h"

namespace emberwall {

bool HeroStatBuff::Allows(const HeroBase& hero) const {
  // The class of the condition decides which IsSatisfied is asked: tier and element are judged
  // against this hero, the next three without one. A null condition or a class not named here
  // refuses the buff.
  const HeroBuffConditionBase* c = condition.get();
  if (!c) return false;
  if (dynamic_cast<const HeroBuffConditionHeroTier*>(c) ||
      dynamic_cast<const HeroBuffConditionHeroElement*>(c)) {
    return c->IsSatisfied(hero);
  }
  if (dynamic_cast<const HeroBuffConditionDarkTriad*>(c) ||
      dynamic_cast<const HeroBuffConditionTeamFive*>(c) ||
      dynamic_cast<const HeroBuffConditionArtifactFang*>(c)) {
    return c->IsSatisfied();
  }
  return dynamic_cast<const HeroBuffNoCondition*>(c) != nullptr;
}

void HeroStatBuff::ApplyBuff(HeroBase& hero) {
  if (IsApplied(hero) || !Allows(hero)) return;
  HeroBasicStatModifier* stats = hero.StatModifier();
  if (!stats) return;
  const EValueModifyType manner = ModifyTypeFor();
  stats->AddModifyStatData(statType, manner, value);
  // Entries whose hero is gone are dropped on each application, so the list does not grow with
  // dead heroes.
  std::erase_if(written_, [](const auto& entry) { return !entry.first.Alive(); });
  written_.emplace_back(hero, manner);
  // Marked only after the write: a hero that had no stat modifier stays unmarked and can be tried
  // again.
  MarkApplied(hero);
}

void HeroStatBuff::RemoveBuff(HeroBase& hero) {
  // Clearing the mark first makes a second removal for the same hero do nothing.
  if (!Unmark(hero)) return;
  // The recorded manner replaces this default, so removal does not judge the condition again.
  EValueModifyType manner = modifyType;
  for (std::size_t i = 0; i < written_.size(); ++i) {
    if (written_[i].first.Get() != &hero) continue;
    manner = written_[i].second;
    written_.erase(written_.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
  if (HeroBasicStatModifier* stats = hero.StatModifier())
    stats->RemoveModifyStatData(statType, manner, value);
}

HeroBuffAttackDamagePercent::HeroBuffAttackDamagePercent(
    std::shared_ptr<HeroBuffConditionBase> buff_condition, float buff_value, bool world_buff)
    : HeroStatBuff(std::move(buff_condition), buff_value, EStatType::Damage, EValueModifyType::Percent) {
  isWorldBuff = world_buff;
}

EValueModifyType HeroBuffAttackDamagePercent::ModifyTypeFor() const {
  const bool by_element = dynamic_cast<const HeroBuffConditionHeroElement*>(condition.get()) != nullptr;
  // A value of 20 under an element condition is written as More 20, but as Percent 20 when it is a
  // world buff.
  return by_element && !isWorldBuff ? EValueModifyType::More : EValueModifyType::Percent;
}

void HeroBuffAttackDamageFlat::ApplyBuff(HeroBase& hero) {
  if (IsApplied(hero) || !dynamic_cast<const HeroBuffNoCondition*>(condition.get())) return;
  HeroBasicStatModifier* stats = hero.StatModifier();
  if (!stats) return;
  stats->AddModifyStatData(EStatType::Damage, EValueModifyType::Flat, value);
  MarkApplied(hero);
}

void HeroBuffAttackRange::ApplyBuff(HeroBase& hero) {
  if (IsApplied(hero)) return;
  HeroBasicStatModifier* stats = hero.StatModifier();
  if (!stats) return;
  stats->AddModifyStatData(EStatType::AttackRange, EValueModifyType::Flat, value);
  MarkApplied(hero);
}

void HeroBuffAttackRange::RemoveBuff(HeroBase& hero) {
  // The mark shows that the range was added, so the same value is subtracted at most once for each
  // application.
  if (!Unmark(hero)) return;
  if (HeroBasicStatModifier* stats = hero.StatModifier()) {
    stats->RemoveModifyStatData(EStatType::AttackRange, EValueModifyType::Flat, value);
  }
}

void TimedHeroStatBuff::ApplyBuff(HeroBase& hero) {
  if (IsApplied(hero) || !condition) return;
  const HeroBuffConditionBase* c = condition.get();
  bool allowed = false;
  // Only a tier condition is judged against the hero; element and team conditions leave the timed
  // buff unapplied.
  if (dynamic_cast<const HeroBuffConditionHeroTier*>(c)) {
    allowed = c->IsSatisfied(hero);
  } else if (dynamic_cast<const HeroBuffNoCondition*>(c)) {
    allowed = true;
  }
  if (!allowed) return;
  HeroBasicStatModifier* stats = hero.StatModifier();
  if (!stats) return;
  // Here duration is a point in game time, not a length: with an end at 30 and the clock at 12,
  // the modifier is given 18 seconds.
  const float left = duration - static_cast<float>(ember::Component::Time().time);
  stats->AddTimedModifyStatData(statType, EValueModifyType::Percent, value, left);
  MarkApplied(hero);
}

void TimedHeroStatBuff::RemoveBuff(HeroBase& hero) {
  if (!Unmark(hero)) return;
  if (HeroBasicStatModifier* stats = hero.StatModifier()) {
    stats->RemoveTimedModifyStatData(statType, EValueModifyType::Percent, value);
  }
}

}  // namespace emberwall

/*
 * Answers the skill's animation event with one pooled delivery at the main target's place or, when
 * that target is gone by then, at the place it was last seen.
 */
#include "battle/heroes/abilities/hero_area_strike_skill.h"

#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/heroes/hero_base.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

void HeroAreaStrikeSkill::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  // A fresh record drops whatever upgrades an earlier setup had gathered.
  data = AreaStrikeSkillData();
  cooldown = 0;
}

bool HeroAreaStrikeSkill::CanActivate() { return HeroSkillAbility::CanActivate() && MainTarget() != nullptr; }

void HeroAreaStrikeSkill::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  const ember::Vec2 at = FinalPosTarget();
  auto* strike = pools->Spawn<HeroAbilityDelivery>(poolEntry, at);
  if (!strike) return;
  // Init comes first, so the delivery has its hero and effects before Activate sets it going.
  strike->Init(hero, data.effectDataList);
  strike->SetTargetPosition(at);
  strike->Activate();
}

void HeroAreaStrikeSkill::ListRecords(KeptRecords& records) { records.push_back({&data, &data.cooldown}); }

}  // namespace emberwall

/*
 * Drops a pooled spear near the hero's target, strikes an oval there and can leave a lasting
 * ground behind. The ability gives the spear its record before Init, because Init builds the
 * damage dealer from it and, with no figure to animate, strikes at once. Otherwise the spear's
 * clip drives both the hit and the return to the pool. The ground is spawned by the hit and sized
 * from the spear's own copy of the record.
 */
#include "battle/heroes/cast/thunder_sentinel.h"

#include <algorithm>

#include "battle/combat/collision_geometry.h"
#include "battle/combat/i_damage_dealer.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_neighbours.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/heroes/hero_base.h"
#include "engine/anim/skeleton.h"
#include "engine/async/waits.h"
#include "foundation/extension_text.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

// ---- The skill

void HeroAbilityThunderSpear::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  // A blank record replaces the old one, so values from an earlier setup do not carry over.
  data = ThunderSpearData();
  cooldown = 0;
}

bool HeroAbilityThunderSpear::CanActivate() {
  return HeroSkillAbility::CanActivate() && MainTarget() != nullptr;
}

void HeroAbilityThunderSpear::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  auto* spear = pools->Spawn<ThunderSpearDelivery>(poolEntry, FinalPosTarget());
  if (!spear) return;
  spear->SetupData(data);
  spear->Init(hero, {});
}

void HeroAbilityThunderSpear::ListRecords(KeptRecords& records) {
  records.push_back({&data, &data.cooldown});
}

// ---- The spear

void ThunderSpearDelivery::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&ThunderSpearDelivery::tfRenderer>("tfRenderer", true));
}

void ThunderSpearDelivery::SetupData(const ThunderSpearData& record) {
  if (ember::Node* look = tfRenderer.Get()) look->SetScale({0.5f, 0.5f});
  // aoeMultiply is a percentage: 20 turns the default 3.25 by 1.45 into 3.9 by 1.74. Growth starts
  // from areaDefault, so a reused spear does not compound it.
  area = areaDefault * (1 + record.aoeMultiply / 100);
  damage = record.damagePercent;
  _hasEffect = record.isEffect;
  _data = record;
}

void ThunderSpearDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  // The scatter comes before any hit, since CheckHit centres both the oval and the ground on the
  // position left here.
  SetWorldPosition(GetRandomAroundPoint(WorldPosition(), 1));
  AssignAnimationsOnce();
  SetupDamageDealer(damage, 0, /*canCritical=*/false, EAbilityKind::Skill);
  PlayAnimation("skill", false, 0.8f);
  if (!skeletonAnimation) {  // no figure: strike and go at once
    CheckHit();
    ReturnToPool();
  }
}

void ThunderSpearDelivery::AssignAnimation() {
  // The callbacks hold a reference they test first, so a clip event does nothing once the spear is
  // gone.
  ember::Ref<ThunderSpearDelivery> self(this);
  RegisterAnimation(
      "skill",
      [self] {
        if (ThunderSpearDelivery* spear = self.Get()) spear->CheckHit();
      },
      [self] {
        if (ThunderSpearDelivery* spear = self.Get()) spear->ReturnToPool();
      });
}

void ThunderSpearDelivery::CheckHit() {
  for (const ember::Ref<EnemyControllerBase>& found : LiveEnemiesInEllipse(WorldPosition(), area))
    ImpactWithEnemy(found.Get());
  if (!_hasEffect || !poolEntrySkill.HasTemplate()) return;
  PoolManager* pools = PoolManager::Find();
  auto* ground = pools ? pools->Spawn<LightningGroundDelivery>(poolEntrySkill, WorldPosition()) : nullptr;
  if (!ground) return;
  ground->SetupData(_data);
  ground->InitFrom(*this, _data.effectDataList);
  ground->Activate();
}

// ---- The lightning ground

void LightningGroundDelivery::SetupData(const ThunderSpearData& record) {
  const float growth = 1 + record.aoeMultiply / 100;
  Lay(growth, growth, record.groundDamagePercent, record.duration, record.tick);
}

}  // namespace emberwall

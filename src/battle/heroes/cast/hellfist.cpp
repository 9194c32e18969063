/*
 * Drives three abilities, each of which spawns pooled deliveries and hands them the hero and an
 * effect list. The punch chain is run by the ability itself: the end of each clip starts the next
 * punch until the count is used up. The power punch and the giant fist leave the blow to animated
 * deliveries, whose clip strikes on its "hit" events and returns them to the pool when it ends.
 * Effects, damage and area must be set before such a delivery's Activate, because without a
 * skeleton it strikes and goes back to the pool inside that call.
 */
#include "battle/heroes/cast/hellfist.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "battle/combat/collision_geometry.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/heroes/hero_animation_controller.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/waves/mob_manager.h"
#include "engine/anim/skeleton.h"
#include "engine/async/waits.h"
#include "foundation/extension_random.h"
#include "foundation/random_draw.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

// The query box of a punch's cone: r wide either side of its axis, r / 2 along it, centred halfway out.
ember::Box PunchConeBox(ember::Vec2 origin, float radius, ember::Vec2 direction) {
  // The direction moves only the centre, while the size stays 2r by r, which fits a cone opening
  // upwards, the default. Radius 4.5 at (0, 0) gives a centre of (0, 2.25) and a size of 9 by 4.5.
  // The box only gathers candidates; the cone test itself comes later.
  return ember::Box::Around(origin + Normalized(direction) * (radius / 2), {radius * 2, radius});
}

}  // namespace

// ---- Punch chain

void HeroAbilityHellfistNormalAttack::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&HeroAbilityHellfistNormalAttack::tfSecondaryMuzzle>(
      "tfSecondaryMuzzle", true));
}

void HeroAbilityHellfistNormalAttack::AssignAnimation() {
  HeroBase* hero = owner.Get();
  HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr;
  if (!animation) return;
  ember::Ref<HeroAbilityHellfistNormalAttack> self(this);
  for (const char* clip : {"attack", STR_ANIM_ATTACK_2}) {
    // The callback outlives this call, so it holds a Ref and tests it instead of relying on a bare
    // this.
    animation->RegisterAnimation(clip, nullptr, [self] {
      if (self) self->OnAnimationComplete();
    });
    animation->RegisterListener(clip, this);
  }
}

bool HeroAbilityHellfistNormalAttack::PlaysAnimation(const std::string& animName) const {
  return animName == "attack" || animName == STR_ANIM_ATTACK_2;
}

// The roll is drawn even while the combo is locked. A count of 1 or less gives the same result as
// a failed roll, so the return value is at least 1.
int HeroAbilityHellfistNormalAttack::GetExtraAttackCount() const {
  const HellfistNormalAttackData& data = hellfistNormalAttackData;
  const bool combo = RandomReal(0, 100) <= data.comboChance && data.isUnlockNormal;
  return combo && data.extraAttackCount > 1 ? data.extraAttackCount : 1;
}

// The multiplier can speed the clips up but not slow them down: with a scale of 1.2, a multiplier
// of 1.5 gives 1.8, while 0.5 leaves 1.2.
float HeroAbilityHellfistNormalAttack::GetAttackTimeScale() const {
  const float scale = ScaleTime();
  return _isAttackChain ? scale * std::max(hellfistNormalAttackData.comboAttackSpeedMultiplier, 1.f) : scale;
}

// The count holds the punches that follow the first, so a count of 1 makes two punches and a count
// of 3 makes four. Both chain fields must be set before ChangePunch, which reads the chain flag
// for its clip speed.
void HeroAbilityHellfistNormalAttack::Activate() {
  isCasting = true;
  _extraAttacksLeft = GetExtraAttackCount();
  _isAttackChain = _extraAttacksLeft > 0;
  ChangePunch();
  if (HeroBase* hero = owner.Get()) {
    if (HeroBasicStatModifier* stats = hero->StatModifier()) stats->ModifyOnHitStats();
  }
}

// Flips the fist before playing, so _isLeftPunch names the punch now under way. The flag carries
// over between attacks: the very first punch is "attack2", and after a chain of three the next
// attack opens with the other fist.
void HeroAbilityHellfistNormalAttack::ChangePunch() {
  ResetCountdownNormalAttack();
  _isLeftPunch = !_isLeftPunch;
  HeroBase* hero = owner.Get();
  HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr;
  if (!animation) return;
  animation->PlayAnimation(_isLeftPunch ? STR_ANIM_ATTACK_2 : "attack", false, GetAttackTimeScale());
}

// Runs at the end of either clip. Only the last punch reaches OnAnimationAttackComplete, so the
// attack stays open for the whole chain.
void HeroAbilityHellfistNormalAttack::OnAnimationComplete() {
  if (_extraAttacksLeft > 0) {
    --_extraAttacksLeft;
    ChangePunch();
    return;
  }
  OnAnimationAttackComplete();
}

void HeroAbilityHellfistNormalAttack::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools) return;
  // The pool entry and the muzzle follow the same flag as the clip, so the jab leaves from the
  // fist being shown. A missing muzzle falls back to the hero's position.
  const PoolEntry& entry = _isLeftPunch ? secondaryPoolEntry : poolEntry;
  ember::Node* muzzle = _isLeftPunch ? tfSecondaryMuzzle.Get() : tfAtkMuzzle.Get();
  if (!entry.HasTemplate()) return;
  const ember::Vec2 start = muzzle ? muzzle->WorldPosition() : hero->WorldPosition();
  auto* jab = pools->Spawn<HeroAbilityDelivery>(entry, start);
  if (!jab) return;
  jab->Init(hero, normalAttackData.effectDataList);
  jab->Launch(HeroProjectileLaunch::Toward(start, FinalPosTarget(), flySpeed, lifeTime, true));
}

void HeroAbilityHellfistNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  records.push_back({&hellfistNormalAttackData});
}

// ---- Power punch

void HeroAbilityPowerPunch::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  // Copied after the base Setup, so the record's value is the one that stands.
  cooldown = powerPunchData.cooldown;
}

bool HeroAbilityPowerPunch::CanActivate() { return HeroSkillAbility::CanActivate() && HasEnemyInBoxCheck(); }

// Two steps: the box query narrows the enemies down, then each live one is tested as a circle of
// its own size against the cone, so an enemy whose edge alone reaches in still counts. One match
// is enough.
bool HeroAbilityPowerPunch::HasEnemyInBoxCheck() {
  const ember::Vec2 origin = tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : WorldPosition();
  for (const ember::Ref<EnemyControllerBase>& found :
       LiveEnemiesIn(PunchConeBox(origin, coneRadius, coneDirection))) {
    const EnemyControllerBase* enemy = found.Get();
    if (enemy && !enemy->IsDead() &&
        CollisionGeometry::CircleVsCone(enemy->CenterPosition(), enemy->Size(), origin, coneRadius,
                                        powerPunchData.angleDeg, coneDirection))
      return true;
  }
  return false;
}

// The two upgrades add up: with both flags set the lists are joined in order, and with neither the
// punch carries no effects.
EffectDataList HeroAbilityPowerPunch::GetListEffectData() const {
  EffectDataList effects;
  if (powerPunchData.isPowerPunch1) effects = Joined(effects, powerPunchData.effectList1);
  if (powerPunchData.isPowerPunch2) effects = Joined(effects, powerPunchData.effectList2);
  return effects;
}

void HeroAbilityPowerPunch::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  const ember::Vec2 origin = tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : hero->WorldPosition();
  auto* punch = pools->Spawn<PowerPunchDelivery>(poolEntry, origin);
  if (!punch) return;
  powerPunchDelivery = punch;
  punch->Init(hero, GetListEffectData());
  // The blow hits at the punch's own multiplier, so that every upgrade of it shows.
  punch->SetupDamageDealer(powerPunchData.damageMultiply, 0, /*canCritical=*/false, EAbilityKind::Skill);
  // Must follow Init and precede Activate, which may strike at once with whatever area is set.
  punch->SetArea(coneRadius, powerPunchData.angleDeg, coneDirection);
  punch->Activate();
}

void HeroAbilityPowerPunch::ListRecords(KeptRecords& records) {
  records.push_back({&powerPunchData, &powerPunchData.cooldown});
}

void PowerPunchDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupDamageDealer(100, 0, /*canCritical=*/false, EAbilityKind::Skill);
  SetupEffectApplier(effectDataList);
  // Init runs on every spawn, but a pooled instance needs its clip handlers only once.
  AssignAnimationsOnce();
}

void PowerPunchDelivery::AssignAnimation() {
  ember::Ref<PowerPunchDelivery> self(this);
  RegisterAnimation("skill", nullptr, [self] {
    if (self) self->ReturnToPool();
  });
  RegisterListener("skill", this);
}

void PowerPunchDelivery::SetArea(float radius, float angleDeg, ember::Vec2 direction) {
  coneRadius = radius;
  coneAngleDeg = angleDeg;
  coneDirection = direction;
}

void PowerPunchDelivery::Activate() {
  if (!skeletonAnimation) {
    CheckHit();  // no figure to time the blow: it lands at once
    ReturnToPool();
    return;
  }
  PlayAnimation("skill", false, 1);
}

// Each "hit" in the clip strikes anew, so the clip decides how many blows land and when. Other
// events are ignored.
void PowerPunchDelivery::OnAnimationEvent(const std::string& eventName) {
  if (eventName == "hit") CheckHit();
}

void PowerPunchDelivery::CheckHit() {
  const ember::Vec2 origin = WorldPosition();
  StrikeCone(*this, PunchConeBox(origin, coneRadius, coneDirection), origin, coneRadius, coneAngleDeg,
             coneDirection);
}

// ---- Giant fist

bool HeroAbilityGiantFist::CanActivate() {
  const MobManager* mob = MobManager::Find();
  return giantFistData.fistCount > 0 && HeroUltAbility::CanActivate() && mob && mob->IsEnemyInBoundMap();
}

void HeroAbilityGiantFist::OnActivate() { SetGiantFistAsync(); }

// Picks a fresh random live enemy for each fist and looks the manager up again, since either may
// be gone after a wait. With nobody left, the next fist scatters around the last landing spot:
// with radius 2, an enemy at (3, 5) draws a fist within 2 of it, and a following fist without a
// target may land up to 4 away.
ember::Task<void> HeroAbilityGiantFist::SetGiantFistAsync() {
  ember::Vec2 remembered{0, 0};
  for (int i = 0; i < giantFistData.fistCount; ++i) {
    const MobManager* mob = MobManager::Find();
    const std::vector<EnemyControllerBase*> enemies =
        mob ? mob->GetAllEnemiesAlive() : std::vector<EnemyControllerBase*>{};
    if (!enemies.empty()) remembered = PickRandom(enemies)->CenterPosition();
    remembered += RandomInsideUnitCircle() * giantFistData.radius;
    SetGiantFist(remembered);
    co_await ember::Delay(delayPerFist);
  }
}

EffectDataList HeroAbilityGiantFist::GetListEffectData() const {
  EffectDataList effects;
  if (giantFistData.isGiantFist1) effects = Joined(effects, giantFistData.effectList1);
  if (giantFistData.isGiantFist2) effects = Joined(effects, giantFistData.effectList2);
  return effects;
}

void HeroAbilityGiantFist::SetGiantFist(ember::Vec2 target) {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  auto* fist = pools->Spawn<GiantFistDelivery>(poolEntry, target);
  if (!fist) return;
  fist->Init(hero, GetListEffectData());
  // SetData comes before SetupDamageDealer, which reads the percentage stored there.
  fist->SetData(giantFistData);
  fist->SetupDamageDealer(IncreasedDamageByArtifact());
  fist->Activate();
}

void HeroAbilityGiantFist::ListRecords(KeptRecords& records) { records.push_back({&giantFistData}); }

void GiantFistDelivery::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(ember::detail::MakeField<&GiantFistDelivery::saSlam>("saSlam", true));
}

void GiantFistDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  AssignAnimationsOnce();
}

void GiantFistDelivery::AssignAnimation() {
  ember::Ref<GiantFistDelivery> self(this);
  RegisterAnimation("ult", nullptr, [self] {
    if (self) self->ReturnToPool();
  });
  RegisterListener("ult", this);
}

void GiantFistDelivery::SetData(const GiantFistData& data) {
  // Each fist keeps its own copy, so its radius no longer depends on the ability's record once it
  // has been spawned.
  giantFistData = data;
  _damagePercent = data.damageMultiply;
}

void GiantFistDelivery::SetupDamageDealer(float increasedDamageByArtifact) {
  // The artifact bonus is a fraction, not a percentage: 200 with a bonus of 0.25 deals 250
  // percent.
  SetupDamageDealer(_damagePercent * (1 + increasedDamageByArtifact), 0, /*canCritical=*/false,
                    EAbilityKind::Ultimate);
}

void GiantFistDelivery::Activate() {
  if (!skeletonAnimation) {
    CheckHit();
    ReturnToPool();
    return;
  }
  PlayAnimation("ult", false, 1);
  // The ring only plays along; the strike and the return to the pool hang on the fist's own "ult"
  // clip.
  if (ember::anim::Skeleton* slam = saSlam.Get()) slam->State().SetAnimation(0, "ult", false);
}

void GiantFistDelivery::OnAnimationEvent(const std::string& eventName) {
  if (eventName == "hit") CheckHit();
}

// The radius that limits the scatter is also the reach of the blow, so a fist thrown at a live
// enemy still reaches the point where that enemy's centre was when picked.
void GiantFistDelivery::CheckHit() { StrikeCircle(*this, WorldPosition(), giantFistData.radius); }

}  // namespace emberwall

/*
 * Throws the queen's special attacks and runs the splash and the sword. An attack that wins its
 * roll fires a tide-bringer shot beside the usual one; the splash delivery strikes its cone on its
 * clip's events. The skill spawns a blade, launches it and only then hands it its sector and
 * record. The ultimate fills a sword from its record; from there the sword's own Update moves it,
 * counts down to each slash and, after the last, lets it go back to the pool.
 */
#include "battle/heroes/cast/queen_slime.h"

#include <glm/geometric.hpp>

#include "battle/combat/collision_geometry.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/projectiles/projectile_movements.h"
#include "battle/projectiles/tide_projectiles.h"
#include "foundation/random_draw.h"
#include "presentation/anim/figure_binding.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

namespace {

void StrikeConeAround(HeroAbilityDelivery& delivery, float radius, float angleDeg, ember::Vec2 direction) {
  const ember::Vec2 origin = delivery.WorldPosition();
  // The box is the square that just holds the cone's full circle: a radius of 1.5 gives 3 by 3
  // around the delivery.
  StrikeCone(delivery, ember::Box::Around(origin, {2 * radius, 2 * radius}), origin, radius, angleDeg,
             direction);
}

// The node's own up after its rotation in degrees: 0 gives (0, 1) and 90 gives (-1, 0), a
// counter-clockwise turn.
ember::Vec2 UpAxis(const CachedBehaviour& behaviour) {
  const float radians = behaviour.Rotation() * 3.14159265f / 180;
  return {-std::sin(radians), std::cos(radians)};
}

}  // namespace

// ---- Normal attack and the tide bringer

void QueenSlimeNormalAttack::OnActivate() {
  // The roll is drawn before the unlock is tested, so a locked tide bringer still uses up one
  // random number per attack.
  if (RandomReal(0, 100) <= tideBringerData.chanceActive && tideBringerData.IsUnlock) {
    // The splash takes the cone of the tide bringer's record, which its upgrades widen.
    const float radius = tideBringerData.coneRadius;
    const float angle = tideBringerData.coneAngleDeg;
    auto prepare = [radius, angle](HeroAbilityDelivery& shot) {
      if (auto* tide = dynamic_cast<TideBringerProjectile*>(&shot)) tide->SetArea(radius, angle);
    };
    if (!FireSkillShot(poolEntrySkill, {}, prepare)) return;  // no shot to be had: this attack throws nothing
  }
  HeroNormalAttackAbility::OnActivate();
}

void QueenSlimeNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  records.push_back({&tideBringerData});
}

void TideBringerDelivery::Awake() {
  HeroAbilityDelivery::Awake();
  BindFigure(skeletonController, GetNode());
}

void TideBringerDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  SetupDamageDealer(100, 0, /*canCritical=*/false, EAbilityKind::Passive);
  skeletonController.Init();
  // The clip callbacks test a Ref and not a bare pointer, so one that fires after the delivery is
  // gone does nothing.
  ember::Ref<TideBringerDelivery> self(this);
  skeletonController.RegisterAnimation(
      STR_ANIM_NAME, {},
      [self] {
        if (self) self->ReturnToPool();
      },
      [self](const std::string&) {
        if (self) self->CheckHit();
      });
}

void TideBringerDelivery::Setup(float radius, float angleDeg) {
  coneRadius = radius;
  coneAngleDeg = angleDeg;
  // The direction is read once, here, so the node must already be turned the way the shot flew; a
  // later turn leaves the cone as it is.
  coneDirection = UpAxis(*this);
}

void TideBringerDelivery::Activate() {
  if (AudioMixerManager* mixer = AudioMixerManager::Find())
    mixer->PlayRandomizeAudioOneShot("hero_tide_bringer");
  if (skeletonController.State()) {
    skeletonController.PlayAnimation(STR_ANIM_NAME, false, 0, 1);
    return;
  }
  // Without a figure no event or completion would come, so it strikes once and leaves in the same
  // call.
  CheckHit();
  ReturnToPool();
}

void TideBringerDelivery::CheckHit() { StrikeConeAround(*this, coneRadius, coneAngleDeg, coneDirection); }

// ---- Tide blade

float TideBladeData::PercentAgainst(float hpPercent) const {
  // The limit itself does not count as weakened: with 100 percent, a factor of 1.5 and belowHp 50,
  // an enemy at 49 takes 150 percent and one at 50 takes 100.
  return IsTideBlade && hpPercent < belowHp ? damagePercent * damageExtra : damagePercent;
}

bool HeroAbilityTideBlade::CanActivate() {
  return HeroSkillAbility::CanActivate() && MainTarget() != nullptr;
}

void HeroAbilityTideBlade::ListRecords(KeptRecords& records) {
  records.push_back({&tideBladeData, &tideBladeData.cooldown});
}

void HeroAbilityTideBlade::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  const ember::Vec2 start = tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : hero->WorldPosition();
  auto* blade = pools->Spawn<TideBladeDelivery>(poolEntry, start);
  if (!blade) return;
  if (AudioMixerManager* mixer = AudioMixerManager::Find())
    mixer->PlayRandomizeAudioOneShot("hero_tide_blade");
  blade->Init(hero, tideBladeData.effectDataList);
  blade->SetupEffectApplier(tideBladeData.effectDataList);
  // The flight turns the blade towards its target; the sector then opens the way it flies.
  blade->Launch(HeroProjectileLaunch::Toward(start, FinalPosTarget(), tideBladeData.flySpeed,
                                             tideBladeData.lifeTime, false));
  blade->SetArea(tideBladeData.innerRadius, tideBladeData.outerRadius, tideBladeData.arcAngleDeg);
  blade->Setup(tideBladeData);
}

// ---- Tsunami sword

EffectDataList HeroAbilityTsunamiSword::GetEffects() const {
  return data.IsTsunami ? data.effectDataList : EffectDataList{};
}

void HeroAbilityTsunamiSword::OnActivate() {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  const ember::Vec2 at = tfAtkMuzzle ? tfAtkMuzzle->WorldPosition() : hero->WorldPosition();
  auto* sword = pools->Spawn<TsunamiSwordDelivery>(poolEntry, at);
  if (!sword) return;
  sword->Setup(data);
  sword->Init(hero, GetEffects());
  sword->SetupDamageDealer(data);
}

void HeroAbilityTsunamiSword::ListRecords(KeptRecords& records) { records.push_back({&data}); }

void TsunamiSwordDelivery::Awake() {
  HeroAbilityDelivery::Awake();
  BindFigure(skeletonController, GetNode());
  _movement = std::make_unique<ProjectileDirectedMovement>(ember::Vec2{0, 1});
}

void TsunamiSwordDelivery::Init(HeroBase* hero, const EffectDataList& effectDataList) {
  HeroAbilityDelivery::Init(hero, effectDataList);
  SetupEffectApplier(effectDataList);
  skeletonController.Init();
  ember::Ref<TsunamiSwordDelivery> self(this);
  for (const char* slash : {STR_ANIM_NAME_ULT1, STR_ANIM_NAME_ULT2}) {
    skeletonController.RegisterAnimation(
        slash, {},
        [self] {
          if (self) self->OnComplete();
        },
        [self](const std::string&) {
          if (self) self->Strike();
        });
  }
}

void TsunamiSwordDelivery::Setup(const TsunamiSwordData& record) {
  coneRadius = record.coneRadius;
  coneAngleDeg = record.coneAngleDeg;
  numberAttacks = record.numberAttacks;
  tickInterval = record.tickInterval;
  speedProjectiles = record.speedProjectiles;
  // Zero makes the first Update slash at once, without waiting out an interval.
  _tickTimer = 0;
}

float TsunamiSwordDelivery::GetDamagePercentUpgrade(const TsunamiSwordData& record) {
  return record.IsTsunami1 ? record.damagePercent * 2 : record.damagePercent;
}

void TsunamiSwordDelivery::SetupDamageDealer(const TsunamiSwordData& record) {
  SetupDamageDealer(GetDamagePercentUpgrade(record), 0, /*canCritical=*/false, EAbilityKind::Ultimate);
}

void TsunamiSwordDelivery::Update() {
  if (IsExpired()) return;
  _tickTimer -= DeltaTime();
  if (_movement) _movement->Move(*this);
  if (_tickTimer <= 0 && numberAttacks > 0) {
    // Adding the interval keeps the overshoot: at -0.02 with an interval of 0.3 the next slash is
    // due in 0.28 seconds, so uneven frames do not stretch the rhythm. One Update starts at most
    // one slash.
    _tickTimer += tickInterval;
    PlayAnim();
  }
}

void TsunamiSwordDelivery::PlayAnim() {
  if (AudioMixerManager* mixer = AudioMixerManager::Find())
    mixer->PlayRandomizeAudioOneShot("hero_tsunami_sword");
  // Parity is taken before the count drops, so three slashes play ult_loop2, ult_loop1, ult_loop2,
  // and a cast ends on ult_loop2 whatever its count.
  const bool odd = numberAttacks % 2 != 0;
  --numberAttacks;
  if (skeletonController.State()) {
    skeletonController.PlayAnimation(odd ? STR_ANIM_NAME_ULT2 : STR_ANIM_NAME_ULT1, false, 0, 1);
    return;
  }
  Strike();  // no figure to time the slash: it lands at once
  OnComplete();
}

void TsunamiSwordDelivery::Strike() { StrikeConeAround(*this, coneRadius, coneAngleDeg, {0, 1}); }

void TsunamiSwordDelivery::OnComplete() {
  // The count falls when a slash starts, not when it ends, so a clip that completes with slashes
  // still to come leaves the sword in the field.
  if (numberAttacks < 1) ReturnToPool();
}

void TsunamiSwordDelivery::ReturnToPool() {
  // Marked expired first, so a further Update returns before it moves or slashes.
  SetExpired(true);
  HeroAbilityDelivery::ReturnToPool();
}

}  // namespace emberwall

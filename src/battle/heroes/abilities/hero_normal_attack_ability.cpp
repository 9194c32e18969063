/*
 * Times the basic attack, plays its clip and sends its shots. Activate restarts the timer and
 * starts the clip; the clip's event leads to OnActivate and FireProjectile, and its completion
 * clears isCasting and returns the hero to idle. FireProjectile and FireSkillShot spawn a pooled
 * delivery at the muzzle, set it up and launch it, while SpawnDirectedShot leaves the last two
 * steps to its caller. AdditionalAttack queues a delayed shot that _cts can cancel.
 */
#include "battle/heroes/abilities/hero_normal_attack_ability.h"

#include <algorithm>

#include "battle/heroes/abilities/hero_ability_delivery.h"
#include "battle/heroes/hero_animation_controller.h"
#include "battle/heroes/hero_base.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/projectiles/hero_projectile.h"
#include "battle/projectiles/projectile_movements.h"
#include "engine/async/cancellation.h"
#include "engine/async/waits.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

// Constructor and destructor are defined here because the header only forward-declares
// CancellationSource, and the unique_ptr to it needs the complete type.
HeroNormalAttackAbility::HeroNormalAttackAbility() = default;
HeroNormalAttackAbility::~HeroNormalAttackAbility() = default;

void HeroNormalAttackAbility::Setup(HeroBase* hero) {
  // The owner is set first, since AssignAnimation reaches the animation controller through it.
  owner = hero;
  AssignAnimation();
  normalAttackData.effectDataList.clear();
  const HeroBasicStatModifier* stats = hero ? hero->StatModifier() : nullptr;
  cooldown = stats ? stats->Cd() : 0;
  cooldownTimer = 0;
}

void HeroNormalAttackAbility::AssignAnimation() {
  HeroBase* hero = owner.Get();
  HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr;
  if (!animation) return;
  animation->RegisterAnimation("attack", nullptr, nullptr);
  ember::Ref<HeroNormalAttackAbility> self(this);
  if (HeroAnimation* entry = animation->GetAnimation("attack")) {
    // The completion checks its reference, so a clip that outlasts the ability calls nothing.
    entry->onComplete = [self] {
      if (HeroNormalAttackAbility* ability = self.Get()) ability->OnAnimationAttackComplete();
    };
  }
  animation->RegisterListener("attack", this);
}

bool HeroNormalAttackAbility::CanActivate() { return cooldownTimer <= 0 && MainTarget() != nullptr; }

// A final attack speed of 0.4 gives 0.7 and 1.5 stays 1.5; missing stats count as 0 and so give
// 0.7.
float HeroNormalAttackAbility::ScaleTime() const {
  const HeroBase* hero = owner.Get();
  const HeroBasicStatModifier* stats = hero ? hero->StatModifier() : nullptr;
  return std::max(stats ? stats->FinalAtkSpeed() : 0.f, kMinScaleTime);
}

// Cd is read anew at each attack, so a change of speed counts from the next attack on, while a
// timer already running is left alone. Without stats the last cooldown is used again.
void HeroNormalAttackAbility::ResetCountdownNormalAttack() {
  const HeroBase* hero = owner.Get();
  const HeroBasicStatModifier* stats = hero ? hero->StatModifier() : nullptr;
  cooldown = stats ? stats->Cd() : cooldown;
  cooldownTimer = cooldown;
}

void HeroNormalAttackAbility::Activate() {
  isCasting = true;
  ResetCountdownNormalAttack();
  HeroBase* hero = owner.Get();
  if (!hero) return;
  if (HeroAnimationController* animation = hero->AnimationController())
    animation->PlayAnimAttack(ScaleTime());
  if (HeroBasicStatModifier* stats = hero->StatModifier()) stats->ModifyOnHitStats();
}

void HeroNormalAttackAbility::OnAnimationAttackComplete() {
  isCasting = false;
  if (HeroBase* hero = owner.Get()) {
    if (HeroAnimationController* animation = hero->AnimationController()) animation->PlayAnimIdle();
  }
}

void HeroNormalAttackAbility::OnActivate() { FireProjectile(/*play_sound=*/true, /*cone_as_direct=*/false); }

void HeroNormalAttackAbility::FireProjectile(bool play_sound, bool cone_as_direct, bool regen_mana) {
  HeroBase* hero = owner.Get();
  if (!hero) return;
  // Comes before the pool checks, so the sound plays even when no shot can be spawned.
  if (play_sound) PlayAttackSound();
  const ember::Vec2 start = MuzzlePosition(*hero);
  PoolManager* pools = PoolManager::Find();
  if (!pools || !poolEntry.HasTemplate()) return;
  HeroAbilityDelivery* shot = pools->Spawn<HeroAbilityDelivery>(poolEntry, start);
  if (!shot) return;
  shot->Init(hero, normalAttackData.effectDataList);
  HeroProjectileLaunch launch =
      HeroProjectileLaunch::Toward(start, FinalPosTarget(), flySpeed, lifeTime, regen_mana);
  launch.coneAsDirect = cone_as_direct;
  shot->Launch(launch);
}

HeroAbilityDelivery* HeroNormalAttackAbility::FireSkillShot(
    const PoolEntry& entry, const EffectDataList& effects,
    const std::function<void(HeroAbilityDelivery&)>& prepare) {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !entry.HasTemplate()) return nullptr;
  const ember::Vec2 start = MuzzlePosition(*hero);
  auto* shot = pools->Spawn<HeroAbilityDelivery>(entry, start);
  if (!shot) return nullptr;
  shot->Init(hero, effects);
  shot->SetupEffectApplier(effects);
  shot->SetupDamageDealer(100, 0, /*canCritical=*/true, EAbilityKind::NormalAttack);
  // `prepare` has to run between the defaults above and Launch: any earlier and they would
  // overwrite its changes, any later and the shot would already be on its way.
  if (prepare) prepare(*shot);
  shot->Launch(HeroProjectileLaunch::Toward(start, FinalPosTarget(), flySpeed, lifeTime, false));
  return shot;
}

HeroProjectile* HeroNormalAttackAbility::SpawnDirectedShot(const ember::TypeInfo& type,
                                                           const PoolEntry& entry, ember::Vec2 aim) {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !entry.HasTemplate()) return nullptr;
  const ember::Vec2 start = MuzzlePosition(*hero);
  // The cast is unchecked, so `type` must be HeroProjectile or a class derived from it.
  auto* shot = static_cast<HeroProjectile*>(pools->Spawn(type, entry, start));
  if (!shot) return nullptr;
  shot->SetMovement(std::make_unique<ProjectileDirectedMovement>(start, aim), start);
  return shot;
}

// At most one extra shot is pending: a second call within the 0.05 s delay cancels the first and
// starts the wait over.
void HeroNormalAttackAbility::AdditionalAttack() {
  if (_cts) _cts->Cancel();
  _cts = std::make_unique<ember::CancellationSource>();
  AdditionalAttackAsync().WithCancellation(_cts->Token());
}

ember::Task<void> HeroNormalAttackAbility::AdditionalAttackAsync() {
  co_await ember::Delay(kAdditionalAttackDelay);
  // A muzzle that was never assigned has id 0, and the shot starts from the hero. One that was
  // assigned but has been destroyed during the wait drops the shot.
  if (owner && (!tfAtkMuzzle.Id() || tfAtkMuzzle))
    FireProjectile(/*play_sound=*/false, /*cone_as_direct=*/true);
}

void HeroNormalAttackAbility::ListRecords(KeptRecords& records) { records.push_back({&normalAttackData}); }

// Cancels a shot still waiting, so the coroutine does not resume on a destroyed ability.
void HeroNormalAttackAbility::OnDestroy() {
  if (_cts) _cts->Cancel();
  _cts.reset();
}

}  // namespace emberwall

/*
 * Runs three abilities that heal the wall: a chance on normal attacks, a fan of shots and a
 * channelled ultimate. All heal through HealWallPercent, on different events: the attack firing, a
 * shot hitting or an enemy being slain. The ultimate goes through start, loop and end clips.
 * _cooldownLifeTimer is set when the start clip completes and is above zero only while the channel
 * is live; Update counts it down and then plays the end clip. Ending, cancelling and destroying
 * the ultimate each stop both its salvos and its slain listener.
 */
#include "battle/heroes/cast/vladimir.h"

#include <algorithm>
#include <cmath>

#include "battle/enemies/enemy_controller_base.h"
#include "battle/heroes/abilities/delivery_sweep.h"
#include "battle/heroes/cast/void_watcher.h"
#include "battle/heroes/hero_animation_controller.h"
#include "battle/heroes/hero_basic_stat_modifier.h"
#include "battle/projectiles/projectile_bezier_homing_movement.h"
#include "battle/projectiles/projectile_movements.h"
#include "battle/wall/player_wall_ability_controller.h"
#include "battle/wall/player_wall_controller.h"
#include "battle/waves/mob_manager.h"
#include "engine/async/cancellation.h"
#include "engine/async/waits.h"
#include "engine/scene/sprite_renderer.h"
#include "foundation/random_draw.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

void HealWallPercent(float percent) {
  // With no current wall there is nothing to heal and the call does nothing.
  if (PlayerWallAbilityController* wall = CurrentWallAbilities()) wall->RestoreHpPercent(percent);
}

// ---- Normal attack

void VladimirNormalAttack::Setup(HeroBase* hero) {
  HeroNormalAttackAbility::Setup(hero);
  vladimirData = {};
}

void VladimirNormalAttack::ListRecords(KeptRecords& records) {
  HeroNormalAttackAbility::ListRecords(records);
  records.push_back({&vladimirData});
}

void VladimirNormalAttack::Activate() {
  // The roll is made once as the attack begins and kept, so OnActivate heals for the same attack
  // that won it.
  _isActiveSkill = RandomReal(0, 100) <= vladimirData.activeChance;
  HeroNormalAttackAbility::Activate();
}

void VladimirNormalAttack::OnActivate() {
  HeroNormalAttackAbility::OnActivate();
  if (_isActiveSkill) HealWallPercent(vladimirData.percentHealthRecovery);
}

// ---- Blood Tides

void HeroAbilityBloodTides::Setup(HeroBase* hero) {
  HeroSkillAbility::Setup(hero);
  _bloodTidesData = {};
  cooldown = 0;
}

void HeroAbilityBloodTides::ListRecords(KeptRecords& records) {
  records.push_back({&_bloodTidesData, &_bloodTidesData.cooldown});
}

bool HeroAbilityBloodTides::CanActivate() {
  return HeroSkillAbility::CanActivate() && MainTarget() != nullptr;
}

void HeroAbilityBloodTides::OnActivate() { SplitShot(_bloodTidesData.numberBullets, _bloodTidesData.angle); }

void HeroAbilityBloodTides::SplitShot(int count, float spread) {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools || !poolEntry.HasTemplate()) return;
  const ember::Vec2 start = MuzzlePosition(*hero);
  const ember::Vec2 toward = FinalPosTarget() - start;
  const float length = std::sqrt(toward.x * toward.x + toward.y * toward.y);
  // A target almost on the muzzle would give the path next to no length, so 10 units stand in for
  // the distance. The direction has its own guard, against dividing by zero.
  const float distance = length <= 0.001f ? 10 : length;
  const ember::Vec2 direction = length > 0.00001f ? toward / length : ember::Vec2{0, 0};
  const float healing = _bloodTidesData.hpRecovery;
  for (int i = 0; i < count; ++i) {
    // The fan is centred on the aim line. Three shots with a spread of 15 turn by -15, 0 and 15
    // degrees; four turn by -22.5, -7.5, 7.5 and 22.5, with none straight ahead.
    const float turn = (i * spread - (count - 1) * spread * 0.5f) * 3.14159265f / 180;
    const ember::Vec2 turned{direction.x * std::cos(turn) - direction.y * std::sin(turn),
                             direction.x * std::sin(turn) + direction.y * std::cos(turn)};
    auto* shot = pools->Spawn<BloodTidesProjectileDelivery>(poolEntry, start);
    // A failed spawn costs only this shot; the others keep their angles, which depend on the index
    // alone.
    if (!shot) continue;
    shot->SetMovement(std::make_unique<ProjectileDirectedMovement>(start, start + turned * distance), start);
    shot->SetupProjectile(flySpeed, lifeTime);
    shot->Init(hero, _bloodTidesData.effectDataList);
    shot->SetData(_bloodTidesData);
    // The callback goes with the shot's return to its pool, so a reused shot heals once a hit.
    if (healing > 0) shot->ImpactCallback = [healing](EnemyControllerBase*) { HealWallPercent(healing); };
  }
}

void BloodTidesProjectileDelivery::ImpactWithEnemy(EnemyControllerBase* enemy) {
  if (!enemy || enemy->IsDestroying()) return;
  // The ordinary hit is dealt first, and the explosion follows only if the record has it, passing
  // on the effects this shot carries.
  HeroProjectile::ImpactWithEnemy(enemy);
  if (!_bloodTidesData.hasExplosion) return;
  const HeroAbilityEffectApplier* applier = effectApplier.Get();
  BurstDarkExplosion(*this, poolEntry, WorldPosition(), radius,
                     applier ? applier->GetEffectDataList() : EffectDataList{});
}

// ---- Blood Ritual

void HeroAbilityBloodRitual::Setup(HeroBase* hero) {
  HeroUltAbility::Setup(hero);
  _data = {};
  SetChannelingKind(true);
}

void HeroAbilityBloodRitual::ListRecords(KeptRecords& records) { records.push_back({&_data}); }

void HeroAbilityBloodRitual::AssignAnimation() {
  HeroBase* hero = owner.Get();
  HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr;
  if (!animation) return;
  ember::Ref<HeroAbilityBloodRitual> self(this);
  animation->RegisterAnimation(STR_ANIM_ULT_START, nullptr, [self] {
    if (self) self->OnStartComplete();
  });
  // The loop clip needs no callbacks because the timer in Update ends the channel, not the clip.
  animation->RegisterAnimation(STR_ANIM_ULT_LOOP, nullptr, nullptr);
  animation->RegisterAnimation(STR_ANIM_ULT_END, nullptr, [self] {
    if (!self) return;
    self->StopSalvos();
    self->OnAnimationAttackComplete();
  });
}

bool HeroAbilityBloodRitual::PlaysAnimation(const std::string& animName) const {
  return animName == STR_ANIM_ULT_START || animName == STR_ANIM_ULT_LOOP || animName == STR_ANIM_ULT_END;
}

bool HeroAbilityBloodRitual::CanActivate() {
  const MobManager* mob = MobManager::Find();
  // An enemy on the map is enough and no main target is asked for, since the salvos pick their own
  // targets at random.
  return HeroUltAbility::CanActivate() && mob && mob->IsEnemyInBoundMap();
}

void HeroAbilityBloodRitual::Activate() {
  StopSalvos();
  isCasting = true;
  HeroBase* hero = owner.Get();
  if (!hero) return;
  // Mana is spent as the cast begins, before the start clip has played, and CancelAbility gives
  // none of it back.
  if (HeroBasicStatModifier* stats = hero->StatModifier()) stats->ConsumeMp();
  if (HeroAnimationController* animation = hero->AnimationController()) {
    animation->PlayAnimation(STR_ANIM_ULT_START, false, 1);
    animation->PlayAnimCastUltimate();
  }
}

void HeroAbilityBloodRitual::OnStartComplete() {
  // Any earlier listener is dropped first; two at once would heal the wall twice for one kill.
  StopListening();
  _slainListener = EventDispatcher::Instance().RegisterListener(
      EventID::EnemySlain, [self = ember::Ref<HeroAbilityBloodRitual>(this)](const std::any& payload) {
        if (self) self->OnEnemySlain(payload);
      });
  HeroBase* hero = owner.Get();
  if (HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr)
    animation->PlayAnimation(STR_ANIM_ULT_LOOP, true, 1);
  // The timer must be set before the salvo loop is launched, because the loop runs only while it
  // is above zero.
  _cooldownLifeTimer = _data.lifeTime;
  StopSalvos();
  // Without the passive, or with numbers that give no shots, only the salvos are left out: the
  // channel still runs its time and heals on kills.
  if (!_data.hasPassive1 || SalvoSize(_data.projNumber) < 1 || _data.attackInterval <= 0 ||
      !poolEntry.HasTemplate())
    return;
  _projectileTickCts = std::make_unique<ember::CancellationSource>();
  SalvoLoop().WithCancellation(_projectileTickCts->Token());
}

void HeroAbilityBloodRitual::Update() {
  // Zero means no channel is live, so the end is reached once, on the frame where the timer
  // crosses it.
  if (_cooldownLifeTimer <= 0) return;
  _cooldownLifeTimer -= DeltaTime();
  if (_cooldownLifeTimer <= 0) EndRitual();
}

void HeroAbilityBloodRitual::EndRitual() {
  // Zeroing the timer here also covers the end clip: kills made while it plays heal nothing.
  _cooldownLifeTimer = 0;
  StopSalvos();
  StopListening();
  HeroBase* hero = owner.Get();
  if (HeroAnimationController* animation = hero ? hero->AnimationController() : nullptr)
    animation->PlayAnimation(STR_ANIM_ULT_END, false, 1);
}

void HeroAbilityBloodRitual::CancelAbility() {
  // A cancel plays no end clip, so the completion callback will not come and the casting flag has
  // to be cleared here.
  isCasting = false;
  _cooldownLifeTimer = 0;
  StopSalvos();
  StopListening();
}

void HeroAbilityBloodRitual::OnDestroy() {
  StopSalvos();
  StopListening();
}

void HeroAbilityBloodRitual::StopSalvos() {
  // The source is cancelled before it is released, so running salvos are told to stop; the empty
  // pointer is also what ends SalvoLoop's condition.
  if (_projectileTickCts) _projectileTickCts->Cancel();
  _projectileTickCts.reset();
}

void HeroAbilityBloodRitual::StopListening() {
  if (_slainListener) EventDispatcher::Instance().RemoveListener(EventID::EnemySlain, _slainListener);
  _slainListener.reset();
}

void HeroAbilityBloodRitual::OnEnemySlain(const std::any& payload) {
  if (_cooldownLifeTimer <= 0) return;
  // The pointer form of any_cast gives null for a payload of another type instead of throwing, so
  // such an event is ignored.
  const auto* slain = std::any_cast<EnemyControllerBase*>(&payload);
  if (slain && *slain) HealWallPercent(_data.percentHealthRecovery);
}

int HeroAbilityBloodRitual::SalvoSize(float projNumber) {
  // The count is a float and is rounded, not cut off: 2.6 gives 3. In the default rounding mode
  // halves go to the even number, so 2.5 gives 2 and 3.5 gives 4. Negative values become 0.
  return std::max(0, static_cast<int>(std::nearbyint(projNumber)));
}

ember::Task<void> HeroAbilityBloodRitual::SalvoLoop() {
  const float interval = std::max(_data.attackInterval, 0.01f);
  const int count = SalvoSize(_data.projNumber);
  while (_cooldownLifeTimer > 0 && _projectileTickCts) {
    // The salvo is not awaited, so the interval runs from its start and salvos can overlap. Five
    // shots 0.2 seconds apart take until 0.8, and with an interval of 0.5 the next salvo begins
    // before the fourth. They share one token, so StopSalvos ends them all.
    Salvo(count).WithCancellation(_projectileTickCts->Token());
    co_await ember::Delay(interval);
  }
}

ember::Task<void> HeroAbilityBloodRitual::Salvo(int count) {
  const float spacing = std::max(timeDelay, 0.f);
  for (int i = 0; i < count; ++i) {
    if (!owner) co_return;
    const MobManager* mob = MobManager::Find();
    // The target is picked anew for each shot. With no enemy alive the shot is skipped, but its
    // pause is still waited out, so later shots keep their times.
    if (EnemyControllerBase* target = mob ? mob->GetRandomEnemyAlive() : nullptr) FireHomingShot(*target);
    co_await ember::Delay(spacing);
  }
}

void HeroAbilityBloodRitual::FireHomingShot(EnemyControllerBase& target) {
  HeroBase* hero = owner.Get();
  PoolManager* pools = PoolManager::Find();
  if (!hero || !pools) return;
  const ember::Vec2 start = MuzzlePosition(*hero);
  auto* shot = pools->Spawn<HeroProjectile>(poolEntry, start);
  if (!shot) return;
  // The picked enemy while it lives this life, else the hero's main target.
  KeptEnemy picked(&target);
  ember::Ref<HeroBase> holder(hero);
  auto follow = [picked, holder]() -> ember::Node* {
    if (EnemyControllerBase* enemy = picked.Alive()) return &enemy->GetNode();
    EnemyControllerBase* main = holder ? holder->GetMainTarget() : nullptr;
    return main ? &main->GetNode() : nullptr;
  };
  shot->SetMovement(
      std::make_unique<ProjectileBezierHomingMovement>(
          follow, 0.2f, 0.32f, true, 0.04f, LoseTargetBehaviorBezier::Despawn, 0.05f, 6.f, 18.f, 0.1f),
      start);
  shot->Init(hero, {});
  // The artifact bonus is a fraction: 80 percent with a bonus of 0.25 makes 100. A record without
  // a percentage falls back to a flat 100, to which the bonus is not applied.
  const float percent =
      _data.damagePercentage > 0 ? _data.damagePercentage * (1 + _increasedDamageByArtifact) : 100.f;
  shot->SetupDamageDealer(percent, 0, /*canCritical=*/true, EAbilityKind::Ultimate);
  if (_data.hasPassive2 && _data.hpRecoverPerProjectile > 0) {
    // The amount is copied into the callback, so a shot in flight heals by the value it was fired
    // with and does not need the ability to exist.
    const float healing = _data.hpRecoverPerProjectile;
    shot->ImpactCallback = [healing](EnemyControllerBase*) { HealWallPercent(healing); };
  }
  shot->SetupProjectile(flySpeed, lifeTime);
}

}  // namespace emberwall

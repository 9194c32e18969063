/*
 * Runs an enemy's normal attack in two steps: OnStartAbility starts the animation, OnActivate
 * lands the blow. The derived attacks call the base OnActivate first, for the sound and the hooks,
 * and then deliver their own damage: melee through HitWall, ranged by launching a projectile.
 */
#include "battle/enemies/enemy_normal_attack_ability.h"

#include <algorithm>
#include <cmath>

#include "battle/combat/alive_object.h"
#include "battle/combat/damage_info.h"
#include "battle/enemies/enemy_ability_caster.h"
#include "battle/enemies/enemy_animation_controller.h"
#include "battle/enemies/enemy_controller_base.h"
#include "battle/enemies/enemy_projectile.h"
#include "battle/enemies/enemy_stat_modifier.h"
#include "battle/modifiers/game_play_event_bus.h"
#include "battle/wall/player_wall_controller.h"
#include "presentation/audio/audio_mixer_manager.h"
#include "presentation/audio/enemy_audio_getter.h"
#include "presentation/fx/fx_manager.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

void HitWall(EnemyControllerBase& attacker, const BigNumber& damage, ember::Vec2 from) {
  PlayerWallController* wall = CurrentLevelWall();
  if (!wall) return;
  PreWallDamageEvent event{&attacker, wall, damage};
  // Handlers get the event by reference and may change its damage, so the hit below is built from
  // event.damage and not from the argument.
  GamePlayEventBus::EmitPreWallDamage(event);
  DamageInfo info(event.damage.ToFloat(), from, false);
  info.attacker = &attacker;
  wall->TakeDamage(info);
}

void PlayEnemyAttackFx(ember::Vec2 at) {
  if (FxManager* fx = FxManager::Find()) fx->PlayFxImpactEnemyAttack(at);
}

void EnemyNormalAttackAbility::Setup(EnemyControllerBase* enemy) {
  EnemyActiveAbilityBase::Setup(enemy);
  eAbilityKind = EAbilityKind::NormalAttack;
}

void EnemyNormalAttackAbility::OnStartAbility() {
  const float speed = owner && owner->StatModifier() ? owner->StatModifier()->FinalAtkSpeed() : 1;
  // The floor keeps a heavily slowed enemy swinging: speed 0.5 plays at 0.8, speed 1.5 stays 1.5.
  // A subclass that sets another kind in its Setup plays at 1.
  scaleTime = eAbilityKind == EAbilityKind::NormalAttack ? std::max(speed, 0.8f) : 1.0f;
  if (EnemyAnimationController* anim = owner ? owner->AnimationController() : nullptr) {
    anim->PlayAnimAttack(scaleTime, {});
  }
}

void EnemyNormalAttackAbility::OnActivate() {
  if (!owner) return;
  if (const EnemyAudioGetter* audio = owner->AudioGetter()) {
    AudioMixerManager* mixer = AudioMixerManager::Find();
    if (mixer) mixer->PlayRandomizeAudioOneShot(audio->GetAudioClip(ECharacterAudioType::Attack));
  }
  if (abilityCaster) abilityCaster->onPerNormalAttack.Invoke();
  owner->onAttacked.Invoke();
}

void EnemyMeleeAttackAbility::OnActivate() {
  EnemyNormalAttackAbility::OnActivate();
  // Asked after the base has run, so a cancelled attack still sounds and still counts for the
  // per-attack hooks. Ask once per hit: a handler may count the attacks that ask, as the giant's
  // slam does.
  if (!owner || (abilityCaster && abilityCaster->ShouldCancelNormalAttack())) return;
  const float final_damage = owner->StatModifier() ? owner->StatModifier()->Dmg() : 0;
  // DamagePercent 150 with a final damage of 40 gives 150 / 100 * 40 = 60.
  const BigNumber damage(GetStat(AbilityParam::DamagePercent, 100) / 100 * final_damage);
  HitWall(*owner, damage, owner->WorldPosition());
  PlayEnemyAttackFx(WorldPosition());
}

void EnemyRangeAttackAbility::OnActivate() {
  EnemyNormalAttackAbility::OnActivate();
  // ReadShot gathers the shot's values from this ability; SpawnProjectile packs them again with
  // the pool entry, so it can also be called with other values.
  const EnemyProjectileAbilityBase::Shot shot = EnemyProjectileAbilityBase::ReadShot(*this);
  SpawnProjectile(shot.from, shot.to, shot.damage, shot.flySpeed, shot.lifeTime, shot.arcHeight);
}

void EnemyRangeAttackAbility::SpawnProjectile(ember::Vec2 attackPosition, ember::Vec2 targetPos, int damage,
                                              float flySpeed, float lifeTime, float arcHeight) {
  EnemyProjectileAbilityBase::Shot shot{attackPosition, targetPos, damage, flySpeed, lifeTime, arcHeight};
  EnemyProjectileAbilityBase::Launch(*this, poolEntry, shot);
}

}  // namespace emberwall

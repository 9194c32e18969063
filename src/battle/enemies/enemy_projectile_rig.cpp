/*
 * Plays the start, loop and end clips of a pooled projectile around its flight and its strike on
 * the wall. Activate and ReturnToPool both raise _playVersion, and the coroutines PlayStart and
 * PlayEnd carry the number they began with, so a task that wakes after a return or relaunch sees a
 * mismatch and stops. _isEnding separates flight from burst within one play.
 */
#include "battle/enemies/enemy_projectile_rig.h"

#include "battle/enemies/enemy_normal_attack_ability.h"
#include "battle/wall/player_wall_controller.h"
#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"
#include "engine/async/waits.h"
#include "presentation/fx/fx_waits.h"
#include "presentation/ui_custom_text.h"

namespace emberwall {

void EnemyProjectileRig::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&EnemyProjectileRig::skeletonAnimation>("skeletonAnimation", true));
}

void EnemyProjectileRig::Awake() {
  EnemyProjectile::Awake();
  if (!skeletonAnimation) skeletonAnimation = GetNode().GetComponentInChildren<ember::anim::Skeleton>();
}

void EnemyProjectileRig::ResetSkeleton() {
  ember::anim::Skeleton* skeleton = skeletonAnimation.Get();
  if (!skeleton || !skeleton->HasRig()) return;
  // Pooled rigs are reused, so the tracks and pose of the last play are cleared before the next
  // one.
  skeleton->State().ClearTracks();
  skeleton->SetToSetupPose();
  skeleton->Advance(0);
}

void EnemyProjectileRig::Activate() {
  GetNode().SetActive(true);
  _isEnding = false;
  ++_playVersion;
  ResetSkeleton();
  PlayStart(_playVersion);
}

ember::Task<void> EnemyProjectileRig::PlayStart(std::uint32_t version) {
  ember::anim::Skeleton* skeleton = skeletonAnimation.Get();
  if (!skeleton || !skeleton->HasRig()) co_return;
  auto entry = skeleton->Play(animStart, false);
  // The version test also ends the wait, so a shot taken back in mid-clip leaves no task waiting.
  co_await ember::WaitUntil(
      CompletedOrOver(*this, entry, [this, version] { return _playVersion == version; }));
  // A shot that hits the wall during its start clip is already ending; playing the loop now would
  // replace the end clip.
  if (_playVersion != version || _isEnding) co_return;
  if (ember::anim::Skeleton* still = skeletonAnimation.Get()) still->Play(animLoop, true);
}

void EnemyProjectileRig::ImpactWithWall(ember::Collider& other) {
  if (_isEnding || !IsWall(other)) return;
  PlayEnd(_playVersion);
}

ember::Task<void> EnemyProjectileRig::PlayEnd(std::uint32_t version) {
  // Set before the strike, so a further wall contact is turned away in ImpactWithWall and the
  // damage lands once.
  _isEnding = true;
  EnableMovement(false);
  EnableCollider(false);
  if (PlayerWallController* wall = CurrentLevelWall()) wall->TakeDamage(damageInfo_);
  PlayEnemyAttackFx(WorldPosition());
  ember::anim::Skeleton* skeleton = skeletonAnimation.Get();
  if (skeleton && skeleton->HasRig() && _playVersion == version) {
    auto entry = skeleton->Play(animEnd, false);
    co_await ember::WaitUntil(
        CompletedOrOver(*this, entry, [this, version] { return _playVersion == version; }));
  }
  // Without a rig there is no clip to wait for, and the shot goes back right after the strike.
  if (_playVersion == version) ReturnToPool();
}

void EnemyProjectileRig::ReturnToPool() {
  _isEnding = false;
  ++_playVersion;
  ResetSkeleton();
  EnemyProjectile::ReturnToPool();
}

}  // namespace emberwall

/*
 * Turns requests such as attack, idle or stun into a clip name, a loop flag and a track, and hands
 * them to the virtual PlayAnimation, which does nothing until a derived controller overrides it.
 * The hidden and transformed states are read from the owner at each request, so the same call can
 * pick another clip later.
 */
#include "battle/enemies/enemy_animation_controller.h"

#include "battle/enemies/enemy_controller_base.h"
#include "engine/async/waits.h"

namespace emberwall {

// Without an owner both tests are false, so the plain clip names are chosen.
bool EnemyAnimationController::IsHidden() const { return owner && owner->GetIsHidden(); }
bool EnemyAnimationController::IsTransform() const { return owner && owner->GetIsTransform(); }

ember::Task<void> EnemyAnimationController::PlayAnimationLoopForTimeAsync(
    std::string animName, float duration, float timeScale, int layerOrTrackIndex, Callback onFinished,
    Callback onStart, EventCallback onEvent, std::string eventName) {
  co_await ember::Delay(duration);
  if (onFinished) onFinished();
}

void EnemyAnimationController::PlayAnimAttack(float timeScale, Callback onComplete) {
  // Hidden wins over transformed: an enemy that is both plays "skill_attack".
  const char* name = IsHidden() ? "skill_attack" : IsTransform() ? "attack2" : "attack";
  PlayAnimation(name, false, timeScale, 0, std::move(onComplete));
}

void EnemyAnimationController::PlayAnimSpawn(float timeScale, Callback onComplete) {
  PlayAnimation("spawn", false, timeScale, 0, std::move(onComplete));
}

void EnemyAnimationController::PlayAnimIdle() {
  PlayAnimation(IsHidden() ? "skill_idle" : IsTransform() ? "idle2" : "idle", true, 1, 0);
}

void EnemyAnimationController::PlayAnimMove() { PlayAnimation("move", true, 1, 0); }
void EnemyAnimationController::PlayAnimTakeHit() { PlayAnimation("take_hit", false, 1, 1); }
void EnemyAnimationController::PlayAnimSkill(float timeScale) { PlayAnimation("skill", false, timeScale, 0); }
void EnemyAnimationController::PlayAnimUlt(float timeScale) {
  PlayAnimation(IsTransform() ? "ult2" : "ult", false, timeScale, 0);
}
void EnemyAnimationController::PlayAnimStun() { PlayAnimation("stun", true, 1, 0); }
void EnemyAnimationController::PlayAnimSkillLoop() { PlayAnimation("skill_loop", true, 1, 0); }

}  // namespace emberwall

/*
 * Shows one hand's strike where the target stood at the call, then leaves the release to a timed
 * wait that carries this play's number.
 */
#include "presentation/fx/in_game_forge_buff_fx.h"

#include "presentation/pools/pool_manager.h"

namespace emberwall {

void InGameForgeBuffFx::Play(const ember::Node* target, bool isLeftHand) {
  ember::anim::Skeleton* skeleton = skeletonAnimation.Get();
  if (!target || target->IsDestroying() || !skeleton) {
    ReturnToPool();
    return;
  }
  std::uint64_t play = plays.Next();
  SetWorldPosition(target->WorldPosition());
  skeleton->Play(isLeftHand ? leftAnimName : rightAnimName, false);
  ReturnAfter(*this, lifeTime, play);
}

void InGameForgeBuffFx::ReturnToPool() {
  // Moves past the current number, so a wait still running cannot release the object a second
  // time.
  plays.Next();
  PoolManager::Ins().Release(this);
}

}  // namespace emberwall

#include "presentation/fx/in_game_forge_buff_fx.h"

#include "engine/async/waits.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

void InGameForgeBuffFx::Play(const ember::Node* target, bool isLeftHand) {
  ember::anim::Skeleton* skeleton = skeletonAnimation.Get();
  if (!target || target->IsDestroying() || !skeleton) {
    ReturnToPool();
    return;
  }
  std::uint64_t play = ++play_;
  SetWorldPosition(target->WorldPosition());
  skeleton->Play(isLeftHand ? leftAnimName : rightAnimName, false);
  LiveFor(lifeTime, play);
}

ember::Task<void> InGameForgeBuffFx::LiveFor(double seconds, std::uint64_t play) {
  co_await ember::Delay(seconds);
  if (play == play_) ReturnToPool();
}

void InGameForgeBuffFx::ReturnToPool() {
  ++play_;
  PoolManager::Ins().Release(this);
}

}  // namespace emberwall

/*
 * Drives four short effects that differ in how they choose what to show: by enemy id, by a fixed
 * animation, by a typed variant or at random. The first three start a timed return to their pool
 * and change their play number on release, whereas the last switches its own node off. In each,
 * the number taken at the start tells a pending timer whether it still belongs to the latest play.
 */
#include "presentation/fx/enemy_hit_fx.h"

#include "engine/anim/animation_state.h"
#include "foundation/random_draw.h"
#include "presentation/fx/fx_variants.h"
#include "presentation/pools/pool_manager.h"

namespace emberwall {

void InGameFxEnemyAttack::Setup() { ReturnAfter(*this, activeTime, plays.Next()); }

int InGameFxEnemyAttack::LookIndex(std::string_view enemyId) {
  auto in = [&](std::string_view first, std::string_view last) {
    // Compares as text, so the lengths must match too: "G23" lies between "G21" and "G25", but so
    // would "G211", which the length check rejects.
    return enemyId.size() == first.size() && enemyId >= first && enemyId <= last;
  };
  if (in(ID_ENEMY_G21, ID_ENEMY_G25)) return 1;
  if (in(ID_ENEMY_G31, ID_ENEMY_G35)) return 2;
  if (in(ID_ENEMY_G41, ID_ENEMY_G45)) return 3;
  return 0;
}

void InGameFxEnemyAttack::ShowFx(std::string_view enemyId) {
  const int look = LookIndex(enemyId);
  for (std::size_t i = 0; i < fxHitPrefab.size(); ++i) {
    // A look beyond the end of the list hides every child: look 3 with three entries shows
    // nothing.
    if (ember::Node* child = fxHitPrefab[i].Get()) child->SetActive(static_cast<int>(i) == look);
  }
}

void InGameFxEnemyAttack::ReturnToPool() {
  plays.Next();
  PoolManager::Ins().Release(this);
}

void AnimatedBs5::DescribeMore(ember::TypeInfo& info) {
  info.fields.push_back(
      ember::detail::MakeField<&AnimatedBs5::skeletonAnimation>("skeletonAnimation", /*optional=*/true));
}

void AnimatedBs5::Play(ember::Vec2 target) {
  ember::anim::Skeleton* skeleton = skeletonAnimation.Get();
  if (!skeleton) {
    ReturnToPool();
    return;
  }
  SetWorldPosition(target);
  skeleton->Play(animName, false);
  ReturnAfter(*this, lifeTime, plays.Next());
}

void AnimatedBs5::ReturnToPool() {
  plays.Next();
  PoolManager::Ins().Release(this);
}

void AnimatedRocketFx::Awake() {
  for (std::size_t i = 0; i < rocketFxDatas.size(); ++i) {
    // The paths are resolved once here; later plays use only the stored references.
    rocketFxDatas[i].skeleton = VariantBelow<ember::anim::Skeleton>(
        GetNode(), rocketFxDatas[i].skeletonAnimation, "rocketFxDatas", i, "skeletonAnimation");
  }
  HideVariants();
}

void AnimatedRocketFx::HideVariants() {
  for (RocketFxData& data : rocketFxDatas) {
    if (ember::anim::Skeleton* skeleton = data.skeleton.Get()) skeleton->GetNode().SetActive(false);
  }
}

const RocketFxData* AnimatedRocketFx::Current() const {
  return _currentFx < 0 ? nullptr : &rocketFxDatas[static_cast<std::size_t>(_currentFx)];
}

void AnimatedRocketFx::Play(ember::Vec2 target, ERocketFxType type) {
  std::uint64_t play = plays.Next();
  SetWorldPosition(target);
  _currentFx = -1;
  for (std::size_t i = 0; i < rocketFxDatas.size(); ++i) {
    ember::anim::Skeleton* skeleton = rocketFxDatas[i].skeleton.Get();
    if (!skeleton) continue;
    const bool match = rocketFxDatas[i].type == type;
    skeleton->GetNode().SetActive(match);
    // Only an entry with a live skeleton can become current, which is why the rig is used below
    // without another null check.
    if (match) _currentFx = static_cast<int>(i);
  }
  if (_currentFx < 0) {
    ReturnToPool();
    return;
  }
  const RocketFxData& data = rocketFxDatas[static_cast<std::size_t>(_currentFx)];
  data.skeleton->Play(data.animName, false);
  ReturnAfter(*this, data.lifeTime, play);
}

void AnimatedRocketFx::ReturnToPool() {
  plays.Next();
  // Hides the rigs before the release, so the next user does not start with an old variant
  // showing.
  HideVariants();
  _currentFx = -1;
  PoolManager::Ins().Release(this);
}

void FxRigController::OnEnable() {
  ember::anim::Skeleton* skeleton = GetComponent<ember::anim::Skeleton>();
  // Without a rig or a name to pick from, nothing plays and no switch-off is scheduled.
  if (!skeleton || animSingles.empty()) return;
  const std::string& name =
      animSingles[static_cast<std::size_t>(RandomInt(0, static_cast<int>(animSingles.size())))];
  ember::anim::AnimationState::EntryPtr entry = skeleton->Play(name, false);
  // When no track entry comes back, the wait is 0 seconds.
  SwitchOffAfter(entry ? entry->Duration() : 0, plays_.Next());
}

ember::Task<void> FxRigController::SwitchOffAfter(double seconds, std::uint64_t play) {
  co_await ember::Delay(seconds);
  // Enabled again during the wait, the node has a newer number. With a 1 second animation
  // restarted at 0.6, the first timer does nothing at 1.0 and the second switches the node off at
  // 1.6.
  if (plays_.IsCurrent(play)) GetNode().SetActive(false);
}

}  // namespace emberwall

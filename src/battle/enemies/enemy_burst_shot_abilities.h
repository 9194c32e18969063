// Shooters that fire bursts: a passive that adds a volley after every few normal attacks, and the surf, a
// cooldown skill that dashes the enemy sideways to a new height inside its attack band, trailing a chain
// between its old and new place, and then fires a volley at the wall. The chain is a skeleton whose two end
// bones follow two points (WaterRig).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/enemies/enemy_normal_attack_ability.h"
#include "battle/enemies/enemy_skill_ability.h"
#include "engine/anim/tween.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "presentation/pools/pool_entry.h"

namespace ember::anim {
class Skeleton;
}

namespace emberwall {

// Fixed at the start of a volley: DamagePercent (100) of the final damage truncated, ProjectileSpeed (24),
// ProjectileLifeTime (2), ProjectileHeight (2), max(1, ProjectileCount rounded) shots ProjectileDelayTime
// (0.2) seconds apart. It stops when its owner dies or its life ends.
struct BurstShot {
  EnemyProjectileAbilityBase::Shot shot;
  int count = 1;
  float delay = 0.2f;
};
BurstShot ReadBurst(const EnemyActiveAbilityBase& ability);
// Fires the volley of `ability` from its muzzle at the wall, holding `*bursting` up while it lasts. Owned by
// the ability; it stops when the owner's life `life` ends.
ember::Task<> FireVolley(ember::Ref<EnemyActiveAbilityBase> ability, std::uint32_t life, PoolEntry entry,
                         bool* bursting);

// A volley on every PerHit-th normal attack (rounded, at least 1), beside the attack's own shot.
class EnemyDoubleShootAbility : public EnemyRangeAttackAbility {
 public:
  ~EnemyDoubleShootAbility() override;
  void Setup(EnemyControllerBase* enemy) override;
  bool CanActivate() override { return false; }
  void OnStartAbility() override;
  void OnActivate() override {}
  // The caster's hook and the owner's attacked event of one attack count once.
  void OnPerNormalAttack();
  bool IsBursting() const { return _isBursting; }
  int CountAttackHit() const { return _countAttackHit; }

 protected:
  ember::Task<> FireBurstAsync(std::uint32_t life);

  int _countAttackHit = 0;
  bool _isBursting = false;
  std::int64_t _lastAttackFrame = -1;

 private:
  std::shared_ptr<int> subscription_;  // owns the listeners on the caster and the owner

  DESCRIBE(EnemyDoubleShootAbility, EnemyRangeAttackAbility)
};

// The chain of a dash: its bones "unit" and "target" sit on tfStart and tfEnd in every frame; "dash" plays
// while it shows.
class WaterRig : public ember::Component {
 public:
  ember::Ref<ember::anim::Skeleton> skeletonAnimation;  // this node's skeleton when unset
  std::string unitBoneName = "unit";
  std::string targetBoneName = "target";
  ember::Ref<ember::Node> tfStart;
  ember::Ref<ember::Node> tfEnd;

  void Active();
  void Disable();
  void OnUpdateLocal(ember::anim::Skeleton& skeleton);
  static void DescribeMore(ember::TypeInfo& info);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // By name, on the first pose: the skeleton loads its rig when it wakes.
  void FindBones(const ember::anim::Skeleton& skeleton);

  bool bones_found_ = false;
  int _unitBone = -1;  // -1: the rig has no such bone
  int _targetBone = -1;
  ember::ListenerId posed_listener_;

  DESCRIBE(WaterRig, ember::Component, unitBoneName, targetBoneName)
};

class EnemyRiverSurfAbility : public EnemySkillAbility {
 public:
  std::string dashCurve = "in-out-sine";  // the easing of the dash
  float yRangeBase = 0;                   // where the attack band starts
  ember::Ref<ember::Node> yRangeBaseRef;  // optional: its world y replaces yRangeBase
  ember::Ref<WaterRig> waterFx;           // optional
  bool showChainWhileDashing = true;
  float minVerticalDelta = 1;
  float verticalBorderMargin = 1;

  ~EnemyRiverSurfAbility() override;
  void Setup(EnemyControllerBase* enemy) override;
  // The dash: sideways by DashDistance (towards the room there is), to a new height, in DashTime.
  void OnStartAbility() override;
  // The volley, unless one is still flying out.
  void OnActivate() override;
  void ClearAbility() override;
  // A height in [low, high] at least minDelta away from currentY where there is room for it.
  static float PickTargetY(float currentY, float low, float high, float minDelta);
  bool IsBursting() const { return _isBursting; }
  bool IsLeft() const { return _isLeft; }
  static void DescribeMore(ember::TypeInfo& info);

 protected:
  ember::Task<> DoubleShootAsync(std::uint32_t life);
  void HideChain();

  bool _isBursting = false;
  bool _isLeft = false;
  ember::Tween _dashTw;
  ember::Ref<ember::Node> _dashTargetTmp;

  DESCRIBE(EnemyRiverSurfAbility, EnemySkillAbility, dashCurve, yRangeBase, showChainWhileDashing,
           minVerticalDelta, verticalBorderMargin)
};

}  // namespace emberwall

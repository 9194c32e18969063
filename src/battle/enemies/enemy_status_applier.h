// The one place where status effects enter an enemy. It keeps the enemy's statuses as flags with a
// reference count each, the status icons over the enemy, the running effect objects and the factory that
// builds an effect for each kind of effect description, and two movements of its own (knock-back and
// pull) with a timed shield marker.
//
// The enemy asks it every frame whether it may move, attack, or is disabled. Heroes' hits, hero abilities,
// run modifiers and enemy abilities hand it lists of EffectData (ApplyEffect), or set a flag directly
// (AddStatus / RemoveStatus). Invariants: a flag is in currentStatus exactly when its count is above 0; at
// most one effect is recorded per description class.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "battle/enemies/icon_skeleton_controller.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/math.h"
#include "presentation/cached_behaviour.h"

namespace emberwall {

class EffectData;
class EnemyControllerBase;
class IconSkeletonController;
class IHeroAbilityEffect;

// A status and the icon object that shows it over the enemy.
struct EnemyStatusIcon {
  EEnemyStatus status = EEnemyStatus::None;
  ember::Ref<IconSkeletonController> icon;
  DESCRIBE(EnemyStatusIcon, void, status, icon)
};

class EnemyStatusApplier : public CachedBehaviour {
 public:
  static constexpr float SIZE_RATIO = 0.5f;  // an icon is the enemy's size / this, so twice the size
  static constexpr int kMoveBlock = 0x19B;   // Stunned, Frozen, KnockedBack, FootLocked, DeathPending, Pulled
  static constexpr int kAttackBlock = 0x18B;  // Stunned, Frozen, KnockedBack, DeathPending, Pulled
  static constexpr int kDisabled = 0x8B;      // Stunned, Frozen, KnockedBack, DeathPending

  EnemyStatusApplier();
  ~EnemyStatusApplier() override;

  std::vector<EnemyStatusIcon> iconList;  // authored on the template

  // Every spawn, before the ability caster: the owner, the factories, the immune statuses.
  void Setup(EnemyControllerBase* enemy);
  bool CanMove() const { return (currentStatus & kMoveBlock) == 0; }
  bool CanAttack() const { return (currentStatus & kAttackBlock) == 0; }
  bool IsDisabled() const { return (currentStatus & kDisabled) == 0 ? false : true; }
  bool IsDeathPending() const { return (currentStatus & static_cast<int>(EEnemyStatus::DeathPending)) != 0; }
  // Any flag of the mask.
  bool HasStatus(EEnemyStatus mask) const { return (currentStatus & static_cast<int>(mask)) != 0; }
  bool HasStatusBits(int mask) const { return (currentStatus & mask) != 0; }
  int CurrentStatus() const { return currentStatus; }
  int ResistedStatuses() const { return resistedStatuses; }
  int GetRef(EEnemyStatus status) const;
  void AddStatus(EEnemyStatus status);
  void RemoveStatus(EEnemyStatus status);

  // Each description in order: its chance, its resistance, then a stack onto the recorded effect of its
  // class or a new effect from a clone. The caller's descriptions are never kept or changed.
  void ApplyEffect(const std::vector<std::shared_ptr<EffectData>>& effects);
  void ApplyEffect(const EffectData& effect);
  bool IsEffectResisted(const EffectData& data) const;
  // Moves the enemy `distance` up the lane (away from the wall) over max(duration, 0.01) s, easing out.
  void ApplyKnockBack(float knockBackDistance, float duration);
  // Moves the enemy to the point at `speed`, then holds it there until `duration` is over.
  void ApplyPullToBySpeed(ember::Vec2 targetPos, float speed, float duration);
  void ShowShieldIconFor(float duration);
  void StopShieldIcon();
  // Forgets every effect and flag without their end handling (death clears this way).
  void ClearAllEffects();
  // Ends every running effect of class T the way an expiry ends it.
  template <typename T>
  void ClearEffect() {
    ClearEffectIf(
        [](const IHeroAbilityEffect& effect) { return dynamic_cast<const T*>(&effect) != nullptr; });
  }
  void ClearEffectIf(const std::function<bool(const IHeroAbilityEffect&)>& match);
  void DisableAllStatusIcons();

  // The running effects, in order of their building.
  const std::vector<std::shared_ptr<IHeroAbilityEffect>>& Effects() const { return _effects; }
  EnemyControllerBase* Owner() const { return owner; }
  // Registers the factory of a description class; the built-in kinds are registered by Setup.
  using Factory =
      std::function<std::shared_ptr<IHeroAbilityEffect>(EnemyControllerBase&, std::shared_ptr<EffectData>)>;
  void SetFactory(std::type_index data_class, Factory factory);

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

  void InitEffectFactories();
  void UpdateEffects(float dt);
  void ShowIcon(EEnemyStatus status);
  void HideIcon(EEnemyStatus status);
  ember::Task<void> ShieldTimer(ember::CancellationToken token);
  ember::Task<void> KnockBack(float distance, float duration, std::uint32_t version);
  ember::Task<void> Pull(ember::Vec2 target, float speed, float duration, std::uint32_t version);

  EnemyControllerBase* owner = nullptr;
  int resistedStatuses = 0;
  int currentStatus = 0;
  std::vector<std::shared_ptr<IHeroAbilityEffect>> _effects;
  std::map<int, ember::Ref<IconSkeletonController>> _iconDict;
  std::map<int, int> _statusRefCount;
  std::map<std::type_index, Factory> _effectFactories;
  std::map<std::type_index, IHeroAbilityEffect*> _activeByData;
  std::map<const IHeroAbilityEffect*, std::type_index> _effect2Data;
  std::unique_ptr<ember::CancellationSource> _shieldCts;
  double _shieldExpireTime = 0;
  bool _shieldTaskRunning = false;

 private:
  // A running movement, ended by a newer one or by ClearAllEffects; its end releases its flag once.
  struct Motion {
    std::uint32_t version = 0;
    bool active = false;
    std::unique_ptr<ember::CancellationSource> cancel;
  };
  void KillMotion(Motion& motion, EEnemyStatus flag);
  Motion _knockBackTween, _pullTween;
  std::uint32_t motion_version_ = 0;

  DESCRIBE(EnemyStatusApplier, CachedBehaviour, iconList)
};

}  // namespace emberwall

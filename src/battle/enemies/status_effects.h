// The status effects an enemy carries, each built by its status host from a cloned description: stun (which
// may spread to a few neighbours), freeze (which splashes damage and a slow around), slow stacks, poison
// stacks that tick, a delayed explosion, knock-back, foot lock, death pending, the knock-back-immune state
// and the digging placeholder. A re-application goes to the running effect's Stack.
#pragma once

#include <memory>
#include <vector>

#include "battle/combat/effect_base.h"
#include "battle/combat/periodic_timed_effect_base.h"
#include "battle/combat/timed_effect_base.h"
#include "battle/enemies/effect_data.h"
#include "config/enemy_basic_stat_global_data_config.h"
#include "foundation/time_helper.h"

namespace emberwall {

class EnemyControllerBase;

class StunEffect final : public TimedEffectBase<StunEffectData> {
 public:
  StunEffect(EnemyControllerBase& owner, std::shared_ptr<StunEffectData> data)
      : TimedEffectBase(owner, data, data->duration) {}
  std::optional<EEnemyStatus> PrimaryStatus() const override { return EEnemyStatus::Stunned; }

 protected:
  void OnStart() override;
  float GetStackedDuration(const StunEffectData& next) override { return next.duration; }
  void OnStacked(const std::shared_ptr<StunEffectData>& next) override;
  // Stuns up to extraTargetCount live neighbours inside aoeSize with the first description's numbers.
  void Spread();
};

class FrozenEffect final : public TimedEffectBase<FrozenEffectData> {
 public:
  FrozenEffect(EnemyControllerBase& owner, std::shared_ptr<FrozenEffectData> data)
      : TimedEffectBase(owner, data, data->duration) {}
  std::optional<EEnemyStatus> PrimaryStatus() const override { return EEnemyStatus::Frozen; }
  // The one identifier of the splash's slow, so that a later splash only renews it.
  static Guid SlowGuid();

 protected:
  void OnStart() override;
  float GetStackedDuration(const FrozenEffectData& next) override { return next.duration; }
  void OnStacked(const std::shared_ptr<FrozenEffectData>& next) override { Splash(); }
  void Splash();
};

// Independent stacks, each a move-speed modifier for its own time; Slowed while any runs.
class SlowMovementEffect final : public EffectBase<SlowMovementEffectData> {
 public:
  SlowMovementEffect(EnemyControllerBase& owner, std::shared_ptr<SlowMovementEffectData> data)
      : EffectBase(owner, std::move(data)) {}
  std::optional<EEnemyStatus> PrimaryStatus() const override { return EEnemyStatus::Slowed; }
  void Stack(const std::shared_ptr<EffectData>& data) override;
  std::size_t StackCount() const { return _stacks.size(); }

 protected:
  struct SlowStack {
    float _remainingDuration = 0;
    std::string _id;
  };
  void OnStart() override;
  void UpdateCore(float dt) override;
  void OnRemoved() override;
  void AddStack(const SlowMovementEffectData& data);

  std::vector<SlowStack> _stacks;
};

class PoisonEffect final : public PeriodicTimedEffectBase<PoisonEffectData> {
 public:
  static constexpr const char* HERO_ID = "POISON_DOT";
  PoisonEffect(EnemyControllerBase& owner, std::shared_ptr<PoisonEffectData> data)
      : PeriodicTimedEffectBase(owner, data, data->duration) {}
  std::optional<EEnemyStatus> PrimaryStatus() const override { return EEnemyStatus::Poisoned; }
  int Stacks() const { return _stacks; }

 protected:
  float GetStackedDuration(const PoisonEffectData& next) override { return next.duration; }
  void OnStacked(const std::shared_ptr<PoisonEffectData>& next) override;
  float TickInterval() const override { return Data()->tickInterval; }
  void OnTick() override;

  int _stacks = 1;
};

// Marks the enemy Exploded and, after `delay` (or as soon as the enemy is no longer alive), blows an area up
// around it with its last attacker's damage.
class ExplosionEffect final : public TimedEffectBase<ExplosionEffectData> {
 public:
  ExplosionEffect(EnemyControllerBase& owner, std::shared_ptr<ExplosionEffectData> data)
      : TimedEffectBase(owner, data, data->delay) {}

 protected:
  void OnStart() override;
  void UpdateCore(float dt) override;
  void OnRemoved() override;
  void Explode();

  bool _exploded = false;
  bool marked_ = false;
};

// Asks the host for a knock-back, then ends at once.
class KnockBackEffect final : public EffectBase<KnockBackEffectData> {
 public:
  KnockBackEffect(EnemyControllerBase& owner, std::shared_ptr<KnockBackEffectData> data)
      : EffectBase(owner, std::move(data)) {}

 protected:
  // The host adds and releases KnockedBack itself; the effect holds no status.
  void OnStart() override;
  void UpdateCore(float) override {}
};

class FootLockEffect final : public TimedEffectBase<FootLockData> {
 public:
  FootLockEffect(EnemyControllerBase& owner, std::shared_ptr<FootLockData> data)
      : TimedEffectBase(owner, data, data->duration) {}
  std::optional<EEnemyStatus> PrimaryStatus() const override { return EEnemyStatus::FootLocked; }

 protected:
  float GetStackedDuration(const FootLockData& next) override {
    return std::max(DurationRemaining, next.duration);
  }
};

// Counts down while the enemy object exists, though the enemy counts as dead, then kills it.
class DeathPendingEffect final : public TimedEffectBase<DeathPendingEffectData> {
 public:
  DeathPendingEffect(EnemyControllerBase& owner, std::shared_ptr<DeathPendingEffectData> data)
      : TimedEffectBase(owner, data, data->duration) {}
  std::optional<EEnemyStatus> PrimaryStatus() const override { return EEnemyStatus::DeathPending; }

 protected:
  void UpdateCore(float dt) override;
};

class KnockBackImmuneEffect final : public TimedEffectBase<KnockBackImmuneEffectData> {
 public:
  KnockBackImmuneEffect(EnemyControllerBase& owner, std::shared_ptr<KnockBackImmuneEffectData> data)
      : TimedEffectBase(owner, data, data->duration) {}
  std::optional<EEnemyStatus> PrimaryStatus() const override { return EEnemyStatus::KnockedBackImmune; }
};

// No behaviour: it stays listed until the enemy's effects are cleared.
class DiggingEffect final : public IHeroAbilityEffect {
 public:
  DiggingEffect(EnemyControllerBase& owner, std::shared_ptr<DiggingEffectData> data)
      : enemy(owner), data(std::move(data)) {}
  bool IsActive() const override { return false; }
  bool IsExpired() const override { return false; }
  void Stack(const std::shared_ptr<EffectData>&) override {}
  void Update(float) override {}
  void Remove() override {}
  std::optional<EEnemyStatus> PrimaryStatus() const override { return std::nullopt; }
  void Begin() {}

  ember::Ref<EnemyControllerBase> enemy;
  std::shared_ptr<DiggingEffectData> data;
};

}  // namespace emberwall

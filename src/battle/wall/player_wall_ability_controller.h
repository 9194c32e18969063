// Everything that changes how the wall takes damage and heals: the timed damage-taken multipliers and damage
// reductions by source, the windows of invulnerability by source, and the heals (flat, percent, over time)
// and raises of the maximum. The multipliers' products are kept up to date, and expired entries leave on the
// first frame after their end.
#pragma once

#include <limits>
#include <map>
#include <memory>
#include <string>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "foundation/big_number.h"
#include "foundation/cached_behaviour.h"

namespace emberwall {

class PlayerWallController;

enum class EWallBuffSource { None = 0, FireWall = 1, BossRage = 2, Artifact = 3, Relic = 4 };
enum class EWallDRSource { None = 0, Artifact = 1, Aura = 2 };

class PlayerWallAbilityController : public CachedBehaviour {
 public:
  static constexpr const char* INVULNERABLE_SOURCE_FORTRESS_WALL = "FortressWall";
  static constexpr float kForever = std::numeric_limits<float>::infinity();

  bool isInvulnerable = false;  // a manual switch: every hit is ignored while it is set

  void Setup(PlayerWallController& owner);
  bool IsInvulnerableNow() const;
  float CachedWallMul() const { return cachedWallMul; }
  float CachedWallDRMul() const { return cachedWallDRMul; }

  void ApplyWallDamageBoost(EWallBuffSource source, float multiplier, float duration);
  void ApplyWallDamageReduction(EWallDRSource source, float multiplier, float duration);
  void GrantInvulnerability(float duration, const std::string& sourceId);
  void RevokeInvulnerability(const std::string& sourceId);
  float InvulnerableMaxUntil() const { return _invulnerableMaxUntil; }

  void RestoreHpFlat(const BigNumber& value);
  virtual void RestoreHpPercent(float value);
  // `seconds` heals of `percentage`, the first at once, then one a second of game time.
  ember::Task<void> RestoreHpOverTime(float percentage, int seconds, ember::CancellationToken token);
  // Raises the maximum by `value` percent and fills the wall.
  void IncreaseMaxHpPercent(float value);

  // Regeneration: while the wall is alive and below its maximum it heals `amount` every 5 s of game time.
  void SetupHpRegen(float amount);
  bool IsRegenerating() const { return _restoreHpUntilFullCts != nullptr; }
  // The hit-point watcher: runs on every change of the wall's hit points.
  void HandleHpChange(const BigNumber& hp);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  struct Timed {
    float until = 0;
    float multiplier = 1;
  };
  static float Now();
  static float Product(const std::map<int, Timed>& entries);
  void RecomputeWallMultiplier();
  void RecomputeWallDrMultiplier();
  void RecomputeInvulnerability();
  void PruneExpiredInvulnerability();
  void PruneExpiredWallBuffs();
  void PruneExpiredWallDRs();
  bool CanAccessOwnerHealth() const;
  void HandleRegenState(const BigNumber& hp);
  void ToggleRestoreHpUntilFull(bool run);
  ember::Task<void> RunRestoreHpUntilFullAsync(float amount,
                                               std::shared_ptr<ember::CancellationSource> source);
  ember::Task<void> RestoreHpUntilFull(float amount, ember::CancellationToken token);

  std::map<std::string, float> _invulnerableUntilBySource;
  std::map<int, Timed> _wallBuffs;
  std::map<int, Timed> _wallDRs;
  ember::Ref<PlayerWallController> owner;
  float cachedWallMul = 1;
  float cachedWallDRMul = 1;
  float _invulnerableMaxUntil = 0;
  float _hpRegenFlatAmount = 0;
  std::shared_ptr<ember::CancellationSource> _restoreHpUntilFullCts;

  DESCRIBE(PlayerWallAbilityController, CachedBehaviour, isInvulnerable)
};

}  // namespace emberwall

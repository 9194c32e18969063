// Everything that changes how the wall takes damage and heals: the timed damage-taken multipliers and damage
// reductions by source, the windows of invulnerability by source, the heals (flat, percent, over time) and
// raises of the maximum, and the run's fortress-wall talents: regeneration (Fortify), the hero damage bonus
// of a wall at 30 % or less (Courage), five seconds of invulnerability the first time it falls to 20 %
// (Invulnerable), a heal of 5 % per boss slain (Triumph) and the mines before it (Minefield). The
// multipliers' products are kept up to date, and expired entries leave on the first frame after their end.
#pragma once

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "foundation/big_number.h"
#include "foundation/event_dispatcher.h"
#include "presentation/cached_behaviour.h"
#include "presentation/pools/pool_entry.h"

namespace emberwall {

class HeroBuffAttackDamagePercent;
class PlayerWallController;

enum class EWallBuffSource { None = 0, FireWall = 1, BossRage = 2, Artifact = 3, Relic = 4 };
enum class EWallDRSource { None = 0, Artifact = 1, Aura = 2 };

class PlayerWallAbilityController : public CachedBehaviour {
 public:
  static constexpr const char* INVULNERABLE_SOURCE_FORTRESS_WALL = "FortressWall";
  static constexpr float kForever = std::numeric_limits<float>::infinity();
  // The talents' fixed numbers; the talent table's parameters only feed their texts.
  static constexpr float kCourageHpThreshold = 30;        // percent of the wall's hit points
  static constexpr float kCourageDamagePercent = 30;      // hero attack damage
  static constexpr float kInvulnerableThreshold = 20;     // percent of the wall's hit points
  static constexpr float kInvulnerableDuration = 5;       // seconds of game time
  static constexpr float kMinefieldDamagePercent = 5000;  // of the wall's maximum, per mine
  static constexpr float kTriumphHealPercent = 5;
  static constexpr float kRegenInterval = 5;  // seconds of game time between heals
  static constexpr float kMinefieldFirstDelay = 1;
  static constexpr float kMinefieldNextDelay = 0.2f;

  bool isInvulnerable = false;                        // a manual switch: every hit is ignored while it is set
  std::vector<ember::Ref<ember::Node>> mineLocation;  // where the Minefield talent lays its mines, in order
  PoolEntry poolEntry;                                // the mine's template

  // Once per run, after the wall was filled: the run's talents, then the hit-point watcher.
  void Setup(PlayerWallController& owner);
  bool IsInvulnerableNow() const;
  void ToggleInvulnerable() { isInvulnerable = !isInvulnerable; }
  bool IsCourage() const { return isCourage; }
  bool InvulnerableTalentUsed() const { return _invulnerableFortressWallUsed; }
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
  // The boss-slain listener: Triumph heals.
  void HandleEventBossKilled();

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
  void HandleHpPercentage();
  void ShowRestoreText(const BigNumber& amount);
  ember::Task<void> MinefieldSpawn();

  std::map<std::string, float> _invulnerableUntilBySource;
  std::map<int, Timed> _wallBuffs;
  std::map<int, Timed> _wallDRs;
  ember::Ref<PlayerWallController> owner;
  float cachedWallMul = 1;
  float cachedWallDRMul = 1;
  float _invulnerableMaxUntil = 0;
  float _hpRegenFlatAmount = 0;
  std::shared_ptr<ember::CancellationSource> _restoreHpUntilFullCts;
  bool isCourage = false;
  std::shared_ptr<HeroBuffAttackDamagePercent> _courageDamageBuff;  // only with the Courage talent
  float _courageHpThreshold = 0;                                    // percent; set with the talent
  bool _hasInvulnerableTalent = false;
  bool _hasTriumphTalent = false;
  bool _invulnerableFortressWallUsed = false;
  float _inVulnerableThreshold = 0;             // percent; set with the talent
  float _inVulnerableFortressWallDuration = 0;  // seconds; set with the talent
  float _minefieldDamagePercent = 0;
  EventDispatcher::Handle bossSlain_;

 public:
  static void DescribeMore(ember::TypeInfo& info);

  DESCRIBE(PlayerWallAbilityController, CachedBehaviour, isInvulnerable, poolEntry)
};

}  // namespace emberwall
